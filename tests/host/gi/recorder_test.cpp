#include "host/gi/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/ge/circarc3d.h"
#include "host/ge/plane.h"
#include "host/gi/plineexpander.h"
#include "tests/host/gi/gi_test_util.h"

using host::gi::Primitive;
using host::gi::Recorder;
using gitest::expectPointNear;

namespace {
constexpr double kPi = std::numbers::pi;

AcGiWorldGeometry& geo(Recorder& r) { return r.geometry(); }

void drawSegment(Recorder& r, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d pts[] = {a, b};
  geo(r).polyline(2, pts);
}
}  // namespace

TEST(Recorder, EachPrimitiveKeepsTheTraitsOfItsMoment) {
  gitest::FakeIds ids;
  Recorder r;
  host::gi::TraitValues base;
  base.color = 256;
  base.layer = ids.id(0);
  r.setTraits(base);

  AcGiSubEntityTraits& t = r.subEntityTraits();
  const AcGePoint3d tri[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  t.setFillType(kAcGiFillAlways);
  t.setSelectionMarker(2);
  t.setColor(1);
  geo(r).polygon(3, tri);
  t.setFillType(kAcGiFillNever);
  t.setColor(3);
  t.setLayer(ids.id(1));
  t.setLineType(ids.id(2));
  t.setLineWeight(25);
  drawSegment(r, {0, 0, 0}, {5, 0, 0});
  t.setSelectionMarker(7);
  geo(r).circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);

  const std::vector<Primitive>& p = r.primitives();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].kind, Primitive::Polygon);
  EXPECT_EQ(p[0].fill, kAcGiFillAlways);
  EXPECT_TRUE(p[0].isFilled());
  EXPECT_EQ(p[0].marker, 2);
  EXPECT_EQ(p[0].color, 1);
  EXPECT_EQ(p[0].layer, ids.id(0));
  EXPECT_TRUE(p[0].linetype.isNull());
  EXPECT_EQ(p[0].lineWeight, -1);

  EXPECT_EQ(p[1].kind, Primitive::Polyline);
  EXPECT_EQ(p[1].fill, kAcGiFillNever);
  EXPECT_EQ(p[1].color, 3);
  EXPECT_EQ(p[1].layer, ids.id(1));
  EXPECT_EQ(p[1].linetype, ids.id(2));
  EXPECT_EQ(p[1].marker, 2);
  EXPECT_EQ(p[1].lineWeight, 25);

  EXPECT_EQ(p[2].kind, Primitive::Circle);
  EXPECT_EQ(p[2].marker, 7);
  EXPECT_FALSE(p[2].isFilled());
  // The getters answer what was set last.
  EXPECT_EQ(t.color(), 3);
  EXPECT_EQ(t.layerId(), ids.id(1));
  EXPECT_EQ(t.lineTypeId(), ids.id(2));
  EXPECT_EQ(t.fillType(), kAcGiFillNever);
  EXPECT_EQ(t.selectionMarker(), 7);
}

TEST(Recorder, ModelTransformsNestAndUnwind) {
  Recorder r;
  AcGiWorldGeometry& g = geo(r);
  g.pushModelTransform(AcGeMatrix3d::translation({10, 0, 0}));
  g.pushModelTransform(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
  EXPECT_EQ(r.transformDepth(), 2u);
  drawSegment(r, {1, 0, 0}, {2, 0, 0});  // turned first, then moved
  g.popModelTransform();
  drawSegment(r, {1, 0, 0}, {2, 0, 0});
  g.popModelTransform();
  g.popModelTransform();  // one too many: nothing changes
  drawSegment(r, {1, 0, 0}, {2, 0, 0});
  EXPECT_EQ(r.transformDepth(), 0u);

  const std::vector<Primitive>& p = r.primitives();
  ASSERT_EQ(p.size(), 3u);
  expectPointNear(p[0].points[0], {10, 1, 0});
  expectPointNear(p[0].points[1], {10, 2, 0});
  expectPointNear(p[1].points[0], {11, 0, 0});
  expectPointNear(p[2].points[1], {2, 0, 0});
}

TEST(Recorder, WorldToModelUndoesModelToWorld) {
  Recorder r;
  geo(r).pushModelTransform(AcGeMatrix3d::rotation(0.3, {1, 2, 3}, {4, 5, 6}));
  geo(r).pushModelTransform(AcGeVector3d(0, 1, 1));
  AcGeMatrix3d toWorld, toModel;
  geo(r).getModelToWorldTransform(toWorld);
  geo(r).getWorldToModelTransform(toModel);
  EXPECT_TRUE((toWorld * toModel).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-9, 1e-9)));
  // The normal's plane: its z axis is the normal.
  AcGeMatrix3d plane;
  Recorder bare;
  geo(bare).pushModelTransform(AcGeVector3d(0, 0, -2));
  geo(bare).getModelToWorldTransform(plane);
  const AcGeVector3d z = plane * AcGeVector3d::kZAxis;
  EXPECT_TRUE(z.isEqualTo({0, 0, -1}));
}

