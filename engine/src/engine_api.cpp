// The C interface over EngineCore and ViewControllerCore.
#include "velor/engine.h"
#include "velor/engine_core.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <iostream>

using velor::EngineCore;
using velor::ViewControllerCore;

namespace {

// A handle is the object's own address under another type, so it must come from the matching
// getter or create call.
ViewControllerCore* core(VelorViewControllerRef controller)
{
    return reinterpret_cast<ViewControllerCore*>(controller);
}

EngineCore* core(VelorEngineRef engine)
{
    return reinterpret_cast<EngineCore*>(engine);
}

} // namespace

VelorViewControllerRef VelorViewControllerCreate(int width, int height, const VelorEngineProperties* properties)
{
    if (!properties)
        return nullptr;
    // The caller now owns the controller and must end it with VelorViewControllerDestroy. A failed
    // create gives a null pointer, which release() passes on as a null handle.
    return reinterpret_cast<VelorViewControllerRef>(ViewControllerCore::create(width, height, *properties).release());
}

void VelorViewControllerDestroy(VelorViewControllerRef controller)
{
    delete core(controller);
}

VelorEngineRef VelorViewControllerGetEngine(VelorViewControllerRef controller)
{
    return controller ? reinterpret_cast<VelorEngineRef>(core(controller)->engine()) : nullptr;
}

VelorViewRef VelorViewControllerGetView(VelorViewControllerRef controller)
{
    // The controller tracks the widget weakly, so this turns null once the view has been deleted
    // elsewhere.
    return controller && core(controller)->view() ? reinterpret_cast<VelorViewRef>(core(controller)->view()) : nullptr;
}

void VelorViewControllerForceRedraw(VelorViewControllerRef controller)
{
    if (!controller)
        return;
    if (QWidget* view = core(controller)->view())
        view->update();
    // Needed besides update(): the frame runs on a later event loop turn and calls the next-frame
    // callbacks, even while the view is hidden.
    core(controller)->engine()->scheduleFrame();
}

bool VelorViewControllerHandleTopLevelWindowProc(VelorViewControllerRef, void*, unsigned, uintptr_t, intptr_t,
                                                 intptr_t*)
{
    // Input, focus and resizing reach the view through its own widgets; nothing of the top-level
    // window needs the engine here.
    return false;
}

void* VelorViewGetNativeWindow(VelorViewRef view)
{
    return view;
}

void VelorEngineReloadSystemFonts(VelorEngineRef engine)
{
    if (engine)
        core(engine)->reloadSystemFonts();
}

void VelorEngineSetNextFrameCallback(VelorEngineRef engine, VelorNextFrameCallback callback, void* userData)
{
    // Registering schedules no frame; the callback waits for the next one, runs once, and needs
    // userData valid until then.
    if (engine)
        core(engine)->addNextFrameCallback(callback, userData);
}

VelorPluginRegistrarRef VelorEngineGetPluginRegistrar(VelorEngineRef engine, const char* pluginName)
{
    if (!engine || !pluginName)
        return nullptr;
    return core(engine)->registrar(QString::fromUtf8(pluginName));
}

unsigned VelorGetDpiForMonitor(void* monitor)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 96;
    QScreen* screen = QGuiApplication::primaryScreen();
    for (QScreen* candidate : QGuiApplication::screens()) {
        // Compared by address without reading it, so null or an unknown pointer keeps the primary
        // screen.
        if (candidate == monitor)
            screen = candidate;
    }
    if (!screen)
        return 96;
    // Logical DPI times pixel ratio: 96 at a ratio of 1.5 gives 144.
    return static_cast<unsigned>(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

void VelorEngineResyncOutputStreams(void)
{
    std::ios::sync_with_stdio(true);
    // A stream that failed once drops later output until its error flags are cleared.
    std::cout.clear();
    std::cerr.clear();
    std::clog.clear();
}
