#pragma once
// The frames a drag draws: what the screen would show while the entities follow the cursor.
#include <vector>

#include "host/gi/recorder.h"

class AcDbEntity;
class AcGeMatrix3d;

namespace host::ed {

// The latest frame of the session's latest drag, and every frame of that drag in order.
host::gi::Recorder& dragRecorder();
const std::vector<std::vector<host::gi::Primitive>>& dragFrames();

// For the drags themselves: a drag starts with no frames; a frame shows the entities, each
// moved by xform when given.
void beginDrag();
void drawDragFrame(const std::vector<const AcDbEntity*>& entities, const AcGeMatrix3d* xform);

}  // namespace host::ed
