/*
 * Finds the lines of one linetype in the whole drawing and gives them a new scale. Collecting
 * returns ids rather than open entities, so a dialog can run between the two calls, and applying
 * opens each entity again.
 */
#include "symbols/linetype_scale.h"

#include <cstring>

#include "toolkit/hoststrings.h"
#include "host/db/resbuf.h"
#include "host/ed/entsel_names.h"
#include "host/ed/selection.h"

namespace {
// Starts the search for the minimum: scales 3 and 0.5 end at 0.5, while no match leaves 1.0e7,
// which fails the limit below and is reported as 1.0.
constexpr double kNoScaleYet = 1.0e7;
constexpr double kLargestUsableScale = 10000.0;

bool hasLinetype(const AcDbEntity* entity, const CString& linetype) {
  // linetype() hands over a string the caller must free, so it is released after the comparison,
  // on a mismatch too.
  char* name = entity->linetype();
  bool same = name && std::strcmp(name, toHostChars(linetype)) == 0;
  acutDelString(name);
  return same;
}
}  // namespace

int CollectLinesByLinetype(const CString& linetype, double* scale, AcDbObjectIdArray* ids) {
  resbuf filter{};
  filter.restype = 0;
  filter.resval.rstring = const_cast<char*>("LWPOLYLINE,LINE");
  int found = 0;
  double smallest = kNoScaleYet;
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, &filter, set) == RTNORM) {
    Adesk::Int32 n = 0;
    acedSSLength(set, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name name;
      AcDbObjectId id;
      if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
      AcDbEntity* entity = nullptr;
      // Entities that cannot be changed (on a locked layer, say) are left out.
      if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
      if (hasLinetype(entity, linetype)) {
        found = 1;
        ids->append(id);
        if (entity->linetypeScale() < smallest) smallest = entity->linetypeScale();
      }
      entity->close();
    }
    acedSSFree(set);
  }
  *scale = smallest < kLargestUsableScale ? smallest : 1.0;
  return found;
}

int ApplyLinetypeScale(double scale, const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
    entity->setLinetypeScale(scale, true);
    entity->close();
  }
  return 1;
}
