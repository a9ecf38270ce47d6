#pragma once
// Template 2250 (frame parameters) and the three pictures of the corner-label position.
#include <vector>

#include "host/mfc/resources.h"

DialogTemplate frameDialogTemplate();
std::vector<BitmapResource> frameDialogBitmaps();
