#pragma once
// An axis-parallel box in space. A new box is empty: its minimum lies above its maximum
// (1e20 and −1e20), so the first point added becomes both corners.
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

class AcGeMatrix3d;

class AcDbExtents {
 public:
  AcDbExtents();
  // The box of the two points, whatever their order.
  AcDbExtents(const AcGePoint3d& a, const AcGePoint3d& b);

  AcGePoint3d minPoint() const { return m_min; }
  AcGePoint3d maxPoint() const { return m_max; }
  // False, leaving the box as it is, when min lies above max in some coordinate.
  bool set(const AcGePoint3d& min, const AcGePoint3d& max);
  // True once a point has been added.
  bool isValid() const;

  void addPoint(const AcGePoint3d& p);
  void addExt(const AcDbExtents& other);
  // Moves the max corner by the positive components of v and the min corner by the negative
  // ones; an empty box stays empty.
  void expandBy(const AcGeVector3d& v);
  // The box of the eight transformed corners.
  void transformBy(const AcGeMatrix3d& m);
  bool contains(const AcGePoint3d& p) const;

 private:
  AcGePoint3d m_min;
  AcGePoint3d m_max;
};