// Drawing an arc under a transform and transforming the arc drawn without one agree.
TEST(Recorder, TransformedArcsMatchTransformedPoints) {
  struct Case {
    const char* name;
    AcGeMatrix3d m;
    bool staysArc;
  };
  const Case cases[] = {
      {"translation", AcGeMatrix3d::translation({3, -4, 5}), true},
      {"rotation", AcGeMatrix3d::rotation(1.1, {1, 1, 0}, {2, 0, 0}), true},
      {"uniform scaling", AcGeMatrix3d::scaling(2.5, {1, 1, 0}), true},
      {"mirroring", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(1, 0, 0), AcGeVector3d(1, 0, 0))),
       true},
      {"stretch", [] {
         AcGeMatrix3d s;
         s(0, 0) = 3.0;
         return s;
       }(), false},
  };
  const AcGePoint3d c(1, 2, 0);
  const AcGeVector3d start(0, 1, 0);
  const double sweep = 2.0;
  Recorder plain;
  geo(plain).circularArc(c, 2.0, AcGeVector3d::kZAxis, start, sweep);
  const Primitive& model = plain.primitives().at(0);

  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Recorder r;
    geo(r).pushModelTransform(k.m);
    geo(r).circularArc(c, 2.0, AcGeVector3d::kZAxis, start, sweep);
    ASSERT_EQ(r.primitives().size(), 1u);
    const Primitive& p = r.primitives()[0];
    if (k.staysArc) {
      ASSERT_EQ(p.kind, Primitive::Arc);
      EXPECT_NEAR(p.sweep, sweep, 1e-12);
      for (double t : {0.0, 0.4, 1.0, 1.7, sweep})
        expectPointNear(p.pointAt(t), k.m * model.pointAt(t));
    } else {
      ASSERT_EQ(p.kind, Primitive::Polyline);
      expectPointNear(p.points.front(), k.m * model.startPoint());
      expectPointNear(p.points.back(), k.m * model.endPoint());
      // Every vertex is the image of a point of the arc.
      const AcGeMatrix3d back = k.m.inverse();
      for (const AcGePoint3d& q : p.points) {
        const AcGePoint3d onArc = back * q;
        EXPECT_NEAR(onArc.distanceTo(c), 2.0, 1e-9);
      }
    }
  }
}

