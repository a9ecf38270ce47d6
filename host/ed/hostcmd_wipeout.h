#pragma once
// The host's WIPEOUT command, as the platform's command line has it:
//   Specify first point or [Frames/Polyline] <Polyline>:
//     a point   the outline point by point (Enter ends it, three points at least; Undo takes
//               the last one back): a wipeout of that polygon in model space;
//     Frames    Enter mode [ON/OFF] <current>: shows or hides the frames of every wipeout;
//     Polyline  (or Enter) Select a closed polyline: (closed, straight segments only; other
//               picks are refused and asked again, Enter or Esc ends), a wipeout of its
//               outline in the polyline's block, then Erase polyline? [Yes/No] <No>:.

#include "host/ed/hostcmd_prompts.h"

namespace host::ed {

void registerWipeoutCommand();

}  // namespace host::ed
