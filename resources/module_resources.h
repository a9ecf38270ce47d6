#pragma once
// The module's resources: the dialog templates and bitmaps its image carries. The host reads
// them from the exported section when the module initialises itself as an extension module.
#include "host/mfc/resources.h"

extern "C" __attribute__((visibility("default"))) void hostModuleResourceSection(
    ModuleResourceSection& section);
