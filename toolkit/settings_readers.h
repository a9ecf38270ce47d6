#pragma once
// Readers of what the suite leaves for the module: the run version, the elevation of the
// ±0.000 level and the drawing's scales and elevation reference (dictionary KR_DICT).
#include "host/ge/point3d.h"
#include "host/mfc/afx.h"

class AcDbDatabase;

int isRunVersion4();
float readZeroElevation();
// True when KR_DICT and both of its xrecords give all four values; otherwise the outputs
// keep what the caller put in them. Scales outside the short range, or of zero or below, count
// as missing.
bool readScaleAndElevation(int& s1, int& s2, double& e1, double& e2);
int makeFolder(CString path);
void writeTitleBlockPoint(AcGePoint3d point, AcDbDatabase* db);

// The drawing's elevation rules, with the values of readScaleAndElevation: the drawing y of an
// elevation h, the elevation of a drawing y, and the drawing length of m metres across.
inline double drawingYOfElevation(double h, int s2, double e1, double e2) {
  return e1 + (h - e2) * 1000.0 / s2;
}
inline double elevationOfDrawingY(double y, int s2, double e1, double e2) {
  return (y - e1) * s2 / 1000.0 + e2;
}
inline double drawingLengthOfMetres(double m, int s1) { return m * 1000.0 / s1; }
