#pragma once
// Makers of lines, circles, solids and polylines: each builds its entity, appends it to model
// space and closes it. A null database pointer means the working database.
#include "host/db/database.h"
#include "host/mfc/afx.h"

// Coordinates pass through single precision; working database.
AcDbObjectId makeLine(float x1, float y1, float x2, float y2, Adesk::UInt16 colour);
void appendLine(double x1, double y1, double x2, double y2, Adesk::UInt16 colour, AcDbDatabase* db);
AcDbObjectId makeCircle(double cx, double cy, float radius, Adesk::UInt16 colour);
void appendCircle(double cx, double cy, double radius, Adesk::UInt16 colour, AcDbDatabase* db);
// Three corners when n is 3, else four (points 0, 1, 2, 3).
void makeSolid(double x[], double y[], int n, Adesk::UInt16 colour, AcDbDatabase* db);
// A polyline of one constant width; a linetype the drawing lacks is reported in a message box
// and the polyline is drawn with the default one. Null id when the append fails.
AcDbObjectId makeLinetypePolyline(double x[], double y[], int n, double width, bool closed,
                                  Adesk::UInt16 colour, CString linetype, AcDbDatabase* db,
                                  double ltScale);
// The same with widths and bulges per vertex.
AcDbObjectId makeWidePolyline(double x[], double y[], int n, double startWidth[],
                              double endWidth[], double bulge[], bool closed, Adesk::UInt16 colour,
                              CString linetype, AcDbDatabase* db, double ltScale);
