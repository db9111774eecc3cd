#include <windows.h>

#include <cstdlib>

#include "app_window.h"
#include "utils.h"

int APIENTRY wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int showCommand)
{
    // A console of the parent when there is one; a new one only under a debugger.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        AttachDebugConsole();

    // For the plug-ins' use of COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    velor::EngineProject project(L"data");
    project.set_entry_point_arguments(ReadCommandLineArguments());

    AppWindow window(project);
    const Win32Window::Point origin(10, 10);
    const Win32Window::Size size(1280, 720);
    if (!window.Open(L"Velor Dervo", origin, size))
        return EXIT_FAILURE;
    window.EndLoopOnDestroy(true);

    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // -1 is a failure of the loop itself, not the quit message.
    if (got < 0)
        return EXIT_FAILURE;

    CoUninitialize();
    return EXIT_SUCCESS;
}
