#pragma once
// Drawing files of the installation brought into a drawing as blocks, and drawing extents
// read from files.
#include "host/db/database.h"
#include "host/mfc/afx.h"

AcDbObjectId insertBlockFromDwg(const char* path, double x, double y, double rotation, double sx,
                                double sy, double sz, AcDbDatabase* db);
void insertDwgAnchored(const char* path, double x, double y, double rotation, double sx, double sy,
                       double sz, AcDbDatabase* db, int anchor);
void getDrawingCentre(const char* path, double* cx, double* cy, double* cz);
void fileBaseNameUpper(CString path, char** name);
// The file name of a path (after the last backslash, double-byte characters kept whole) less
// its last four bytes: the block name a drawing file gives.
CString blockNameOfPath(const char* path);
