/*
 * Wraps one native top-level window in an object that subclasses extend. Open() registers the
 * window class when needed and creates the window with the object as creation parameter;
 * WindowProcedure() stores that pointer in the window, so later messages reach
 * HandleWindowMessage(). From there size and activation go on to the content window, and DPI
 * changes to the window itself. TearDown() runs on reopening, in the destructor and on WM_DESTROY.
 * A process-wide count of objects decides when the class is unregistered.
 */
#include "win32_window.h"

#include <dwmapi.h>

#include "resource.h"
#include "velor/engine.h"

namespace {

constexpr const wchar_t kWindowClassName[] = L"VELOR_DERVO_WINDOW";

// Immersive dark mode of the title bar.
constexpr DWORD kDwmUseImmersiveDarkMode = 20;

constexpr const wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t kLightThemeValue[] = L"AppsUseLightTheme";

// Counts Win32Window objects, open or not, rather than native windows.
int g_liveWindows = 0;

using EnableNonClientDpiScalingFn = BOOL(WINAPI*)(HWND);

int Scale(unsigned int value, double scale)
{
    // Cuts the fraction: 1281 at scale 1.25 is 1601.25, so 1601.
    return static_cast<int>(value * scale);
}

void EnableFullDpiSupportIfAvailable(HWND window)
{
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    // Looked up at run time, so a system without the function just skips the call.
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFn>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    FreeLibrary(user32);
}

} // namespace

// Registers the window class once per process and forgets it with the last window object.
class WindowClassRegistrar {
public:
    static WindowClassRegistrar* GetInstance()
    {
        static WindowClassRegistrar* instance = new WindowClassRegistrar();
        return instance;
    }

    const wchar_t* GetWindowClass()
    {
        if (!m_registered) {
            WNDCLASSW windowClass{};
            windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            windowClass.lpszClassName = kWindowClassName;
            windowClass.style = CS_HREDRAW | CS_VREDRAW;
            windowClass.cbClsExtra = 0;
            windowClass.cbWndExtra = 0;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
            windowClass.hbrBackground = nullptr;
            windowClass.lpszMenuName = nullptr;
            windowClass.lpfnWndProc = Win32Window::WindowProcedure;
            RegisterClassW(&windowClass);
            m_registered = true;
        }
        return kWindowClassName;
    }

    void UnregisterWindowClass()
    {
        UnregisterClassW(kWindowClassName, nullptr);
        // Lets the next GetWindowClass() register again.
        m_registered = false;
    }

private:
    WindowClassRegistrar() = default;
    bool m_registered = false;
};

Win32Window::Win32Window()
{
    ++g_liveWindows;
}

Win32Window::~Win32Window()
{
    // Must come before TearDown(), which unregisters the class only at a count of zero.
    --g_liveWindows;
    TearDown();
}

bool Win32Window::Open(const std::wstring& title, const Point& origin, const Size& size)
{
    // Closes a window left from an earlier Open().
    TearDown();

    const wchar_t* windowClass = WindowClassRegistrar::GetInstance()->GetWindowClass();

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const UINT dpi = VelorGetDpiForMonitor(monitor);
    // At 144 DPI the scale is 1.5, so a width of 800 becomes 1200.
    const double scale = dpi / 96.0;

    HWND window = CreateWindowExW(0, windowClass, title.c_str(), WS_OVERLAPPEDWINDOW, Scale(origin.x, scale),
                                  Scale(origin.y, scale), Scale(size.width, scale), Scale(size.height, scale), nullptr,
                                  nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;

    ApplyTitleBarTheme(window);
    return OnWindowCreated();
}

bool Win32Window::ShowNormal()
{
    return ShowWindow(m_window, SW_SHOWNORMAL);
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        EnableFullDpiSupportIfAvailable(window);
        // Set here rather than after CreateWindowExW returns, so handlers of WM_CREATE and later
        // messages already find m_window.
        static_cast<Win32Window*>(create->lpCreateParams)->m_window = window;
    } else if (Win32Window* self = ObjectOf(window)) {
        return self->HandleWindowMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // Cleared first, so that TearDown() doesn't call DestroyWindow on a window already being
        // destroyed.
        m_window = nullptr;
        TearDown();
        if (m_endLoopOnDestroy)
            PostQuitMessage(0);
        return 0;

    case WM_DPICHANGED: {
        auto* suggested = reinterpret_cast<RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }

    case WM_SIZE: {
        if (m_content) {
            const RECT frame = ClientRect();
            MoveWindow(m_content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        }
        return 0;
    }

    case WM_ACTIVATE:
        if (m_content)
            SetFocus(m_content);
        return 0;

    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(window);
        return 0;
    }
    return DefWindowProcW(m_window, message, wparam, lparam);
}

// Runs nested when it destroys the window itself: DestroyWindow sends WM_DESTROY, whose handler
// calls this again. OnWindowDestroyed() is therefore called twice then, and also when no window
// was ever opened, so an override must cope with both. In the destructor the call reaches this
// class's version, not an override.
void Win32Window::TearDown()
{
    OnWindowDestroyed();
    if (m_window) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (g_liveWindows == 0)
        WindowClassRegistrar::GetInstance()->UnregisterWindowClass();
}

Win32Window* Win32Window::ObjectOf(HWND window) noexcept
{
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32Window::AttachContent(HWND content)
{
    m_content = content;
    // Needs m_window set: the content becomes its child and takes its whole client area, and
    // WM_SIZE keeps it so.
    SetParent(content, m_window);
    const RECT frame = ClientRect();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(m_content);
}

RECT Win32Window::ClientRect()
{
    // Zeroed first, so a failed GetClientRect, as with no window, gives an empty rectangle.
    RECT frame{};
    GetClientRect(m_window, &frame);
    return frame;
}

bool Win32Window::OnWindowCreated()
{
    return true;
}

void Win32Window::OnWindowDestroyed() {}

void ApplyTitleBarTheme(HWND window)
{
    DWORD light = 0;
    DWORD size = sizeof(light);
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, kThemeKey, kLightThemeValue, RRF_RT_REG_DWORD, nullptr,
                                      &light, &size);
    // A missing file, key or value leaves the title bar as it is.
    if (read != ERROR_SUCCESS)
        return;
    // A stored 0 means dark, so it gives TRUE; any other number gives FALSE.
    const BOOL dark = light == 0;
    DwmSetWindowAttribute(window, kDwmUseImmersiveDarkMode, &dark, sizeof(dark));
}
