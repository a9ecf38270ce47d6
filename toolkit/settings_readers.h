#pragma once
// Readers of what the suite leaves for the module: the run version, the elevation of the
// ±0.000 level and the drawing's scales and elevation reference (dictionary KR_DICT).
#include "host/ge/point3d.h"
#include "host/mfc/afx.h"

class AcDbDatabase;

int isRunVersion4();
float readZeroElevation();
// True when KR_DICT and both of its xrecords give all four values; otherwise the outputs
// keep what the caller put in them.
bool readScaleAndElevation(int& s1, int& s2, double& e1, double& e2);
int makeFolder(CString path);
void writeTitleBlockPoint(AcGePoint3d point, AcDbDatabase* db);
