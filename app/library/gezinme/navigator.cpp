#include "library/gezinme/navigator.h"

#include "library/istek/httpislemler.h"
#include "library/gezinme/showdialogs.h"

#include "library/gezinme/const.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QCoro/QCoroSignal>

#include <coroutine>

namespace {

// Completion of one route: the value it closed with, resumed on the next turn of the loop so
// the closing code finishes before the awaiting code runs.
struct RouteState {
    bool done = false;
    QVariant value;
    std::coroutine_handle<> waiter;

    void complete(const QVariant& v)
    {
        if (done) return;
        done = true;
        value = v;
        if (auto h = std::exchange(waiter, {})) {
            QMetaObject::invokeMethod(qApp, [h] { h.resume(); }, Qt::QueuedConnection);
        }
    }
};

struct RouteAwaiter {
    std::shared_ptr<RouteState> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
    QVariant await_resume() const { return state->value; }
};

// The card a dialog's content sits on; it swallows clicks so only the barrier closes the route.
class DialogSurface : public QWidget {
public:
    DialogSurface(int radius, bool surface, QWidget* parent)
        : QWidget(parent), radius_(radius), surface_(surface)
    {
        setObjectName(QStringLiteral("dialogYuzey"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!surface_) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::Base));
        p.drawRoundedRect(QRectF(rect()), radius_, radius_);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

private:
    int radius_;
    bool surface_;
};

bool girdiMi(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QComboBox*>(w);
}

// The outermost shown page under `kok` that F5 reloads, breadth first.
F5Hedefi* f5HedefiBul(QWidget* kok)
{
    QList<QWidget*> sira{kok};
    for (qsizetype i = 0; i < sira.size() && i < 100000; ++i) {
        QWidget* w = sira.at(i);
        if (auto* h = dynamic_cast<F5Hedefi*>(w); h && w->isVisible() && h->f5Alir()) return h;
        for (QObject* c : w->children())
            if (auto* cw = qobject_cast<QWidget*>(c); cw && !cw->isWindow() && cw->isVisible()) sira.append(cw);
    }
    return nullptr;
}

bool f5Mi(const QKeyEvent* e)
{
    return e->key() == Qt::Key_F5 && (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier);
}

// A widget of the route the keyboard may be put on: shown inside it and enabled.
bool routeIcinde(const QWidget* w, const QWidget* route)
{
    return w && w != route && route->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(route);
}

bool odakAlabilir(const QWidget* w, const QWidget* route)
{
    return routeIcinde(w, route) && (w->focusPolicy() & Qt::TabFocus);
}

const QStringList& vazgecAdlari()
{
    static const QStringList adlar{QStringLiteral("vazgec"), QStringLiteral("hayir"), QStringLiteral("iptal")};
    return adlar;
}

}  // namespace

class NavigatorRoute : public QWidget {
public:
    NavigatorRoute(QWidget* content, bool dialog, Navigator::DialogOptions opts, Navigator* nav)
        : QWidget(nav), content_(content), dialog_(dialog), opts_(std::move(opts)),
          state_(std::make_shared<RouteState>())
    {
        setObjectName(dialog ? QStringLiteral("dialogRoute") : QStringLiteral("pageRoute"));
        // Holds the keyboard (for F5 and Escape) when nothing inside has it, but is no Tab stop:
        // it shows nothing of its own to stop at.
        setFocusPolicy(Qt::ClickFocus);
        if (dialog_) {
            surface_ = new DialogSurface(opts_.radius, opts_.surface, this);
            surface_->layout()->addWidget(content);
        } else {
            auto* l = new QVBoxLayout(this);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(content);
            setAutoFillBackground(true);
        }
        content->show();
    }

    QWidget* content() const { return content_; }
    bool isDialog() const { return dialog_; }
    const Navigator::DialogOptions& options() const { return opts_; }
    std::shared_ptr<RouteState> state() const { return state_; }

