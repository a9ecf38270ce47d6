#include "host/ge/point3d.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

namespace {
[[noreturn]] void badIndex(unsigned int i) {
  std::fprintf(stderr, "AcGePoint3d: coordinate index %u out of range 0..2\n", i);
  std::abort();
}
}  // namespace

AcGePoint3d::AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& uv) {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  *this = origin + u * uv.x + v * uv.y;
}

AcGePoint3d& AcGePoint3d::set(double xx, double yy, double zz) {
  x = xx;
  y = yy;
  z = zz;
  return *this;
}

AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) { return *this = *this + v; }
AcGePoint3d& AcGePoint3d::operator-=(const AcGeVector3d& v) { return *this = *this - v; }
AcGePoint3d& AcGePoint3d::operator*=(double s) { return *this = *this * s; }
AcGePoint3d& AcGePoint3d::operator/=(double s) { return *this = *this / s; }

double AcGePoint3d::operator[](unsigned int i) const {
  if (i > 2) badIndex(i);
  return i == 0 ? x : i == 1 ? y : z;
}

double& AcGePoint3d::operator[](unsigned int i) {
  if (i > 2) badIndex(i);
  return i == 0 ? x : i == 1 ? y : z;
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis,
                                   const AcGePoint3d& wrtPoint) {
  return transformBy(AcGeMatrix3d::rotation(angle, axis, wrtPoint));
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) {
  return transformBy(AcGeMatrix3d::mirroring(plane));
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, *this); }

AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  const auto& e = m.entry;
  double r[4];
  for (int i = 0; i < 4; ++i) r[i] = e[i][0] * p.x + e[i][1] * p.y + e[i][2] * p.z + e[i][3];
  // Affine matrices keep w at 1; a projective one is brought back to it.
  if (r[3] != 1.0 && r[3] != 0.0) return set(r[0] / r[3], r[1] / r[3], r[2] / r[3]);
  return set(r[0], r[1], r[2]);
}

AcGePoint3d& AcGePoint3d::setToSum(const AcGePoint3d& p, const AcGeVector3d& v) {
  return *this = p + v;
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const {
  return plane.closestPointTo(*this);
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlane& plane) const {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // The axes need not be unit or perpendicular: solve d = a·u + b·v for the in-plane part.
  const AcGeVector3d d = *this - origin;
  const double uu = u.dotProduct(u), uv = u.dotProduct(v), vv = v.dotProduct(v);
  const double du = d.dotProduct(u), dv = d.dotProduct(v);
  const double det = uu * vv - uv * uv;
  if (det == 0.0) return {0.0, 0.0};
  return {(du * vv - dv * uv) / det, (dv * uu - du * uv) / det};
}
