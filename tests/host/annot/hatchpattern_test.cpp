// The plain geometry of hatches, without a drawing: outlines of loops, nesting, pattern line
// families and their definitions, clipping.
#include "host/db/hatchpattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/files/patfile.h"

namespace {

using host::db::HatchLine;
using host::db::HatchLoop;
using host::db::HatchRing;
constexpr double kPi = std::numbers::pi;

HatchRing box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(HatchGeometry, BulgedLoopsAreFollowedOnTheirCircles) {
  // Two half circles of radius 2 about (1, 1), and a quarter arc in a corner.
  HatchLoop disc;
  disc.type = 2;
  disc.vertices = {{-1, 1}, {3, 1}};
  disc.bulges = {1.0, 1.0};
  const HatchRing ring = host::db::loopOutline(disc);
  ASSERT_GT(ring.size(), 100u);
  for (const AcGePoint2d& p : ring) EXPECT_NEAR(p.distanceTo({1, 1}), 2.0, 1e-12);

  HatchLoop quarter;
  quarter.type = 2;
  quarter.vertices = {{0, 0}, {1, 0}, {0, 1}};
  quarter.bulges = {0.0, std::tan(kPi / 8), 0.0};  // a quarter turn about the origin
  for (const AcGePoint2d& p : host::db::loopOutline(quarter)) {
    const double r = p.distanceTo({0, 0});
    EXPECT_TRUE(r < 1e-12 || std::fabs(r - 1.0) < 1e-12) << p.x << "," << p.y;
  }
}

TEST(HatchGeometry, NestingDepthsAndStyles) {
  const std::vector<HatchRing> rings = {box(0, 0, 10, 10), box(2, 2, 8, 8), box(4, 4, 6, 6),
                                        box(20, 0, 22, 2)};
  EXPECT_EQ(host::db::ringDepths(rings), (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(host::db::styledRings(rings, 0).size(), 4u);
  EXPECT_EQ(host::db::styledRings(rings, 1).size(), 3u);
  EXPECT_EQ(host::db::styledRings(rings, 2).size(), 2u);
}

TEST(HatchGeometry, DefinitionsAndLinesConvertBothWays) {
  const host::io::PatFile pat =
      host::io::parsePatFile("*BRICK, test\n0, 0,0, 0,6.35\n90, 0,0, 6.35,6.35, 6.35,-6.35\n");
  ASSERT_TRUE(pat.ok());
  const host::io::HatchPatternDef& def = pat.patterns.front();
  for (double scale : {0.25, 1.0, 3.0}) {
    for (double angle : {0.0, 0.4, kPi}) {
      const auto lines = host::db::patternLines(def, scale, angle, AcGePoint2d::kOrigin);
      const auto back = host::db::definitionOf(lines, scale, angle);
      ASSERT_EQ(back.lines.size(), def.lines.size());
      for (size_t i = 0; i < def.lines.size(); ++i) {
        EXPECT_NEAR(back.lines[i].angle, def.lines[i].angle, 1e-9);
        EXPECT_NEAR(back.lines[i].deltaX, def.lines[i].deltaX, 1e-9);
        EXPECT_NEAR(back.lines[i].deltaY, def.lines[i].deltaY, 1e-9);
        ASSERT_EQ(back.lines[i].dashes.size(), def.lines[i].dashes.size());
        for (size_t k = 0; k < def.lines[i].dashes.size(); ++k)
          EXPECT_NEAR(back.lines[i].dashes[k], def.lines[i].dashes[k], 1e-9);
      }
      // The spacing across the lines is the definition's, scaled.
      const AcGeVector2d across(-std::sin(lines[0].angle), std::cos(lines[0].angle));
      EXPECT_NEAR(lines[0].offset.dotProduct(across), 6.35 * scale, 1e-9);
    }
  }
}

TEST(HatchGeometry, ClippingATriangleKeepsEveryPieceInside) {
  // Lines y = k through a triangle: each piece runs from edge to edge.
  const std::vector<HatchRing> rings = {{{0, 0}, {10, 0}, {0, 10}}};
  HatchLine line;
  line.offset = {0, 1};
  std::vector<host::db::HatchSegment> segments;
  ASSERT_EQ(host::db::clipPatternLines({line}, rings, segments), Acad::eOk);
  ASSERT_EQ(segments.size(), 10u);  // y = 0 .. 9; y = 10 only touches the apex
  for (const auto& [a, b] : segments) {
    EXPECT_NEAR(a.x, 0.0, 1e-12);
    EXPECT_NEAR(b.x, 10.0 - b.y, 1e-12);
  }
  line.offset = {1, 0};  // along the lines: no spacing
  EXPECT_EQ(host::db::clipPatternLines({line}, rings, segments), Acad::eInvalidInput);
  EXPECT_TRUE(segments.empty());
}

TEST(HatchGeometry, SolidFillTurnsHolesAgainstTheirOuterLoop) {
  const HatchRing polygon = host::db::solidFillPolygon({box(0, 0, 4, 4), box(1, 1, 3, 3)});
  // Walking the polygon: the doubled bridge cancels, the hole runs clockwise.
  double twiceArea = 0.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint2d& a = polygon[i];
    const AcGePoint2d& b = polygon[(i + 1) % polygon.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  EXPECT_NEAR(twiceArea / 2.0, 16.0 - 4.0, 1e-12);
}

}  // namespace
