#pragma once

#include "velor/view_controller.h"

// The plug-ins the app reaches through the engine's channels, in their order.
void RegisterNativePlugIns(velor::Engine* engine);