    void layoutSurface()
    {
        if (!surface_) return;
        const QSize s = size();
        const QMargins m = opts_.margins ? opts_.margins(s) : QMargins(40, 24, 40, 24);
        const QRect area = rect().marginsRemoved(m);
        if (opts_.fill) {
            surface_->setGeometry(area);
            return;
        }
        const QSize hint = surface_->sizeHint();
        int w = std::clamp(hint.width(), std::min(opts_.minWidth, area.width()), std::max(1, std::min(opts_.maxWidth, area.width())));
        int h = surface_->hasHeightForWidth() ? surface_->heightForWidth(w) : hint.height();
        h = std::min(std::max(h, surface_->minimumSizeHint().height()), area.height());
        int y = area.y() + (area.height() - h) / 2;
        // Content that grows or shrinks as the user types (a note, an error line) keeps the
        // dialog's top where it was, so what is above the change stays under the pointer; it is
        // centred again when the window changes size, or moved up only as far as it must to fit.
        if (boyandi_ && sabitUst_ >= 0 && sonAlan_ == area) y = std::clamp(sabitUst_, area.y(), std::max(area.y(), area.bottom() + 1 - h));
        sabitUst_ = y;
        sonAlan_ = area;
        surface_->setGeometry(QRect(QPoint(area.x() + (area.width() - w) / 2, y), QSize(w, h)));
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!dialog_) {
            QWidget::paintEvent(e);
            return;
        }
        boyandi_ = true;
        QPainter p(this);
        p.fillRect(rect(), opts_.barrier);
    }
    void resizeEvent(QResizeEvent*) override { layoutSurface(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        barrierPressed_ = dialog_ && e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        if (std::exchange(barrierPressed_, false) && rect().contains(e->position().toPoint())) dismiss();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool yalin = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
        if (dialog_ && yalin) {
            if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
                // A focused button answers Enter as on any desktop dialog; otherwise the default one.
                auto* odakta = qobject_cast<QPushButton*>(QApplication::focusWidget());
                QPushButton* hedef = odakta && isAncestorOf(odakta) ? odakta : buton([](QPushButton* b) { return b->isDefault(); });
                if (hedef && hedef->isEnabled()) {
                    e->accept();
                    hedef->click();
                    return;
                }
            }
            if (e->key() == Qt::Key_Escape) {
                e->accept();
                if (QPushButton* vazgec = buton([](QPushButton* b) { return vazgecAdlari().contains(b->objectName()); })) {
                    if (vazgec->isEnabled()) vazgec->click();
                    return;
                }
                // A message with one answer ("Tamam") takes Escape as that answer, as any
                // message box does; without it the alert kept the keyboard until clicked.
                if (!opts_.barrierDismissible) {
                    int n = 0;
                    QPushButton* tek = nullptr;
                    for (QPushButton* b : content_->findChildren<QPushButton*>())
                        if (b->isVisibleTo(content_)) {
                            ++n;
                            tek = b;
                        }
                    if (n == 1 && tek->isEnabled() && tek->objectName() == QLatin1String("tamam")) tek->click();
                    return;
                }
                dismiss();
                return;
            }
        }
        if (!dialog_ && yalin && e->key() == Qt::Key_Escape) {
            // Escape on a pushed page is its back arrow (an editor's leave guard asks first), as
            // Escape closes a dialog; the bottom route has nowhere to go back to.
            auto* nav = static_cast<Navigator*>(parentWidget());
            if (nav && nav->top() == this && nav->routes().indexOf(this) > 0) {
                for (QAbstractButton* b : content_->findChildren<QAbstractButton*>(QStringLiteral("geri")))
                    if (b->isVisibleTo(this) && b->isEnabled()) {
                        e->accept();
                        b->click();
                        return;
                    }
            }
        }
        if (f5Mi(e)) {
            // Nothing inside took it: the route's page reloads, if this route is the top one.
            e->accept();
            if (auto* nav = static_cast<Navigator*>(parentWidget()); nav && nav->top() == this) nav->f5Gonder();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    bool event(QEvent* e) override
    {
        // Content asking for a new size (text changed, rows added) re-centres the dialog.
        if (e->type() == QEvent::LayoutRequest) layoutSurface();
        return QWidget::event(e);
    }
    bool eventFilter(QObject*, QEvent*) override { return false; }
    // Tab and Shift+Tab go round inside a dialog: what lies under its barrier must not take the
    // keyboard (an Enter there would act on a page the user cannot see behind the dialog).
    bool focusNextPrevChild(bool next) override
    {
        if (!dialog_) return QWidget::focusNextPrevChild(next);
        QWidget* f = QApplication::focusWidget();
        if (!f || !isAncestorOf(f)) f = this;
        QWidget* w = f;
        for (int adim = 0; adim < 100000; ++adim) {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (!w || w == f) break;
            if (!isAncestorOf(w) || !w->isVisibleTo(this)) continue;
            QWidget* hedef = w;
            while (hedef->focusProxy()) hedef = hedef->focusProxy();
            // A box whose proxy is the focused field would hand the keyboard straight back.
            if (hedef == f || !odakAlabilir(hedef, this)) continue;
            hedef->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        return true;
    }

public:
    // Where the keyboard goes when this route comes on top or the window comes back: the widget
    // the route last gave it to, else the first input, else the route itself. The one it last
    // gave it to need not be a Tab stop: a page holds the keyboard itself (for F5, for its first
    // control still loading) and gets it back after the loading overlay or a dialog, rather than
    // the route, whose next Tab would leave the page for the app bar.
    QWidget* tercihEdilenOdak()
    {
        if (QWidget* f = focusWidget(); routeIcinde(f, this)) return f;
        if (QWidget* f = content_->focusWidget(); routeIcinde(f, this)) return f;
        // The focus chain runs through the whole window; only this route's widgets count.
        QWidget* w = nextInFocusChain();
        for (int adim = 0; w && w != this && adim < 100000; ++adim, w = w->nextInFocusChain()) {
            if (girdiMi(w) && odakAlabilir(w, this)) return w;
        }
        return this;
    }

private:
    // The first visible button of the content that matches.
    template <typename F>
    QPushButton* buton(F uyar) const
    {
        for (QPushButton* b : content_->findChildren<QPushButton*>()) {
            if (b->isVisibleTo(content_) && uyar(b)) return b;
        }
        return nullptr;
    }

    void dismiss()
    {
        auto* nav = static_cast<Navigator*>(parentWidget());
        if (opts_.barrierDismissible && nav && nav->top() == this) nav->kapatmayiDene(this);
    }

    QWidget* content_;
    bool dialog_;
    Navigator::DialogOptions opts_;
    std::shared_ptr<RouteState> state_;
    DialogSurface* surface_ = nullptr;
    bool barrierPressed_ = false;
    int sabitUst_ = -1;  // the top of a centred dialog once placed
    bool boyandi_ = false;  // shown to the user: until then it is centred at every layout
    QRect sonAlan_;
};

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("navigator"));
    navigatorKey().attach(this);
}

