/*
 * Lays a dimming layer over the parent shell and slides a DrawerMenu in from the left. One number,
 * ilerleme_, drives both: each animation step stores it, places the drawer by it and repaints the
 * veil with it. ac() runs it towards 1, and kapat() runs it back to 0, after which the layer
 * deletes itself. kapaniyor_ is not reset once set, so an object serves a single opening.
 */
#include "pages/anasayfa/cekmece.katmani.h"

#include "library/theme/tema.kabuk.h"

#include "pages/anasayfa/drawer.menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

CekmeceKatmani::CekmeceKatmani(QWidget* kabuk) : QWidget(kabuk), anim_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("cekmeceKatmani"));
    setFocusPolicy(Qt::StrongFocus);
    drawer_ = new DrawerMenu(this);
    connect(drawer_, &DrawerMenu::kapatIstendi, this, [this] { kapat(); });
    anim_->setDuration(250);
    anim_->setEasingCurve(QEasingCurve::OutCubic);
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        ilerleme_ = v.toReal();
        yerlestir();
        update();
    });
    // The opening run ends with this signal too, so the flag decides whether the layer goes.
    // stop() does not emit it.
    connect(anim_, &QVariantAnimation::finished, this, [this] {
        if (kapaniyor_) deleteLater();
    });
    kabuk->installEventFilter(this);
    setGeometry(kabuk->rect());
    yerlestir();
}

void CekmeceKatmani::ac()
{
    oncekiOdak_ = QApplication::focusWidget();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    anim_->stop();
    anim_->setStartValue(ilerleme_);
    anim_->setEndValue(1.0);
    anim_->start();
}

void CekmeceKatmani::kapat(bool animasyonlu)
{
    // A second animated call is ignored, but kapat(false) may still cut a running slide short.
    if (kapaniyor_ && animasyonlu) return;
    kapaniyor_ = true;
    // The keyboard goes back where it was (the menu button), not nowhere with the drawer; a page
    // chosen in the drawer takes it next.
    if (QWidget* f = QApplication::focusWidget(); f && (f == this || isAncestorOf(f)) && oncekiOdak_ && oncekiOdak_ != this
        && !isAncestorOf(oncekiOdak_) && oncekiOdak_->isVisible() && oncekiOdak_->isEnabled())
        oncekiOdak_->setFocus(Qt::OtherFocusReason);
    anim_->stop();
    if (!animasyonlu) {
        hide();
        deleteLater();
        return;
    }
    anim_->setDuration(200);
    // Starts from the present position: a drawer closed when halfway in slides back from 0.5
    // without a jump.
    anim_->setStartValue(ilerleme_);
    anim_->setEndValue(0.0);
    anim_->start();
}

void CekmeceKatmani::yerlestir()
{
    // Keeps 56 px of veil free to press on: a shell 340 wide gives a drawer of 284, one 400 wide
    // the full 304. At progress 0 the left edge lies at -w, out of sight, and at 1 it lies at 0.
    const int w = std::min(genislik, std::max(0, width() - 56));
    drawer_->setGeometry(int(-w + w * ilerleme_), 0, w, height());
}

void CekmeceKatmani::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QColor perde = Tema::Kabuk::perde;
    perde.setAlpha(int(Tema::Kabuk::perde.alpha() * ilerleme_));
    p.fillRect(rect(), perde);
}

void CekmeceKatmani::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (!drawer_->geometry().contains(e->position().toPoint())) kapat();
}

void CekmeceKatmani::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        kapat();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool CekmeceKatmani::focusNextPrevChild(bool next)
{
    QList<QWidget*> duraklar;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (drawer_->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) duraklar << w;
    }
    if (duraklar.isEmpty()) return QWidget::focusNextPrevChild(next);
    const qsizetype n = duraklar.size();
    const qsizetype i = duraklar.indexOf(QApplication::focusWidget());
    // Adding n - 1 steps back without going negative: from entry 0 of 5 it gives 4. With the focus
    // on none of them, Tab takes the first and Shift+Tab the last.
    const qsizetype j = i < 0 ? (next ? 0 : n - 1) : (i + (next ? 1 : n - 1)) % n;
    duraklar[j]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool CekmeceKatmani::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        yerlestir();
    }
    return false;
}
