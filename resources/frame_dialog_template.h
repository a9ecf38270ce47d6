#pragma once
// Template IDD_FRAME_PARAMETERS (frame parameters) and the three pictures of the corner-label position.
#include <vector>

#include "host/mfc/resources.h"
#include "resources/resource_ids.h"

DialogTemplate frameDialogTemplate();
std::vector<BitmapResource> frameDialogBitmaps();
