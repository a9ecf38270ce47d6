/*
 * Checks the cubic spline routines and the polyline helpers built around divided, extended and
 * smoothed lines, plus the entities made for a vertical dimension. The spline results are compared
 * with ReferenceSpline, a separate double-precision solve that serves both the spline tests and
 * the smoothing test. Polylines are built in memory from a list of points and read back as a
 * vector. The dimension test alone opens a module session, since its entities are fetched from a
 * drawing by id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "support/session_fixture.h"
#include "toolkit/cubic_spline.h"
#include "toolkit/polyline_geometry.h"

namespace {

using testsupport::ModuleSession;

AcDbPolyline polylineOf(std::initializer_list<AcGePoint2d> points) {
  AcDbPolyline pl;
  unsigned i = 0;
  for (const AcGePoint2d& p : points) pl.addVertexAt(i++, p);
  return pl;
}

std::vector<AcGePoint2d> verticesOf(const AcDbPolyline& pl) {
  std::vector<AcGePoint2d> out(pl.numVerts());
  for (unsigned i = 0; i < pl.numVerts(); ++i) pl.getPointAt(i, out[i]);
  return out;
}

// The natural cubic spline by a dense linear solve in double precision: the second
// derivatives M of the interior knots satisfy
//   h[i-1] M[i-1] + 2 (h[i-1] + h[i]) M[i] + h[i] M[i+1] = 6 (s[i] - s[i-1]),
// with M at both ends 0 and s[i] the slope of interval i.
struct ReferenceSpline {
  // m holds the second derivatives at the knots. Its first and last entries keep their initial 0,
  // which is what makes the ends natural.
  std::vector<double> x, y, m;
  ReferenceSpline(std::vector<double> xs, std::vector<double> ys) : x(xs), y(ys), m(xs.size()) {
    // There are k unknowns, one for each interior knot. Two knots give k = 0 and a straight line;
    // with fewer, the unsigned subtraction would wrap round. The x values must increase strictly,
    // because the interval lengths are divisors.
    const std::size_t n = x.size(), k = n - 2;
    std::vector<std::vector<double>> a(k, std::vector<double>(k + 1, 0.0));
    // Row r belongs to knot r + 1, and column k holds the right-hand side. The first and last rows
    // leave out the neighbour at the end knot, whose second derivative is 0.
    for (std::size_t r = 0; r < k; ++r) {
      const std::size_t i = r + 1;
      const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
      if (r > 0) a[r][r - 1] = h0;
      a[r][r] = 2 * (h0 + h1);
      if (r + 1 < k) a[r][r + 1] = h1;
      a[r][k] = 6 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
    }
    // No rows need swapping: the diagonal 2(h0 + h1) exceeds the sum h0 + h1 of its neighbours, so
    // no pivot becomes zero.
    for (std::size_t c = 0; c < k; ++c)  // Gaussian elimination; the matrix is dominant
      for (std::size_t r = c + 1; r < k; ++r) {
        const double f = a[r][c] / a[c][c];
        for (std::size_t j = c; j <= k; ++j) a[r][j] -= f * a[c][j];
      }
    // Back substitution from the last row up. The test comes before the decrement, so the unsigned
    // r visits k − 1 down to 0 and then stops.
    for (std::size_t r = k; r-- > 0;) {
      double v = a[r][k];
      for (std::size_t j = r + 1; j < k; ++j) v -= a[r][j] * m[j + 1];
      m[r + 1] = v / a[r][r];
    }
  }
  double operator()(double t) const {
    // Stops at the last interval at the latest, so a t outside the knots is evaluated with the
    // cubic of the nearest end interval.
    std::size_t i = 0;
    while (i + 2 < x.size() && t > x[i + 1]) ++i;
    const double h = x[i + 1] - x[i], a = (x[i + 1] - t) / h, b = (t - x[i]) / h;
    return a * y[i] + b * y[i + 1] + ((a * a * a - a) * m[i] + (b * b * b - b) * m[i + 1]) * h * h / 6;
  }
};

TEST(CubicSpline, NaturalSplineAgreesWithAnIndependentSolve) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> step(0.2, 3.0), value(-20.0, 20.0);
  for (int trial = 0; trial < 20; ++trial) {
    const int n = 3 + trial;
    std::vector<double> xs{0.0}, ys{value(random)};
    for (int i = 1; i < n; ++i) {
      xs.push_back(xs.back() + step(random));
      ys.push_back(value(random));
    }
    // The routines under test count from 1, so the arrays have one element more and element 0 is
    // not used.
    std::vector<float> x(n + 1), y(n + 1), y2(n + 1);
    for (int i = 1; i <= n; ++i) {
      x[i] = static_cast<float>(xs[i - 1]);
      y[i] = static_cast<float>(ys[i - 1]);
      // Takes the rounded single-precision values back, so that both solves start from identical
      // knots and a difference comes from the solving alone.
      xs[i - 1] = x[i];
      ys[i - 1] = y[i];
    }
    // An end slope of 1e30 asks for a natural end, as the two checks for a second derivative of 0
    // at the ends confirm.
    splineSecondDerivatives(x.data(), y.data(), n, 1e30f, 1e30f, y2.data());
    const ReferenceSpline ref(xs, ys);
    EXPECT_NEAR(y2[1], 0.0, 1e-6);
    EXPECT_NEAR(y2[n], 0.0, 1e-6);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(y2[i], ref.m[i - 1], 1e-3 * (1 + std::fabs(ref.m[i - 1])));
    for (double t = 0.0; t <= xs.back(); t += 0.37) {
      float got = 0.0f;
      splineEvaluate(x.data(), y.data(), y2.data(), n, static_cast<float>(t), &got);
      EXPECT_NEAR(got, ref(static_cast<float>(t)), 2e-3 * (1 + std::fabs(ref(t)))) << trial << " " << t;
    }
  }
}

TEST(CubicSpline, GivenEndSlopesAreHonoured) {
  // A straight line with its own slope at both ends is reproduced exactly.
  const float x[] = {0, 0, 1, 3, 4}, y[] = {0, 1, 3, 7, 9};
  float y2[5];
  // The points lie on 1 + 2x, and the slope 2 given at both ends agrees with it, so the spline has
  // no curvature and t = 2 must give 5.
  splineSecondDerivatives(x, y, 4, 2.0f, 2.0f, y2);
  for (float t : {0.5f, 2.0f, 3.5f}) {
    float v = 0;
    splineEvaluate(x, y, y2, 4, t, &v);
    EXPECT_NEAR(v, 1 + 2 * t, 1e-5);
  }
}

TEST(PolylineGeometry, DivideLineGivesTheInteriorPointsOnly) {
  CArray<double, double> xs, ys;
  // A leftover value: the size of 7 expected below shows that divideLine empties the arrays before
  // filling them.
  xs.Add(99);
  divideLine(0, 0, 8, 0, 8, xs, ys);
  ASSERT_EQ(xs.GetSize(), 7);
  ASSERT_EQ(ys.GetSize(), 7);
  for (int k = 0; k < 7; ++k) {
    EXPECT_NEAR(xs[k], k + 1.0, 1e-12);
    EXPECT_EQ(ys[k], 0.0);
  }
  divideLine(0, 0, 0, 3, 3, xs, ys);
  ASSERT_EQ(ys.GetSize(), 2);
  EXPECT_NEAR(ys[1], 2.0, 1e-12);
  // One part has no interior point, and zero or negative counts are treated alike: the arrays end
  // up empty rather than keeping the earlier result.
  for (int n : {0, -2, 1}) {
    divideLine(0, 0, 8, 0, n, xs, ys);
    EXPECT_EQ(xs.GetSize(), 0) << n;
  }
}

TEST(PolylineGeometry, ExtendedEndsMoveOutwardAlongTheirSegments) {
  AcDbPolyline pl = polylineOf({{0, 0}, {10, 0}, {10, 10}});
  // A bulge on the last segment shows that the end moves along the straight line between the
  // vertices, from (10, 10) to (10, 11), and that the bulge value is left as it was.
  pl.setBulgeAt(1, 0.3);
  ASSERT_EQ(extendPolylineEnds(&pl, 1.0f), Acad::eOk);
  const auto v = verticesOf(pl);
  EXPECT_NEAR(v[0].x, -1, 1e-6);
  EXPECT_NEAR(v[0].y, 0, 1e-6);
  EXPECT_EQ(v[1], AcGePoint2d(10, 0));
  EXPECT_NEAR(v[2].x, 10, 1e-6);
  EXPECT_NEAR(v[2].y, 11, 1e-6);
  double bulge = 0;
  pl.getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 0.3);
  // A single vertex has no segment to give a direction, so the call reports an error and the point
  // stays put.
  AcDbPolyline lone = polylineOf({{1, 1}});
  EXPECT_EQ(extendPolylineEnds(&lone, 1.0f), Acad::eInvalidIndex);
  EXPECT_EQ(verticesOf(lone)[0], AcGePoint2d(1, 1));
}

TEST(PolylineGeometry, SmoothingSamplesTheSplineAndKeepsTheVertices) {
  AcDbPolyline pl = polylineOf({{0, 0}, {10, 5}, {20, 0}, {30, 5}});
  pl.setClosed(false);
  pl.setConstantWidth(0.5);
  smoothPolylineBySpline(&pl, 1.0f);
  const auto v = verticesOf(pl);
  // Each chord of about 11.18 holds 11 steps: its start and 10 interior samples; then the end.
  ASSERT_EQ(v.size(), 3u * 11u + 1u);
  // With 11 vertices per chord, original vertex i is found again at index 11·i.
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[i * 11].x, 10.0 * i, 1e-4);
    EXPECT_NEAR(v[i * 11].y, i % 2 ? 5.0 : 0.0, 1e-4);
  }
  // The samples follow the independent spline of x and y over the chord lengths.
  const double c = std::sqrt(125.0f);
  const ReferenceSpline sx({0, c, 2 * c, 3 * c}, {0, 10, 20, 30});
  const ReferenceSpline sy({0, c, 2 * c, 3 * c}, {0, 5, 0, 5});
  EXPECT_NEAR(v[5].x, sx(c * 5 / 11), 1e-3);
  EXPECT_NEAR(v[5].y, sy(c * 5 / 11), 1e-3);
  double w = 0;
  EXPECT_EQ(pl.getConstantWidth(w), Acad::eOk);
  EXPECT_EQ(w, 0.5);
}

TEST(PolylineGeometry, SmoothingEdgeCases) {
  // A step longer than every span leaves the vertices where they were.
  AcDbPolyline three = polylineOf({{0, 0}, {3, 4}, {6, 0}});
  smoothPolylineBySpline(&three, 100.0f);
  EXPECT_EQ(verticesOf(three), (std::vector<AcGePoint2d>{{0, 0}, {3, 4}, {6, 0}}));
  // A near repeat goes before the fit.
  AcDbPolyline repeat = polylineOf({{0, 0}, {3, 4}, {3.005, 4.005}, {6, 0}});
  // The second and third points are about 0.007 apart. The earlier one of the pair stays, and the
  // long step adds no samples that would hide the removal.
  smoothPolylineBySpline(&repeat, 100.0f);
  EXPECT_EQ(verticesOf(repeat), (std::vector<AcGePoint2d>{{0, 0}, {3, 4}, {6, 0}}));
  // Two vertices, or a step of nothing, change nothing.
  AcDbPolyline two = polylineOf({{0, 0}, {10, 0}});
  smoothPolylineBySpline(&two, 1.0f);
  EXPECT_EQ(two.numVerts(), 2u);
  // NaN needs its own case because each ordered comparison with it is false, so a plain test for
  // step <= 0 would let it through.
  for (float step : {0.0f, -1.0f, std::nanf("")}) {
    AcDbPolyline pl = polylineOf({{0, 0}, {3, 4}, {6, 0}});
    smoothPolylineBySpline(&pl, step);
    EXPECT_EQ(pl.numVerts(), 3u) << step;
  }
}

TEST(PolylineGeometry, VerticalDimensionWithItsTextInTheGap) {
  ModuleSession s;
  AcDbObjectIdArray ids;
  makeVerticalDimension(10, 0, 10, 20, 4, 2, "abc", nullptr, &ids);  // w = 4.2
  ASSERT_EQ(ids.length(), 5);
  // The text takes 4.2 of the 20 units of height, leaving 7.9 on each side: the dimension line
  // runs from 0 to 7.9 and again from 12.1 to 20.
  const double g = (20 - 4.2) / 2;
  const struct { AcGePoint3d a, b; } lines[] = {
      {{10, 0, 0}, {6, 0, 0}}, {{10, 20, 0}, {6, 20, 0}}, {{8, 0, 0}, {8, g, 0}},
      {{8, g + 4.2, 0}, {8, 2 * g + 4.2, 0}}};
  // The ids come in a fixed order: the two extension lines, the lower and upper parts of the
  // dimension line, then the text at index 4.
  for (int i = 0; i < 4; ++i) {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, ids[i], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(line->startPoint().isEqualTo(lines[i].a, AcGeTol(1e-5, 1e-5))) << i;
    EXPECT_TRUE(line->endPoint().isEqualTo(lines[i].b, AcGeTol(1e-5, 1e-5))) << i;
    EXPECT_EQ(line->colorIndex(), 1);
    line->close();
  }
  AcDbText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, ids[4], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(text->position().isEqualTo(AcGePoint3d(9, g + 1, 0), AcGeTol(1e-9, 1e-9)));
  // Compared exactly, so the rotation has to be this product with the shortened 3.14159; a fuller
  // value of π would fail.
  EXPECT_EQ(text->rotation(), 0.5 * 3.14159);
  EXPECT_EQ(text->colorIndex(), 1);
  text->close();
}

}  // namespace
