/*
 * Carries out Win32 window calls on Qt widgets, with a widget's address serving as its HWND.
 * CreateWindowExW finds the registered class, builds a LayerWindow and sends it WM_NCCREATE and
 * WM_CREATE; afterwards LayerWindow::event turns Qt events into messages for the class's window
 * procedure, until DestroyWindow ends the exchange. Handles are checked against the live windows
 * or widgets before they are dereferenced. Callers give and get physical pixels while Qt works in
 * logical ones, so window geometry is converted by the screen's pixel ratio on the way in and out.
 * Icons, monitors and DWM attributes are served here too.
 */
#include "layer_window.h"

#include <dwmapi.h>
#include <win32_layer.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QPointer>
#include <QSet>
#include <QWindow>
#include <map>

namespace {

struct ClassEntry {
    WNDCLASSW windowClass;
};

QSet<LayerWindow*>& liveWindows()
{
    static QSet<LayerWindow*> windows;
    return windows;
}

// Makes class names compare without regard to case: VELOR_Window and velor_window give the same
// key. Null counts as empty.
std::wstring folded(LPCWSTR text)
{
    std::wstring result = text ? text : L"";
    for (auto& c : result)
        c = static_cast<wchar_t>(towlower(static_cast<wint_t>(c)));
    return result;
}

std::map<std::wstring, ClassEntry>& classes()
{
    static std::map<std::wstring, ClassEntry> entries;
    return entries;
}

// Rounds to the nearest pixel: 101 logical at ratio 1.5 is 151.5, so 152.
int physical(qreal logical, qreal ratio)
{
    return qRound(logical * ratio);
}

// Doesn't undo physical() for each value: at ratio 1.5, 151 gives 101, which converts back to 152.
int logical(int physicalValue, qreal ratio)
{
    return qRound(physicalValue / ratio);
}

} // namespace

qreal pixelRatio(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

unsigned dpiOf(const QScreen* screen)
{
    return screen ? static_cast<unsigned>(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio())) : 96;
}

LayerWindow* layerWindow(HWND window)
{
    // The pointer is only compared, never dereferenced, so a stale handle or one of another widget
    // gives null.
    auto* candidate = reinterpret_cast<LayerWindow*>(reinterpret_cast<QWidget*>(window));
    return liveWindows().contains(candidate) ? candidate : nullptr;
}

QWidget* widgetOf(HWND window)
{
    if (!window)
        return nullptr;
    if (LayerWindow* own = layerWindow(window))
        return own;
    // Handles of other widgets (the engine's view) may outlive them, as window handles may:
    // only a widget still alive counts.
    static QHash<QWidget*, QPointer<QWidget>> known;
    auto* candidate = reinterpret_cast<QWidget*>(window);
    const auto found = known.constFind(candidate);
    if (found != known.constEnd() && *found)
        return *found;
    // Only addresses are compared here. If a new widget took over a dead one's address, the insert
    // below replaces the dead entry.
    if (!QApplication::allWidgets().contains(candidate)) {
        known.remove(candidate);
        return nullptr;
    }
    known.insert(candidate, QPointer<QWidget>(candidate));
    return candidate;
}

LayerWindow::LayerWindow(const std::wstring& name, WNDPROC windowProcedure, QWidget* parent)
    : QWidget(parent), className(name), procedure(windowProcedure)
{
    liveWindows().insert(this);
}

LayerWindow::~LayerWindow()
{
    liveWindows().remove(this);
}

LRESULT LayerWindow::send(UINT message, WPARAM wparam, LPARAM lparam)
{
    // After DestroyWindow sets the flag, messages other than the two teardown ones are answered
    // with 0 and never reach the procedure.
    if (destroying && message != WM_DESTROY && message != WM_NCDESTROY)
        return 0;
    return procedure ? procedure(handle(), message, wparam, lparam) : DefWindowProcW(handle(), message, wparam, lparam);
}

