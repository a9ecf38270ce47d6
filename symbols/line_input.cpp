/*
 * Asks the user for a number or a point and writes the caller's variable only after a usable
 * answer.
 */
#include "symbols/line_input.h"

#include "host/ed/findfile.h"
#include "host/ed/userinput.h"

bool askWidth(const char* prompt, double defaultWidth, double& width) {
  ads_real typed = defaultWidth;
  const int rc = acedGetReal(prompt, &typed);
  if (rc == RTNONE) typed = defaultWidth;
  else if (rc != RTNORM) return false;
  width = typed;
  return true;
}

AcGePoint3d userToWorld(const ads_point p) {
  // Code 1 is the current UCS and 0 the world; the 0 handed to acedTrans marks p as a point, not a
  // displacement.
  resbuf from{}, to{};
  from.restype = RTSHORT;
  from.resval.rint = 1;
  to.restype = RTSHORT;
  to.resval.rint = 0;
  ads_point out;
  acedTrans(p, &from, &to, 0, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

bool askWorldPoint(const char* prompt, AcGePoint3d& point) {
  ads_point p;
  if (acedGetPoint(nullptr, prompt, p) != RTNORM) return false;
  point = userToWorld(p);
  return true;
}
