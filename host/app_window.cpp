/*
 * Hosts an engine's view as the content of a native window. Creation builds the controller and
 * attaches its view, the next finished frame shows the window, and destruction drops the
 * controller. In between, the engine gets window messages first, and the base class those left
 * unanswered.
 */
#include "app_window.h"

#include "native_plugins.h"

AppWindow::AppWindow(const velor::EngineProject& project) : m_project(project) {}

AppWindow::~AppWindow()
{
    m_viewController.reset();
}

bool AppWindow::OnWindowCreated()
{
    if (!Win32Window::OnWindowCreated())
        return false;

    const RECT frame = ClientRect();
    m_viewController =
        std::make_unique<velor::ViewController>(frame.right - frame.left, frame.bottom - frame.top, m_project);
    // The controller can exist without an engine or a view, and both are dereferenced below.
    if (!m_viewController->engine() || !m_viewController->view())
        return false;

    RegisterNativePlugIns(m_viewController->engine());
    AttachContent(static_cast<HWND>(m_viewController->view()->GetNativeWindow()));

    // Shown only once there is something to show.
    m_viewController->engine()->SetNextFrameCallback([this]() { this->ShowNormal(); });
    // A frame finished before the callback was set would not call it: ask for another.
    m_viewController->ForceRedraw();
    return true;
}

void AppWindow::OnWindowDestroyed()
{
    if (m_viewController)
        m_viewController = nullptr;
}

LRESULT AppWindow::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    // Null until creation has built it and again after destruction; messages then skip the engine.
    if (m_viewController) {
        if (auto result = m_viewController->HandleTopLevelWindowProc(window, message, wparam, lparam))
            return *result;
    }

    switch (message) {
    case WM_FONTCHANGE:
        if (m_viewController && m_viewController->engine())
            m_viewController->engine()->ReloadSystemFonts();
        // Leaves only the switch, so the base class handles the font change too.
        break;
    }

    return Win32Window::HandleWindowMessage(window, message, wparam, lparam);
}