bool LayerWindow::event(QEvent* event)
{
    if (destroying)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::Close:
        // The window procedure decides; its default destroys the window.
        event->ignore();
        // With the default handling this object is deleted inside the call, so nothing of it may
        // be touched afterwards.
        send(WM_CLOSE, 0, 0);
        return true;
    case QEvent::Resize: {
        // Qt's own handling comes first; the procedure then gets the size in physical pixels, so
        // 800 by 600 at ratio 1.5 arrives as 1200 by 900.
        const bool handled = QWidget::event(event);
        const qreal ratio = pixelRatio(this);
        send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(physical(width(), ratio), physical(height(), ratio)));
        return handled;
    }
    case QEvent::WindowActivate:
        send(WM_ACTIVATE, WA_ACTIVE, 0);
        break;
    case QEvent::WindowDeactivate:
        send(WM_ACTIVATE, WA_INACTIVE, 0);
        break;
    case QEvent::ApplicationFontChange:
        send(WM_FONTCHANGE, 0, 0);
        break;
    // A changed window id can mean a new QWindow, which needs its own screen connection.
    case QEvent::WinIdChange:
        followScreen();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LayerWindow::followScreen()
{
    QWindow* native = windowHandle();
    // The property marks a QWindow already connected, so repeated id changes don't make one screen
    // change send WM_DPICHANGED twice.
    if (!native || native->property("velorFollowsScreen").toBool())
        return;
    native->setProperty("velorFollowsScreen", true);
    m_dpi = dpiOf(native->screen());
    QObject::connect(native, &QWindow::screenChanged, this, [this](QScreen* screen) {
        const unsigned dpi = dpiOf(screen);
        if (dpi == m_dpi || destroying)
            return;
        RECT current{};
        GetWindowRect(handle(), &current);
        // The suggested rectangle keeps the corner and scales the size, as the system does.
        const double factor = double(dpi) / m_dpi;
        // From 96 to 144 DPI the factor is 1.5: 800 by 600 becomes 1200 by 900 at the same corner.
        RECT suggested{current.left, current.top, current.left + LONG((current.right - current.left) * factor),
                       current.top + LONG((current.bottom - current.top) * factor)};
        // Stored before sending, because the handler may move the window and raise another screen
        // change, which must be compared with the new value.
        m_dpi = dpi;
        send(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    });
}

ATOM RegisterClassW(const WNDCLASSW* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName) {
        setLastLayerError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring key = folded(windowClass->lpszClassName);
    if (classes().count(key)) {
        setLastLayerError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    classes()[key] = ClassEntry{*windowClass};
    static ATOM next = 0xC000;
    return next++;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE)
{
    const std::wstring key = folded(className);
    if (!classes().count(key)) {
        setLastLayerError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // A class stays registered while a live window carries its name, including one still being
    // destroyed.
    for (LayerWindow* window : liveWindows()) {
        if (folded(window->className.c_str()) == key) {
            setLastLayerError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
    }
    classes().erase(key);
    return TRUE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        setLastLayerError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const auto found = classes().find(folded(className));
    if (found == classes().end()) {
        setLastLayerError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    const WNDCLASSW& windowClass = found->second.windowClass;
    QWidget* parentWidget = parent ? widgetOf(parent) : nullptr;
    auto* window = new LayerWindow(found->first, windowClass.lpfnWndProc, parentWidget);
    window->setWindowTitle(QString::fromWCharArray(windowName ? windowName : L""));
    if (windowClass.hIcon)
        window->setWindowIcon(*reinterpret_cast<QIcon*>(windowClass.hIcon));
    window->setCursor(Qt::ArrowCursor);
    // A window without a parent is placed by the primary screen's ratio, whatever screen it lands
    // on.
    const qreal ratio = pixelRatio(parentWidget);
    window->setGeometry(logical(x, ratio), logical(y, ratio), logical(width, ratio), logical(height, ratio));
    // Creates the native window now, before the first message, so that windowHandle() exists and
    // followScreen() can connect while the window is still hidden.
    if (!parentWidget)
        (void)window->winId();

    // The structure lists height before width and y before x; it carries the caller's physical
    // values, not the converted ones.
    CREATESTRUCTW create{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), windowName,
                         className, exStyle};
    HWND handle = window->handle();
    // A zero answer refuses the window: it is deleted without WM_DESTROY or WM_NCDESTROY.
    if (!window->send(WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        window->destroying = true;
        delete window;
        return nullptr;
    }
    // By now the procedure may hold state, so a refusal goes through DestroyWindow and its
    // messages. Passing the handle lets a window already destroyed during WM_CREATE be recognised.
    if (window->send(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (style & WS_VISIBLE)
        window->show();
    return handle;
}

// The flag is set between the two messages: during WM_DESTROY the window still counts as valid,
// while during WM_NCDESTROY IsWindow is false and a nested DestroyWindow fails. Child widgets
// still attached are deleted with it, as Qt does.
BOOL DestroyWindow(HWND handle)
{
    LayerWindow* window = layerWindow(handle);
    if (!window || window->destroying) {
        setLastLayerError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    window->hide();
    window->send(WM_DESTROY, 0, 0);
    window->destroying = true;
    window->send(WM_NCDESTROY, 0, 0);
    window->setParent(nullptr);
    delete window;
    return TRUE;
}

// Knows layer windows only; a handle of another widget gives FALSE, though widgetOf() would accept
// it.
BOOL IsWindow(HWND window)
{
    LayerWindow* found = layerWindow(window);
    return found && !found->destroying;
}

BOOL IsWindowVisible(HWND window)
{
    QWidget* widget = widgetOf(window);
    return widget && widget->isVisible();
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    // CreateWindowExW takes zero here as a refusal, so the default must be TRUE.
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    LayerWindow* window = layerWindow(handle);
    // User data is the one slot kept. A result of 0 can be a failure or a former value of 0.
    if (!window || index != GWLP_USERDATA) {
        setLastLayerError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const LONG_PTR previous = window->userData;
    window->userData = value;
    return previous;
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index)
{
    LayerWindow* window = layerWindow(handle);
    return window && index == GWLP_USERDATA ? window->userData : 0;
}

BOOL ShowWindow(HWND handle, int command)
{
    QWidget* widget = widgetOf(handle);
    if (!widget)
        return FALSE;
    // The result is the former visibility, not success.
    const BOOL wasVisible = widget->isVisible();
    switch (command) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWNORMAL:
        widget->showNormal();
        break;
    default:
        widget->show();
        break;
    }
    // These commands also activate a top-level window, so it has the keyboard even where no
    // window manager hands it over.
    if (command != SW_HIDE && widget->isWindow())
        widget->activateWindow();
    return wasVisible;
}

BOOL GetClientRect(HWND handle, LPRECT rect)
{
    QWidget* widget = widgetOf(handle);
    if (!widget || !rect)
        return FALSE;
    const qreal ratio = pixelRatio(widget);
    *rect = RECT{0, 0, physical(widget->width(), ratio), physical(widget->height(), ratio)};
    return TRUE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect)
{
    QWidget* widget = widgetOf(handle);
    if (!widget || !rect)
        return FALSE;
    // The layer's windows have no frame of their own: the desktop draws it outside.
    const qreal ratio = pixelRatio(widget);
    // A child's geometry is relative to its parent, so its corner is mapped to the screen. Edges
    // are then rounded, not the size: x 1 and width 101 at ratio 1.5 give 2 to 153, so 151 wide,
    // where GetClientRect gives 152.
    const QRect g = widget->isWindow() ? widget->geometry() : QRect(widget->mapToGlobal(QPoint()), widget->size());
    *rect = RECT{physical(g.x(), ratio), physical(g.y(), ratio), physical(g.x() + g.width(), ratio),
                 physical(g.y() + g.height(), ratio)};
    return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND, int x, int y, int width, int height, UINT flags)
{
    QWidget* widget = widgetOf(handle);
    if (!widget)
        return FALSE;
    const qreal ratio = pixelRatio(widget);
    // Starting from the current geometry lets SWP_NOMOVE or SWP_NOSIZE keep its half. Z-order and
    // activation are left alone whatever the flags say.
    QRect target = widget->geometry();
    if (!(flags & SWP_NOMOVE))
        target.moveTopLeft(QPoint(logical(x, ratio), logical(y, ratio)));
    if (!(flags & SWP_NOSIZE))
        target.setSize(QSize(logical(width, ratio), logical(height, ratio)));
    widget->setGeometry(target);
    return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint)
{
    QWidget* widget = widgetOf(handle);
    if (!widget)
        return FALSE;
    const qreal ratio = pixelRatio(widget);
    widget->setGeometry(logical(x, ratio), logical(y, ratio), logical(width, ratio), logical(height, ratio));
    if (repaint)
        widget->update();
    return TRUE;
}

HWND SetParent(HWND child, HWND newParent)
{
    QWidget* widget = widgetOf(child);
    if (!widget)
        return nullptr;
    QWidget* previous = widget->parentWidget();
    // A widget never hidden on purpose counts as visible, as a child window made visible would.
    const bool hiddenOnPurpose = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
    // Qt hides a widget when its parent changes, so the former state is read before this and
    // show() follows. A null or unknown parent makes it a top-level widget.
    widget->setParent(newParent ? widgetOf(newParent) : nullptr);
    if (!hiddenOnPurpose)
        widget->show();
    return reinterpret_cast<HWND>(previous);
}

HWND GetParent(HWND window)
{
    QWidget* widget = widgetOf(window);
    return widget ? reinterpret_cast<HWND>(widget->parentWidget()) : nullptr;
}

HWND SetFocus(HWND window)
{
    QWidget* previous = QApplication::focusWidget();
    if (QWidget* widget = widgetOf(window))
        widget->setFocus(Qt::OtherFocusReason);
    return reinterpret_cast<HWND>(previous);
}

HWND GetFocus()
{
    return reinterpret_cast<HWND>(QApplication::focusWidget());
}

// Qt::ArrowCursor is 0, so one is added to keep the handle from being null.
HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name)
{
    // Only the arrow is asked for; the window sets it itself.
    return name == IDC_ARROW ? reinterpret_cast<HCURSOR>(uintptr_t(Qt::ArrowCursor) + 1) : nullptr;
}

// The images of an icon file whose entries are all 32-bit DIBs with their alpha, as Qt's ICO
// reader gives them; an empty list for any other file. Read here, the window's icon takes no
// image-format plug-in: finding and opening one was most of the icon's cost at start.
QList<QImage> Win32LayerIconImages(const QByteArray& data)
{
    // Little-endian reads: bytes 34 12 give 0x1234. They don't check bounds, so each size test
    // must come before the reads it covers.
    const auto u16 = [&data](qsizetype at) { return quint16(uchar(data[at]) | uchar(data[at + 1]) << 8); };
    const auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    QList<QImage> images;
    if (data.size() < 6 || u16(0) != 0 || u16(2) != 1)
        return {};
    const int count = u16(4);
    if (count == 0 || data.size() < 6 + 16 * qsizetype(count))
        return {};
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        const qsizetype size = u32(entry + 8);
        const qsizetype at = u32(entry + 12);
        // Subtracting avoids an overflowing sum: in a 1000-byte file, an entry of 900 bytes at 200
        // fails because 200 is above 100.
        if (at < 0 || size < 40 || at > data.size() - size || u32(at) != 40)
            return {};
        const int width = int(qint32(u32(at + 4)));
        const int height = int(qint32(u32(at + 8))) / 2;  // the colours, then the mask
        // Takes square, uncompressed 32-bit images of up to 256 pixels with one plane; one misfit
        // entry gives up the whole file.
        if (width <= 0 || width > 256 || height != width || u16(at + 12) != 1 || u16(at + 14) != 32 || u32(at + 16) != 0)
            return {};
        const qsizetype row = qsizetype(width) * 4;
        if (size < 40 + row * height)
            return {};
        QImage image(width, height, QImage::Format_ARGB32);
        bool alpha = false;
        for (int y = 0; y < height; ++y) {
            // Rows from the bottom up, each pixel blue, green, red, alpha.
            const auto* from = reinterpret_cast<const uchar*>(data.constData() + at + 40 + row * (height - 1 - y));
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x, from += 4) {
                to[x] = qRgba(from[2], from[1], from[0], from[3]);
                alpha = alpha || from[3];
            }
        }
        // Without alpha the mask would say what shows: left to Qt's reader.
        if (!alpha)
            return {};
        images.append(image);
    }
    return images;
}

HICON LoadIconW(HINSTANCE, LPCWSTR name)
{
    // Names given as strings aren't looked up; a small number packed into the pointer is the
    // resource id.
    if (!IS_INTRESOURCE(name))
        return nullptr;
    // Shared icons live as long as the process, as loaded icons do on Windows: the table is never
    // freed, so the icons stay reachable to the end instead of dangling from a destroyed static.
    static auto* icons = new QHash<int, QIcon*>;
    const int id = LOWORD(reinterpret_cast<UINT_PTR>(name));
    if (!icons->contains(id)) {
        // The program's icon resources are Qt resources of the layer.
        const QString path = QStringLiteral(":/win32-resources/icon/%1.ico").arg(id);
        QFile file(path);
        QIcon* icon = nullptr;
        if (file.open(QIODevice::ReadOnly)) {
            // An empty list hands the file to Qt's own reader through the path.
            const QList<QImage> images = Win32LayerIconImages(file.readAll());
            icon = images.isEmpty() ? new QIcon(path) : new QIcon;
            for (const QImage& image : images)
                icon->addPixmap(QPixmap::fromImage(image));
        }
        // A missing file is stored as null too, so it's tried only once.
        icons->insert(id, icon);
    }
    return reinterpret_cast<HICON>(icons->value(id));
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    const QPoint target(point.x, point.y);
    if (QScreen* screen = QGuiApplication::screenAt(target))
        return reinterpret_cast<HMONITOR>(screen);
    if (flags == MONITOR_DEFAULTTONULL)
        return nullptr;
    // Used as it is for MONITOR_DEFAULTTOPRIMARY; with MONITOR_DEFAULTTONEAREST the loop puts the
    // closest screen in its place.
    QScreen* nearest = QGuiApplication::primaryScreen();
    if (flags == MONITOR_DEFAULTTONEAREST) {
        qint64 best = -1;
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect g = screen->geometry();
            // Zero when the point lies within the screen's span on that axis. For a screen from 0
            // to 1919, x 2000 gives 81; the squared sum then ranks the screens, and on a tie the
            // earlier one stays.
            const qint64 dx = qMax(0, qMax(g.left() - target.x(), target.x() - g.right()));
            const qint64 dy = qMax(0, qMax(g.top() - target.y(), target.y() - g.bottom()));
            if (best < 0 || dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                nearest = screen;
            }
        }
    }
    return reinterpret_cast<HMONITOR>(nearest);
}

HRESULT DwmSetWindowAttribute(HWND handle, DWORD attribute, LPCVOID value, DWORD size)
{
    LayerWindow* window = layerWindow(handle);
    if (!window)
        return E_HANDLE;
    if (!value || size == 0)
        return E_INVALIDARG;
    // Kept as raw bytes for DwmGetWindowAttribute; a later call for the same attribute replaces
    // them.
    window->dwmAttributes.insert(attribute, QByteArray(static_cast<const char*>(value), int(size)));
    return S_OK;
}

HRESULT DwmGetWindowAttribute(HWND handle, DWORD attribute, PVOID value, DWORD size)
{
    LayerWindow* window = layerWindow(handle);
    if (!window)
        return E_HANDLE;
    const auto found = window->dwmAttributes.find(attribute);
    if (found == window->dwmAttributes.end() || !value || DWORD(found->size()) != size)
        return E_INVALIDARG;
    memcpy(value, found->constData(), size);
    return S_OK;
}

QWidget* Win32LayerWidget(HWND window)
{
    // Null for a widget that isn't a LayerWindow, unlike widgetOf().
    return layerWindow(window);
}

bool Win32LayerNonClientDpiScaling(HWND window)
{
    LayerWindow* found = layerWindow(window);
    return found && found->nonClientDpiScaling;
}