Navigator::~Navigator()
{
    navigatorKey().detach(this);
    // The routes go while the navigator is still whole, top first as if each were popped, and
    // the stack is empty before the first one dies: code run by a dying page (closing its own
    // dialog, asking what is on top) never meets a route that is already freed. Whoever awaits
    // a route learns it is gone. Routes already closing (their deferred delete still to come)
    // go next, for the same reason: left to ~QWidget, their pages would meet a navigator that
    // is no longer one.
    const QList<NavigatorRoute*> rotalar = std::exchange(routes_, {});
    overlays_.clear();
    for (auto it = rotalar.crbegin(); it != rotalar.crend(); ++it) {
        (*it)->state()->complete({});
        delete *it;
    }
    QList<QPointer<QObject>> kapananlar;
    for (QObject* c : children())
        if (dynamic_cast<NavigatorRoute*>(c)) kapananlar.append(c);
    for (const QPointer<QObject>& r : std::as_const(kapananlar)) delete r.data();
}

Navigator* Navigator::current()
{
    return navigatorKey().currentState();
}

Navigator* Navigator::of(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* nav = qobject_cast<Navigator*>(const_cast<QWidget*>(p))) return nav;
    }
    return current();
}

NavigatorRoute* Navigator::adopt(NavigatorRoute* route)
{
    routes_.append(route);
    route->setGeometry(rect());
    route->show();
    // The route takes the keyboard before the page under it is hidden, so Qt moves it nowhere
    // else and the page below keeps the widget it gave it to, for when it is on top again.
    QWidget* f = QApplication::focusWidget();
    const bool icinde = f && route->isAncestorOf(f);
    if (!icinde) route->setFocus(Qt::OtherFocusReason);
    relayout();
    if (!icinde) route->tercihEdilenOdak()->setFocus(Qt::OtherFocusReason);
    Q_EMIT routesChanged();
    return route;
}

