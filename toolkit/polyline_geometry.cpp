#include "toolkit/polyline_geometry.h"

#include <cmath>
#include <vector>

#include "host/db/line.h"
#include "toolkit/cubic_spline.h"
#include "toolkit/entity_makers.h"
#include "toolkit/point2d_helper.h"
#include "toolkit/texts.h"

namespace {
// Samples of one coordinate along the chord parameter t[1..n]: each span's start, then k - 1
// interior values where k is how many steps fit in the span; the last vertex at the end.
std::vector<float> sampleCoordinate(const std::vector<float>& t, const std::vector<float>& v,
                                    int n, float step) {
  std::vector<float> d(static_cast<std::size_t>(n) + 1, 0.0f);
  splineSecondDerivatives(t.data(), v.data(), n, 1e30f, 1e30f, d.data());
  std::vector<float> out;
  for (int i = 1; i <= n - 1; ++i) {
    const float span = t[i + 1] - t[i];
    // A span of more steps than a drawing can hold is cut to the cap rather than run for ever.
    constexpr float kMaxStepsPerSpan = 100000.0f;
    const int k = static_cast<int>(std::fmin(span / step, kMaxStepsPerSpan));
    out.push_back(v[i]);
    for (int j = 1; j <= k - 1; ++j) {
      float value = 0.0f;
      splineEvaluate(t.data(), v.data(), d.data(), n, t[i] + span * static_cast<float>(j) / k,
                     &value);
      out.push_back(value);
    }
  }
  out.push_back(v[n]);
  return out;
}

// Removes, from the last vertex down to the second, each vertex within 0.01 of the one before
// it in both x and y.
void dropNearRepeats(AcDbPolyline* pl) {
  for (unsigned int i = pl->numVerts() - 1; i >= 1; --i) {
    AcGePoint2d a, b;
    pl->getPointAt(i - 1, a);
    pl->getPointAt(i, b);
    if (std::fabs(b.x - a.x) < 0.01 && std::fabs(b.y - a.y) < 0.01) pl->removeVertexAt(i);
  }
}
}  // namespace

void divideLine(double x1, double y1, double x2, double y2, int n, CArray<double, double>& xs,
                CArray<double, double>& ys) {
  xs.RemoveAll();
  ys.RemoveAll();
  if (n < 1) return;
  AcDbLine line(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0));
  const double part = AcGePoint3d(x1, y1, 0.0).distanceTo(AcGePoint3d(x2, y2, 0.0)) / n;
  for (int k = 1; k < n; ++k) {
    AcGePoint3d p;
    if (line.getPointAtDist(k * part, p) != Acad::eOk) break;
    xs.Add(p.x);
    ys.Add(p.y);
  }
}

Acad::ErrorStatus extendPolylineEnds(AcDbPolyline* polyline, float d) {
  if (!polyline || polyline->numVerts() < 2) return Acad::eInvalidIndex;
  constexpr double kPi = 3.1415926;
  const unsigned int last = polyline->numVerts() - 1;
  AcGePoint2d p0, p1, q0, q1;
  polyline->getPointAt(0, p0);
  polyline->getPointAt(1, p1);
  polyline->getPointAt(last, q0);
  polyline->getPointAt(last - 1, q1);
  const double a = std::atan2(p1.y - p0.y, p1.x - p0.x);
  const double aEnd = std::atan2(q1.y - q0.y, q1.x - q0.x);
  const double c0[2] = {p0.x, p0.y}, c1[2] = {q0.x, q0.y};
  Point2dHelper first(p0.x + d, p0.y);
  first.rotateAbout(c0, a + kPi);
  Point2dHelper end(q0.x + d, q0.y);
  end.rotateAbout(c1, aEnd - kPi);
  polyline->setPointAt(0, AcGePoint2d(first.x(), first.y()));
  return polyline->setPointAt(last, AcGePoint2d(end.x(), end.y()));
}

void smoothPolylineBySpline(AcDbPolyline* polyline, float step) {
  if (!polyline || polyline->numVerts() < 3 || !(step > 0.0f)) return;
  dropNearRepeats(polyline);
  const int n = static_cast<int>(polyline->numVerts());
  if (n <= 2) return;
  std::vector<float> x(n + 1), y(n + 1), t(n + 1);
  for (int i = 1; i <= n; ++i) {
    AcGePoint2d p;
    polyline->getPointAt(i - 1, p);
    x[i] = static_cast<float>(p.x);
    y[i] = static_cast<float>(p.y);
    t[i] = i == 1 ? 0.0f
                  : t[i - 1] + std::sqrt((x[i] - x[i - 1]) * (x[i] - x[i - 1]) +
                                         (y[i] - y[i - 1]) * (y[i] - y[i - 1]));
  }
  const std::vector<float> sx = sampleCoordinate(t, x, n, step);
  const std::vector<float> sy = sampleCoordinate(t, y, n, step);
  polyline->reset(false, static_cast<unsigned int>(sx.size()));
  for (std::size_t m = 0; m < sx.size(); ++m)
    polyline->addVertexAt(static_cast<unsigned int>(m), AcGePoint2d(sx[m], sy[m]), 0.0, -1.0, -1.0);
}

void makeVerticalDimension(double x1, double y1, double x2, double y2, double offset,
                           double textHeight, const char* text, AcDbDatabase* db,
                           AcDbObjectIdArray* ids) {
  const double e = offset, h = textHeight;
  const auto line = [](double ax, double ay, double bx, double by) {
    return makeLine(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx),
                    static_cast<float>(by), 1);
  };
  const AcDbObjectId ext1 = line(x1, y1, x1 - e, y1);
  const AcDbObjectId ext2 = line(x2, y2, x1 - e, y2);
  const double w = measureMarkedText(text ? text : "", h);
  const double g = (std::fabs(y2 - y1) - w) * 0.5;
  const double xm = x1 - 0.5 * e;
  const AcDbObjectId lower = line(xm, y1, xm, y1 + g);
  const AcDbObjectId upper = line(xm, y1 + g + w, xm, y1 + 2 * g + w);
  AcDbObjectId textId;
  makeText(xm + 0.5 * h, y1 + g + 0.5 * h, text, h, textId, 0.5 * 3.14159, 1, db);
  if (!ids) return;
  for (const AcDbObjectId& id : {ext1, ext2, lower, upper, textId}) ids->append(id);
}
