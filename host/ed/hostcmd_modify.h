#pragma once
// The host's editing commands that act on a selection through the entities' own transforms:
//   ERASE   Select objects: ...
//   MOVE    Select objects, then "Specify base point or [Displacement] <Displacement>:" and
//           "Specify second point or <use first point as displacement>:" (dragged);
//   COPY    as MOVE, copies made by getTransformedCopy, the second point asked again until
//           Enter ("[Exit/Undo] <Exit>");
//   ROTATE  "Specify base point:", "Specify rotation angle or [Copy/Reference] <0>:";
//   SCALE   "Specify base point:", "Specify scale factor or [Copy/Reference]:";
//   MIRROR  the two points of the mirror line, "Erase source objects? [Yes/No] <No>:".
// Entities are opened one at a time, so an entity that moves others with it (a frame and
// its blocks) may open them.
#include <vector>

#include "host/db/resbuf.h"
#include "host/ge/vector3d.h"
#include "host/objectid.h"

namespace host::ed {

void registerModifyCommands();

// The displacement as MOVE, COPY and STRETCH ask for it: a base point and a second point
// dragged from it (Enter: the base point read as the displacement), or Displacement (or
// Enter) and a typed one. base is the base point (the origin for a typed displacement).
enum class Displacement { kPoints, kTyped, kCancelled };
Displacement getDisplacement(const std::vector<AcDbObjectId>& ids, AcGeVector3d& offset,
                             ads_point base);

}  // namespace host::ed
