/*
 * Event filters that run a callback on Enter, or on a left click, Enter or Space; each is a child
 * of the widget it watches, so the widget deletes it and no caller keeps a pointer.
 */
#include "library/kit/enter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class EnterYakalayici : public QObject {
public:
    EnterYakalayici(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, so that bit is masked out before the test;
        // Shift+Enter still goes on to the widget.
        if (!enter || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QObject::eventFilter(o, e);
        if (f_) f_();
        return true;
    }

private:
    std::function<void()> f_;
};

class Dokunma : public QObject {
public:
    Dokunma(QWidget* w, std::function<void()> f) : QObject(w), w_(w), f_(std::move(f)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            // Qt sends the release to the widget that was pressed even when the pointer has left
            // it, so dragging off before letting go cancels the tap.
            if (m->button() != Qt::LeftButton || !w_->rect().contains(m->position().toPoint())) return QObject::eventFilter(o, e);
        } else if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const bool tus = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
            if (!tus || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QObject::eventFilter(o, e);
        } else {
            return QObject::eventFilter(o, e);
        }
        if (f_) f_();
        return true;
    }

private:
    QWidget* w_;
    std::function<void()> f_;
};

}  // namespace

void Kit::dokununca(QWidget* w, std::function<void()> f)
{
    if (w) new Dokunma(w, std::move(f));
}

void Kit::enterIle(QWidget* w, std::function<void()> f)
{
    // Qt asks the newest filter first and this one consumes the key, so a second call on the same
    // widget replaces the earlier callback in effect.
    if (w) new EnterYakalayici(w, std::move(f));
}
