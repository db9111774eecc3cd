/*
 * Keeps a stack of full-size child widgets, pages and dialogs, and lets coroutines await the value
 * each one closes with. Pushing wraps the content in a route, puts it on top and recomputes
 * visibility, stacking and focus; the closing calls all end in removeRoute, which takes the route
 * off the stack, completes its shared state and deletes it later. That state outlives the widget,
 * so the awaiting code can still read the value. Everything runs on the GUI thread without locks.
 */
#include "library/classes/navigator.h"

#include "library/classes/const.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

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
    // A route that closed before it was awaited yields its stored value without suspending.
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
        // Without a surface the content paints its own background, and the barrier shows through
        // wherever it does not.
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

}  // namespace

// One entry of the stack: a page fills it through a layout, a dialog sits on a surface placed by
// hand over the painted barrier. As a child of the navigator it owns its content, which is deleted
// with it.
class NavigatorRoute : public QWidget {
public:
    NavigatorRoute(QWidget* content, bool dialog, Navigator::DialogOptions opts, Navigator* nav)
        : QWidget(nav), content_(content), dialog_(dialog), opts_(std::move(opts)),
          state_(std::make_shared<RouteState>())
    {
        setObjectName(dialog ? QStringLiteral("dialogRoute") : QStringLiteral("pageRoute"));
        setFocusPolicy(Qt::StrongFocus);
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

    // Places the dialog card; the route has no layout of its own in this case. In a 400x600
    // navigator the default margins leave an area of 320x552 at (40, 24). With a hint of 700x200,
    // minWidth 280 and maxWidth 560, w is clamped to 320, h stays 200 and the card lands at (40,
    // 200).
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
        // std::clamp needs ordered bounds, so minWidth must not exceed maxWidth. The lower limit
        // of 1 keeps the upper bound valid when the margins eat the whole width.
        int w = std::clamp(hint.width(), std::min(opts_.minWidth, area.width()), std::max(1, std::min(opts_.maxWidth, area.width())));
        // Wrapped text gets taller as it gets narrower, so the height is asked for only after the
        // width is settled.
        int h = surface_->hasHeightForWidth() ? surface_->heightForWidth(w) : hint.height();
        // The area limit is applied last and so wins over the minimum height.
        h = std::min(std::max(h, surface_->minimumSizeHint().height()), area.height());
        surface_->setGeometry(QRect(QPoint(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2), QSize(w, h)));
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!dialog_) {
            QWidget::paintEvent(e);
            return;
        }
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
        // Closing takes a left press that began on the barrier and a release still inside the
        // route, so dragging out of the window cancels it.
        if (std::exchange(barrierPressed_, false) && rect().contains(e->position().toPoint())) dismiss();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Escape is consumed even when the dialog may not be dismissed, so it does not travel on
        // to the navigator.
        if (dialog_ && e->key() == Qt::Key_Escape) {
            e->accept();
            dismiss();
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

private:
    void dismiss()
    {
        auto* nav = static_cast<Navigator*>(parentWidget());
        // Only the top route may dismiss itself; one covered by a newer dialog stays.
        if (opts_.barrierDismissible && nav && nav->top() == this) nav->closeRoute(this);
    }

    QWidget* content_;
    bool dialog_;
    Navigator::DialogOptions opts_;
    std::shared_ptr<RouteState> state_;
    DialogSurface* surface_ = nullptr;
    bool barrierPressed_ = false;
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
    // a route learns it is gone; routes already closing go with the other children.
    const QList<NavigatorRoute*> rotalar = std::exchange(routes_, {});
    overlays_.clear();
    for (auto it = rotalar.crbegin(); it != rotalar.crend(); ++it) {
        (*it)->state()->complete({});
        delete *it;
    }
}

Navigator* Navigator::current()
{
    return navigatorKey().currentState();
}

// Shared last step of each push. The route joins the stack before relayout, which walks that list,
// and the signal goes out once geometry, visibility and focus are settled.
NavigatorRoute* Navigator::adopt(NavigatorRoute* route)
{
    routes_.append(route);
    route->setGeometry(rect());
    route->show();
    relayout();
    // Keyboard input goes to the new top route unless something inside it already has focus.
    QWidget* f = QApplication::focusWidget();
    if (!f || !route->isAncestorOf(f)) route->setFocus(Qt::OtherFocusReason);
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

// Awaits a route that is already pushed. A null or foreign widget completes at once with an empty
// value.
QCoro::Task<QVariant> Navigator::result(QWidget* route)
{
    auto* r = dynamic_cast<NavigatorRoute*>(route);
    if (!r) co_return QVariant();
    RouteAwaiter bekleyen{r->state()};
    co_return co_await bekleyen;
}

QCoro::Task<QVariant> Navigator::push(QWidget* page)
{
    // QCoro tasks start eagerly, so the page is already on screen when push returns its task. The
    // awaiter holds the state, not the route, which may be deleted by the time the wait ends.
    RouteAwaiter bekleyen{static_cast<NavigatorRoute*>(pushRoute(page))->state()};
    co_return co_await bekleyen;
}

QCoro::Task<QVariant> Navigator::pushDialog(QWidget* content, DialogOptions opts)
{
    RouteAwaiter bekleyen{static_cast<NavigatorRoute*>(pushDialogRoute(content, std::move(opts)))->state()};
    co_return co_await bekleyen;
}

// A route no longer on the stack is ignored, which makes a second close harmless. It leaves the
// list first so that top() and relayout see the new stack, and it is deleted later because the
// call may come from the route's own event handler.
void Navigator::removeRoute(NavigatorRoute* route, const QVariant& result)
{
    const qsizetype i = routes_.indexOf(route);
    if (i < 0) return;
    routes_.removeAt(i);
    route->hide();
    route->state()->complete(result);
    route->deleteLater();
    relayout();
    if (auto* t = top()) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !t->isAncestorOf(f)) t->setFocus(Qt::OtherFocusReason);
    }
    Q_EMIT routesChanged();
}

