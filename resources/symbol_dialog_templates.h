#pragma once
// Templates 1008 (the cavern symbol's settings) and 1011 (the elevation symbol).
#include "host/mfc/resources.h"
#include "resources/resource_ids.h"

DialogTemplate cavernDialogTemplate();
DialogTemplate elevationSymbolDialogTemplate();
