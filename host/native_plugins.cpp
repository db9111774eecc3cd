/*
 * Gives each plug-in's register function the registrar the engine returns for that plug-in's name,
 * so the function and the name on one line must belong together.
 */
#include "native_plugins.h"

#include "velor/file_selection_plugin.h"
#include "velor/localization_plugin.h"
#include "velor/printing_plugin.h"

void RegisterNativePlugIns(velor::Engine* engine)
{
    VelorFileSelectionPluginRegisterWithRegistrar(engine->GetRegistrarForPlugin(VELOR_FILE_SELECTION_PLUGIN_NAME));
    VelorLocalizationPluginRegisterWithRegistrar(engine->GetRegistrarForPlugin(VELOR_LOCALIZATION_PLUGIN_NAME));
    VelorPrintingPluginRegisterWithRegistrar(engine->GetRegistrarForPlugin(VELOR_PRINTING_PLUGIN_NAME));
}
