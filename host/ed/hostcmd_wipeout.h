#pragma once
// The host's WIPEOUT command, as the platform's command line has it:
//   Specify first point or [Frames/Polyline] <Polyline>:
//     a point   the outline point by point (Enter ends it, three points at least; Undo takes
//               the last one back): a wipeout of that polygon in model space;
//     Frames    Enter mode [ON/OFF] <current>: shows or hides the frames of every wipeout;
//     Polyline  (or Enter) Select a closed polyline: (closed, straight segments only; other
//               picks are refused and asked again, Enter or Esc ends), a wipeout of its
//               outline in the polyline's block, then Erase polyline? [Yes/No] <No>:.
//
// The options of the host's own commands are also taken in the global form that scripts use,
// "_" before the keyword ("_frame", "_yes"): the prompt helpers below do that for every
// command of the host that asks for options.
#include <string>

#include "host/db/resbuf.h"

namespace host::ed {

void registerWipeoutCommand();

// A point or one of the blank-separated keywords (see acedInitGet): RTNORM with the point,
// RTKWORD with the keyword as listed in option, RTNONE for Enter, RTCAN for Esc. Other text
// is refused and asked again. base, when given, is where the rubber band starts.
int getPointOrOption(const ads_point base, const char* prompt, const char* keywords,
                     ads_point point, std::string& option);
// One of the keywords: RTNORM with it in option, RTNONE for Enter, RTCAN for Esc; other text
// is refused and asked again.
int getOption(const char* prompt, const char* keywords, std::string& option);

}  // namespace host::ed
