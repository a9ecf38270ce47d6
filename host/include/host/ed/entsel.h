#pragma once
// Picking one entity by a point, as the platform's acedEntSel does.
#include "host/db/resbuf.h"

// Prints the prompt ("\nSelect object: " when null) and takes the next answer:
//   a point      the topmost shown entity of model space in the pick box round it (see
//                pick_scene.h): RTNORM with its name and the point; nothing there: RTERROR,
//                ERRNO 7 and "Nothing found." on the command line;
//   "#ename:<n>" (an entity handed over by acedCommand) that entity, with the last point;
//   Enter        RTERROR with ERRNO 52 (Enter is refused and asked again under RSG_NONULL);
//   Esc          RTCAN;
//   a keyword of the pending acedInitGet list (or any text under RSG_OTHER): RTKWORD.
// Other text is refused and asked again.
int acedEntSel(const char* str, ads_name entres, ads_point ptres);

inline int ads_entsel(const char* str, ads_name entres, ads_point ptres) {
  return acedEntSel(str, entres, ptres);
}
