/*
 * An on/off switch with its label on the left and the track at the right edge. QAbstractButton
 * keeps the checked state and handles mouse and keyboard; paintEvent only reads that state and
 * paints label, track, focus halo and knob in that order, each over the one before.
 */
#include "library/widgets/anahtar.dugmesi.h"

#include "library/theme/tema.cizim.h"
#include "library/theme/tema.renk.h"

#include <QPainter>

namespace {
constexpr int kIz = 52;   // track width
constexpr int kYukseklik = 32;
}  // namespace

AnahtarDugmesi::AnahtarDugmesi(const QString& metin, QWidget* parent) : QAbstractButton(parent)
{
    setText(metin);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize AnahtarDugmesi::sizeHint() const
{
    // Room for the label plus a 16 pixel gap. Without text the hint is 56 wide, the track and 2
    // pixels on either side.
    const int metinW = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + Tema::Aralik::l;
    return {metinW + kIz + 4, std::max(kYukseklik + 4, fontMetrics().height())};
}

void AnahtarDugmesi::paintEvent(QPaintEvent*)
{
    namespace P = Tema::Palet;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF iz(width() - kIz - 2, (height() - kYukseklik) / 2.0, kIz, kYukseklik);
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? P::metin : P::soluk);
        p.drawText(QRect(0, 0, int(iz.left()) - Tema::Aralik::s, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    const bool acik = isChecked();
    QColor zemin = acik ? P::birincil : P::kart;
    QColor kenar = acik ? P::birincil : P::dugmeKenar;
    QColor dugme = acik ? P::kart : P::dugmeKenar;
    // Disabled colours replace the normal ones but still differ between on and off, so the state
    // stays readable.
    if (!isEnabled()) {
        zemin = acik ? Tema::alfa(P::metin, 0.12) : Tema::alfa(P::kart, 0.12);
        kenar = Tema::alfa(P::metin, 0.12);
        dugme = acik ? P::kart : Tema::alfa(P::metin, 0.38);
    }
    p.setPen(QPen(kenar, 2));
    p.setBrush(zemin);
    // The 2 wide outline is centred on its path, so pulling the path in by 1 keeps it inside the
    // track.
    p.drawRoundedRect(iz.adjusted(1, 1, -1, -1), kYukseklik / 2.0 - 1, kYukseklik / 2.0 - 1);
    const qreal cap = acik ? 24 : 16;
    // The knob's centre sits half the track height, 16, from the end it rests at, so both knob
    // sizes line up with the rounded end.
    const qreal merkezX = acik ? iz.right() - kYukseklik / 2.0 : iz.left() + kYukseklik / 2.0;
    const QPointF merkez(merkezX, iz.center().y());
    if (hasFocus()) {
        p.setPen(Qt::NoPen);
        // Painted before the knob, which then covers the middle and leaves a ring.
        p.setBrush(Tema::alfa(P::birincil, 0.16));
        p.drawEllipse(merkez, 20, 20);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dugme);
    p.drawEllipse(merkez, cap / 2, cap / 2);
}
