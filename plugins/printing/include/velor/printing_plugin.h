#pragma once
#include "velor/engine.h"

#if defined(_WIN32) && defined(VELOR_PLUGIN_BUILD)
#define VELOR_PLUGIN_EXPORT __declspec(dllexport)
#elif defined(_WIN32)
#define VELOR_PLUGIN_EXPORT __declspec(dllimport)
#else
#define VELOR_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Name under which the plug-in asks the engine for its registrar.
#define VELOR_PRINTING_PLUGIN_NAME "PrintingPlugin"

VELOR_PLUGIN_EXPORT void VelorPrintingPluginRegisterWithRegistrar(VelorPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
