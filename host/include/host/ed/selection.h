#pragma once
// Selection sets: named lists of entities that commands build with acedSSGet and acedSSAdd
// and hand to acedXformSS and acedDragGen. A session holds at most 128 open sets, as the
// platform does; a set lives until acedSSFree or the end of the session. Results: RTNORM, or
// RTERROR for a name that is no open set, an entity name that is no entity of an open
// drawing, an index out of range, or a selection that found nothing.
#include <cstddef>

#include "host/db/resbuf.h"

// Modes (a leading "_" is allowed):
//   "X"  every entity of model space of the working drawing, shown or not;
//   "C"  a crossing window from pt1 to pt2: shown entities that touch or lie in it;
//   "W"  a window from pt1 to pt2: shown entities that lie wholly in it;
//   "L"  the last entity drawn that the screen shows; "P" the previous selection;
//   null or ""  the user selects: points pick the topmost entity under the pick box, "C" or
//        "W" and two corners take a window, "L" the last entity, "P" the previous selection,
//        "ALL" every shown entity; after "R" picks and windows remove from the selection,
//        after "A" they add again; Enter ends, Esc cancels (RTCAN).
// Entities come in drawing order (picks in the order made). filter, when given, keeps the
// entities it matches (see selection_filter.h); an unsupported group is refused with RTERROR.
// Nothing selected: RTERROR and no set. What was selected becomes the previous selection.
int acedSSGet(const char* str, const void* pt1, const void* pt2, const resbuf* filter,
              ads_name ss);
// Adds ename to the set sname (result names that set); with sname null a new set is made,
// empty when ename is null too. An entity already in the set is not added twice.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
int acedSSFree(const ads_name sname);
int acedSSLength(const ads_name sname, Adesk::Int32* len);
int acedSSLength(const ads_name sname, long* len);
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);
int acedSSName(const ads_name ss, long i, ads_name entres);
// RTNORM when the entity is in the set.
int acedSSMemb(const ads_name ename, const ads_name ss);
// Transforms every entity of the set: opened for write, transformBy, closed. The matrix must
// keep shapes (rotation, mirroring, uniform scaling, translation): otherwise RTERROR and
// nothing moves. An entity that cannot be opened or transformed gives RTERROR after the
// others have moved, and a transcript note.
int acedXformSS(const ads_name ssname, ads_matrix genmat);

inline int ads_ssget(const char* str, const void* pt1, const void* pt2, const resbuf* filter,
                     ads_name ss) {
  return acedSSGet(str, pt1, pt2, filter, ss);
}
inline int ads_ssadd(const ads_name ename, const ads_name sname, ads_name result) {
  return acedSSAdd(ename, sname, result);
}
inline int ads_ssdel(const ads_name ename, const ads_name ss) { return acedSSDel(ename, ss); }
inline int ads_ssfree(const ads_name sname) { return acedSSFree(sname); }
inline int ads_sslength(const ads_name sname, Adesk::Int32* len) {
  return acedSSLength(sname, len);
}
inline int ads_sslength(const ads_name sname, long* len) { return acedSSLength(sname, len); }
inline int ads_ssname(const ads_name ss, Adesk::Int32 i, ads_name entres) {
  return acedSSName(ss, i, entres);
}
inline int ads_ssmemb(const ads_name ename, const ads_name ss) { return acedSSMemb(ename, ss); }
inline int ads_xformss(const ads_name ssname, ads_matrix genmat) {
  return acedXformSS(ssname, genmat);
}

namespace host::ed {
inline constexpr std::size_t kMaxSelectionSets = 128;
// Sets open in the current session.
std::size_t openSelectionSets();
}  // namespace host::ed
