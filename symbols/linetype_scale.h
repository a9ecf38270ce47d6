#pragma once
// The linetype scale of every line of one linetype, changed at once.
#include "host/db/entity.h"
#include "host/mfc/afx.h"

// 1 when some LINE or lightweight polyline of the working drawing has exactly that linetype
// (BYLAYER never matches), else 0. The ids of those that can be opened for write are appended;
// *scale gets the smallest of their scales, or 1.0 when none is below 10000.
int CollectLinesByLinetype(const CString& linetype, double* scale, AcDbObjectIdArray* ids);
// Sets the scale on each entity that opens for write; returns 1.
int ApplyLinetypeScale(double scale, const AcDbObjectIdArray& ids);
