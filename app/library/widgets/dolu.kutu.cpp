/*
 * Fills the widget with renk_, or with a gradient from renk_ to son_ while son_ is valid; both
 * setters end in a repaint.
 */
#include "library/widgets/dolu.kutu.h"

#include <QLinearGradient>
#include <QPainter>

DoluKutu::DoluKutu(const QColor& renk, qreal yaricap, QWidget* parent) : QWidget(parent), renk_(renk), yaricap_(yaricap) {}

void DoluKutu::setRenk(const QColor& renk)
{
    renk_ = renk;
    // An invalid end colour means no gradient; without this reset a box once given a gradient
    // would keep it.
    son_ = QColor();
    update();
}

void DoluKutu::setGecis(const QColor& bas, const QColor& son)
{
    renk_ = bas;
    son_ = son;
    update();
}

void DoluKutu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (son_.isValid()) {
        // Corner to corner whatever the box's shape, as a style-sheet gradient runs.
        QLinearGradient g(0, 0, 1, 1);
        // Here 0 and 1 are fractions of the filled shape: in a box of 200 by 50 the gradient ends
        // at (200, 50).
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0, renk_);
        g.setColorAt(1, son_);
        p.setBrush(g);
    } else {
        p.setBrush(renk_);
    }
    if (yaricap_ > 0) p.drawRoundedRect(QRectF(rect()), yaricap_, yaricap_);
    else p.fillRect(rect(), p.brush());
}
