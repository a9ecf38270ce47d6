#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/db/spline.h"
#include "tests/host/curves/curves_test_util.h"

using curvetest::draw;
using curvetest::expectPointNear;

namespace {
AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray a;
  for (const AcGePoint3d& p : list) a.append(p);
  return a;
}

const AcGePoint3dArray kWavy = points({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 5, 0}, {45, -3, 0}});

// The length along the curve by many short chords, to compare the integrated one with.
double chordLength(const AcDbSpline& s, double from, double to, int n = 20000) {
  double sum = 0.0;
  AcGePoint3d prev, p;
  s.getPointAtParam(from, prev);
  for (int i = 1; i <= n; ++i) {
    s.getPointAtParam(from + (to - from) * i / n, p);
    sum += p.distanceTo(prev);
    prev = p;
  }
  return sum;
}
}  // namespace

TEST(Spline, PassesThroughItsFitPointsAtTheirChordLengths) {
  AcDbSpline s(kWavy, 4, 0.0);
  EXPECT_EQ(s.degree(), 3);
  ASSERT_EQ(s.numFitPoints(), 5);
  double chord = 0.0;
  for (int i = 0; i < kWavy.length(); ++i) {
    if (i > 0) chord += kWavy[i].distanceTo(kWavy[i - 1]);
    AcGePoint3d p;
    ASSERT_EQ(s.getPointAtParam(chord, p), Acad::eOk);
    expectPointNear(p, kWavy[i]);
    double param = -1.0;
    ASSERT_EQ(s.getParamAtPoint(kWavy[i], param), Acad::eOk);
    EXPECT_NEAR(param, chord, 1e-6);
  }
  AcGePoint3d start, end;
  ASSERT_EQ(s.getStartPoint(start), Acad::eOk);
  ASSERT_EQ(s.getEndPoint(end), Acad::eOk);
  expectPointNear(start, kWavy[0]);
  expectPointNear(end, kWavy[4]);
}

TEST(Spline, HasNaturalEndsAndBendsSmoothlyAtTheFitPoints) {
  AcDbSpline s(kWavy);
  double t0 = 0.0, t1 = 0.0;
  s.getStartParam(t0);
  s.getEndParam(t1);
  AcGeVector3d d2;
  ASSERT_EQ(s.getSecondDeriv(t0, d2), Acad::eOk);
  EXPECT_LT(d2.length(), 1e-9);
  ASSERT_EQ(s.getSecondDeriv(t1, d2), Acad::eOk);
  EXPECT_LT(d2.length(), 1e-9);
  // Just before and after the second fit point the curve turns alike (the cubic is C2).
  const double at = kWavy[0].distanceTo(kWavy[1]);
  AcGeVector3d before, after, b2, a2;
  s.getFirstDeriv(at - 1e-7, before);
  s.getFirstDeriv(at + 1e-7, after);
  s.getSecondDeriv(at - 1e-7, b2);
  s.getSecondDeriv(at + 1e-7, a2);
  EXPECT_LT((before - after).length(), 1e-5);
  EXPECT_LT((b2 - a2).length(), 1e-5);
}

TEST(Spline, PointsAtDistancesAndDistancesAtPointsAgree) {
  AcDbSpline s(kWavy);
  double t1 = 0.0, total = 0.0;
  s.getEndParam(t1);
  ASSERT_EQ(s.getDistAtParam(t1, total), Acad::eOk);
  EXPECT_NEAR(total, chordLength(s, 0.0, t1), 1e-5);
  for (double d : {0.0, 3.0, 17.5, 30.0, total / 2, total}) {
    AcGePoint3d p;
    ASSERT_EQ(s.getPointAtDist(d, p), Acad::eOk) << d;
    double back = -1.0;
    ASSERT_EQ(s.getDistAtPoint(p, back), Acad::eOk) << d;
    EXPECT_NEAR(back, d, 1e-6);
    double param = 0.0;
    ASSERT_EQ(s.getParamAtDist(d, param), Acad::eOk);
    EXPECT_NEAR(chordLength(s, 0.0, param, 5000), d, 1e-4);
  }
  AcGePoint3d p;
  EXPECT_EQ(s.getPointAtDist(total + 0.01, p), Acad::eInvalidInput);
  EXPECT_EQ(s.getPointAtDist(-0.01, p), Acad::eInvalidInput);
  double d = 0.0;
  EXPECT_EQ(s.getDistAtPoint({10, 20, 0}, d), Acad::eInvalidInput);
}

TEST(Spline, CollinearFitPointsGiveTheStraightLine) {
  AcDbSpline s(points({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {10, 0, 0}}));  // a repeat is passed over
  for (double d : {0.0, 1.5, 3.0, 7.25, 10.0}) {
    AcGePoint3d p;
    ASSERT_EQ(s.getPointAtDist(d, p), Acad::eOk);
    expectPointNear(p, {d, 0, 0}, 1e-9);
  }
  EXPECT_TRUE(s.isPlanar());
  EXPECT_FALSE(s.isClosed());
}

