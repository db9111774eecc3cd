/*
 * Paints two kinds of button entirely with QPainter, in white of varying opacity. The base class
 * tracks only whether the pointer is inside; the paint methods read that flag with isDown() and
 * hasFocus() to choose the opacities. The round button also runs a looping animation whose value
 * becomes the icon's angle, and each new value asks for a repaint.
 */
#include "library/widgets/boyali.dugme.h"

#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

void BoyaliDugme::enterEvent(QEnterEvent* e)
{
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void BoyaliDugme::leaveEvent(QEvent* e)
{
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

CerceveDugme::CerceveDugme(const QString& metin, const QString& ikon, QWidget* parent) : BoyaliDugme(parent), ikon_(ikon)
{
    setText(metin);
    setCursor(Qt::PointingHandCursor);
}

QSize CerceveDugme::sizeHint() const
{
    // From the left: 16 margin, 18 icon, 8 gap, the caption, 18 margin, so a caption 100 px wide
    // gives 160 by 36. The font has to be the one paintEvent draws with, or the measured width
    // would not match the text.
    return {QFontMetrics(Tema::yazi(font(), 13.5, QFont::DemiBold)).horizontalAdvance(text()) + 16 + 18 + 8 + 18, 36};
}

void CerceveDugme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the 1 px outline on whole pixels and keeps it inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Tema::alfa(Qt::white, hasFocus() ? 1.0 : 0.75), 1));
    p.setBrush(Tema::alfa(Qt::white, isDown() ? 0.22 : uzerinde_ ? 0.14 : 0.0));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    Tema::ikonCiz(p, QRectF(16, (height() - 18) / 2.0, 18, 18), ikon_, Qt::white, 18);
    p.setPen(Qt::white);
    Tema::tekSatirCiz(p, rect().adjusted(16 + 18 + 8, 0, -12, 0), text(), Tema::yazi(font(), 13.5, QFont::DemiBold));
}

YuvarlakDugme::YuvarlakDugme(const QString& ikon, const QString& ipucu, QWidget* parent)
    : BoyaliDugme(parent), ikon_(ikon), donme_(new QVariantAnimation(this))
{
    setToolTip(ipucu);
    setText(ipucu);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(36, 36);
    donme_->setStartValue(0.0);
    donme_->setEndValue(360.0);
    donme_->setDuration(900);
    // -1 repeats the turn until stop() is called.
    donme_->setLoopCount(-1);
    connect(donme_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        aci_ = v.toDouble();
        update();
    });
}

void YuvarlakDugme::setDonuyor(bool d)
{
    if (d == donuyor()) return;
    if (d) {
        donme_->start();
    } else {
        donme_->stop();
        // The last angle would stay after stop(), so it is cleared to set the icon upright; the
        // animation reports no more values, hence the repaint of its own.
        aci_ = 0;
        update();
    }
}

bool YuvarlakDugme::donuyor() const { return donme_->state() == QAbstractAnimation::Running; }

void YuvarlakDugme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(hasFocus() ? QPen(Tema::alfa(Qt::white, 0.9), 1) : Qt::NoPen);
    p.setBrush(Tema::alfa(Qt::white, isDown() ? 0.30 : uzerinde_ ? 0.24 : 0.15));
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // With the origin at the centre, the rotation turns the icon about its own middle: its box
    // runs from -10 to 10.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(aci_);
    Tema::ikonCiz(p, QRectF(-10, -10, 20, 20), ikon_, Qt::white, 20);
}
