#include "resources/module_resources.h"

#include "host/mfc/resources.h"
#include "resources/frame_dialog_template.h"
#include "resources/soil_scale_dialog_template.h"

void registerModuleResources(HINSTANCE module) {
  host::mfc::registerResources(module, {frameDialogTemplate(), soilScaleDialogTemplate()}, frameDialogBitmaps());
}

void unregisterModuleResources(HINSTANCE module) { host::mfc::unregisterResources(module); }