// The smoothing of a pattern line samples the spline every L/25 along its fit points' chords.
TEST(Spline, SamplesEveryStepUpToTheChordLength) {
  const AcGePoint3dArray fit = points({{0, 0, 0}, {30, 40, 0}, {60, 0, 0}});  // chords 50 + 50
  AcDbSpline s(fit, 4, 0.0);
  const double step = 100.0 / 25.0;
  AcGePoint3d last;
  for (int j = 0; j <= 25; ++j) ASSERT_EQ(s.getPointAtDist(j * step, last), Acad::eOk) << j;
  AcGePoint3d end;
  s.getEndPoint(end);
  EXPECT_FALSE(last.isEqualTo(end));  // the curve is longer than its chords
}

TEST(Spline, FewerThanTwoDistinctPointsMakeNoCurve) {
  AcDbSpline one(points({{1, 1, 0}, {1, 1, 0}}));
  EXPECT_EQ(one.numFitPoints(), 2);
  AcGePoint3d p;
  EXPECT_EQ(one.getPointAtDist(0.0, p), Acad::eNotApplicable);
  EXPECT_EQ(one.getStartPoint(p), Acad::eNotApplicable);
  AcDbExtents box;
  EXPECT_EQ(one.getGeomExtents(box), Acad::eInvalidExtents);
  EXPECT_TRUE(draw(one).empty());
  AcDbSpline none;
  EXPECT_EQ(none.getClosestPointTo({0, 0, 0}, p), Acad::eNotApplicable);
}

TEST(Spline, ExtentsFindTheTurningPointsBetweenFitPoints) {
  AcDbSpline s(points({{0, 0, 0}, {4, 10, 0}, {20, 0, 0}}));
  AcDbExtents box;
  ASSERT_EQ(s.getGeomExtents(box), Acad::eOk);
  double t1 = 0.0, maxY = -1e9, minX = 1e9;
  s.getEndParam(t1);
  for (int i = 0; i <= 100000; ++i) {
    AcGePoint3d p;
    s.getPointAtParam(t1 * i / 100000, p);
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
  }
  EXPECT_GT(maxY, 10.0);  // the curve rises past the middle fit point
  EXPECT_NEAR(box.maxPoint().y, maxY, 1e-7);
  EXPECT_NEAR(box.minPoint().x, minX, 1e-7);
  EXPECT_NEAR(box.maxPoint().x, 20.0, 1e-9);
}

TEST(Spline, DrawsAFinePolylineAndTransformsAsItDraws) {
  AcDbSpline s(kWavy);
  const auto prims = draw(s);
  ASSERT_EQ(prims.size(), 1u);
  EXPECT_EQ(prims[0].kind, host::gi::Primitive::Polyline);
  EXPECT_EQ(prims[0].points.size(), 4u * 32 + 1);
  AcGeMatrix3d shear;
  shear.entry[0][1] = 0.25;
  shear.entry[2][2] = 3.0;
  const AcGeMatrix3d m = AcGeMatrix3d::rotation(0.4, {0, 0, 1}, {5, 5, 0}) * shear;
  const auto expected = curvetest::drawTransformed(s, m);
  ASSERT_EQ(s.transformBy(m), Acad::eOk);
  curvetest::expectSameDrawing(draw(s), expected, 1e-8);
  AcGePoint3d fit;
  ASSERT_EQ(s.getFitPointAt(1, fit), Acad::eOk);
  expectPointNear(fit, m * kWavy[1]);
  EXPECT_EQ(s.getFitPointAt(5, fit), Acad::eInvalidIndex);
}

TEST(Spline, MovingAFitPointGripFitsTheCurveAgain) {
  AcDbSpline s(kWavy);
  AcDbIntArray which;
  which.append(2);
  ASSERT_EQ(s.moveGripPointsAt(which, {0, 10, 0}), Acad::eOk);
  double param = 0.0;
  EXPECT_EQ(s.getParamAtPoint({20, 10, 0}, param), Acad::eOk);
  which.append(9);
  EXPECT_EQ(s.moveGripPointsAt(which, {0, 10, 0}), Acad::eInvalidIndex);
}

TEST(Spline, TheControlPointFormEvaluatesItsCurve) {
  // A quadratic Bezier: (0,0), (1,2), (2,0) reaches y = 1 halfway.
  AcGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
  AcDbSpline s(2, false, false, false, points({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}), knots, weights);
  AcGePoint3d p;
  ASSERT_EQ(s.getPointAtParam(0.5, p), Acad::eOk);
  expectPointNear(p, {1, 1, 0});
  // Weights make it rational: a quarter circle from (1,0) to (0,1).
  for (double w : {1.0, std::sqrt(0.5), 1.0}) weights.append(w);
  AcDbSpline quarter(2, true, false, false, points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), knots, weights);
  for (double t : {0.1, 0.5, 0.77}) {
    ASSERT_EQ(quarter.getPointAtParam(t, p), Acad::eOk);
    EXPECT_NEAR(p.distanceTo(AcGePoint3d::kOrigin), 1.0, 1e-12);
  }
  double len = 0.0;
  ASSERT_EQ(quarter.getDistAtParam(1.0, len), Acad::eOk);
  EXPECT_NEAR(len, std::acos(-1.0) / 2, 1e-9);
  knots.removeLast();  // one knot short: no curve
  AcDbSpline bad(2, false, false, false, points({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}), knots, AcGeDoubleArray());
  EXPECT_EQ(bad.getPointAtParam(0.5, p), Acad::eNotApplicable);
}
