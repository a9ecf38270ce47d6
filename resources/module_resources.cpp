/*
 * Fills the section the host passes in with six dialog templates and the frame dialog's bitmaps.
 * Both lists are assigned whole, so a repeated call replaces them instead of adding duplicates.
 */
#include "resources/module_resources.h"

#include "resources/drawing_number_dialog_template.h"
#include "resources/frame_dialog_template.h"
#include "resources/legend_dialog_template.h"
#include "resources/soil_scale_dialog_template.h"
#include "resources/symbol_dialog_templates.h"

void hostModuleResourceSection(ModuleResourceSection& section) {
  section.dialogs = {frameDialogTemplate(), drawingNumberDialogTemplate(),
                     soilScaleDialogTemplate(), legendDialogTemplate(),
                     cavernDialogTemplate(), elevationSymbolDialogTemplate()};
  section.bitmaps = frameDialogBitmaps();
}
