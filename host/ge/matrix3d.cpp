#include "host/ge/matrix3d.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/ge/plane.h"

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

namespace {
AcGeVector3d column(const AcGeMatrix3d& m, int j) {
  return {m.entry[0][j], m.entry[1][j], m.entry[2][j]};
}

void setColumn(AcGeMatrix3d& m, int j, const AcGeVector3d& v) {
  m.entry[0][j] = v.x;
  m.entry[1][j] = v.y;
  m.entry[2][j] = v.z;
}

// Determinant of the 3×3 minor that leaves out row r and column c.
double minor3(const double e[4][4], int r, int c) {
  int rows[3], cols[3];
  for (int i = 0, k = 0; i < 4; ++i)
    if (i != r) rows[k++] = i;
  for (int j = 0, k = 0; j < 4; ++j)
    if (j != c) cols[k++] = j;
  auto at = [&](int i, int j) { return e[rows[i]][cols[j]]; };
  return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}
}  // namespace

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() { return *this = AcGeMatrix3d(); }

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  return AcGeMatrix3d().setToProduct(*this, m);
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m) { return postMultBy(m); }

AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
  AcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += a.entry[i][k] * b.entry[k][j];
      r.entry[i][j] = sum;
    }
  return *this = r;
}

AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) {
  return setToProduct(left, *this);
}

AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) {
  return setToProduct(*this, right);
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalVector()) return false;
  return true;
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
  AcGeMatrix3d inv;
  if (inverse(inv)) *this = inv;
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d inv;
  return inverse(inv) ? inv : *this;
}

bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const {
  // Gauss-Jordan elimination with partial pivoting on [this | I].
  double a[4][4];
  double largest = 0.0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = entry[i][j];
      largest = std::fmax(largest, std::fabs(a[i][j]));
    }
  if (largest == 0.0) return false;
  AcGeMatrix3d inv;
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (std::fabs(a[pivot][c]) <= tol * largest) return false;
    for (int j = 0; j < 4; ++j) {
      std::swap(a[c][j], a[pivot][j]);
      std::swap(inv.entry[c][j], inv.entry[pivot][j]);
    }
    const double p = a[c][c];
    for (int j = 0; j < 4; ++j) {
      a[c][j] /= p;
      inv.entry[c][j] /= p;
    }
    for (int r = 0; r < 4; ++r) {
      if (r == c || a[r][c] == 0.0) continue;
      const double f = a[r][c];
      for (int j = 0; j < 4; ++j) {
        a[r][j] -= f * a[c][j];
        inv.entry[r][j] -= f * inv.entry[c][j];
      }
    }
  }
  result = inv;
  return true;
}

bool AcGeMatrix3d::isSingular(double tol) const {
  AcGeMatrix3d ignored;
  return !inverse(ignored, tol);
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) std::swap(entry[i][j], entry[j][i]);
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const { return AcGeMatrix3d(*this).transposeIt(); }

double AcGeMatrix3d::det() const {
  double d = 0.0;
  for (int j = 0; j < 4; ++j) {
    const double term = entry[0][j] * minor3(entry, 0, j);
    d += (j % 2 == 0) ? term : -term;
  }
  return d;
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
  const AcGeVector3d c[3] = {column(*this, 0), column(*this, 1), column(*this, 2)};
  for (int i = 0; i < 3; ++i)
    if (c[i].isZeroLength(tol)) return false;
  return c[0].isPerpendicularTo(c[1], tol) && c[1].isPerpendicularTo(c[2], tol) &&
         c[0].isPerpendicularTo(c[2], tol);
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  if (!isScaledOrtho(tol)) return false;
  const double l0 = column(*this, 0).length();
  const double l1 = column(*this, 1).length();
  const double l2 = column(*this, 2).length();
  // Lengths are compared relative to their size, so that large scalings are not refused.
  const double limit = tol.equalVector() * std::fmax(1.0, std::fmax(l0, std::fmax(l1, l2)));
  return std::fabs(l0 - l1) <= limit && std::fabs(l1 - l2) <= limit;
}

double AcGeMatrix3d::scale() const {
  return std::fmax(column(*this, 0).length(),
                   std::fmax(column(*this, 1).length(), column(*this, 2).length()));
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  setColumn(*this, 3, v);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis,
                                          const AcGePoint3d& center) {
  setToIdentity();
  if (axis.isZeroLength()) return *this;
  const AcGeVector3d u = axis.normal();
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  const double r[3][3] = {{t * u.x * u.x + c, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y},
                          {t * u.x * u.y + s * u.z, t * u.y * u.y + c, t * u.y * u.z - s * u.x},
                          {t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) entry[i][j] = r[i][j];
  // The centre stays where it is: t = c − R·c.
  AcGeVector3d rc = center.asVector();
  rc.transformBy(*this);
  setColumn(*this, 3, center.asVector() - rc);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) entry[i][i] = factor;
  setColumn(*this, 3, center.asVector() * (1.0 - factor));
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
  setToIdentity();
  const AcGeVector3d n = plane.normal();
  const double nn[3] = {n.x, n.y, n.z};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) entry[i][j] -= 2.0 * nn[i] * nn[j];
  setColumn(*this, 3, n * (2.0 * plane.pointOnPlane().asVector().dotProduct(n)));
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& point) {
  return setToScaling(-1.0, point);
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis,
                                           const AcGeVector3d& zAxis) {
  setToIdentity();
  setColumn(*this, 0, xAxis);
  setColumn(*this, 1, yAxis);
  setColumn(*this, 2, zAxis);
  setColumn(*this, 3, origin.asVector());
  return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis,
                                  AcGeVector3d& yAxis, AcGeVector3d& zAxis) const {
  xAxis = column(*this, 0);
  yAxis = column(*this, 1);
  zAxis = column(*this, 2);
  const AcGeVector3d t = column(*this, 3);
  origin.set(t.x, t.y, t.z);
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(
    const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis, const AcGeVector3d& fromYAxis,
    const AcGeVector3d& fromZAxis, const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  AcGeMatrix3d from;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  return postMultBy(from.inverse());
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
  return AcGeMatrix3d().setToTranslation(v);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToScaling(factor, center);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) {
  return AcGeMatrix3d().setToMirroring(plane);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point) {
  return AcGeMatrix3d().setToMirroring(point);
}

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(
    const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis, const AcGeVector3d& fromYAxis,
    const AcGeVector3d& fromZAxis, const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin,
                                           toXAxis, toYAxis, toZAxis);
}

namespace {
[[noreturn]] void badEntry(unsigned int row, unsigned int col) {
  std::fprintf(stderr, "AcGeMatrix3d: entry (%u, %u) out of range 0..3\n", row, col);
  std::abort();
}
}  // namespace

double AcGeMatrix3d::operator()(unsigned int row, unsigned int col) const {
  if (row > 3 || col > 3) badEntry(row, col);
  return entry[row][col];
}

double& AcGeMatrix3d::operator()(unsigned int row, unsigned int col) {
  if (row > 3 || col > 3) badEntry(row, col);
  return entry[row][col];
}
