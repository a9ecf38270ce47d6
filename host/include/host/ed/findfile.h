#pragma once
// Finding support files and converting points between coordinate systems.
#include <cstddef>

#include "host/db/resbuf.h"

// A file by name: as given when it has a folder and exists, else on the support path.
// RTNORM and the file's full path (GB text), or RTERROR.
int acedFindFile(const char* fname, char* result, size_t resultSize = 260);

// Points or displacements (disp non-zero) between the world (RTSHORT 0) and the current user
// coordinate system (RTSHORT 1) of the working drawing.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);
