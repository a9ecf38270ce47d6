#pragma once
// The module's resources: dialog templates and bitmaps, registered for its instance.
#include "host/win/wintypes.h"

void registerModuleResources(HINSTANCE module);
void unregisterModuleResources(HINSTANCE module);
