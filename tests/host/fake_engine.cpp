/*
 * Stands in for the engine's C interface: one global record holds both the switches a test sets
 * and what the host was seen to do. The controller pointer doubles as the engine handle and the
 * view is a plain QWidget, so no real engine runs. Frames come from controller creation or a
 * forced redraw, and drawing one runs the callbacks queued by then. The record outlives the
 * controllers, so a test must reset it before it counts anything.
 */
#include "fake_engine.h"

#include "velor/engine.h"
#include "velor/file_selection_plugin.h"
#include "velor/localization_plugin.h"
#include "velor/printing_plugin.h"

#include <windows.h>

#include <QTimer>
#include <functional>
#include <map>

struct VelorViewController_ {
    QPointer<QWidget> view;
    std::vector<std::pair<VelorNextFrameCallback, void*>> nextFrame;
    QObject frames; // frames pending die with the controller
};

namespace {

FakeEngine g_engine;
std::map<std::string, int> g_registrars;

void drawFrame(VelorViewController_* controller)
{
    ++g_engine.framesDrawn;
    // The list is emptied before the callbacks run, so one that asks for another frame is queued
    // for the next and cannot disturb this loop.
    const auto callbacks = std::exchange(controller->nextFrame, {});
    for (const auto& [callback, data] : callbacks)
        callback(data);
    // The callbacks have already run, so a window they show counts as visible here. A later frame
    // overwrites visibleAtClose.
    if (g_engine.closeAfterFirstFrame && controller->view && controller->view->window()) {
        HWND top = reinterpret_cast<HWND>(controller->view->window());
        g_engine.visibleAtClose = IsWindowVisible(top);
        // Posted, not sent: the window closes from the message loop, after this function has
        // finished with the controller.
        PostMessageW(top, WM_CLOSE, 0, 0);
    }
}

std::string registrarName(VelorPluginRegistrarRef registrar)
{
    // A registrar handle is the address of its map slot. Map nodes do not move when others are
    // added, so old handles still compare equal.
    for (auto& [name, slot] : g_registrars) {
        if (reinterpret_cast<VelorPluginRegistrarRef>(&slot) == registrar)
            return name;
    }
    return "?";
}

} // namespace

FakeEngine& fakeEngine()
{
    return g_engine;
}

void resetFakeEngine()
{
    // Must come before the record is replaced, which would lose the pointer. A view already
    // deleted reads as null, and deleting null does nothing.
    delete g_engine.view.data();
    g_engine = FakeEngine{};
}

VelorViewControllerRef VelorViewControllerCreate(int width, int height, const VelorEngineProperties* properties)
{
    g_engine.width = width;
    g_engine.height = height;
    g_engine.arguments.clear();
    // Copied into strings, and before the failCreate check, so a refused creation still leaves its
    // size and arguments on record.
    for (int i = 0; i < properties->entry_point_argc; ++i)
        g_engine.arguments.emplace_back(properties->entry_point_argv[i]);
    if (g_engine.failCreate)
        return nullptr;
    auto* controller = new VelorViewController_;
    controller->view = new QWidget;
    g_engine.view = controller->view;
    g_engine.controllerAlive = true;
    // The host has no handle yet and so no callback set: this frame is counted but wakes nobody.
    if (g_engine.frameOnCreate)
        drawFrame(controller);
    return controller;
}

void VelorViewControllerDestroy(VelorViewControllerRef controller)
{
    // A parent window may have deleted the view already; the QPointer is then null and the delete
    // has no effect.
    delete controller->view.data();
    delete controller;
    g_engine.controllerAlive = false;
}

VelorEngineRef VelorViewControllerGetEngine(VelorViewControllerRef controller)
{
    return reinterpret_cast<VelorEngineRef>(controller);
}

VelorViewRef VelorViewControllerGetView(VelorViewControllerRef controller)
{
    return reinterpret_cast<VelorViewRef>(controller->view.data());
}

void VelorViewControllerForceRedraw(VelorViewControllerRef controller)
{
    if (!g_engine.frameOnRedraw)
        return;
    QTimer::singleShot(0, &controller->frames, [controller] { drawFrame(controller); });
}

bool VelorViewControllerHandleTopLevelWindowProc(VelorViewControllerRef, void*, unsigned message, uintptr_t, intptr_t,
                                                 intptr_t* result)
{
    g_engine.messages.push_back(message);
    // Zero means that no message is answered. The message was recorded above either way.
    if (g_engine.handledMessage != 0 && message == g_engine.handledMessage) {
        *result = g_engine.handledResult;
        return true;
    }
    return false;
}

void* VelorViewGetNativeWindow(VelorViewRef view)
{
    return view;
}

void VelorEngineReloadSystemFonts(VelorEngineRef)
{
    ++g_engine.fontReloads;
}

void VelorEngineSetNextFrameCallback(VelorEngineRef engine, VelorNextFrameCallback callback, void* userData)
{
    reinterpret_cast<VelorViewController_*>(engine)->nextFrame.emplace_back(callback, userData);
}

VelorPluginRegistrarRef VelorEngineGetPluginRegistrar(VelorEngineRef, const char* pluginName)
{
    g_engine.calls.push_back(std::string("registrar ") + pluginName);
    // The first request for a name creates its slot; later requests return the same handle.
    return reinterpret_cast<VelorPluginRegistrarRef>(&g_registrars[pluginName]);
}

unsigned VelorGetDpiForMonitor(void*)
{
    return g_engine.dpi;
}

void VelorEngineResyncOutputStreams(void) {}

void VelorFileSelectionPluginRegisterWithRegistrar(VelorPluginRegistrarRef registrar)
{
    g_engine.calls.push_back("file selection with " + registrarName(registrar));
}

void VelorLocalizationPluginRegisterWithRegistrar(VelorPluginRegistrarRef registrar)
{
    g_engine.calls.push_back("localization with " + registrarName(registrar));
}

void VelorPrintingPluginRegisterWithRegistrar(VelorPluginRegistrarRef registrar)
{
    g_engine.calls.push_back("printing with " + registrarName(registrar));
}
