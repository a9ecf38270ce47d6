#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>

#include "host/db/arc.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/plane.h"
#include "host/session/session.h"
#include "tests/host/curves/curves_test_util.h"

using curvetest::expectPointNear;

namespace {
constexpr double kPi = std::numbers::pi;

class PolylineEdit : public testing::Test {
 protected:
  void SetUp() override {
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(10, 0), -1.0);  // a half circle bulging up, clockwise
    pl.addVertexAt(2, AcGePoint2d(20, 0), 0.0, 1.0, 1.0);
    pl.addVertexAt(3, AcGePoint2d(20, 0));        // a segment of no length
    pl.addVertexAt(4, AcGePoint2d(20, 10));
  }
  AcGePoint3dArray snap(AcDb::OsnapMode mode, const AcGePoint3d& pick = {},
                        const AcGePoint3d& last = {}) const {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    EXPECT_EQ(pl.getOsnapPoints(mode, 0, pick, last, AcGeMatrix3d::kIdentity, points, ids), Acad::eOk);
    return points;
  }
  AcDbPolyline pl;
};
}  // namespace

TEST_F(PolylineEdit, GripsAndStretchPointsAreTheVertices) {
  AcGePoint3dArray grips, stretch;
  AcDbIntArray modes, ids;
  ASSERT_EQ(pl.getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(pl.getStretchPoints(stretch), Acad::eOk);
  ASSERT_EQ(grips.length(), 5);
  EXPECT_EQ(stretch.length(), 5);
  expectPointNear(grips[4], {20, 10, 0});

  AcDbIntArray which;
  which.append(2);
  ASSERT_EQ(pl.moveGripPointsAt(which, {10, 0, 7}), Acad::eOk);  // the off-plane part is dropped
  AcGePoint3d p;
  pl.getPointAt(2, p);
  expectPointNear(p, {30, 0, 0});
  pl.getPointAt(1, p);
  expectPointNear(p, {10, 0, 0});
  double b = 0.0, s = 0.0, e = 0.0;
  pl.getBulgeAt(1, b);
  pl.getWidthsAt(2, s, e);
  EXPECT_EQ(b, -1.0);  // bulges and widths stay
  EXPECT_EQ(s, 1.0);
  which.append(5);
  EXPECT_EQ(pl.moveStretchPointsAt(which, {1, 0, 0}), Acad::eInvalidIndex);
  pl.getPointAt(2, p);
  expectPointNear(p, {30, 0, 0});
}

TEST_F(PolylineEdit, SnapsToVerticesMidpointsCentresAndTheNearestPoint) {
  EXPECT_EQ(snap(AcDb::kOsModeEnd).length(), 5);
  const AcGePoint3dArray mids = snap(AcDb::kOsModeMid);
  ASSERT_EQ(mids.length(), 3);  // the segment of no length has none
  expectPointNear(mids[1], {15, 5, 0});  // the top of the half circle
  const AcGePoint3dArray centres = snap(AcDb::kOsModeCen);
  ASSERT_EQ(centres.length(), 1);
  expectPointNear(centres[0], {15, 0, 0});
  expectPointNear(snap(AcDb::kOsModeNear, {25, 4, 0})[0], {20, 4, 0});
  expectPointNear(snap(AcDb::kOsModePerp, {}, {5, 3, 0})[0], {5, 0, 0});
}

TEST_F(PolylineEdit, ExplodesIntoLinesAndArcsTurningAboutTheNormal) {
  pl.setColorIndex(4);
  pl.setThickness(2.0);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(pl.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 3);  // the segment of no length gives nothing
  std::unique_ptr<AcDbLine> first(AcDbLine::cast(static_cast<AcRxObject*>(pieces[0])));
  std::unique_ptr<AcDbArc> arc(AcDbArc::cast(static_cast<AcRxObject*>(pieces[1])));
  std::unique_ptr<AcDbLine> last(AcDbLine::cast(static_cast<AcRxObject*>(pieces[2])));
  ASSERT_TRUE(first && arc && last);
  EXPECT_EQ(first->colorIndex(), 4);
  EXPECT_EQ(first->thickness(), 2.0);
  // The clockwise segment from (10, 0) to (20, 0) over the top is the counter-clockwise arc
  // from 0 to 180 degrees.
  expectPointNear(arc->center(), {15, 0, 0});
  EXPECT_NEAR(arc->radius(), 5.0, 1e-12);
  EXPECT_NEAR(arc->startAngle(), 0.0, 1e-12);
  EXPECT_NEAR(arc->endAngle(), kPi, 1e-12);
  EXPECT_NEAR(arc->normal().z, 1.0, 1e-12);
  expectPointNear(last->endPoint(), {20, 10, 0});
}

TEST_F(PolylineEdit, AMirrorNegatesTheBulgesAndScalingScalesTheWidths) {
  ASSERT_EQ(pl.transformBy(AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, AcGeVector3d::kXAxis))),
            Acad::eOk);
  double b = 0.0, s = 0.0, e = 0.0;
  pl.getBulgeAt(1, b);
  EXPECT_EQ(b, 1.0);
  AcGePoint3d p;
  ASSERT_EQ(pl.getPointAtParam(1.5, p), Acad::eOk);
  expectPointNear(p, {-15, 5, 0});  // still bulging up
  EXPECT_NEAR(pl.normal().z, 1.0, 1e-12);

  ASSERT_EQ(pl.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
  pl.getWidthsAt(2, s, e);
  EXPECT_NEAR(s, 3.0, 1e-12);
  pl.getWidthsAt(0, s, e);
  EXPECT_EQ(s, 0.0);
  pl.getBulgeAt(1, b);
  EXPECT_EQ(b, 1.0);

  // Turned over (z to −z) the polyline keeps its place; its plane's normal follows.
  ASSERT_EQ(pl.transformBy(AcGeMatrix3d::rotation(kPi, AcGeVector3d::kXAxis)), Acad::eOk);
  EXPECT_NEAR(pl.normal().z, -1.0, 1e-12);
  pl.getPointAt(4, p);
  expectPointNear(p, {-60, -30, 0});
}

TEST_F(PolylineEdit, ListPrintsTheVertices) {
  host::Session session{{}};
  pl.setClosed(true);
  pl.list();
  const std::string& out = session.transcript().commandLine();
  EXPECT_NE(out.find("Closed"), std::string::npos);
  EXPECT_NE(out.find("X=   20.0000  Y=   10.0000"), std::string::npos);
  EXPECT_NE(out.find("bulge    -1.0000"), std::string::npos);
  EXPECT_NE(out.find("starting width     1.0000"), std::string::npos);
}
