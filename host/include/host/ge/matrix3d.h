#pragma once
// A 4×4 transformation of space acting on column vectors: p' = M·p, with the translation in the
// last column. In a product A·B the transformation B acts first.
#include "host/ge/point3d.h"
#include "host/ge/tol.h"
#include "host/ge/vector3d.h"

class AcGePlane;

class AcGeMatrix3d {
 public:
  static const AcGeMatrix3d kIdentity;

  constexpr AcGeMatrix3d()
      : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0},
              {0.0, 0.0, 0.0, 1.0}} {}

  AcGeMatrix3d& setToIdentity();

  // Composition: (A * B) applied to p is A applied to B applied to p.
  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m);
  AcGeMatrix3d& setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b);
  // this = left · this: left acts after this.
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
  // this = this · right: right acts before this.
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }
  // Entries compared one by one against the vector tolerance.
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;

  // Inversion. A matrix whose largest pivot falls to tol times its largest entry or below is
  // singular: invert() then leaves it unchanged and inverse() returns it unchanged; the form
  // with a result says so by returning false.
  AcGeMatrix3d& invert();
  AcGeMatrix3d inverse() const;
  bool inverse(AcGeMatrix3d& result, double tol = 1e-12) const;
  bool isSingular(double tol = 1e-12) const;
  AcGeMatrix3d& transposeIt();
  AcGeMatrix3d transpose() const;
  double det() const;

  // Shape of the linear part (the upper-left 3×3).
  // Columns mutually perpendicular and not zero.
  bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  // As isScaledOrtho, with all three columns of one length.
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  // The largest length of the three columns.
  double scale() const;

  // Transformations; each set* replaces the whole matrix.
  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  // Counter-clockwise about the axis through center (right-hand rule); a zero axis gives the
  // identity.
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                              const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToScaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToMirroring(const AcGePlane& plane);
  // Reflection through a point: every point goes to the far side of it.
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& point);
  // The matrix that takes the world axes to the given ones: columns x, y, z and the origin.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                               const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                      AcGeVector3d& zAxis) const;
  // Takes coordinates in the "from" system to the same coordinates in the "to" system.
  AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                   const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                   const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                   const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);

  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

  static AcGeMatrix3d translation(const AcGeVector3d& v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePlane& plane);
  static AcGeMatrix3d mirroring(const AcGePoint3d& point);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                    const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                    const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);

  // Row i, column j.
  double operator()(unsigned int row, unsigned int col) const;
  double& operator()(unsigned int row, unsigned int col);

  double entry[4][4];
};

inline AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  return AcGePoint3d().setToProduct(m, p);
}

inline AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  return AcGeVector3d().setToProduct(m, v);
}