QWidget* Navigator::pushRoute(QWidget* page)
{
    return adopt(new NavigatorRoute(page, false, {}, this));
}

QWidget* Navigator::pushDialogRoute(QWidget* content, DialogOptions opts)
{
    return adopt(new NavigatorRoute(content, true, std::move(opts), this));
}

QCoro::Task<QVariant> Navigator::result(QWidget* route)
{
    auto* r = dynamic_cast<NavigatorRoute*>(route);
    if (!r) co_return QVariant();
    RouteAwaiter bekleyen{r->state()};
    co_return co_await bekleyen;
}

QCoro::Task<QVariant> Navigator::push(QWidget* page)
{
    RouteAwaiter bekleyen{static_cast<NavigatorRoute*>(pushRoute(page))->state()};
    co_return co_await bekleyen;
}

QCoro::Task<QVariant> Navigator::pushDialog(QWidget* content, DialogOptions opts)
{
    RouteAwaiter bekleyen{static_cast<NavigatorRoute*>(pushDialogRoute(content, std::move(opts)))->state()};
    co_return co_await bekleyen;
}

void Navigator::removeRoute(NavigatorRoute* route, const QVariant& result)
{
    const qsizetype i = routes_.indexOf(route);
    if (i < 0) return;
    routes_.removeAt(i);
    NavigatorRoute* t = routes_.isEmpty() ? nullptr : routes_.last();
    QWidget* hedef = t ? t->tercihEdilenOdak() : nullptr;
    // Hiding the focused route would hand the keyboard to the next widget in the chain, and that
    // widget would become the remembered one of the route below.
    if (QWidget* f = QApplication::focusWidget(); f && route->isAncestorOf(f)) f->clearFocus();
    route->hide();
    route->state()->complete(result);
    route->deleteLater();
    relayout();
    if (hedef) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !t->isAncestorOf(f)) hedef->setFocus(Qt::OtherFocusReason);
    }
    Q_EMIT routesChanged();
}

void Navigator::pop(const QVariant& result)
{
    if (!routes_.isEmpty()) removeRoute(routes_.last(), result);
}

bool Navigator::closeRoute(QWidget* routeOrChildOfIt, const QVariant& result)
{
    auto* r = static_cast<NavigatorRoute*>(routeOf(routeOrChildOfIt));
    if (!r) return false;
    removeRoute(r, result);
    return true;
}

void Navigator::pushReplacement(QWidget* page)
{
    NavigatorRoute* old = routes_.isEmpty() ? nullptr : routes_.last();
    pushRoute(page);
    if (old) removeRoute(old, {});
}

void Navigator::pushAndRemoveAll(QWidget* page)
{
    const auto old = routes_;
    pushRoute(page);
    for (auto* r : old) removeRoute(r, {});
}

bool Navigator::canPop() const
{
    return routes_.size() > 1;
}

QWidget* Navigator::top() const
{
    return routes_.isEmpty() ? nullptr : routes_.last();
}

int Navigator::depth() const
{
    return int(routes_.size());
}

QList<QWidget*> Navigator::routes() const
{
    QList<QWidget*> out;
    for (auto* r : routes_) out.append(r);
    return out;
}

