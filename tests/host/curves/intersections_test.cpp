#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "host/db/arc.h"
#include "host/db/circle.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "tests/host/curves/curves_test_util.h"

namespace {
constexpr double kPi = std::numbers::pi;

using Maker = std::function<std::unique_ptr<AcDbCurve>()>;

Maker line(AcGePoint3d a, AcGePoint3d b) {
  return [=] { return std::make_unique<AcDbLine>(a, b); };
}
Maker circle(AcGePoint3d c, double r, AcGeVector3d n = AcGeVector3d::kZAxis) {
  return [=] { return std::make_unique<AcDbCircle>(c, n, r); };
}
Maker arc(AcGePoint3d c, double r, double a0, double a1) {
  return [=] { return std::make_unique<AcDbArc>(c, r, a0, a1); };
}
Maker polyline(std::vector<std::array<double, 3>> vertices, bool closed) {
  return [=] {
    auto pl = std::make_unique<AcDbPolyline>();
    unsigned i = 0;
    for (const auto& v : vertices) pl->addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2]);
    pl->setClosed(closed);
    return pl;
  };
}
Maker spline(std::vector<AcGePoint3d> fit) {
  return [=] {
    AcGePoint3dArray pts;
    for (const AcGePoint3d& p : fit) pts.append(p);
    return std::make_unique<AcDbSpline>(pts);
  };
}
}  // namespace

struct MeetCase {
  std::string name;
  Maker self, other;
  AcDb::Intersect type;
  std::vector<AcGePoint3d> expected;
};

class CurveIntersections : public testing::TestWithParam<MeetCase> {};

