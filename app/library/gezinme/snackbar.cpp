/*
 * Draws a message bar that fades in, stays for a set time, then fades out and deletes itself.
 * goster places and shows it and starts the timer; the timer, or a caller replacing the bar, runs
 * ayril, after which there is no way back. One animation serves both fades and feeds opak_, which
 * paintEvent applies. Placing, size hint and painting all measure the text through metinAlani, so
 * the height fits the wrapped message.
 */
#include "library/gezinme/snackbar.h"

#include "library/gezinme/const.h"
#include "library/theme/tema.renk.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
constexpr int kIkon = 20;
constexpr int kBosluk = 12;
constexpr int kYatay = 16;
constexpr int kDikey = 14;
constexpr int kGolge = 4;  // room for the elevation shadow
constexpr int kRadius = 10;

// Used for measuring and painting alike; with different fonts the measured height would not fit
// the drawn text.
QFont mesajFontu(const QFont& base)
{
    QFont f(base);
    f.setWeight(QFont::Medium);
    f.setPixelSize(14);
    return f;
}
}  // namespace

SnackBar::SnackBar(const QColor& renk, const QString& mesaj, QWidget* parent)
    : QWidget(parent), renk_(renk), mesaj_(mesaj), opaklik_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(mesaj);
    sure_.setSingleShot(true);
    connect(&sure_, &QTimer::timeout, this, &SnackBar::ayril);
    connect(opaklik_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        opak_ = v.toDouble();
        update();
    });
    // The bar is placed by the parent's size, so it has to hear of the parent's resizes.
    if (parent) parent->installEventFilter(this);
}

bool SnackBar::hataIkonu() const
{
    // Red and red accent (Material's two reds) get the error icon.
    const QRgb c = renk_.rgb() & 0xFFFFFF;
    return c == 0xF44336 || c == 0xFF5252;
}

bool SnackBar::uyariIkonu() const
{
    // A warning is no success: the warning orange gets the warning sign, not the tick.
    return (renk_.rgb() & 0xFFFFFF) == (Tema::Palet::uyariZemin.rgb() & 0xFFFFFF);
}

int SnackBar::kalanMs() const
{
    // An inactive timer would report -1; here that counts as 0.
    return sure_.isActive() ? sure_.remainingTime() : 0;
}

void SnackBar::goster(int sureMs)
{
    yerlestir();
    show();  // stacking is the navigator's: above the page, under any dialog
    opaklik_->setDuration(150);
    opaklik_->setStartValue(0.0);
    opaklik_->setEndValue(1.0);
    opaklik_->start();
    // The 150 ms fade-in is part of this time.
    sure_.start(sureMs);
}

void SnackBar::ayril()
{
    // The timer and a replacing bar may both call this; a second run would start the fade again.
    if (ayriliyor_) return;
    ayriliyor_ = true;
    sure_.stop();
    opaklik_->stop();
    opaklik_->setDuration(150);
    // Starts from the current opacity: a bar sent off at 0.4 of its fade-in goes from 0.4 to 0
    // without a jump.
    opaklik_->setStartValue(opak_);
    opaklik_->setEndValue(0.0);
    // Connected only here, so the end of the fade-in does not delete the bar.
    connect(opaklik_, &QVariantAnimation::finished, this, &QObject::deleteLater);
    opaklik_->start();
}

void SnackBar::yerlestir()
{
    auto* p = parentWidget();
    if (!p) return;
    const bool mobil = platformMobilGenislik(p->width());
    // On mobile 12 px stay free at each side, so a 400 px parent gives 376; otherwise the bar is
    // at most 420. The width comes first because the height depends on the wrapping.
    const int w = mobil ? std::max(0, p->width() - 2 * 12) : std::min(420, p->width());
    const int h = heightForWidth(w);
    const int alt = mobil ? 12 : 10;
    setGeometry((p->width() - w) / 2, p->height() - alt - h, w, h);
}

QRect SnackBar::metinAlani(int w) const
{
    // x is 16 + 20 + 12 = 48, so a 420 px bar leaves 420 - 48 - 16 = 356 for the text. The height
    // is at least the icon's 20, which makes the lowest bar 20 + 28 = 48 high.
    const int x = kYatay + kIkon + kBosluk;
    const int genislik = std::max(1, w - x - kYatay);
    const QFontMetrics fm(mesajFontu(font()));
    const QRect br = fm.boundingRect(QRect(0, 0, genislik, 100000), Qt::TextWordWrap, mesaj_);
    return QRect(x, kDikey, genislik, std::max(br.height(), kIkon));
}

int SnackBar::heightForWidth(int w) const
{
    return metinAlani(w).height() + 2 * kDikey;
}

QSize SnackBar::sizeHint() const
{
    return {420, heightForWidth(420)};
}

bool SnackBar::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == parentWidget() && event->type() == QEvent::Resize) yerlestir();
    return false;
}

void SnackBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opak_);
    const QRectF kart = QRectF(rect()).adjusted(0, 0, 0, -1);
    // A soft shadow for the elevation.
    p.setPen(Qt::NoPen);
    // Four faint layers, the widest first; where they overlap the black adds up.
    for (int i = kGolge; i > 0; --i) {
        p.setBrush(QColor(0, 0, 0, 10));
        p.drawRoundedRect(kart.adjusted(-i / 2.0, i / 2.0, i / 2.0, i), kRadius + i, kRadius + i);
    }
    p.setBrush(renk_);
    p.drawRoundedRect(kart, kRadius, kRadius);

    const QRect metin = metinAlani(width());
    // Centred on the text up to a height of 40: a 20 px text puts the icon at 14, a text of 40 or
    // more at 24, so beside a long message it stays near the top.
    const QRectF ikon(kYatay, metin.top() + (std::min(metin.height(), 2 * kIkon) - kIkon) / 2.0, kIkon, kIkon);
    QPen kalem(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    const QRectF daire = ikon.adjusted(2, 2, -2, -2);
    const QPointF c = daire.center();
    if (uyariIkonu()) {
        // A triangle with an exclamation mark.
        QPainterPath ucgen;
        ucgen.moveTo(c.x(), daire.top());
        ucgen.lineTo(daire.right(), daire.bottom() - 1);
        ucgen.lineTo(daire.left(), daire.bottom() - 1);
        ucgen.closeSubpath();
        p.drawPath(ucgen);
        p.drawLine(QPointF(c.x(), daire.top() + 5), QPointF(c.x(), daire.bottom() - 6));
        p.drawPoint(QPointF(c.x(), daire.bottom() - 3.5));
        p.setFont(mesajFontu(font()));
        p.drawText(metin, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, mesaj_);
        return;
    }
    p.drawEllipse(daire);
    // The warning has returned by now; the two reds get the exclamation mark and any other colour
    // the tick.
    if (hataIkonu()) {
        p.drawLine(QPointF(c.x(), daire.top() + 4), QPointF(c.x(), c.y() + 1));
        p.drawPoint(QPointF(c.x(), daire.bottom() - 4));
    } else {
        QPainterPath tik;
        tik.moveTo(daire.left() + 4, c.y());
        tik.lineTo(c.x() - 1, daire.bottom() - 5);
        tik.lineTo(daire.right() - 4, daire.top() + 5);
        p.drawPath(tik);
    }
    p.setFont(mesajFontu(font()));
    p.drawText(metin, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, mesaj_);
}
