#include "host/ge/scale3d.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/ge/matrix3d.h"

const AcGeScale3d AcGeScale3d::kIdentity(1.0, 1.0, 1.0);

namespace {
[[noreturn]] void badIndex(unsigned int i) {
  std::fprintf(stderr, "AcGeScale3d: factor index %u out of range 0..2\n", i);
  std::abort();
}

double columnLength(const AcGeMatrix3d& m, int j) {
  return std::sqrt(m.entry[0][j] * m.entry[0][j] + m.entry[1][j] * m.entry[1][j] +
                   m.entry[2][j] * m.entry[2][j]);
}
}  // namespace

AcGeScale3d& AcGeScale3d::set(double x, double y, double z) {
  sx = x;
  sy = y;
  sz = z;
  return *this;
}

AcGeScale3d& AcGeScale3d::operator*=(const AcGeScale3d& s) { return *this = *this * s; }

bool AcGeScale3d::isEqualTo(const AcGeScale3d& s, const AcGeTol& tol) const {
  const double e = tol.equalVector();
  return std::fabs(sx - s.sx) <= e && std::fabs(sy - s.sy) <= e && std::fabs(sz - s.sz) <= e;
}

double AcGeScale3d::operator[](unsigned int i) const {
  if (i > 2) badIndex(i);
  return i == 0 ? sx : i == 1 ? sy : sz;
}

double& AcGeScale3d::operator[](unsigned int i) {
  if (i > 2) badIndex(i);
  return i == 0 ? sx : i == 1 ? sy : sz;
}

AcGeMatrix3d& AcGeScale3d::getMatrix(AcGeMatrix3d& m) const {
  m.setToIdentity();
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  m.entry[2][2] = sz;
  return m;
}

AcGeScale3d::operator AcGeMatrix3d() const {
  AcGeMatrix3d m;
  return getMatrix(m);
}

AcGeScale3d& AcGeScale3d::extractScale(const AcGeMatrix3d& m) {
  return set(columnLength(m, 0), columnLength(m, 1), columnLength(m, 2));
}

AcGeScale3d& AcGeScale3d::removeScale(AcGeMatrix3d& m) {
  extractScale(m);
  const double f[3] = {sx, sy, sz};
  for (int j = 0; j < 3; ++j) {
    if (f[j] == 0.0) continue;
    for (int i = 0; i < 3; ++i) m.entry[i][j] /= f[j];
  }
  return *this;
}
