#include "host/ge/vector3d.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "host/ge/matrix3d.h"

const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

namespace {
[[noreturn]] void badIndex(unsigned int i) {
  std::fprintf(stderr, "AcGeVector3d: coordinate index %u out of range 0..2\n", i);
  std::abort();
}
}  // namespace

AcGeVector3d& AcGeVector3d::set(double xx, double yy, double zz) {
  x = xx;
  y = yy;
  z = zz;
  return *this;
}

AcGeVector3d& AcGeVector3d::operator+=(const AcGeVector3d& v) { return *this = *this + v; }
AcGeVector3d& AcGeVector3d::operator-=(const AcGeVector3d& v) { return *this = *this - v; }
AcGeVector3d& AcGeVector3d::operator*=(double s) { return *this = *this * s; }
AcGeVector3d& AcGeVector3d::operator/=(double s) { return *this = *this / s; }

double AcGeVector3d::operator[](unsigned int i) const {
  if (i > 2) badIndex(i);
  return i == 0 ? x : i == 1 ? y : z;
}

double& AcGeVector3d::operator[](unsigned int i) {
  if (i > 2) badIndex(i);
  return i == 0 ? x : i == 1 ? y : z;
}

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
  return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  // atan2 of cross and dot keeps its precision near 0 and π, where acos loses it.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
  const double a = angleTo(v);
  if (crossProduct(v).dotProduct(reference) >= 0.0) return a;
  const double turned = 2.0 * std::numbers::pi - a;
  return turned >= 2.0 * std::numbers::pi ? 0.0 : turned;
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  AcGeVector3d v(*this);
  return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  AcGeError ignored = AcGe::kOk;
  return normalize(tol, ignored);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol, AcGeError& flag) {
  const double len = length();
  if (len <= tol.equalVector()) {
    flag = AcGe::k0This;
    return *this;
  }
  flag = AcGe::kOk;
  return *this /= len;
}

AcGeVector3d& AcGeVector3d::negate() { return set(-x, -y, -z); }

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  return transformBy(AcGeMatrix3d::rotation(angle, axis, AcGePoint3d::kOrigin));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, *this); }

AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  const auto& e = m.entry;
  return set(e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z,
             e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
             e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z);
}

AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
  const AcGeVector3d n = normalToPlane.normal();
  if (n.isZeroLength()) return *this;
  return *this -= n * (2.0 * dotProduct(n));
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
  const AcGeVector3d n = planeNormal.normal();
  if (n.isZeroLength()) return *this;
  return *this - n * dotProduct(n);
}

AcGeVector3d AcGeVector3d::perpVector() const {
  const AcGeVector3d n = normal();
  if (n.isZeroLength()) return kXAxis;
  const double limit = 1.0 / 64.0;
  const AcGeVector3d seed = std::fabs(n.x) < limit && std::fabs(n.y) < limit ? kYAxis : kZAxis;
  return seed.crossProduct(n).normal();
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return normal(tol).crossProduct(v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return normal(tol).isEqualTo(v.normal(tol), tol);
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
