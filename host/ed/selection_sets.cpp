#include "host/ed/selection_sets.h"

#include <algorithm>
#include <string>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/ed/entity_names.h"
#include "host/ed/selection.h"

namespace host::ed {

int openSelectionSet(std::vector<AcDbObjectId> members, ads_name name) {
  PickState& state = pickState();
  if (state.sets.size() >= kMaxSelectionSets) {
    setSelectionErrno(kErrnoTooManySets);
    host::transcript().note("no selection set made: " + std::to_string(kMaxSelectionSets) +
                            " sets are open already");
    return RTERROR;
  }
  // Numbers run on across sessions, so a name of an ended session never names a new set.
  static Adesk::IntPtr nextNumber = 1;
  const Adesk::IntPtr number = nextNumber++;
  SelectionSet& set = state.sets[number];
  set.members = std::move(members);
  if (!set.members.empty()) set.database = set.members.front().database();
  name[0] = number;
  name[1] = kSelectionSetTag;
  return RTNORM;
}

SelectionSet* findSelectionSet(const ads_name name) {
  if (!name || name[1] != kSelectionSetTag) return nullptr;
  PickState& state = pickState();
  auto it = state.sets.find(name[0]);
  return it == state.sets.end() ? nullptr : &it->second;
}

std::size_t openSelectionSets() { return pickState().sets.size(); }

AcGeMatrix3d matrixFromAds(const ads_matrix m) {
  AcGeMatrix3d out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.entry[r][c] = m[r][c];
  return out;
}

namespace {

SelectionSet* setOrError(const ads_name name) {
  SelectionSet* set = findSelectionSet(name);
  if (!set) setSelectionErrno(kErrnoBadSet);
  return set;
}

// The members may only be reached while their drawing is open.
bool membersReachable(const SelectionSet& set) {
  return set.members.empty() || isLiveDatabase(set.database);
}

int nameAt(const ads_name ss, long i, ads_name entres) {
  const SelectionSet* set = setOrError(ss);
  if (!set || !entres || i < 0 || static_cast<size_t>(i) >= set->members.size() ||
      !membersReachable(*set))
    return RTERROR;
  return acdbGetAdsName(entres, set->members[static_cast<size_t>(i)]) == Acad::eOk ? RTNORM
                                                                                     : RTERROR;
}

bool keepsShapes(const AcGeMatrix3d& m) {
  return m.entry[3][0] == 0.0 && m.entry[3][1] == 0.0 && m.entry[3][2] == 0.0 &&
         m.entry[3][3] == 1.0 && m.isUniScaledOrtho();
}

}  // namespace
}  // namespace host::ed

using host::ed::SelectionSet;

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result) {
  if (!result) return RTERROR;
  AcDbObjectId id;
  if (ename && !host::ed::resolveEntityName(ename, id)) {
    host::ed::setSelectionErrno(host::ed::kErrnoBadName);
    return RTERROR;
  }
  if (!sname) {
    std::vector<AcDbObjectId> members;
    if (!id.isNull()) members.push_back(id);
    return host::ed::openSelectionSet(std::move(members), result);
  }
  SelectionSet* set = host::ed::setOrError(sname);
  if (!set) return RTERROR;
  if (!id.isNull()) {
    if (set->members.empty()) set->database = id.database();
    if (id.database() != set->database) return RTERROR;  // one drawing per set
    if (std::find(set->members.begin(), set->members.end(), id) == set->members.end())
      set->members.push_back(id);
  }
  const Adesk::IntPtr n0 = sname[0], n1 = sname[1];  // result may be sname itself
  result[0] = n0;
  result[1] = n1;
  return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
  SelectionSet* set = host::ed::setOrError(ss);
  AcDbObjectId id;
  if (!set || !ename || acdbGetObjectId(id, ename) != Acad::eOk) return RTERROR;
  auto it = std::find(set->members.begin(), set->members.end(), id);
  if (it == set->members.end()) return RTERROR;
  set->members.erase(it);
  return RTNORM;
}

int acedSSFree(const ads_name sname) {
  if (!host::ed::setOrError(sname)) return RTERROR;
  host::ed::pickState().sets.erase(sname[0]);
  return RTNORM;
}

int acedSSLength(const ads_name sname, Adesk::Int32* len) {
  const SelectionSet* set = host::ed::setOrError(sname);
  if (!set || !len) return RTERROR;
  *len = static_cast<Adesk::Int32>(set->members.size());
  return RTNORM;
}

int acedSSLength(const ads_name sname, long* len) {
  Adesk::Int32 n = 0;
  if (!len || acedSSLength(sname, &n) != RTNORM) return RTERROR;
  *len = n;
  return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres) {
  return host::ed::nameAt(ss, i, entres);
}

int acedSSName(const ads_name ss, long i, ads_name entres) {
  return host::ed::nameAt(ss, i, entres);
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
  const SelectionSet* set = host::ed::setOrError(ss);
  AcDbObjectId id;
  if (!set || !ename || acdbGetObjectId(id, ename) != Acad::eOk) return RTERROR;
  return std::find(set->members.begin(), set->members.end(), id) != set->members.end() ? RTNORM
                                                                                      : RTERROR;
}

int acedXformSS(const ads_name ssname, ads_matrix genmat) {
  const SelectionSet* set = host::ed::setOrError(ssname);
  if (!set || !genmat || !host::ed::membersReachable(*set)) return RTERROR;
  const AcGeMatrix3d m = host::ed::matrixFromAds(genmat);
  if (!host::ed::keepsShapes(m)) {
    host::transcript().note("acedXformSS: the matrix does not keep shapes; nothing moved");
    return RTERROR;
  }
  size_t failed = 0;
  for (const AcDbObjectId& id : set->members) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) {
      ++failed;
      continue;
    }
    if (ent->transformBy(m) != Acad::eOk) ++failed;
    ent->close();
  }
  if (failed == 0) return RTNORM;
  host::transcript().note("acedXformSS: " + std::to_string(failed) + " of " +
                          std::to_string(set->members.size()) +
                          " entities could not be transformed");
  return RTERROR;
}
