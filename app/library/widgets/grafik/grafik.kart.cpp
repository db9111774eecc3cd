/*
 * Builds a card with a title line above its content, and a legend entry made of a coloured square
 * and a text. The card leaves placement to nested layouts and paints only the background behind
 * its children. The legend entry has no children: it measures its own text for the size hint and
 * paints with the same constants.
 */
#include "library/widgets/grafik/grafik.kart.h"

#include "library/widgets/grafik/grafik.ortak.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

GrafikKart::GrafikKart(const QString& baslik, QWidget* child, QWidget* aksiyon, QWidget* parent)
    : QWidget(parent), child_(child), aksiyon_(aksiyon)
{
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(16, 14, 16, 12);
    dikey->setSpacing(12);

    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(0);
    baslik_ = new QLabel(baslik, this);
    baslik_->setObjectName(QStringLiteral("grafikKartBaslik"));
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setFont(grafikFontu(14, QFont::Bold));
    QPalette p = baslik_->palette();
    p.setColor(QPalette::WindowText, GrafikRenk::koyuMetin);
    baslik_->setPalette(p);
    // Ignored keeps the title's own width out of the layout, so a long title is cut off instead of
    // forcing the card wider.
    baslik_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    satir->addWidget(baslik_, 1);
    if (aksiyon) satir->addWidget(aksiyon, 0, Qt::AlignVCenter);
    dikey->addLayout(satir);
    if (child) dikey->addWidget(child);
}

void GrafikKart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(GrafikRenk::kartCerceve, 1));
    p.setBrush(Qt::white);
    // The half-pixel inset keeps the whole 1-pixel outline inside the widget; on the bare rect its
    // outer half would be clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

GrafikLejant::GrafikLejant(const QColor& renk, const QString& metin, QWidget* parent)
    : QWidget(parent), renk_(renk), metin_(metin)
{
    setFont(grafikFontu(11.5));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize GrafikLejant::sizeHint() const
{
    const QFontMetrics fm(font());
    // A text 40 wide gives 10 + 5 + 40 = 55; paintEvent starts the text at the same offset of 15.
    return {kare + aralik + fm.horizontalAdvance(metin_), std::max(kare, fm.height())};
}

void GrafikLejant::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk_);
    p.drawRoundedRect(QRectF(0, (height() - kare) / 2.0, kare, kare), 3, 3);
    p.setPen(GrafikRenk::gri700);
    p.setFont(font());
    p.drawText(QRect(kare + aralik, 0, width() - kare - aralik, height()), Qt::AlignVCenter | Qt::AlignLeft, metin_);
}