QWidget* Navigator::routeOf(const QWidget* w) const
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->parentWidget() == this) {
            for (auto* r : routes_) {
                if (r == p) return r;
            }
            return nullptr;
        }
    }
    return nullptr;
}

QWidget* Navigator::contentOf(QWidget* route)
{
    auto* r = dynamic_cast<NavigatorRoute*>(route);
    return r ? r->content() : nullptr;
}

bool Navigator::isDialogRoute(const QWidget* route)
{
    auto* r = dynamic_cast<const NavigatorRoute*>(route);
    return r && r->isDialog();
}

void Navigator::addOverlay(QWidget* w)
{
    w->setParent(this);
    overlays_.append(w);
    restack();
}

void Navigator::relayout()
{
    // Routes below the top page are hidden; dialogs leave what is under them visible.
    bool covered = false;
    for (qsizetype i = routes_.size() - 1; i >= 0; --i) {
        auto* r = routes_[i];
        r->setVisible(!covered);
        if (!r->isDialog()) covered = true;
    }
    restack();
}

void Navigator::restack()
{
    overlays_.removeAll(nullptr);
    for (auto* r : std::as_const(routes_)) r->raise();
    // Overlays sit right above the top page, under any dialog opened over it.
    qsizetype topPage = -1;
    for (qsizetype i = routes_.size() - 1; i >= 0; --i) {
        if (!routes_[i]->isDialog()) {
            topPage = i;
            break;
        }
    }
    QWidget* firstDialog = topPage + 1 < routes_.size() ? routes_[topPage + 1] : nullptr;
    for (auto& o : overlays_) {
        if (firstDialog) o->stackUnder(firstDialog);
        else o->raise();
    }
}

void Navigator::resizeEvent(QResizeEvent*)
{
    for (auto* r : std::as_const(routes_)) r->setGeometry(rect());
}

void Navigator::focusInEvent(QFocusEvent* event)
{
    // The window or the app's root handing the keyboard here passes it on to the top route.
    if (!routes_.isEmpty()) routes_.last()->tercihEdilenOdak()->setFocus(event->reason());
}

