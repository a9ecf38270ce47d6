#include "host/ge/vector2d.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);

namespace {
[[noreturn]] void badIndex(unsigned int i) {
  std::fprintf(stderr, "AcGeVector2d: coordinate index %u out of range 0..1\n", i);
  std::abort();
}
}  // namespace

AcGeVector2d& AcGeVector2d::set(double xx, double yy) {
  x = xx;
  y = yy;
  return *this;
}

AcGeVector2d& AcGeVector2d::operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
AcGeVector2d& AcGeVector2d::operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }
AcGeVector2d& AcGeVector2d::operator*=(double s) { return set(x * s, y * s); }
AcGeVector2d& AcGeVector2d::operator/=(double s) { return set(x / s, y / s); }

double AcGeVector2d::operator[](unsigned int i) const {
  if (i > 1) badIndex(i);
  return i == 0 ? x : y;
}

double& AcGeVector2d::operator[](unsigned int i) {
  if (i > 1) badIndex(i);
  return i == 0 ? x : y;
}

double AcGeVector2d::length() const { return std::hypot(x, y); }

double AcGeVector2d::angle() const {
  double a = std::atan2(y, x);
  if (a < 0.0) a += 2.0 * std::numbers::pi;
  return a >= 2.0 * std::numbers::pi ? 0.0 : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  // atan2 of cross and dot keeps its precision near 0 and π, where acos loses it.
  return std::atan2(std::fabs(crossProduct(v)), dotProduct(v));
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  AcGeVector2d v(*this);
  return v.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector()) set(x / len, y / len);
  return *this;
}

AcGeVector2d& AcGeVector2d::negate() { return set(-x, -y); }

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return set(c * x - s * y, s * x + c * y);
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const {
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return std::fabs(normal(tol).crossProduct(v.normal(tol))) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return normal(tol).isEqualTo(v.normal(tol), tol);
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
