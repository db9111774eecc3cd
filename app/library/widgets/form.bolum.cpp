/*
 * Stacks an optional title row and the children in a vertical layout and paints the card behind
 * them. The widget is taller than its card by altBosluk: the layout keeps that space as extra
 * bottom margin and kartDikdortgeni() takes it off the painted area, so the two must stay in step.
 * Children given at construction and later ones both go through ekle(), which sets the gaps.
 */
#include "library/widgets/form.bolum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "library/theme/corporate.theme.h"
#include "library/widgets/widget.ikonlari.h"

FormBolum::FormBolum(FormBolumAyarlari ayarlar, const QList<QWidget*>& children, QWidget* parent)
    : QWidget(parent), a_(std::move(ayarlar))
{
    duzen_ = new QVBoxLayout(this);
    duzen_->setSpacing(0);
    // With the defaults the bottom margin is 16 + 16 = 32: half is padding inside the card, half
    // the free space below it, where the shadow falls.
    duzen_->setContentsMargins(a_.icBosluk, a_.icBosluk, a_.icBosluk, a_.icBosluk + a_.altBosluk);

    if (a_.baslik) {
        baslikSatiri_ = new QWidget(this);
        baslikSatiri_->setObjectName(QStringLiteral("formBolumBaslik"));
        auto* satir = new QHBoxLayout(baslikSatiri_);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(0);
        if (!a_.ikon.isNull()) {
            auto* ikon = new QLabel(baslikSatiri_);
            ikon->setObjectName(QStringLiteral("formBolumIkon"));
            const QSize boyut(a_.ikonBoyutu, a_.ikonBoyutu);
            ikon->setPixmap(WidgetIkonlari::boya(a_.ikon, boyut, CorporateTheme::primary, devicePixelRatioF()));
            ikon->setFixedSize(boyut);
            satir->addWidget(ikon);
            satir->addSpacing(8);
        }
        auto* baslik = new QLabel(*a_.baslik, baslikSatiri_);
        baslik->setObjectName(QStringLiteral("formBolumBaslikMetni"));
        // A title holding < or & is shown as typed, not read as rich text.
        baslik->setTextFormat(Qt::PlainText);
        QFont f = baslik->font();
        f.setPixelSize(a_.baslikPx);
        f.setWeight(QFont::DemiBold);
        baslik->setFont(f);
        QPalette pal = baslik->palette();
        pal.setColor(QPalette::WindowText, CorporateTheme::tableText);
        baslik->setPalette(pal);
        satir->addWidget(baslik, 1);
        duzen_->addWidget(baslikSatiri_);
        duzen_->addSpacing(16);
    }
    for (QWidget* c : children)
        ekle(c);
    // Maximum makes the size hint the greatest height, so a tall page does not stretch the card.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void FormBolum::ekle(QWidget* child)
{
    if (!child)
        return;
    // The gap goes before each child but the first, so three children get two gaps and none
    // trails. The child joins the list only after this test.
    if (!cocuklar_.isEmpty())
        duzen_->addSpacing(a_.aralik);
    duzen_->addWidget(child);
    cocuklar_.append(child);
}

QRect FormBolum::kartDikdortgeni() const { return rect().adjusted(0, 0, 0, -a_.altBosluk); }

void FormBolum::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kart = QRectF(kartDikdortgeni()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A faint drop shadow (3 % black, 2 down, blur 6), built from a few soft rings.
    for (int i = 3; i >= 1; --i) {
        // The largest ring comes first and the smaller ones lie over it, so the shade deepens
        // towards the card: one layer of alpha 3 at the rim, three (about 3.5 %) close in.
        QPainterPath gol;
        gol.addRoundedRect(kart.translated(0, 2).adjusted(-i, -i + 1, i, i), a_.radius + i, a_.radius + i);
        p.fillPath(gol, QColor(0, 0, 0, 3));
    }
    QPainterPath yol;
    yol.addRoundedRect(kart, a_.radius, a_.radius);
    // Filled after the shadow, which it covers inside the card, and before the outline, which
    // stays on top.
    p.fillPath(yol, CorporateTheme::card);
    p.setPen(QPen(CorporateTheme::border, 1));
    p.drawPath(yol);
}
