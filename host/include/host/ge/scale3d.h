#pragma once
// Scale factors along the three axes, as a block reference carries them.
#include "host/ge/tol.h"

class AcGeMatrix3d;

class AcGeScale3d {
 public:
  static const AcGeScale3d kIdentity;

  constexpr AcGeScale3d() = default;
  constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

  AcGeScale3d& set(double x, double y, double z);
  AcGeScale3d operator*(const AcGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
  AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
  AcGeScale3d& operator*=(const AcGeScale3d& s);
  bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }
  bool operator!=(const AcGeScale3d& s) const { return !isEqualTo(s); }
  // Factors compared one by one against the vector tolerance.
  bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const;

  // Factor by index: 0 x, 1 y, 2 z; any other index aborts with a message.
  double operator[](unsigned int i) const;
  double& operator[](unsigned int i);

  // The scaling about the origin.
  AcGeMatrix3d& getMatrix(AcGeMatrix3d& m) const;
  operator AcGeMatrix3d() const;
  // The lengths of the matrix' three columns: the scale it applies along each axis.
  AcGeScale3d& extractScale(const AcGeMatrix3d& m);
  // As extractScale, and takes the factors out of the matrix' linear part.
  AcGeScale3d& removeScale(AcGeMatrix3d& m);

  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};
