#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "host/gi/primitive.h"
#include "host/gi/recorder.h"
#include "tests/host/gi/gi_test_util.h"

using host::gi::Primitive;
using host::gi::Recorder;

namespace {
constexpr double kPi = std::numbers::pi;
double deg(double d) { return d * kPi / 180.0; }

struct ArcBoxCase {
  const char* name;
  double startDeg, sweepDeg;
  AcGePoint3d lo, hi;  // of the unit circle about the origin
};

const double c10 = std::cos(deg(10)), s10 = std::sin(deg(10));
const double h = std::sqrt(0.5), s60 = std::sin(deg(60));

const ArcBoxCase kArcBoxes[] = {
    {"across the angle zero", 350, 20, {c10, -s10, 0}, {1, s10, 0}},
    {"first quadrant", 0, 90, {0, 0, 0}, {1, 1, 0}},
    {"over the top", 45, 90, {-h, h, 0}, {h, 1, 0}},
    {"left half", 90, 180, {-1, -1, 0}, {0, 1, 0}},
    {"right third over zero", 300, 120, {0.5, -s60, 0}, {1, s60, 0}},
    {"three quadrants", 0, 270, {-1, -1, 0}, {1, 1, 0}},
    {"inside one quadrant", 100, 50, {std::cos(deg(150)), std::sin(deg(150)), 0},
     {std::cos(deg(100)), std::sin(deg(100)), 0}},
    {"whole turn", 123, 360, {-1, -1, 0}, {1, 1, 0}},
};

Primitive arcOf(double startDeg, double sweepDeg) {
  Recorder r;
  r.geometry().circularArc(AcGePoint3d::kOrigin, 1.0, AcGeVector3d::kZAxis,
                           AcGeVector3d(std::cos(deg(startDeg)), std::sin(deg(startDeg)), 0),
                           deg(sweepDeg));
  return r.primitives().at(0);
}
}  // namespace

TEST(PrimitiveExtents, ArcsAcrossQuadrants) {
  for (const ArcBoxCase& c : kArcBoxes) {
    SCOPED_TRACE(c.name);
    gitest::expectBoxNear(host::gi::extentsOf(arcOf(c.startDeg, c.sweepDeg)), c.lo, c.hi, 1e-12);
  }
}

TEST(PrimitiveExtents, ClockwiseArcAndClosedArcs) {
  Recorder r;
  // Clockwise from (1, 0) to (0, -1): the lower right quadrant.
  r.geometry().circularArc(AcGePoint3d::kOrigin, 1.0, {0, 0, -1}, AcGeVector3d::kXAxis, kPi / 2);
  gitest::expectBoxNear(r.extents(), {0, -1, 0}, {1, 0, 0}, 1e-12);

  // A sector's box holds its centre; a chord's does not need to.
  const AcGeVector3d start(std::cos(deg(60)), std::sin(deg(60)), 0);
  r.clear();
  r.geometry().circularArc({10, 10, 0}, 2.0, AcGeVector3d::kZAxis, start, deg(60), kAcGiArcSector);
  gitest::expectBoxNear(r.extents(), {9, 10, 0}, {11, 12, 0}, 1e-12);
  r.clear();
  r.geometry().circularArc({10, 10, 0}, 2.0, AcGeVector3d::kZAxis, start, deg(60), kAcGiArcChord);
  gitest::expectBoxNear(r.extents(), {9, 10 + 2 * std::sin(deg(60)), 0}, {11, 12, 0}, 1e-12);
}

// The true bounds of arcs in any plane against a dense sampling of the same arcs.
TEST(PrimitiveExtents, TiltedArcsMatchSampledBounds) {
  std::mt19937 rng(20240517);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 200; ++i) {
    const AcGeVector3d n(unit(rng), unit(rng), unit(rng));
    if (n.length() < 0.1) continue;
    const double sweep = (unit(rng) + 1.0) * kPi;
    Recorder r;
    r.geometry().circularArc({unit(rng) * 5, unit(rng) * 5, unit(rng) * 5}, 1.0 + unit(rng) * 0.5,
                             n, AcGeVector3d(unit(rng), unit(rng), unit(rng)), sweep);
    const Primitive& p = r.primitives().at(0);
    const AcDbExtents exact = host::gi::extentsOf(p);
    AcDbExtents sampled;
    const int steps = 20000;
    for (int k = 0; k <= steps; ++k) sampled.addPoint(p.pointAt(p.sweep * k / steps));
    // The samples lie inside and come within a sampling step of every face.
    const double slack = p.radius * std::pow(p.sweep / steps, 2);
    for (unsigned a = 0; a < 3; ++a) {
      EXPECT_LE(exact.minPoint()[a], sampled.minPoint()[a] + 1e-12);
      EXPECT_GE(exact.maxPoint()[a], sampled.maxPoint()[a] - 1e-12);
      EXPECT_NEAR(exact.minPoint()[a], sampled.minPoint()[a], slack + 1e-12);
      EXPECT_NEAR(exact.maxPoint()[a], sampled.maxPoint()[a], slack + 1e-12);
    }
  }
}

TEST(PrimitiveExtents, CircleInATiltedPlane) {
  Recorder r;
  const AcGeVector3d n = AcGeVector3d(1, 0, 1).normal();
  r.geometry().circle({0, 0, 0}, 2.0, n);
  const double e = 2.0 * std::sqrt(0.5);
  gitest::expectBoxNear(r.extents(), {-e, -2, -e}, {e, 2, e}, 1e-12);
}

TEST(PrimitiveExtents, TextsByTheirMeasuredBox) {
  Recorder r;
  // Fixed metrics: 0.6 × height per single-byte character, width factor applied.
  r.geometry().text({1, 2, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.5, 0.0, "ABCD");
  gitest::expectBoxNear(r.extents(), {1, 2, 0}, {1 + 4 * 0.6 * 2.0 * 0.5, 4, 0}, 1e-12);

  // Turned a quarter: the box runs up from the position and to its left.
  r.clear();
  r.geometry().text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 1.0, 1.0, 0.0, "AB");
  gitest::expectBoxNear(r.extents(), {-1, 0, 0}, {0, 1.2, 0}, 1e-12);

  // Slanted forward by 45°: the top edge moves one height along the text.
  r.clear();
  r.geometry().text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, kPi / 4, "A");
  gitest::expectBoxNear(r.extents(), {0, 0, 0}, {1.6, 1, 0}, 1e-12);

  // An empty text has no extents, and adds none to others.
  r.clear();
  r.geometry().text({50, 50, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, "");
  EXPECT_FALSE(r.extents().isValid());
  const AcGePoint3d pts[] = {{0, 0, 0}, {1, 1, 0}};
  r.geometry().polyline(2, pts);
  gitest::expectBoxNear(r.extents(), {0, 0, 0}, {1, 1, 0});
}

TEST(PrimitiveExtents, ScaledTextGrowsWithTheTransform) {
  Recorder r;
  r.geometry().pushModelTransform(AcGeMatrix3d::scaling(3.0));
  r.geometry().pushModelTransform(AcGeMatrix3d::rotation(kPi, AcGeVector3d::kZAxis));
  r.geometry().text({1, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, "AB");
  const Primitive& p = r.primitives().at(0);
  EXPECT_NEAR(p.height, 3.0, 1e-12);
  EXPECT_NEAR(p.width, 3.6, 1e-12);
  EXPECT_TRUE(p.direction.isEqualTo({-1, 0, 0}));
  gitest::expectBoxNear(r.extents(), {-3 - 3.6, -3, 0}, {-3, 0, 0}, 1e-12);
}
