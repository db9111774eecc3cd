#pragma once

#include <windows.h>

#include <string>

// A DPI-aware top-level window whose client area holds one content window.
class Win32Window {
public:
    struct Point {
        unsigned int x;
        unsigned int y;
        Point(unsigned int x, unsigned int y) : x(x), y(y) {}
    };

    struct Size {
        unsigned int width;
        unsigned int height;
        Size(unsigned int width, unsigned int height) : width(width), height(height) {}
    };

    Win32Window();
    virtual ~Win32Window();

    // Creates the window hidden, in logical units scaled to the DPI of the monitor at the origin.
    // False when the window or its content could not be made.
    bool Open(const std::wstring& title, const Point& origin, const Size& size);

    // Shows the window normally; whether it was visible before.
    bool ShowNormal();

    // Releases the native window and, with the last window object, the window class.
    void TearDown();

    HWND GetHandle() const { return m_window; }

    // Whether destroying the window ends the thread's message loop.
    void EndLoopOnDestroy(bool enabled) { m_endLoopOnDestroy = enabled; }

    RECT ClientRect();

protected:
    virtual LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    // After the native window exists; false makes Open fail.
    virtual bool OnWindowCreated();
    virtual void OnWindowDestroyed();

    void AttachContent(HWND content);

private:
    friend class WindowClassRegistrar;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static Win32Window* ObjectOf(HWND window) noexcept;

    bool m_endLoopOnDestroy = false;
    HWND m_window = nullptr;
    HWND m_content = nullptr;
};

// Dark or light title bar, following the user's app theme.
void ApplyTitleBarTheme(HWND window);
