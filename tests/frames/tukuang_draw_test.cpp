#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "frames/tukuang.h"
#include "host/db/polyline.h"
#include "host/gi/recorder.h"
#include "support/session_fixture.h"

namespace {

using host::gi::Primitive;
using host::gi::Recorder;

CTukuang a1AtOrigin(double frameWidth = 0.7) {
  return CTukuang(AcGePoint3d(0, 0, 0), 594, 841, 1, 5, 25, 10, frameWidth, 0.5, 0.3, true, true,
                  true);
}

// Two-point polylines drawn without width: the grid's vertical lines.
int thinTwoPointLines(const Recorder& r) {
  int n = 0;
  for (const Primitive& p : r.primitives())
    if (p.kind == Primitive::Kind::Polyline && p.points.size() == 2) ++n;
  return n;
}

// The centre lines of the wide straight pieces drawn: x of the upright ones as tall as
// `height`, y of the level ones as long as `length`.
struct Lines {
  std::set<long> xs, ys;
};
Lines widePieces(const Recorder& r, double height, double length) {
  Lines out;
  for (const Primitive& p : r.primitives()) {
    if (p.kind != Primitive::Kind::Polygon || p.points.size() != 4) continue;
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (const AcGePoint3d& q : p.points) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    if (std::fabs(y1 - y0 - height) < 1e-6 && x1 - x0 < 1) out.xs.insert(std::lround((x0 + x1) / 2));
    if (std::fabs(x1 - x0 - length) < 1e-6 && y1 - y0 < 1) out.ys.insert(std::lround((y0 + y1) / 2));
  }
  return out;
}

int filledPolygons(const Recorder& r) {
  int n = 0;
  for (const Primitive& p : r.primitives())
    if (p.kind == Primitive::Kind::Polygon && p.fill == kAcGiFillAlways) ++n;
  return n;
}

TEST(TukuangDraw, WithoutGridTwoWideOutlinesWithinTheSheet) {
  testsupport::ModuleSession s;
  CTukuang f = a1AtOrigin();
  Recorder r;
  EXPECT_FALSE(f.worldDraw(&r));
  EXPECT_EQ(filledPolygons(r), 8);  // four wide sides each
  EXPECT_EQ(thinTwoPointLines(r), 0);
  AcDbExtents ext = r.extents();
  EXPECT_NEAR(ext.minPoint().x, -0.125, 1e-9);
  EXPECT_NEAR(ext.maxPoint().x, 841.125, 1e-9);
  EXPECT_NEAR(ext.maxPoint().y, 594.125, 1e-9);
  for (const Primitive& p : r.primitives()) EXPECT_EQ(p.marker, 1);
}

// The scratch polyline keeps its closed flag and constant width across reset, so the grid
// lines come out as wide pieces: the upright ones in the inner frame's width.
TEST(TukuangDraw, TheGridHasEightyVerticalAndFiftySevenHorizontalLines) {
  testsupport::ModuleSession s;
  CTukuang f = a1AtOrigin();
  f.setShowGrid(1);
  Recorder r;
  f.worldDraw(&r);
  EXPECT_EQ(thinTwoPointLines(r), 0);
  Lines lines = widePieces(r, 574, 806);
  // The inner frame's two sides of each direction, and the grid.
  EXPECT_EQ(lines.xs.size(), 2u + 80u);
  EXPECT_EQ(lines.ys.size(), 2u + 57u);
  EXPECT_EQ(*lines.xs.begin(), 25);
  EXPECT_TRUE(lines.xs.count(35) && lines.xs.count(825) && !lines.xs.count(835));
  EXPECT_TRUE(lines.ys.count(20) && lines.ys.count(580) && !lines.ys.count(590));
}

TEST(TukuangDraw, ANarrowFrameStillDrawsOneGridLineEachWay) {
  testsupport::ModuleSession s;
  CTukuang f(AcGePoint3d(0, 0, 0), 25, 40, 7, -1, 25, 10, 0.7, 0.5, 0.3, true, true, true);
  f.setShowGrid(1);
  Recorder r;
  f.worldDraw(&r);
  Lines lines = widePieces(r, 5, 5);
  EXPECT_EQ(lines.xs, (std::set<long>{25, 30, 35}));
  EXPECT_EQ(lines.ys, (std::set<long>{10, 15, 20}));
}

TEST(TukuangDraw, ProxyGraphicsDrawWideSidesAsCentredQuadrilaterals) {
  testsupport::ModuleSession s;
  CTukuang f = a1AtOrigin(0.7);
  Recorder r;
  f.saveAs(&r, AcDb::k2004Save);
  // The inner frame's four sides: each quadrilateral 0.7 wide around its side.
  int inner = 0;
  for (const Primitive& p : r.primitives()) {
    if (p.kind != Primitive::Kind::Polygon || p.points.size() != 4) continue;
    double width = p.points[0].distanceTo(p.points[3]);
    if (std::fabs(width - 0.7) > 1e-9) continue;
    ++inner;
    AcGePoint3d mid0((p.points[0].x + p.points[3].x) / 2, (p.points[0].y + p.points[3].y) / 2, 0);
    bool onSide = std::fabs(mid0.x - 25) < 1e-9 || std::fabs(mid0.x - 831) < 1e-9 ||
                  std::fabs(mid0.y - 10) < 1e-9 || std::fabs(mid0.y - 584) < 1e-9;
    EXPECT_TRUE(onSide);
  }
  EXPECT_EQ(inner, 4);
}

TEST(TukuangDraw, ExplodeGivesTheTwoOutlinesAsPolylines) {
  testsupport::ModuleSession s;
  CTukuang f = a1AtOrigin(0.7);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(f.explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  auto* border = static_cast<AcDbPolyline*>(parts[0]);
  auto* inner = static_cast<AcDbPolyline*>(parts[1]);
  EXPECT_EQ(border->numVerts(), 5u);
  EXPECT_EQ(inner->numVerts(), 6u);
  double w;
  border->getConstantWidth(w);
  EXPECT_EQ(w, 0.25);
  inner->getConstantWidth(w);
  EXPECT_EQ(w, 0.7);
  EXPECT_FALSE(border->isClosed());
  for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
}

TEST(TukuangDraw, ListPrintsPointHeightAndLengthOnly) {
  testsupport::ModuleSession s;
  CTukuang f = a1AtOrigin();
  f.list();
  EXPECT_EQ(s.commandLine(),
            "\n\n\n 图框\n 插入基点为:X=        0,Y=        0,Z=        0\n 高度为为:b=      594"
            "\n 长度为:L=      841");
}

}  // namespace
