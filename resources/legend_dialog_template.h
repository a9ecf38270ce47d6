#pragma once
// Template 2251: the legend dialog (categories, legends, cell size, columns and spacings).
#include "host/mfc/resources.h"
#include "resources/resource_ids.h"

DialogTemplate legendDialogTemplate();
