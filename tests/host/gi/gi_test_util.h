#pragma once
// Helpers shared by the world-draw tests.
#include <gtest/gtest.h>

#include <string>

#include "host/ge/extents.h"
#include "host/ge/point3d.h"
#include "host/objectid.h"

namespace gitest {

inline void expectPointNear(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

inline void expectBoxNear(const AcDbExtents& box, const AcGePoint3d& lo, const AcGePoint3d& hi,
                          double tol = 1e-9) {
  ASSERT_TRUE(box.isValid());
  expectPointNear(box.minPoint(), lo, tol);
  expectPointNear(box.maxPoint(), hi, tol);
}

// Ids that name distinct objects without a database behind them.
struct FakeIds {
  host::db::ObjectStub stubs[3];
  AcDbObjectId id(int i) { return AcDbObjectId(&stubs[i]); }
};

// UTF-8 text written as a u8 literal.
inline std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

}  // namespace gitest
