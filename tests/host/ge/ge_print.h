#pragma once
// Readable failure messages for geometry values, and a loose tolerance for results that went
// through several floating-point steps.
#include <ostream>

#include "host/ge/matrix3d.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

inline std::ostream& operator<<(std::ostream& os, const AcGePoint3d& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const AcGeVector3d& v) {
  return os << "<" << v.x << ", " << v.y << ", " << v.z << ">";
}
inline std::ostream& operator<<(std::ostream& os, const AcGePoint2d& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const AcGeMatrix3d& m) {
  for (const auto& row : m.entry)
    os << "[" << row[0] << " " << row[1] << " " << row[2] << " " << row[3] << "]";
  return os;
}

namespace getest {
inline const AcGeTol kLoose(1e-9, 1e-9);
}  // namespace getest

#define EXPECT_POINT_NEAR(a, b) EXPECT_TRUE((a).isEqualTo((b), getest::kLoose)) << (a) << " vs " << (b)
#define EXPECT_VECTOR_NEAR(a, b) EXPECT_TRUE((a).isEqualTo((b), getest::kLoose)) << (a) << " vs " << (b)
