#include "host/ed/findfile.h"

#include <cstring>
#include <string>

#include "host/db/database.h"
#include "host/ge/matrix3d.h"

int acedFindFile(const char* fname, char* result, size_t resultSize) {
  if (!fname || !*fname || !result || resultSize == 0) return RTERROR;
  char found[1024];
  if (acdbHostApplicationServices()->findFile(found, sizeof found, fname) != Acad::eOk) return RTERROR;
  size_t n = std::strlen(found);
  if (n >= resultSize) return RTERROR;
  std::memcpy(result, found, n + 1);
  return RTNORM;
}

namespace {
// 0 world, 1 user; anything else is refused.
bool system(const resbuf* rb, int& which) {
  if (!rb) return false;
  if (rb->restype == RTSHORT) which = rb->resval.rint;
  else if (rb->restype == RTLONG) which = rb->resval.rlong;
  else return false;
  return which == 0 || which == 1;
}
}  // namespace

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result) {
  int f = 0, t = 0;
  if (!pt || !result || !system(from, f) || !system(to, t)) return RTERROR;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcGePoint3d origin = db ? db->ucsorg() : AcGePoint3d::kOrigin;
  AcGeVector3d x = db ? db->ucsxdir() : AcGeVector3d::kXAxis;
  AcGeVector3d y = db ? db->ucsydir() : AcGeVector3d::kYAxis;
  AcGeVector3d z = x.crossProduct(y).normal();
  AcGeVector3d p(pt[0], pt[1], pt[2]);
  double out[3] = {pt[0], pt[1], pt[2]};
  if (f == 1 && t == 0) {  // user to world
    AcGeVector3d w = x * p.x + y * p.y + z * p.z;
    if (!disp) w += origin.asVector();
    out[0] = w.x, out[1] = w.y, out[2] = w.z;
  } else if (f == 0 && t == 1) {  // world to user
    AcGeVector3d v = disp ? p : p - origin.asVector();
    out[0] = v.dotProduct(x), out[1] = v.dotProduct(y), out[2] = v.dotProduct(z);
  }
  for (int i = 0; i < 3; ++i) result[i] = out[i];
  return RTNORM;
}
