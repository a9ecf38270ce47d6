#pragma once
// The session's table of open selection sets, for the selection functions.
#include <vector>

#include "host/db/resbuf.h"
#include "host/ed/pick_state.h"
#include "host/ge/matrix3d.h"

namespace host::ed {

// Word 1 of a set's name: tells a set's name from an entity's (whose word 1 is a database).
inline constexpr Adesk::IntPtr kSelectionSetTag = 0x5353;

// Opens a set with the members: RTNORM and its name, or RTERROR (and a transcript note) when
// the session has the most sets open already.
int openSelectionSet(std::vector<AcDbObjectId> members, ads_name name);
// The open set of that name, or null.
SelectionSet* findSelectionSet(const ads_name name);

// The matrix of an ads_matrix (rows of a 4x4 matrix acting on column vectors, the
// translation in the last column).
AcGeMatrix3d matrixFromAds(const ads_matrix m);

}  // namespace host::ed
