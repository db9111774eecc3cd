#pragma once

#include <memory>

#include "velor/view_controller.h"
#include "win32_window.h"

// The main window: its whole client area is the engine's view, in which the app draws.
class AppWindow : public Win32Window {
public:
    explicit AppWindow(const velor::EngineProject& project);
    ~AppWindow() override;

protected:
    LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool OnWindowCreated() override;
    void OnWindowDestroyed() override;

private:
    velor::EngineProject m_project;
    std::unique_ptr<velor::ViewController> m_viewController;
};
