#include "toolkit/drag_move.h"

#include "toolkit/hoststrings.h"
#include "toolkit/messages.h"
#include "host/ed/drag.h"
#include "host/ed/entsel_names.h"
#include "host/ed/findfile.h"
#include "host/ed/selection.h"
#include "host/ed/sysvars.h"
#include "host/mfc/afx.h"

int g_DragKind = 0;
int g_FkdFixY = 0;
double g_FkdFixedY = 0.0;
int g_GcFixY = 0;
double g_GcFixedY = 0.0;

namespace {
constexpr short kDragOsmode = 675;  // endpoint, midpoint, intersection, perpendicular, nearest

// The translation to a point, with the locked height where the command asks for one.
void translationTo(const ads_point p, ads_matrix m) {
  setIdentityMatrix(m);
  m[0][3] = p[0];
  m[1][3] = p[1];
  if (g_DragKind == 0 && g_FkdFixY) m[1][3] = g_FkdFixedY;
  else if (g_DragKind == 1 && g_GcFixY) m[1][3] = g_GcFixedY;
  m[2][3] = p[2];
}
}  // namespace

int setOsmode(short mode) {
  resbuf rb{};
  if (acedGetVar("OSMODE", &rb) != RTNORM) return 0;
  int previous = rb.resval.rint;
  resbuf set{};
  set.restype = RTSHORT;
  set.resval.rint = mode;
  if (acedSetVar("OSMODE", &set) != RTNORM) return 0;
  return previous;
}

void setIdentityMatrix(ads_matrix m) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

int dragMoveSampler(ads_point cursor, ads_matrix m) {
  translationTo(cursor, m);
  return RTNORM;
}

void dragMoveEntities(const AcDbObjectIdArray& ids, double point[2]) {
  if (ids.isEmpty()) return;
  short saved = static_cast<short>(setOsmode(kDragOsmode));
  ads_name set;
  acedSSAdd(nullptr, nullptr, set);
  for (int i = 0; i < ids.length(); ++i) {
    ads_name ent;
    if (acdbGetAdsName(ent, ids[i]) != Acad::eOk || acedSSAdd(ent, set, set) != RTNORM)
      showModuleMessage("ads_ssadd()失败！");
  }
  ads_point picked;
  int rc = acedDragGen(set, "\n插入点: ", 0, dragMoveSampler, picked);
  if (rc == RTNORM) {
    resbuf ucs{}, wcs{};
    ucs.restype = wcs.restype = RTSHORT;
    ucs.resval.rint = 1;
    wcs.resval.rint = 0;
    ads_point world;
    acedTrans(picked, &ucs, &wcs, 0, world);
    ads_matrix m;
    translationTo(world, m);
    acedXformSS(set, m);
    acedSSFree(set);
    setOsmode(saved);
    point[0] = world[0];
    point[1] = world[1];
    return;
  }
  acedSSFree(set);
  setOsmode(saved);
}

void eraseEntitiesOnLayer(const char* layer) {
  resbuf filter{};
  filter.restype = 8;
  filter.resval.rstring = const_cast<char*>(toHostChars(layer));
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, &filter, set) != RTNORM) return;
  Adesk::Int32 n = 0;
  acedSSLength(set, &n);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name ent;
    AcDbObjectId id;
    if (acedSSName(set, i, ent) != RTNORM || acdbGetObjectId(id, ent) != Acad::eOk) continue;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->erase();
    entity->close();
  }
  acedSSFree(set);
}
