// The thread's message queue. Qt's event loop is the system underneath: waiting for a message
// lets Qt deliver its events, which reach window procedures as sent messages.
#include "layer_window.h"

#include <win32_layer.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <deque>

namespace {

struct Queue {
    std::deque<MSG> posted;
    bool quitPending = false;
    int quitCode = 0;
    QEventLoop* waiting = nullptr; // the loop of the innermost GetMessageW waiting for a message
};

Queue& queue()
{
    static Queue q;
    return q;
}

void wake()
{
    if (QEventLoop* loop = queue().waiting)
        loop->quit();
    else if (auto* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

bool matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax)
{
    if (window && message.hwnd != window)
        return false;
    if (filterMin == 0 && filterMax == 0)
        return true;
    return message.message >= filterMin && message.message <= filterMax;
}

// Takes the first matching posted message, or the quit message once the queue has no other.
bool take(LPMSG message, HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    Queue& q = queue();
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        if (matches(*it, window, filterMin, filterMax)) {
            *message = *it;
            if (remove)
                q.posted.erase(it);
            return true;
        }
    }
    if (q.quitPending) {
        *message = MSG{nullptr, WM_QUIT, WPARAM(q.quitCode), 0, 0, {0, 0}};
        if (remove)
            q.quitPending = false;
        return true;
    }
    return false;
}

} // namespace

BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax)
{
    if (!message || !QCoreApplication::instance() || (window && !IsWindow(window))) {
        setLastLayerError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // Waits in a real event loop rather than by processEvents: only a running loop delivers
    // deferred deletes in their turn. Flushing them ahead of the other posted events deleted
    // objects before the queued calls already posted to them (a coroutine's wake-up among them).
    Queue& q = queue();
    for (;;) {
        if (take(message, window, filterMin, filterMax, true))
            return message->message == WM_QUIT ? FALSE : TRUE;
        QEventLoop loop;
        QEventLoop* outer = q.waiting;
        q.waiting = &loop;
        loop.exec();
        q.waiting = outer;
    }
}

BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage)
{
    if (!message)
        return FALSE;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return take(message, window, filterMin, filterMax, removeMessage & PM_REMOVE) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG*)
{
    // Keyboard input reaches the widgets through Qt, already as text.
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    if (!message)
        return 0;
    LayerWindow* window = layerWindow(message->hwnd);
    return window ? window->send(message->message, message->wParam, message->lParam) : 0;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (window && !IsWindow(window)) {
        setLastLayerError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    queue().posted.push_back(
        MSG{window, message, wparam, lparam, DWORD(QDateTime::currentMSecsSinceEpoch()), {0, 0}});
    wake();
    return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    LayerWindow* target = layerWindow(window);
    return target ? target->send(message, wparam, lparam) : 0;
}

void PostQuitMessage(int exitCode)
{
    queue().quitPending = true;
    queue().quitCode = exitCode;
    wake();
}

void Win32LayerResetMessageQueue()
{
    queue() = Queue{};
}
