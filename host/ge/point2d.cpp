#include "host/ge/point2d.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);

namespace {
[[noreturn]] void badIndex(unsigned int i) {
  std::fprintf(stderr, "AcGePoint2d: coordinate index %u out of range 0..1\n", i);
  std::abort();
}
}  // namespace

AcGePoint2d& AcGePoint2d::set(double xx, double yy) {
  x = xx;
  y = yy;
  return *this;
}

AcGePoint2d& AcGePoint2d::operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
AcGePoint2d& AcGePoint2d::operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }
AcGePoint2d& AcGePoint2d::operator*=(double s) { return set(x * s, y * s); }
AcGePoint2d& AcGePoint2d::operator/=(double s) { return set(x / s, y / s); }

double AcGePoint2d::operator[](unsigned int i) const {
  if (i > 1) badIndex(i);
  return i == 0 ? x : y;
}

double& AcGePoint2d::operator[](unsigned int i) {
  if (i > 1) badIndex(i);
  return i == 0 ? x : y;
}

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
  *this = wrtPoint + (*this - wrtPoint).rotateBy(angle);
  return *this;
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& wrtPoint) {
  *this = wrtPoint + (*this - wrtPoint) * factor;
  return *this;
}
