#pragma once
// Stretching: the STRETCH command and grip editing.
//   STRETCH  "Select objects to stretch by crossing-window or crossing-polygon...", the
//            selection, then the displacement as MOVE asks it. An entity wholly inside a
//            crossing window moves; one that crosses it has its stretch points inside the
//            windows moved (getStretchPoints, moveStretchPointsAt); others stay.
//   Grips    the grip nearest a point, among the grips of the entities the screen shows and
//            within the pick box, is made hot and dragged to the point the user gives
//            ("** STRETCH **"), through getGripPoints and moveGripPointsAt. Cursor samples
//            before that point are drawn as a drag: the entity and the rubber band.
#include <string>

namespace host::ed {

void registerStretchCommand();

// Grip editing at the point given as typed ("x,y"): runs as a command named GRIP_STRETCH,
// so that it is undone as one. False when the text is no point or no grip lies there.
bool gripEdit(const std::string& at);

}  // namespace host::ed
