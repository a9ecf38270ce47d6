#pragma once
// Drags: the entities follow the cursor while the user moves it. The cursor positions come
// from the input queue as drag samples; each is drawn into the session's drag recorder as a
// frame, what the screen would show (host/ed/drag_frames.h). The entities themselves never
// change during a drag.
#include "host/db/resbuf.h"

// Drags the selection set. Prints the prompt, then for each drag sample calls the sampler
// with the cursor point; it fills the matrix (starting as the identity) and answers RTNORM
// to have the set drawn moved by it, RTNONE to leave the screen as it is, anything else to
// stop the drag with RTERROR. A null sampler moves the set from the last point to the cursor.
// The final event: a point (RTNORM, p set; the caller moves the entities itself), Enter
// (RTNONE; refused under RSG_NONULL), Esc (RTCAN), a keyword of the pending acedInitGet
// (RTKWORD). Other text is refused and asked again. cursor is not used. RTERROR for a name
// that is no open set or a null p.
int acedDragGen(const ads_name ss, const char* pmt, int cursor,
                int (*scnf)(ads_point pt, ads_matrix mt), ads_point p);
