// A stand-in for the engine and the plug-ins on Windows, for checking the host's Windows build:
// it makes a child window as the view, reports a frame when asked to redraw, writes what
// happened to standin.log beside the program and, after the first frame, closes the main window.
// With VELOR_STANDIN_FAIL=1 in the environment it makes no view.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "velor/engine.h"
#include "velor/file_selection_plugin.h"
#include "velor/localization_plugin.h"
#include "velor/printing_plugin.h"

namespace {

constexpr UINT kFrameMessage = WM_APP + 1;
constexpr wchar_t kViewClass[] = L"VELOR_STANDIN_VIEW";

// One object stands behind the controller, engine and view handles; destroying the controller ends
// all three.
struct Controller {
    HWND view = nullptr;
    std::vector<std::pair<VelorNextFrameCallback, void*>> nextFrame;
    int frames = 0;
};

void note(const char* format, ...)
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring file(path, length);
    // Keeps the folder with its backslash: for C:\app\host.exe the last one is at 6, so the first
    // 7 characters stay. Without a backslash npos + 1 is 0 and the bare file name is left.
    file = file.substr(0, file.find_last_of(L'\\') + 1) + L"standin.log";
    // Opened and closed for each line, so what was logged survives a later crash; further runs add
    // to the same file.
    FILE* log = _wfopen(file.c_str(), L"a");
    if (!log)
        return;
    va_list arguments;
    va_start(arguments, format);
    vfprintf(log, format, arguments);
    va_end(arguments);
    fputc('\n', log);
    fclose(log);
}

LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* controller = reinterpret_cast<Controller*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The pointer is null while CreateWindowExW sends its first messages, since it is stored after
    // that call.
    if (message == kFrameMessage && controller) {
        ++controller->frames;
        note("frame %d", controller->frames);
        // Taken out first, so a callback that registers another does not change the list being
        // walked; the new one waits for the next frame.
        auto callbacks = std::move(controller->nextFrame);
        controller->nextFrame.clear();
        for (auto& [callback, data] : callbacks)
            callback(data);
        // GA_ROOT gives the window itself while it has no parent, so parent=1 shows that the host
        // has taken the view into its own window. Read after the callbacks, which may have shown
        // that window.
        HWND top = GetAncestor(window, GA_ROOT);
        note("parent=%d shown=%d", top != window ? 1 : 0, IsWindowVisible(top) ? 1 : 0);
        // Posted, so the window closes after this procedure has returned; later frames do not ask
        // again.
        if (controller->frames == 1)
            PostMessageW(top, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace

extern "C" {

VelorViewControllerRef VelorViewControllerCreate(int width, int height, const VelorEngineProperties* properties)
{
    char fail[8] = {};
    // Only the first character is compared, so 10 would match too; an unset variable returns 0.
    if (GetEnvironmentVariableA("VELOR_STANDIN_FAIL", fail, sizeof(fail)) && fail[0] == '1') {
        note("no view");
        return nullptr;
    }
    note("create %dx%d arguments=%d", width, height, properties ? properties->entry_point_argc : -1);
    for (int i = 0; properties && i < properties->entry_point_argc; ++i)
        note("argument %s", properties->entry_point_argv[i]);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ViewProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kViewClass;
    RegisterClassW(&windowClass);
    auto* controller = new Controller;
    // Starts hidden and without a parent, for the host to adopt.
    controller->view = CreateWindowExW(0, kViewClass, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (!controller->view) {
        delete controller;
        return nullptr;
    }
    SetWindowLongPtrW(controller->view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller));
    return reinterpret_cast<VelorViewControllerRef>(controller);
}

void VelorViewControllerDestroy(VelorViewControllerRef ref)
{
    auto* controller = reinterpret_cast<Controller*>(ref);
    // The window goes first, since its last messages still reach ViewProcedure, which reads the
    // controller pointer.
    DestroyWindow(controller->view);
    delete controller;
    note("destroyed");
}

VelorEngineRef VelorViewControllerGetEngine(VelorViewControllerRef controller)
{
    return reinterpret_cast<VelorEngineRef>(controller);
}

VelorViewRef VelorViewControllerGetView(VelorViewControllerRef controller)
{
    return reinterpret_cast<VelorViewRef>(controller);
}

void VelorViewControllerForceRedraw(VelorViewControllerRef ref)
{
    // Calls are not merged: two requests give two frames.
    PostMessageW(reinterpret_cast<Controller*>(ref)->view, kFrameMessage, 0, 0);
}

bool VelorViewControllerHandleTopLevelWindowProc(VelorViewControllerRef, void*, unsigned, uintptr_t, intptr_t,
                                                 intptr_t*)
{
    return false;
}

void* VelorViewGetNativeWindow(VelorViewRef view)
{
    return reinterpret_cast<Controller*>(view)->view;
}

void VelorEngineReloadSystemFonts(VelorEngineRef) {}

void VelorEngineSetNextFrameCallback(VelorEngineRef engine, VelorNextFrameCallback callback, void* userData)
{
    reinterpret_cast<Controller*>(engine)->nextFrame.emplace_back(callback, userData);
}

VelorPluginRegistrarRef VelorEngineGetPluginRegistrar(VelorEngineRef, const char* pluginName)
{
    note("registrar %s", pluginName);
    // Its address is just a non-null handle, the same for every plug-in; nothing may read a
    // registrar through it.
    static int registrar;
    return reinterpret_cast<VelorPluginRegistrarRef>(&registrar);
}

unsigned VelorGetDpiForMonitor(void*)
{
    // Asks the screen's device context, so the monitor passed in plays no part.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    note("dpi %d", dpi);
    return dpi > 0 ? unsigned(dpi) : 96;
}

void VelorEngineResyncOutputStreams(void) {}

// The plug-in entries only log, which shows which ones the host registered and in what order.
void VelorFileSelectionPluginRegisterWithRegistrar(VelorPluginRegistrarRef)
{
    note("plugin file selection");
}

void VelorLocalizationPluginRegisterWithRegistrar(VelorPluginRegistrarRef)
{
    note("plugin localization");
}

void VelorPrintingPluginRegisterWithRegistrar(VelorPluginRegistrarRef)
{
    note("plugin printing");
}

} // extern "C"
