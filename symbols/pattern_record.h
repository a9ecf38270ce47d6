#pragma once
// What the bar and dot pattern lines share: the side marker in the bulge of segment 0, the
// world positions of the vertices, and the point list of their file record.
#include "host/acarray.h"
#include "host/db/filers.h"
#include "host/db/entity.h"
#include "host/db/polyline.h"

// The bulge of segment 0 that puts the pattern on the left; any other bulge means right.
inline constexpr double kLeftSideBulge = 0.0001;
// Compared bit for bit.
bool isLeftSideBulge(double bulge);
bool patternOnLeft(const AcDbPolyline& pl);
double startWidth(const AcDbPolyline& pl);
// The world positions of the vertices, vertex 0 first, replacing the points or after them.
void worldVertices(const AcDbPolyline& pl, AcGePoint3dArray& points, bool append = false);
// Moves the listed vertices by the offset in x and y; bulges and widths stay.
void moveVertices(AcDbPolyline& pl, const AcDbIntArray& indices, const AcGeVector3d& offset);

// The count a record gives its point list: never more than the list holds, so that exactly
// that many points follow.
Adesk::Int32 recordedCount(Adesk::Int32 count, const AcGePoint3dArray& points);
void writePointList(AcDbDwgFiler* filer, Adesk::Int32 count, const AcGePoint3dArray& points);
// Reads count points into points (replacing them). A count below 0 or beyond any drawing is
// refused with eFilerError before anything is allocated; points change only on success.
Acad::ErrorStatus readPointList(AcDbDwgFiler* filer, Adesk::Int32 count, AcGePoint3dArray& points);
inline constexpr Adesk::Int32 kMaxRecordPoints = 1 << 24;
