/*
 * Runs one coroutine action at a time and keeps its buttons and widgets disabled meanwhile. A
 * click reaches calistir(), which drops it during a run and otherwise starts calistirIs(); that
 * brackets the awaited action with goster(true) and goster(false). Widgets registered during a run
 * are first disabled in the next one, since goster() collects them at the start.
 */
#include "library/kit/tek.islem.h"

#include "library/gezinme/dairesel.gosterge.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPushButton>

namespace Kit {

TekIslem::TekIslem(QObject* parent, std::function<QCoro::Task<void>()> is) : QObject(parent), is_(std::move(is)) {}

void TekIslem::dugme(QAbstractButton* b, bool gosterge)
{
    dugmeler_ << b;
    connect(b, &QAbstractButton::clicked, this, &TekIslem::calistir);
    auto* pb = qobject_cast<QPushButton*>(b);
    // Only the first QPushButton that asks for it gets the circle; later buttons, and other button
    // types, are just disabled.
    if (gosterge && pb && !gostergeli_) {
        gostergeli_ = pb;
        gosterge_ = new DaireselGosterge(pb, 18);
        gosterge_->setObjectName(pb->objectName() + QStringLiteral("Gostergesi"));
        gosterge_->resize(18, 18);
        gosterge_->hide();
    }
}

void TekIslem::kilitle(QWidget* w)
{
    kilitli_ << w;
}

void TekIslem::calistir()
{
    // Calling an empty std::function would throw, so a missing action makes a press do nothing.
    if (calisiyor_ || !is_) return;
    calistirIs();
}

Gorev TekIslem::calistirIs()
{
    // Set before basladi() is emitted, so a slot that calls calistir() from there is dropped.
    calisiyor_ = true;
    goster(true);
    Q_EMIT basladi();
    co_await is_();
    // Lowered before bitti(), so a slot on that signal may start the next run.
    calisiyor_ = false;
    goster(false);
    Q_EMIT bitti();
}

void TekIslem::goster(bool on)
{
    if (on) {
        // Remembers only what is enabled now: of two buttons with one already disabled, the list
        // holds one, and only that one is enabled again afterwards.
        kapatilan_.clear();
        for (const auto& b : std::as_const(dugmeler_))
            if (b && b->isEnabled()) kapatilan_ << QPointer<QWidget>(b.data());
        for (const auto& w : std::as_const(kilitli_))
            if (w && w->isEnabled()) kapatilan_ << w;
        for (const auto& w : std::as_const(kapatilan_)) w->setEnabled(false);
    } else {
        for (const auto& w : std::as_const(kapatilan_))
            if (w) w->setEnabled(true);
        kapatilan_.clear();
    }
    if (gostergeli_ && gosterge_) {
        // The icon has to be saved before mesgulDugme() replaces it with a blank one; the end of
        // the run reads it back from this property.
        if (on) gostergeli_->setProperty("kitIkonu", gostergeli_->icon());
        mesgulDugme(gostergeli_, gosterge_, gostergeli_->property("kitIkonu").value<QIcon>(), on);
    }
}

void mesgulDugme(QPushButton* b, DaireselGosterge* gosterge, const QIcon& ikon, bool mesgul)
{
    if (mesgul) {
        if (b->iconSize().width() < 18) b->setIconSize(QSize(18, 18));
        // A transparent icon of the same size, in device pixels, keeps the text from shifting.
        QPixmap bos(b->iconSize() * b->devicePixelRatioF());
        bos.fill(Qt::transparent);
        b->setIcon(QIcon(bos));
    } else {
        b->setIcon(ikon);
    }
    gosterge->setVisible(mesgul);
    if (!mesgul) return;
    const int ikonW = b->iconSize().width();
    const int metinW = b->fontMetrics().horizontalAdvance(b->text());
    // Centres the circle on the blank icon, taking icon, 4 px gap and text as one centred block.
    // Width 120, icon 18, text 50, circle 18: (120 - 18 - 4 - 50) / 2 + 0 = 24. At width 60 the
    // sum is -6, so the minimum of 4 applies.
    const int x = std::max(4, (b->width() - ikonW - 4 - metinW) / 2 + (ikonW - gosterge->width()) / 2);
    gosterge->move(x, (b->height() - gosterge->height()) / 2);
    gosterge->raise();
}

}  // namespace Kit
