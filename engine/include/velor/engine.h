#pragma once
// The engine's C interface, the one the host program calls. Only plain C types cross it, so the
// same host sources build against this engine here and against a stand-in on Windows.
// Native handles are the platform's own: on Windows an HWND and an HMONITOR; here the host's
// window layer passes QWidget and QScreen pointers.

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#if defined(_WIN32)
#if defined(VELOR_ENGINE_BUILD)
#define VELOR_ENGINE_EXPORT __declspec(dllexport)
#else
#define VELOR_ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define VELOR_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VelorEngine_* VelorEngineRef;
typedef struct VelorView_* VelorViewRef;
typedef struct VelorViewController_* VelorViewControllerRef;
typedef struct VelorPluginRegistrar_* VelorPluginRegistrarRef;

// Where the app and the engine's data lie. Relative paths are taken from the program's own folder.
typedef struct {
    const wchar_t* assets_path;
    const wchar_t* icu_data_path;
    const wchar_t* app_library_path;
    int entry_point_argc;
    const char* const* entry_point_argv; // UTF-8
} VelorEngineProperties;

// Starts an engine, loads the app and runs its entry inside a new view of the given size in
// physical pixels. Null when the app cannot be loaded or has no entry.
VELOR_ENGINE_EXPORT VelorViewControllerRef VelorViewControllerCreate(int width, int height,
                                                                     const VelorEngineProperties* properties);
// Destroys the view and then the engine.
VELOR_ENGINE_EXPORT void VelorViewControllerDestroy(VelorViewControllerRef controller);
VELOR_ENGINE_EXPORT VelorEngineRef VelorViewControllerGetEngine(VelorViewControllerRef controller);
VELOR_ENGINE_EXPORT VelorViewRef VelorViewControllerGetView(VelorViewControllerRef controller);
// Schedules a frame even when nothing changed.
VELOR_ENGINE_EXPORT void VelorViewControllerForceRedraw(VelorViewControllerRef controller);
// A message of the top-level window that holds the view; true when the engine handled it, with
// its result in *result.
VELOR_ENGINE_EXPORT bool VelorViewControllerHandleTopLevelWindowProc(VelorViewControllerRef controller, void* window,
                                                                     unsigned message, uintptr_t wparam,
                                                                     intptr_t lparam, intptr_t* result);

VELOR_ENGINE_EXPORT void* VelorViewGetNativeWindow(VelorViewRef view);

VELOR_ENGINE_EXPORT void VelorEngineReloadSystemFonts(VelorEngineRef engine);
typedef void (*VelorNextFrameCallback)(void* user_data);
// Runs the callback once, when the engine has finished its next frame.
VELOR_ENGINE_EXPORT void VelorEngineSetNextFrameCallback(VelorEngineRef engine, VelorNextFrameCallback callback,
                                                         void* user_data);
VELOR_ENGINE_EXPORT VelorPluginRegistrarRef VelorEngineGetPluginRegistrar(VelorEngineRef engine,
                                                                          const char* plugin_name);

VELOR_ENGINE_EXPORT unsigned VelorGetDpiForMonitor(void* monitor);
// After the process got a console: makes the engine's own output streams follow the new one.
VELOR_ENGINE_EXPORT void VelorEngineResyncOutputStreams(void);

#ifdef __cplusplus
}
#endif
