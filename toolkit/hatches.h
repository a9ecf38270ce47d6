#pragma once
// Associative hatches: the boundary is a closed polyline (or a circle) that stays in the
// drawing and carries the hatch as persistent reactor. And two routines that hatch through
// the host's -BHATCH command instead of building the hatch. A null database pointer means the
// working database.
#include "host/acarray.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/mfc/afx.h"

// The pattern's file must lie in the installation's pattern folder; without it nothing is
// drawn. colour 0 or less keeps the host's default colour.
void makeHatchFromPatFile(double x[], double y[], int n, const char* pattern, double scale,
                          double angle, int colour, AcDbDatabase* db);
// Points that nearly repeat the one before them are left out of the boundary; fewer than
// three points draw nothing.
void makeHatch(AcGeDoubleArray xs, AcGeDoubleArray ys, const char* pattern, double scale,
               double angle, AcDbObjectId& boundaryId, AcDbDatabase* db);
// As makeHatch, and each island becomes a loop of its own.
void makeHatchWithIslands(AcGeDoubleArray xs, AcGeDoubleArray ys, const char* pattern,
                          double scale, double angle, AcDbObjectIdArray islands,
                          AcDbDatabase* db);
// A circle filled solid in its own colour.
void makeFilledCircle(double cx, double cy, double radius, Adesk::UInt16 colour,
                      AcDbDatabase* db);
// Hatches the area round the point with -BHATCH, under a solid fill when fillColour is 1 to
// 255; the current colour is kept. 0 for an empty pattern name, else 1.
int hatchByCommand(double x, double y, float scale, float angle, CString pattern, int colour,
                   int fillColour);
// Section drawings: hatches an area like a legend hatch that the user picks.
void hatchSectionLegend();