bool Navigator::f5Gonder()
{
    auto* r = routes_.isEmpty() ? nullptr : routes_.last();
    if (!r) return false;
    F5Hedefi* h = nullptr;
    if (r->isDialog()) {
        // A dialog page reloads itself; an alert, a question or a menu leaves the page below be.
        h = dynamic_cast<F5Hedefi*>(r->content());
        if (h && !h->f5Alir()) h = nullptr;
    } else {
        h = f5HedefiBul(r->content());
    }
    if (!h) return false;
    h->f5Yenile();
    return true;
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    if (f5Mi(event)) {
        event->accept();
        f5Gonder();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (auto* r = routes_.isEmpty() ? nullptr : routes_.last(); r && r->isDialog() && r->options().barrierDismissible) {
            kapatmayiDene(r);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Navigator::kapatmayiDene(QWidget* route)
{
    kapatmayiDeneIs(QPointer<QWidget>(route));
}

QCoro::Task<void> Navigator::kapatmayiDeneIs(QPointer<QWidget> route)
{
    QPointer<Navigator> self(this);
    auto* r = route ? routeOf(route) : nullptr;
    if (!r) co_return;
    auto* koruma = dynamic_cast<KapanmaKorumasi*>(contentOf(r));
    if (koruma && koruma->kapanmaEngelli()) co_return;
    if (koruma && koruma->sorulmali()) {
        const bool tamam = co_await koruma->kapanabilir();
        // The answer may have closed it already ("Kaydet ve Çık").
        if (!tamam || !self || !route) co_return;
    }
    closeRoute(route);
}

QCoro::Task<bool> Navigator::hepsiKapanabilir()
{
    QPointer<Navigator> self(this);
    QList<QPointer<QWidget>> sira;
    for (auto it = routes_.crbegin(); it != routes_.crend(); ++it) sira << QPointer<QWidget>(*it);
    for (const QPointer<QWidget>& r : sira) {
        if (!self) co_return true;
        if (!r) continue;
        auto* koruma = dynamic_cast<KapanmaKorumasi*>(contentOf(r));
        if (!koruma) continue;
        if (koruma->kapanmaEngelli()) co_return false;
        if (!koruma->sorulmali()) continue;
        if (!co_await koruma->kapanabilir()) co_return false;
    }
    co_return true;
}

void Navigator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window's close (its button, Alt+F4) asks the routes that guard unsaved work first.
    QWidget* w = window();
    if (w == izlenenPencere_) return;
    if (izlenenPencere_) izlenenPencere_->removeEventFilter(this);
    izlenenPencere_ = w;
    w->installEventFilter(this);
}

namespace {

const char* const kYazmaBekleniyor = "velorYazmaBekleniyor";

// The window's close waits for the writes on their way and is made again once they all ended
// well; after a failure (its alert has said what went wrong) the window stays so the user can look.
QCoro::Task<void> kapanisiYazmalaraErtele(QPointer<Navigator> nav, QPointer<QWidget> pencere)
{
    nav->setProperty(kYazmaBekleniyor, true);
    const bool hepsiTamam = co_await nav->yazmalariBekle(QStringLiteral("Kayıt sürüyor; yanıtı gelince pencere kapanacak."),
                                                         QStringLiteral("Kayıt tamamlanamadı; pencere açık bırakıldı."));
    if (!nav) co_return;
    nav->setProperty(kYazmaBekleniyor, false);
    if (hepsiTamam && pencere) pencere->close();  // the guards of unsaved work ask as usual
}

}  // namespace

QCoro::Task<bool> Navigator::yazmalariBekle(QString bekleniyor, QString tamamlanamadi)
{
    HttpIslemler& http = HttpIslemler::instance();  // lives for the whole run
    if (http.suranYazma() == 0) co_return true;
    ShowDialogs::instance().showSnackBar(ShowDialogs::mavi, bekleniyor);
    bool hepsiTamam = true;
    while (http.suranYazma() > 0) {
        const bool tamam = co_await qCoro(&http, &HttpIslemler::yazmaBitti);
        hepsiTamam = hepsiTamam && tamam;
    }
    if (!hepsiTamam) ShowDialogs::instance().showSnackBar(ShowDialogs::turuncu, tamamlanamadi);
    co_return hepsiTamam;
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    // The window itself gets the key when no widget has the keyboard (the focused one was hidden
    // or deleted): F5 still reaches the page on top.
    if (event->type() == QEvent::KeyPress && watched == izlenenPencere_ && watched != this
        && f5Mi(static_cast<QKeyEvent*>(event))) {
        event->accept();
        f5Gonder();
        return true;
    }
    if (event->type() == QEvent::Close && watched == izlenenPencere_ && !pencereKapanabilir_) {
        // A save on its way would be cut off without the user ever learning whether it was done:
        // the close waits for its answer (or its time limit) and is made again after it.
        if (HttpIslemler::instance().suranYazma() > 0) {
            event->ignore();
            if (!property(kYazmaBekleniyor).toBool()) kapanisiYazmalaraErtele(this, izlenenPencere_);
            return true;
        }
        bool sor = false;
        for (auto* r : std::as_const(routes_)) {
            if (auto* k = dynamic_cast<KapanmaKorumasi*>(contentOf(r)); k && (k->kapanmaEngelli() || k->sorulmali())) sor = true;
        }
        if (sor) {
            event->ignore();
            if (!pencereSoruyor_) pencereyiKapatmayiDene();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<void> Navigator::pencereyiKapatmayiDene()
{
    QPointer<Navigator> self(this);
    pencereSoruyor_ = true;
    const bool tamam = co_await hepsiKapanabilir();
    if (!self) co_return;
    pencereSoruyor_ = false;
    if (!tamam || !izlenenPencere_) co_return;
    pencereKapanabilir_ = true;
    izlenenPencere_->close();
    if (self) pencereKapanabilir_ = false;
}