TEST(Recorder, MirroredCircleKeepsItsShapeAndTurnsTheOtherWay) {
  Recorder r;
  const AcGePlane yz(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
  geo(r).pushModelTransform(AcGeMatrix3d::mirroring(yz));
  geo(r).circularArc(AcGePoint3d(5, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                     kPi / 2);
  const Primitive& p = r.primitives().at(0);
  EXPECT_TRUE(p.normal.isEqualTo({0, 0, -1}));
  expectPointNear(p.startPoint(), {-6, 0, 0});
  expectPointNear(p.endPoint(), {-5, 1, 0});
}

TEST(Recorder, NegativeSweepTurnsClockwise) {
  Recorder r;
  geo(r).circularArc(AcGePoint3d::kOrigin, 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                     -kPi / 2);
  const Primitive& p = r.primitives().at(0);
  EXPECT_NEAR(p.sweep, kPi / 2, 1e-12);
  // The same points as the clockwise run from (2, 0) to (0, -2).
  expectPointNear(p.startPoint(), {0, -2, 0});
  expectPointNear(p.endPoint(), {2, 0, 0});
  expectPointNear(p.pointAt(kPi / 4), {std::sqrt(2.0), -std::sqrt(2.0), 0});
}

TEST(Recorder, ArcThroughThreePointsRunsThroughThemInOrder) {
  struct Case {
    AcGePoint3d a, b, c;
  };
  const Case cases[] = {
      {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}},   // clockwise
      {{10, 0, 0}, {5, 5, 0}, {0, 0, 0}},   // counter-clockwise
      {{0, 0, 0}, {5, -8, 0}, {10, 0, 0}},  // major arc
  };
  for (const Case& k : cases) {
    Recorder r;
    geo(r).circularArc(k.a, k.b, k.c);
    const Primitive& p = r.primitives().at(0);
    ASSERT_EQ(p.kind, Primitive::Arc);
    expectPointNear(p.startPoint(), k.a);
    expectPointNear(p.endPoint(), k.c);
    const AcGeCircArc3d ref(k.a, k.b, k.c);
    const double t = ref.paramOf(k.b) - ref.startAng();
    EXPECT_GT(t, 0.0);
    EXPECT_LT(t, p.sweep);
    expectPointNear(p.pointAt(t), k.b);
  }
}

TEST(Recorder, ThreePointCircleAndDegenerateThreePoints) {
  Recorder r;
  geo(r).circle(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
  ASSERT_EQ(r.primitives().size(), 1u);
  expectPointNear(r.primitives()[0].center, {0, 0, 0});
  EXPECT_NEAR(r.primitives()[0].radius, 1.0, 1e-12);

  r.clear();
  geo(r).circle(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
  geo(r).circularArc(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  EXPECT_TRUE(r.primitives().empty());
  // Collinear points make the straight run through them.
  geo(r).circularArc(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
  ASSERT_EQ(r.primitives().size(), 1u);
  EXPECT_EQ(r.primitives()[0].kind, Primitive::Polyline);
  EXPECT_EQ(r.primitives()[0].points.size(), 3u);
}

TEST(Recorder, DegenerateInputRecordsNothing) {
  Recorder r;
  const AcGePoint3d one[] = {{1, 1, 0}};
  geo(r).polyline(0, one);
  geo(r).polyline(3, nullptr);
  geo(r).polygon(0, one);
  geo(r).circle(AcGePoint3d::kOrigin, 0.0, AcGeVector3d::kZAxis);
  geo(r).circle(AcGePoint3d::kOrigin, -1.0, AcGeVector3d::kZAxis);
  geo(r).circle(AcGePoint3d::kOrigin, std::nan(""), AcGeVector3d::kZAxis);
  geo(r).circle(AcGePoint3d::kOrigin, HUGE_VAL, AcGeVector3d::kZAxis);
  geo(r).circularArc(AcGePoint3d::kOrigin, 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                     std::nan(""));
  EXPECT_TRUE(r.primitives().empty());
  EXPECT_FALSE(r.extents().isValid());
  // A zero normal or a start vector off the plane still gives a sound arc.
  geo(r).circularArc(AcGePoint3d::kOrigin, 1.0, AcGeVector3d(0, 0, 0), AcGeVector3d(1, 0, 5), kPi);
  const Primitive& p = r.primitives().at(0);
  EXPECT_TRUE(p.normal.isEqualTo(AcGeVector3d::kZAxis));
  expectPointNear(p.startPoint(), {1, 0, 0});
}

TEST(Recorder, StretchedCircleBecomesAFillablePolygon) {
  Recorder r;
  AcGeMatrix3d stretch;
  stretch(1, 1) = 0.5;
  geo(r).pushModelTransform(stretch);
  r.subEntityTraits().setFillType(kAcGiFillAlways);
  geo(r).circle(AcGePoint3d::kOrigin, 4.0, AcGeVector3d::kZAxis);
  geo(r).circularArc(AcGePoint3d::kOrigin, 4.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi,
                     kAcGiArcSector);
  ASSERT_EQ(r.primitives().size(), 2u);
  const Primitive& ellipse = r.primitives()[0];
  EXPECT_EQ(ellipse.kind, Primitive::Polygon);
  EXPECT_TRUE(ellipse.isFilled());
  for (const AcGePoint3d& q : ellipse.points)
    EXPECT_NEAR(q.x * q.x / 16 + q.y * q.y / 4, 1.0, 1e-9);
  gitest::expectBoxNear(r.extents(), {-4, -2, 0}, {4, 2, 0});
  // A sector starts at its centre.
  expectPointNear(r.primitives()[1].points.front(), {0, 0, 0});
}

TEST(Recorder, PlineGoesToTheExpanderOnTheSameGeometry) {
  alignas(16) static unsigned char storage[64] = {};
  const AcDbPolyline& pl = *reinterpret_cast<const AcDbPolyline*>(storage);
  static const AcDbPolyline* seen = nullptr;
  static unsigned seenFrom = 0, seenNum = 0;

  Recorder r;
  geo(r).pline(pl);
  EXPECT_TRUE(r.primitives().empty());
  EXPECT_EQ(r.unexpandedPlines(), 1u);

  auto expander = [](const AcDbPolyline& p, unsigned from, unsigned num, AcGiWorldGeometry& g) {
    seen = &p;
    seenFrom = from;
    seenNum = num;
    const AcGePoint3d pts[] = {{0, 0, 0}, {1, 0, 0}};
    g.polyline(2, pts);
    g.pline(p);  // a pline inside the expansion is not expanded again
  };
  const host::gi::PlineExpander previous = host::gi::setPlineExpander(expander);
  EXPECT_EQ(previous, nullptr);
  r.subEntityTraits().setColor(5);
  geo(r).pushModelTransform(AcGeMatrix3d::translation({0, 3, 0}));
  geo(r).pline(pl, 2, 4);
  host::gi::setPlineExpander(previous);

  EXPECT_EQ(seen, &pl);
  EXPECT_EQ(seenFrom, 2u);
  EXPECT_EQ(seenNum, 4u);
  ASSERT_EQ(r.primitives().size(), 1u);
  EXPECT_EQ(r.primitives()[0].color, 5);
  expectPointNear(r.primitives()[0].points[1], {1, 3, 0});
  EXPECT_EQ(r.unexpandedPlines(), 2u);
  // Expansion can start again after the nested request.
  host::gi::setPlineExpander(expander);
  geo(r).pline(pl);
  host::gi::setPlineExpander(nullptr);
  EXPECT_EQ(r.primitives().size(), 2u);
}

TEST(Recorder, PolylineMarkerBaseAndNormalAreKept) {
  Recorder r;
  geo(r).pushModelTransform(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis));
  const AcGePoint3d pts[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  const AcGeVector3d n(0, 0, 3);
  geo(r).polyline(3, pts, &n, 10);
  const Primitive& p = r.primitives().at(0);
  EXPECT_EQ(p.segmentMarkerBase, 10);
  EXPECT_TRUE(p.normal.isEqualTo({0, -1, 0}));
  expectPointNear(p.points[2], {1, 0, 1});
}

TEST(Recorder, ClearForgetsPrimitivesButKeepsTraitsAndTransforms) {
  Recorder r;
  r.subEntityTraits().setColor(4);
  geo(r).pushModelTransform(AcGeMatrix3d::translation({1, 0, 0}));
  alignas(16) static unsigned char storage[64] = {};
  geo(r).pline(*reinterpret_cast<const AcDbPolyline*>(storage));
  drawSegment(r, {0, 0, 0}, {1, 0, 0});
  r.clear();
  EXPECT_TRUE(r.primitives().empty());
  EXPECT_EQ(r.unexpandedPlines(), 0u);
  drawSegment(r, {0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(r.primitives().at(0).color, 4);
  expectPointNear(r.primitives()[0].points[0], {1, 0, 0});
  const std::vector<Primitive> taken = r.takePrimitives();
  EXPECT_EQ(taken.size(), 1u);
  EXPECT_TRUE(r.primitives().empty());
}

TEST(Recorder, DrawingContextSettings) {
  Recorder r;
  EXPECT_EQ(r.regenType(), kAcGiStandardDisplay);
  EXPECT_FALSE(r.isDragging());
  EXPECT_FALSE(r.regenAbort());
  EXPECT_EQ(r.numberOfIsolines(), 4u);
  r.setRegenType(kAcGiSaveWorldDrawForProxy);
  r.setDragging(true);
  r.setDeviation(0.01);
  const AcGiWorldDraw& wd = r;
  EXPECT_EQ(wd.regenType(), kAcGiSaveWorldDrawForProxy);
  EXPECT_TRUE(wd.isDragging());
  EXPECT_DOUBLE_EQ(wd.deviation(kAcGiMaxDevForCircle, AcGePoint3d::kOrigin), 0.01);
  // The geometry and traits reached through a const context are the recorder's own.
  wd.subEntityTraits().setColor(2);
  const AcGePoint3d pts[] = {{0, 0, 0}, {1, 0, 0}};
  wd.geometry().polyline(2, pts);
  EXPECT_EQ(r.primitives().at(0).color, 2);
}
