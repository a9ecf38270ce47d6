#pragma once
// Whether every coordinate is a finite number: what setters of stored geometry accept, since
// no drawing file can hold the rest.
#include <cmath>

#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

namespace host::ge {

inline bool isFinite(double v) { return std::isfinite(v); }
inline bool isFinite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline bool isFinite(const AcGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
inline bool isFinite(const AcGeVector3d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// A normal or direction: finite and not of zero length.
inline bool isUsableDirection(const AcGeVector3d& v) { return isFinite(v) && !v.isZeroLength(); }

}  // namespace host::ge
