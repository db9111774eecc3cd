/*
 * Provides the shared widget keys, answers width questions and turns left-button drags into
 * scrolling. The width tests climb from a widget to its navigator and compare that width with
 * fixed limits. For dragging, an application-wide filter notices views being shown and hands them
 * to one shared DragScroller, which filters the events of their viewports. A press records the
 * starting point, a long enough move takes over the scroll bars, and the release ends the drag;
 * the state is shared, so one drag is tracked at a time.
 */
#include "library/gezinme/const.h"

#include "library/gezinme/navigator.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

GlobalKey<Navigator>& navigatorKey()
{
    static GlobalKey<Navigator> key;
    return key;
}

GlobalKey<DrawerMenu>& drawerKey()
{
    static GlobalKey<DrawerMenu> key;
    return key;
}

GlobalKey<Anasayfa>& anasayfaKey()
{
    static GlobalKey<Anasayfa> key;
    return key;
}

namespace {

// The logical width of the root the context is shown in; -1 when there is none.
int kokGenislik(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* nav = qobject_cast<const Navigator*>(w)) return nav->width();
    }
    // A context outside any navigator is measured by its own window; the current navigator is
    // asked only when no context was given.
    if (context) return context->window()->width();
    if (auto* nav = Navigator::current()) return nav->width();
    return -1;
}

}  // namespace

bool platformMobilGenislik(int width)
{
    // The lower bound keeps the "no root" answer of -1 from counting as mobile. 769 is mobile, 770
    // is not, and widths from 770 to 1200 are neither mobile nor desktop.
    return width >= 0 && width < 770;
}

bool platformDesktopGenislik(int width)
{
    return width > 1200;
}

bool platformMobil(const QWidget* context)
{
    return platformMobilGenislik(kokGenislik(context));
}

bool platformDesktop(const QWidget* context)
{
    return platformDesktopGenislik(kokGenislik(context));
}

namespace {

// Left-button drag on a scroll area's viewport moves its scroll bars. The press reaches the
// view as usual (so a click still selects); once the pointer moved past the drag distance the
// view gets a release outside any item, so the drag neither clicks nor selects.
class DragScroller : public QObject {
public:
    using QObject::QObject;

    static DragScroller* instance()
    {
        static auto* s = new DragScroller(qApp);
        return s;
    }

    void attach(QAbstractScrollArea* area)
    {
        // Show arrives again whenever a view reappears; the mark on the viewport makes those later
        // calls return at once.
        if (!area || area->viewport()->property("velorDragScroll").toBool()) return;
        area->viewport()->setProperty("velorDragScroll", true);
        // The drag moves by pixels, so the view has to scroll by pixels too.
        if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
            view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        }
        area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // The release sent by cancelPress() comes back through this filter. It must pass
        // untouched, or the release branch would end the drag and keep the event from the view.
        if (replaying_) return false;
        auto* viewport = qobject_cast<QWidget*>(obj);
        auto* area = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
        if (!area) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton) return false;
            area_ = area;
            start_ = me->globalPosition().toPoint();
            startH_ = area->horizontalScrollBar()->value();
            startV_ = area->verticalScrollBar()->value();
            dragging_ = false;
            return false;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Ignores moves whose press was not seen on this same area. area_ is a QPointer, so it
            // turns null if the view dies during a drag.
            if (area_ != area || !(me->buttons() & Qt::LeftButton)) return false;
            const QPoint d = me->globalPosition().toPoint() - start_;
            if (!dragging_) {
                // The distance is horizontal plus vertical: with a start distance of 10, 4 right
                // and 3 down make 7 and it is still a click.
                if (d.manhattanLength() < QApplication::startDragDistance()) return false;
                if (!canScroll(area)) return false;
                dragging_ = true;
                cancelPress(viewport, me);
            }
            // Positions are counted from the press, not from the last move, so clamping at an end
            // adds no drift. With startV_ 200 and the pointer 50 higher, the bar goes to 250.
            area->horizontalScrollBar()->setValue(startH_ - d.x());
            area->verticalScrollBar()->setValue(startV_ - d.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton || area_ != area) return false;
            area_ = nullptr;
            // After a drag the real release is swallowed, because the view already got its
            // substitute; without one it passes on and completes the click.
            return std::exchange(dragging_, false);
        }
        default:
            return false;
        }
    }

private:
    static bool canScroll(QAbstractScrollArea* area)
    {
        return area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum()
            || area->horizontalScrollBar()->maximum() > area->horizontalScrollBar()->minimum();
    }

    void cancelPress(QWidget* viewport, QMouseEvent* me)
    {
        // A release far outside the viewport ends the view's press without a click.
        const QPointF away(-100000, -100000);
        QMouseEvent release(QEvent::MouseButtonRelease, away, viewport->mapToGlobal(away), Qt::LeftButton,
                            Qt::NoButton, me->modifiers());
        replaying_ = true;
        QCoreApplication::sendEvent(viewport, &release);
        replaying_ = false;
    }

    QPointer<QAbstractScrollArea> area_;
    QPoint start_;
    int startH_ = 0;
    int startV_ = 0;
    bool dragging_ = false;
    bool replaying_ = false;
};

bool dragScrollIcin(const QObject* obj)
{
    // Whatever is accepted here is a QAbstractScrollArea, item views included; the static_cast in
    // DragScrollEverywhere relies on that.
    return (qobject_cast<const QAbstractItemView*>(obj) || qobject_cast<const QAbstractScrollArea*>(obj))
        && !qobject_cast<const QTextEdit*>(obj) && !qobject_cast<const QPlainTextEdit*>(obj);
}

// Gives every list and scroll area the drag when it is first shown.
class DragScrollEverywhere : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dragScrollIcin(obj)) {
            DragScroller::instance()->attach(static_cast<QAbstractScrollArea*>(obj));
        }
        return false;
    }
};

}  // namespace

void enableDragScroll(QAbstractScrollArea* area)
{
    DragScroller::instance()->attach(area);
}

void enableDragScrollEverywhere()
{
    static QPointer<DragScrollEverywhere> filter;
    // A repeated call does nothing, and neither does one made before the application object
    // exists.
    if (filter || !qApp) return;
    filter = new DragScrollEverywhere(qApp);
    qApp->installEventFilter(filter);
}