// Closes the top route even when it is the only one; asking canPop first is up to the caller.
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
    // The new page goes in before the old route leaves, so the stack is not empty in between and
    // the route below does not show through. routesChanged fires for both steps.
    pushRoute(page);
    if (old) removeRoute(old, {});
}

void Navigator::pushAndRemoveAll(QWidget* page)
{
    // Iterates a copy, since each removeRoute changes routes_.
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

// Climbs from the widget to the direct child of this navigator, then checks that child against the
// stack. Overlays and routes already closing are children too but give null; a route passed in
// finds itself.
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
    // Qt hides a widget when its parent changes, so the caller has to show the overlay afterwards.
    w->setParent(this);
    overlays_.append(w);
    restack();
}

void Navigator::relayout()
{
    // Routes below the top page are hidden; dialogs leave what is under them visible.
    bool covered = false;
    // Walks from the top down: for page A, page B, dialog C it shows C and B, and B covers A.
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
    // With page A, page B, dialog C this is C, giving the order A, B, overlays, C. If the stack
    // holds only dialogs, topPage stays -1 and the overlays go under the first of them.
    QWidget* firstDialog = topPage + 1 < routes_.size() ? routes_[topPage + 1] : nullptr;
    for (auto& o : overlays_) {
        if (firstDialog) o->stackUnder(firstDialog);
        else o->raise();
    }
}

void Navigator::resizeEvent(QResizeEvent*)
{
    // The routes are in no layout, so they are resized here; overlays keep their own geometry.
    for (auto* r : std::as_const(routes_)) r->setGeometry(rect());
}

// Reached when the key was not consumed further down, for instance while focus is still outside
// the top dialog.
void Navigator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (auto* r = routes_.isEmpty() ? nullptr : routes_.last(); r && r->isDialog() && r->options().barrierDismissible) {
            removeRoute(r, {});
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
