#pragma once
// Template 1007: the drawing-number settings (the four counters, the prefix and the project's
// numbers and calibration factors).
#include "host/mfc/resources.h"
#include "resources/resource_ids.h"

DialogTemplate drawingNumberDialogTemplate();
