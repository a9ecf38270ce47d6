#pragma once
// A direction and length in space.
#include "host/ge/ge.h"
#include "host/ge/tol.h"
#include "host/ge/vector2d.h"

class AcGeMatrix3d;

class AcGeVector3d {
 public:
  static const AcGeVector3d kIdentity;  // the zero vector
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  constexpr AcGeVector3d() = default;
  constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  AcGeVector3d& set(double xx, double yy, double zz);

  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v);
  AcGeVector3d& operator-=(const AcGeVector3d& v);
  AcGeVector3d& operator*=(double s);
  AcGeVector3d& operator/=(double s);
  bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }

  // Coordinates by index: 0 x, 1 y, 2 z; any other index aborts with a message.
  double operator[](unsigned int i) const;
  double& operator[](unsigned int i);

  double length() const;
  double lengthSqrd() const { return x * x + y * y + z * z; }
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const;

  // Unsigned angle between the two directions, in [0, π].
  double angleTo(const AcGeVector3d& v) const;
  // Angle from this vector to v turning counter-clockwise when seen from the tip of
  // reference (reference pointing at the viewer), in [0, 2π).
  double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;

  // The unit vector of the same direction; a zero-length vector stays as it is.
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  // As normalize, and says k0This when the vector is too short to have a direction.
  AcGeVector3d& normalize(const AcGeTol& tol, AcGeError& flag);
  AcGeVector3d& negate();

  // Turned by angle counter-clockwise about axis (right-hand rule); a zero axis leaves it.
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  // Transformed by the matrix' linear part; translations do not move a vector.
  AcGeVector3d& transformBy(const AcGeMatrix3d& m);
  AcGeVector3d& setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v);
  // Reflected in the plane through the origin whose normal is given.
  AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
  // Component in the plane of the given normal.
  AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;

  // A unit vector perpendicular to this one: the x direction of the object coordinate system
  // that a drawing file derives from a normal (the arbitrary-axis rule).
  AcGeVector3d perpVector() const;
  AcGeVector2d convert2d() const { return {x, y}; }

  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