TEST_P(CurveIntersections, FindTheMeetingPoints) {
  const MeetCase& c = GetParam();
  const auto a = c.self(), b = c.other();
  AcGePoint3dArray points;
  ASSERT_EQ(a->intersectWith(b.get(), c.type, points), Acad::eOk);
  ASSERT_EQ(points.length(), static_cast<int>(c.expected.size()));
  for (const AcGePoint3d& e : c.expected) {
    bool found = false;
    for (int i = 0; i < points.length(); ++i) found = found || points[i].distanceTo(e) < 1e-7;
    EXPECT_TRUE(found) << e.x << ", " << e.y << ", " << e.z;
  }
  // The other way round gives the same points, extension swapped.
  const AcDb::Intersect swapped = c.type == AcDb::kExtendThis  ? AcDb::kExtendArg
                                  : c.type == AcDb::kExtendArg ? AcDb::kExtendThis
                                                               : c.type;
  AcGePoint3dArray back;
  ASSERT_EQ(b->intersectWith(a.get(), swapped, back), Acad::eOk);
  EXPECT_EQ(back.length(), points.length());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurveIntersections,
    testing::Values(
        MeetCase{"LinesCross", line({0, 0, 0}, {10, 10, 0}), line({0, 10, 0}, {10, 0, 0}),
                 AcDb::kOnBothOperands, {{5, 5, 0}}},
        MeetCase{"LinesShortOfEachOther", line({0, 0, 0}, {1, 1, 0}), line({0, 10, 0}, {10, 0, 0}),
                 AcDb::kOnBothOperands, {}},
        MeetCase{"ExtendThisReachesTheOther", line({0, 0, 0}, {1, 1, 0}),
                 line({0, 10, 0}, {10, 0, 0}), AcDb::kExtendThis, {{5, 5, 0}}},
        MeetCase{"ExtendingTheOtherDoesNotHelp", line({0, 0, 0}, {1, 1, 0}),
                 line({0, 10, 0}, {10, 0, 0}), AcDb::kExtendArg, {}},
        MeetCase{"ExtendBoth", line({0, 0, 0}, {1, 1, 0}), line({0, 10, 0}, {1, 9, 0}),
                 AcDb::kExtendBoth, {{5, 5, 0}}},
        MeetCase{"ParallelLines", line({0, 0, 0}, {10, 0, 0}), line({0, 1, 0}, {10, 1, 0}),
                 AcDb::kExtendBoth, {}},
        MeetCase{"LinesTouchingEndToEnd", line({0, 0, 0}, {10, 0, 0}), line({10, 0, 0}, {20, 0, 0}),
                 AcDb::kOnBothOperands, {{10, 0, 0}}},
        MeetCase{"SkewLinesInSpace", line({0, 0, 0}, {10, 0, 0}), line({5, -5, 1}, {5, 5, 1}),
                 AcDb::kExtendBoth, {}},
        MeetCase{"LineThroughCircle", line({-10, 0, 0}, {10, 0, 0}), circle({0, 0, 0}, 5),
                 AcDb::kOnBothOperands, {{-5, 0, 0}, {5, 0, 0}}},
        MeetCase{"LineTangentToCircle", line({-10, 5, 0}, {10, 5, 0}), circle({0, 0, 0}, 5),
                 AcDb::kOnBothOperands, {{0, 5, 0}}},
        MeetCase{"LineMissesCircle", line({-10, 6, 0}, {10, 6, 0}), circle({0, 0, 0}, 5),
                 AcDb::kExtendBoth, {}},
        MeetCase{"LineAcrossUpperHalfArc", line({0, -10, 0}, {0, 10, 0}), arc({0, 0, 0}, 5, 0, kPi),
                 AcDb::kOnBothOperands, {{0, 5, 0}}},
        MeetCase{"ExtendedArcIsItsCircle", line({0, -10, 0}, {0, 10, 0}), arc({0, 0, 0}, 5, 0, kPi),
                 AcDb::kExtendArg, {{0, 5, 0}, {0, -5, 0}}},
        MeetCase{"LineThroughArcEnds", line({-10, 0, 0}, {10, 0, 0}), arc({0, 0, 0}, 5, 0, kPi),
                 AcDb::kOnBothOperands, {{-5, 0, 0}, {5, 0, 0}}},
        MeetCase{"LinePiercesCirclePlaneOnIt", line({5, 0, -1}, {5, 0, 1}), circle({0, 0, 0}, 5),
                 AcDb::kOnBothOperands, {{5, 0, 0}}},
        MeetCase{"LinePiercesCirclePlaneInside", line({0, 0, -1}, {0, 0, 1}), circle({0, 0, 0}, 5),
                 AcDb::kOnBothOperands, {}},
        MeetCase{"ArcAndCircle", arc({0, 0, 0}, 5, 0, kPi), circle({8, 0, 0}, 5),
                 AcDb::kOnBothOperands, {{4, 3, 0}}},
        MeetCase{"TwoCircles", circle({0, 0, 0}, 5), circle({8, 0, 0}, 5), AcDb::kOnBothOperands,
                 {{4, 3, 0}, {4, -3, 0}}},
        MeetCase{"TouchingCircles", circle({0, 0, 0}, 5), circle({10, 0, 0}, 5),
                 AcDb::kOnBothOperands, {{5, 0, 0}}},
        MeetCase{"ConcentricCircles", circle({0, 0, 0}, 5), circle({0, 0, 0}, 3),
                 AcDb::kOnBothOperands, {}},
        MeetCase{"CirclesInCrossingPlanes", circle({0, 0, 0}, 5),
                 circle({0, 0, 0}, 5, AcGeVector3d::kYAxis), AcDb::kOnBothOperands,
                 {{5, 0, 0}, {-5, 0, 0}}},
        MeetCase{"SquareAndLine", polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true),
                 line({-5, 5, 0}, {15, 5, 0}), AcDb::kOnBothOperands, {{0, 5, 0}, {10, 5, 0}}},
        MeetCase{"OpenSquareLacksItsClosingSide",
                 polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false),
                 line({-5, 5, 0}, {15, 5, 0}), AcDb::kOnBothOperands, {{10, 5, 0}}},
        MeetCase{"PolylineArcSegmentAndLine", polyline({{0, 0, 1.0}, {10, 0, 0}}, false),
                 line({5, -10, 0}, {5, 10, 0}), AcDb::kOnBothOperands, {{5, -5, 0}}},
        MeetCase{"LineThroughAVertexCountsOnce", polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false),
                 line({5, -5, 0}, {15, 5, 0}), AcDb::kOnBothOperands, {{10, 0, 0}}},
        MeetCase{"PolylinesAreNotExtended", polyline({{0, 0, 0}, {1, 0, 0}}, false),
                 line({5, -5, 0}, {5, 5, 0}), AcDb::kExtendThis, {}},
        MeetCase{"StraightSplineAndLine", spline({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}),
                 line({3, -1, 0}, {3, 1, 0}), AcDb::kOnBothOperands, {{3, 0, 0}}}),
    [](const testing::TestParamInfo<MeetCase>& info) { return info.param.name; });

TEST(CurveIntersections, OnlyCurvesMeetCurves) {
  AcDbLine line({0, 0, 0}, {1, 0, 0});
  AcGePoint3dArray points;
  EXPECT_EQ(line.intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
  AcDbSpline empty;
  EXPECT_EQ(line.intersectWith(&empty, AcDb::kOnBothOperands, points), Acad::eNotApplicable);
  EXPECT_EQ(points.length(), 0);
}
