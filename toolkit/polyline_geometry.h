#pragma once
// Computations on the vertices of a segment or a lightweight polyline, and a vertical
// dimension drawn from lines and a text. The polylines passed in are open for write; they are
// changed in place, neither appended nor closed.
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/polyline.h"
#include "host/mfc/afx.h"
#include "host/mfc/carray.h"

// The points at k * L / n from the first end, k = 1 .. n - 1 (the ends themselves are not
// given); both arrays are emptied first. n below 1 gives no point.
void divideLine(double x1, double y1, double x2, double y2, int n, CArray<double, double>& xs,
                CArray<double, double>& ys);
// Moves both end vertices d farther out along their end segments; the status of the last
// update (eInvalidIndex, nothing changed, for fewer than two vertices).
Acad::ErrorStatus extendPolylineEnds(AcDbPolyline* polyline, float d);
// Replaces the vertices by samples, every step along the chords, of a natural cubic spline
// through them; the vertices stay among the samples. A step that is not positive changes
// nothing.
void smoothPolylineBySpline(AcDbPolyline* polyline, float step);
// Extension lines, a dimension line with a gap for the text and the text reading upwards, in
// colour 1; the first point is the lower one. The ids go into ids in that order.
void makeVerticalDimension(double x1, double y1, double x2, double y2, double offset,
                           double textHeight, const char* text, AcDbDatabase* db,
                           AcDbObjectIdArray* ids);
