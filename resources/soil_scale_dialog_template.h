#pragma once
// Template 1017: the linetype scale of the cultivated-soil lines.
#include "host/mfc/resources.h"
#include "resources/resource_ids.h"

DialogTemplate soilScaleDialogTemplate();
