#pragma once
// A position in space.
#include "host/ge/point2d.h"
#include "host/ge/tol.h"
#include "host/ge/vector3d.h"

class AcGeMatrix3d;
class AcGePlane;

class AcGePoint3d {
 public:
  static const AcGePoint3d kOrigin;

  constexpr AcGePoint3d() = default;
  constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The point of the plane at plane coordinates (u, v).
  AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& uv);

  AcGePoint3d& set(double xx, double yy, double zz);

  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  // Scaling about the origin.
  AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v);
  AcGePoint3d& operator-=(const AcGeVector3d& v);
  AcGePoint3d& operator*=(double s);
  AcGePoint3d& operator/=(double s);
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }

  // Coordinates by index: 0 x, 1 y, 2 z; any other index aborts with a message.
  double operator[](unsigned int i) const;
  double& operator[](unsigned int i);

  AcGeVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const AcGePoint3d& p) const;
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  // Turned by angle counter-clockwise about the axis through wrtPoint (right-hand rule).
  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis,
                        const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& mirror(const AcGePlane& plane);
  AcGePoint3d& transformBy(const AcGeMatrix3d& m);
  AcGePoint3d& setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p);
  AcGePoint3d& setToSum(const AcGePoint3d& p, const AcGeVector3d& v);

  // The foot of the perpendicular on the plane.
  AcGePoint3d orthoProject(const AcGePlane& plane) const;
  // x and y, dropping z.
  AcGePoint2d convert2d() const { return {x, y}; }
  // Coordinates in the plane's own axes, after projecting the point onto it.
  AcGePoint2d convert2d(const AcGePlane& plane) const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline AcGePoint3d operator*(double s, const AcGePoint3d& p) { return p * s; }
