/*
 * Draws a turning arc driven by an endlessly looping animation. Each tick stores a phase between 0
 * and 1 and asks for a repaint, and painting derives the arc's start and length from that phase.
 * The animation runs only while the widget is shown.
 */
#include "library/gezinme/dairesel.gosterge.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

DaireselGosterge::DaireselGosterge(QWidget* parent, int cap)
    : QWidget(parent), cap_(cap), anim_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("daireselGosterge"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    anim_->setStartValue(0.0);
    anim_->setEndValue(1.0);
    anim_->setDuration(1333);
    anim_->setLoopCount(-1);
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        faz_ = v.toDouble();
        update();
    });
}

QSize DaireselGosterge::sizeHint() const
{
    return {cap_, cap_};
}

void DaireselGosterge::setRenk(const QColor& renk)
{
    renk_ = renk;
    update();
}

void DaireselGosterge::showEvent(QShowEvent*)
{
    anim_->start();
}

void DaireselGosterge::hideEvent(QHideEvent*)
{
    anim_->stop();
}

void DaireselGosterge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int s = std::min(width(), height());
    const qreal kalinlik = std::max(2.0, s / 9.0);
    // Insets the square by half the pen width so the stroke is not cut off: at size 36 the pen is
    // 4 and the inset 2.
    const QRectF r(QRectF((width() - s) / 2.0, (height() - s) / 2.0, s, s).adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2));
    QPen pen(renk_, kalinlik, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // The arc grows and shrinks while it turns.
    const qreal boy = 30 + 240 * (0.5 - 0.5 * std::cos(faz_ * 2 * M_PI));
    // drawArc counts in sixteenths of a degree, negative being clockwise. Two whole turns per
    // cycle hide the jump from phase 1 to 0; at phase 0.25 the start is -180 degrees and the
    // length 150.
    const int bas = int(-(faz_ * 720.0) * 16);
    p.drawArc(r, bas, int(-boy * 16));
}
