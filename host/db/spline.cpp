/*
 * Holds a spline as a NURBS curve with optional fit points, and answers questions about
 * parameters, distances, extents, snaps and planes. Points and derivatives come from
 * NurbsCurve::eval, which sums the basis functions found by basisDerivs. Lengths, samples and
 * extents are worked out span by span, because derivatives may jump at a knot. When fit points
 * exist they are what grips edit, and fit() must then rebuild the curve from them. Both file forms
 * store the curve and the fit points together.
 */
#include "host/db/spline.h"

#include <algorithm>
#include <cmath>

#include "host/base/cmdline.h"
#include "host/db/curve_support.h"
#include "host/db/filers.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, 0, 0, 0, SPLINE, ObjectDBX)

using host::curves::CurveSegment;
using host::curves::NurbsCurve;

namespace {
constexpr int kMaxDegree = 25;
constexpr int kDrawSteps = 32;  // straight pieces per span when drawn or intersected
// Samples per span that give closestParam its starting point.
constexpr int kSearchSteps = 16;

// Values of the non-zero basis functions of span k at t and their first nd derivatives
// (the triangular scheme of de Boor and Cox, with the derivative recurrences).
std::vector<std::vector<double>> basisDerivs(size_t k, double t, int p, const std::vector<double>& u,
                                             int nd) {
  const size_t n = static_cast<size_t>(p) + 1;
  std::vector<std::vector<double>> ndu(n, std::vector<double>(n)), ders(nd + 1, std::vector<double>(n));
  std::vector<double> left(n), right(n);
  // One table serves two uses: column j above and on the diagonal gathers the basis values of
  // degree j, and the part below the diagonal keeps the knot differences that the derivative step
  // divides by.
  ndu[0][0] = 1.0;
  for (size_t j = 1; j < n; ++j) {
    left[j] = t - u[k + 1 - j];
    right[j] = u[k + j] - t;
    double saved = 0.0;
    for (size_t r = 0; r < j; ++r) {
      // This difference covers the whole of span k, so it is above zero as long as the caller
      // picks a span of some length; eval does so.
      ndu[j][r] = right[r + 1] + left[j - r];
      const double temp = ndu[r][j - 1] / ndu[j][r];
      // Each value of the lower degree is shared between two of the next. With degree 1, knots 0,
      // 0, 1, 1 and t = 0.25, left is 0.25 and right 0.75, which gives the values 0.75 and 0.25.
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  for (size_t j = 0; j < n; ++j) ders[0][j] = ndu[j][static_cast<size_t>(p)];
  // Two rows of coefficients used in turn: s1 is the row of the previous derivative order, s2 the
  // one being filled.
  std::vector<std::vector<double>> a(2, std::vector<double>(n));
  for (int r = 0; r < static_cast<int>(n); ++r) {
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int kk = 1; kk <= nd; ++kk) {
      double d = 0.0;
      const int rk = r - kk, pk = p - kk;
      if (r >= kk) {
        a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
        d = a[s2][0] * ndu[rk][pk];
      }
      // These bounds keep rk + j within 0 to pk, where the table has entries. For degree 1 and the
      // second derivative no term qualifies at all, and the result stays zero.
      const int j1 = rk >= -1 ? 1 : -rk, j2 = r - 1 <= pk ? kk - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk) {
        a[s2][kk] = -a[s1][kk - 1] / ndu[pk + 1][r];
        d += a[s2][kk] * ndu[r][pk];
      }
      ders[kk][r] = d;
      std::swap(s1, s2);
    }
  }
  // The recurrence leaves out the factor p(p-1)... of each order. For degree 3 the first
  // derivatives are multiplied by 3 and the second by 6.
  double factor = p;
  for (int kk = 1; kk <= nd; ++kk) {
    for (double& v : ders[kk]) v *= factor;
    factor *= p - kk;
  }
  return ders;
}

// Adaptive Simpson rule on [a, b] with the values at its ends and middle known.
template <class F>
double simpson(const F& f, double a, double b, double fa, double fm, double fb, double whole,
               double eps, int depth) {
  // Just two new values are computed at each level; the ends and the middle come from the caller.
  const double m = (a + b) / 2.0, flm = f((a + m) / 2.0), frm = f((m + b) / 2.0);
  const double left = (m - a) / 6.0 * (fa + 4.0 * flm + fm);
  const double right = (b - m) / 6.0 * (fm + 4.0 * frm + fb);
  const double delta = left + right - whole;
  // Halving the step cuts the error of Simpson's rule about sixteenfold, so a fifteenth of the
  // difference estimates what is left. That explains both the factor 15 in the test and the
  // correction added to the sum. The depth limit ends the recursion when the tolerance cannot be
  // met.
  if (depth <= 0 || std::fabs(delta) <= 15.0 * eps) return left + right + delta / 15.0;
  // Each half gets half of the tolerance, so the parts together stay within the whole.
  return simpson(f, a, m, fa, flm, fm, left, eps / 2.0, depth - 1) +
         simpson(f, m, b, fm, frm, fb, right, eps / 2.0, depth - 1);
}

// Room for rounding in a given parameter, scaled to the larger end of the range: 1e-7 for a curve
// running from 0 to 1000, and not below 1e-10.
double paramSlack(const NurbsCurve& c) {
  return 1e-10 * std::max({1.0, std::fabs(c.startParam()), std::fabs(c.endParam())});
}

// The parameter of the curve's point nearest to p: the best of a row of samples, refined by
// golden-section search between its neighbours.
double closestParam(const NurbsCurve& c, const AcGePoint3d& p) {
  // The start point is the first candidate, with a step of zero until some sample beats it.
  double best = c.startParam(), bestDist = c.eval(best).distanceTo(p), step = 0.0;
  for (const auto& [a, b] : c.spans()) {
    // Each span gets the same number of samples, so a short span is not stepped over.
    const double h = (b - a) / kSearchSteps;
    for (int j = 0; j <= kSearchSteps; ++j) {
      const double t = a + h * j, d = c.eval(t).distanceTo(p);
      if (d < bestDist) {
        best = t;
        bestDist = d;
        step = h;
      }
    }
  }
  // The start point is still the best, so no span has supplied a step; a sixteenth of the whole
  // range is used.
  if (step == 0.0) step = (c.endParam() - c.startParam()) / kSearchSteps;
  // The bracket is cut off at the curve's ends, so the answer stays on the curve.
  double lo = std::max(c.startParam(), best - step), hi = std::min(c.endParam(), best + step);
  // The golden ratio's inverse, about 0.618. Each round keeps that share of the bracket, and 80
  // rounds shrink it by a factor of about 2e-17.
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  for (int i = 0; i < 80 && hi - lo > 1e-15 * std::max(1.0, std::fabs(hi)); ++i) {
    const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    if (c.eval(x1).distanceTo(p) < c.eval(x2).distanceTo(p)) hi = x2;
    else lo = x1;
  }
  const double t = (lo + hi) / 2.0;
  // The distance may have several dips inside the bracket, so the refined value is used just when
  // it beats the best sample.
  return c.eval(t).distanceTo(p) < bestDist ? t : best;
}

// Drops a point equal to the one kept before it, since a zero distance between neighbours would be
// a divisor in NurbsCurve::through. A closing point equal to the first one stays.
std::vector<AcGePoint3d> withoutRepeats(const std::vector<AcGePoint3d>& points) {
  std::vector<AcGePoint3d> out;
  for (const AcGePoint3d& p : points)
    if (out.empty() || !out.back().isEqualTo(p)) out.push_back(p);
  return out;
}
}  // namespace

namespace host::curves {

// Checks what eval takes for granted: the list sizes fit together, knots do not decrease, weights
// are positive and the parameter range is not empty. Four control points of degree 3, for example,
// need exactly eight knots. An empty weight list is valid and means a weight of 1 throughout.
bool NurbsCurve::isValid() const {
  const size_t n = ctrl.size();
  if (degree < 1 || degree > kMaxDegree || n < static_cast<size_t>(degree) + 1) return false;
  if (knots.size() != n + static_cast<size_t>(degree) + 1) return false;
  if (!weights.empty() && weights.size() != n) return false;
  for (size_t i = 0; i < knots.size(); ++i)
    if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1])) return false;
  // The comparison is written in the negative so that a NaN weight fails too.
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w)) return false;
  for (const AcGePoint3d& p : ctrl)
    if (!isFinite(p)) return false;
  return startParam() < endParam();
}

// Gives the point at t and, where asked for, the first and second derivatives. A t outside the
// range is moved to the nearer end without an error, so callers that must refuse such values test
// them beforehand. The curve has to satisfy isValid.
AcGePoint3d NurbsCurve::eval(double t, AcGeVector3d* d1, AcGeVector3d* d2) const {
  const size_t n = ctrl.size(), p = static_cast<size_t>(degree);
  t = std::clamp(t, startParam(), endParam());
  // Looks for the span that holds t. With degree 3 and knots 0,0,0,0,1,2,2,2,2, t = 1 selects the
  // span from 1 to 2, so derivatives at an inner knot are those of the right-hand side. The step
  // back afterwards avoids an empty span, where the basis would divide by zero.
  size_t k = p;
  while (k + 1 < n && knots[k + 1] <= t) ++k;
  while (k > p && knots[k] == knots[k + 1]) --k;  // at the end: the last span of some length
  const int nd = d2 ? 2 : d1 ? 1 : 0;
  const auto ders = basisDerivs(k, t, degree, knots, nd);
  // Homogeneous sums A (weighted points) and W (weights) and their derivatives.
  AcGeVector3d a[3];
  double w[3] = {0.0, 0.0, 0.0};
  for (int j = 0; j <= nd; ++j)
    for (size_t i = 0; i <= p; ++i) {
      // Just the degree + 1 control points ending at index k have any influence on span k.
      const size_t idx = k - p + i;
      const double wi = weights.empty() ? 1.0 : weights[idx];
      a[j] += ctrl[idx].asVector() * (ders[j][i] * wi);
      w[j] += ders[j][i] * wi;
    }
  // The quotient rule applied to A / W. Without weights W is 1 and its derivatives vanish, which
  // leaves the plain sums.
  const AcGeVector3d c = a[0] / w[0];
  if (nd >= 1) {
    const AcGeVector3d c1 = (a[1] - c * w[1]) / w[0];
    if (d1) *d1 = c1;
    if (d2) *d2 = (a[2] - c1 * (2.0 * w[1]) - c * w[2]) / w[0];
  }
  return AcGePoint3d::kOrigin + c;
}

// Lists the parameter intervals of some length and passes over those closed up by repeated knots.
// A cubic with knots 0,0,0,0,1,1,1,2,2,2,2 gives (0,1) and (1,2).
std::vector<std::pair<double, double>> NurbsCurve::spans() const {
  std::vector<std::pair<double, double>> out;
  for (size_t k = static_cast<size_t>(degree); k < ctrl.size(); ++k)
    if (knots[k] < knots[k + 1]) out.emplace_back(knots[k], knots[k + 1]);
  return out;
}

// Integrates the speed, that is the length of the first derivative, over the given range. An empty
// or reversed range gives 0. Callers stay within one span, where the speed has no jump for the
// integration to struggle with.
double NurbsCurve::length(double from, double to) const {
  if (to <= from) return 0.0;
  const auto speed = [this](double t) {
    AcGeVector3d d;
    eval(t, &d);
    return d.length();
  };
  const double chord = eval(from).distanceTo(eval(to));
  // The tolerance grows with the chord but has a floor, because a closed stretch has a chord of
  // zero.
  const double eps = 1e-12 * std::max(1.0, chord);
  double sum = 0.0;
  // A few pieces first, so that a symmetric bend cannot fool the first estimate.
  constexpr int kPieces = 4;
  for (int i = 0; i < kPieces; ++i) {
    const double a = from + (to - from) * i / kPieces, b = from + (to - from) * (i + 1) / kPieces;
    const double fa = speed(a), fm = speed((a + b) / 2.0), fb = speed(b);
    sum += simpson(speed, a, b, fa, fm, fb, (b - a) / 6.0 * (fa + 4.0 * fm + fb), eps / kPieces, 40);
  }
  return sum;
}

// Builds a curve through the points, which must number at least two with no equal neighbours;
// fit() sees to both. Parameters are distances added up along the chords: (0,0,0), (3,4,0),
// (3,10,0) get 0, 5 and 11.
NurbsCurve NurbsCurve::through(const std::vector<AcGePoint3d>& points, int degree) {
  NurbsCurve c;
  const size_t n = points.size();
  std::vector<double> t(n, 0.0);
  for (size_t i = 1; i < n; ++i) t[i] = t[i - 1] + points[i].distanceTo(points[i - 1]);
  if (degree <= 1) {
    c.degree = 1;
    c.ctrl = points;
    // The points themselves serve as control points, and the end knots are doubled. The example
    // above gives 0, 0, 5, 11, 11, which is three points plus degree plus one.
    c.knots.push_back(t.front());
    c.knots.insert(c.knots.end(), t.begin(), t.end());
    c.knots.push_back(t.back());
    return c;
  }
  // Second derivatives m of the natural cubic through the points (zero at both ends), by the
  // tridiagonal recurrence.
  std::vector<AcGeVector3d> m(n), rhs(n);
  std::vector<double> diag(n, 1.0), upper(n, 0.0);
  // Forward pass over the inner points. The first row has no row before it to eliminate, since the
  // second derivative at the start is zero, hence the tests for i > 1.
  for (size_t i = 1; i + 1 < n; ++i) {
    const double h0 = t[i] - t[i - 1], h1 = t[i + 1] - t[i];
    rhs[i] = ((points[i + 1] - points[i]) / h1 - (points[i] - points[i - 1]) / h0) * 6.0;
    const double lower = h0;
    diag[i] = 2.0 * (h0 + h1) - (i > 1 ? lower * upper[i - 1] : 0.0);
    upper[i] = h1 / diag[i];
    rhs[i] = (rhs[i] - (i > 1 ? rhs[i - 1] * lower : AcGeVector3d())) / diag[i];
  }
  // Back substitution from the last inner point. With two points the loop does not run, the second
  // derivatives stay zero and the result is a straight piece.
  for (size_t i = n - 2; i >= 1; --i) m[i] = rhs[i] - (i + 2 < n ? m[i + 1] * upper[i] : AcGeVector3d());
  // Each piece in Bezier form: its ends and the points a third along its end tangents.
  c.degree = 3;
  c.knots.assign(4, t.front());
  for (size_t i = 0; i + 1 < n; ++i) {
    const double h = t[i + 1] - t[i];
    const AcGeVector3d slope = (points[i + 1] - points[i]) / h;
    // The tangents of the piece at its two ends: the chord's slope, corrected by the second
    // derivatives there.
    const AcGeVector3d d0 = slope - (m[i] * 2.0 + m[i + 1]) * (h / 6.0);
    const AcGeVector3d d1 = slope + (m[i] + m[i + 1] * 2.0) * (h / 6.0);
    // Neighbouring pieces share their common point, so the start is added just once.
    if (i == 0) c.ctrl.push_back(points[0]);
    c.ctrl.push_back(points[i] + d0 * (h / 3.0));
    c.ctrl.push_back(points[i + 1] - d1 * (h / 3.0));
    c.ctrl.push_back(points[i + 1]);
    // An inner joint gets a triple knot and the end a fourfold one, which makes each piece a
    // separate Bezier span. Three points give 7 control points and 11 knots, as 7 + 3 + 1
    // requires.
    c.knots.insert(c.knots.end(), i + 2 < n ? 3 : 4, t[i + 1]);
  }
  return c;
}

}  // namespace host::curves

AcDbSpline::AcDbSpline() = default;

// Order is degree plus one: up to 2 gives straight pieces, anything higher a cubic. A tolerance
// that is not finite becomes 0 and a negative one loses its sign.
AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int order, double fitTolerance)
    : m_fitTolerance(std::isfinite(fitTolerance) ? std::fabs(fitTolerance) : 0.0) {
  for (int i = 0; i < fitPoints.length(); ++i) m_fitPoints.push_back(fitPoints[i]);
  m_curve.degree = order <= 2 ? 1 : 3;
  fit();
}

AcDbSpline::AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean, Adesk::Boolean,
                       const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                       const AcGeDoubleArray& weights, double, double) {
  m_curve.degree = degree;
  for (int i = 0; i < controlPoints.length(); ++i) m_curve.ctrl.push_back(controlPoints[i]);
  for (int i = 0; i < knots.length(); ++i) m_curve.knots.push_back(knots[i]);
  // Weights are taken just for a rational curve, and isRational tells the two apart by whether the
  // list is empty.
  if (rational)
    for (int i = 0; i < weights.length(); ++i) m_curve.weights.push_back(weights[i]);
}

AcDbSpline::~AcDbSpline() = default;

// Rebuilds the curve from the fit points and must run after each change to them. Fewer than two
// distinct points leave a curve without control points.
void AcDbSpline::fit() {
  // Read before m_curve is replaced and put back afterwards, so that even an empty curve keeps its
  // degree for the next fit.
  const int degree = m_curve.degree;
  const std::vector<AcGePoint3d> points = withoutRepeats(m_fitPoints);
  m_curve = points.size() >= 2 ? NurbsCurve::through(points, degree) : NurbsCurve{};
  m_curve.degree = degree;
}

int AcDbSpline::degree() const {
  assertReadEnabled();
  return m_curve.degree;
}

bool AcDbSpline::hasFitData() const {
  assertReadEnabled();
  return !m_fitPoints.empty();
}

int AcDbSpline::numFitPoints() const {
  assertReadEnabled();
  return static_cast<int>(m_fitPoints.size());
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_fitPoints.size())) return Acad::eInvalidIndex;
  point = m_fitPoints[static_cast<size_t>(index)];
  return Acad::eOk;
}

double AcDbSpline::fitTolerance() const {
  assertReadEnabled();
  return m_fitTolerance;
}

int AcDbSpline::numControlPoints() const {
  assertReadEnabled();
  return static_cast<int>(m_curve.ctrl.size());
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_curve.ctrl.size())) return Acad::eInvalidIndex;
  point = m_curve.ctrl[static_cast<size_t>(index)];
  return Acad::eOk;
}

bool AcDbSpline::isRational() const {
  assertReadEnabled();
  return !m_curve.weights.empty();
}

Adesk::Boolean AcDbSpline::isClosed() const {
  assertReadEnabled();
  // Decided by whether the two ends meet, not by a stored flag.
  return hasCurve() && m_curve.eval(m_curve.startParam()).isEqualTo(m_curve.eval(m_curve.endParam()));
}

Adesk::Boolean AcDbSpline::isPlanar() const {
  assertReadEnabled();
  AcGeVector3d n;
  return plane(n);
}

// Reports whether the points share a plane within tolerance, and gives its normal.
bool AcDbSpline::plane(AcGeVector3d& normal) const {
  // With positive weights the curve lies within the hull of its control points, so if those are
  // flat the curve is flat too. Fit points are used when there are no control points.
  const std::vector<AcGePoint3d>& pts = m_curve.ctrl.empty() ? m_fitPoints : m_curve.ctrl;
  normal = AcGeVector3d::kZAxis;
  if (pts.empty()) return true;
  // The plane of the first point, the point farthest from it, and the point farthest from the
  // line through those two.
  const AcGePoint3d& o = pts.front();
  const AcGePoint3d* far = &o;
  for (const AcGePoint3d& p : pts)
    if (p.distanceTo(o) > far->distanceTo(o)) far = &p;
  // All the points coincide, so many planes fit and the Z axis is kept.
  if (far->isEqualTo(o)) return true;
  const AcGeVector3d along = (*far - o).normal();
  AcGeVector3d across;
  for (const AcGePoint3d& p : pts) {
    // The direction has unit length, so the length of this product is the distance of p from the
    // line.
    const AcGeVector3d c = along.crossProduct(p - o);
    if (c.length() > across.length()) across = c;
  }
  if (across.length() <= host::curves::onCurveTolerance(*far)) {  // the points lie on one line
    // Many planes contain a line. The Z axis is preferred when it is square to the line, otherwise
    // some perpendicular of the line is used.
    normal = along.isPerpendicularTo(AcGeVector3d::kZAxis) ? AcGeVector3d::kZAxis : along.perpVector();
    return true;
  }
  normal = across.normal();
  // Of the two opposite normals, the one that does not point down is chosen.
  if (normal.z < 0.0) normal.negate();
  for (const AcGePoint3d& p : pts)
    if (std::fabs((p - o).dotProduct(normal)) > host::curves::onCurveTolerance(p)) return false;
  return true;
}

Acad::ErrorStatus AcDbSpline::getStartParam(double& param) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eNotApplicable;
  param = m_curve.startParam();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getEndParam(double& param) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eNotApplicable;
  param = m_curve.endParam();
  return Acad::eOk;
}

// Also acts as the parameter check for getDistAtParam, getFirstDeriv and getSecondDeriv. A value
// just past an end, within the slack, is accepted and eval moves it to that end.
Acad::ErrorStatus AcDbSpline::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eNotApplicable;
  const double slack = paramSlack(m_curve);
  if (!std::isfinite(param) || param < m_curve.startParam() - slack ||
      param > m_curve.endParam() + slack)
    return Acad::eInvalidInput;
  point = m_curve.eval(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eNotApplicable;
  const double t = closestParam(m_curve, point);
  // A point too far from its nearest place on the curve counts as not on it. The limit is a
  // thousand times the usual tolerance, and param is left alone on refusal.
  if (m_curve.eval(t).distanceTo(point) > 1e3 * host::curves::onCurveTolerance(point))
    return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  AcGePoint3d ignored;
  Acad::ErrorStatus es = getPointAtParam(param, ignored);
  if (es != Acad::eOk) return es;
  param = std::clamp(param, m_curve.startParam(), m_curve.endParam());
  double sum = 0.0;
  // Adds whole spans and then part of the one holding param. With spans (0,1) and (1,2), a param
  // of 1.5 gives the length from 0 to 1 plus that from 1 to 1.5.
  for (const auto& [a, b] : m_curve.spans()) {
    if (param <= a) break;
    sum += m_curve.length(a, std::min(b, param));
  }
  dist = sum;
  return Acad::eOk;
}

// The inverse of getDistAtParam: finds the span by its length, then solves for the parameter
// inside it.
Acad::ErrorStatus AcDbSpline::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eNotApplicable;
  const auto spans = m_curve.spans();
  std::vector<double> lengths;
  double total = 0.0;
  // emplace_back returns the stored element, so one expression both records a span's length and
  // adds it to the total.
  for (const auto& [a, b] : spans) total += lengths.emplace_back(m_curve.length(a, b));
  const double slack = 1e-10 * std::max(1.0, total);
  if (!std::isfinite(dist) || dist < -slack || dist > total + slack) return Acad::eInvalidInput;
  dist = std::clamp(dist, 0.0, total);
  // Whole spans are taken off the distance first. With lengths 5 and 6, a distance of 7 leaves 2
  // to cover in the second span.
  size_t k = 0;
  while (k + 1 < spans.size() && dist > lengths[k]) dist -= lengths[k++];
  // Newton's method on the length from the span's start, kept inside a shrinking bracket.
  const auto [a, b] = spans[k];
  double lo = a, hi = b;
  // The first guess assumes even speed along the span; a span of zero length starts at its
  // beginning.
  double t = lengths[k] > 0.0 ? a + (b - a) * std::min(1.0, dist / lengths[k]) : a;
  for (int i = 0; i < 60; ++i) {
    const double excess = m_curve.length(a, t) - dist;
    // The unknown is accepted on its length error, measured against the whole curve.
    if (std::fabs(excess) <= 1e-11 * std::max(1.0, total)) break;
    (excess > 0.0 ? hi : lo) = t;
    AcGeVector3d d;
    m_curve.eval(t, &d);
    // The speed is the derivative of the length, so dividing by it gives Newton's step. With no
    // speed, or a step that leaves the bracket, the middle of the bracket is used, which keeps the
    // search closing in.
    const double next = d.length() > 0.0 ? t - excess / d.length() : (lo + hi) / 2.0;
    t = next > lo && next < hi ? next : (lo + hi) / 2.0;
  }
  param = t;
  return Acad::eOk;
}

// At an inner knot this is the derivative of the span that begins there. On an error firstDeriv is
// left as it was.
Acad::ErrorStatus AcDbSpline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  AcGePoint3d ignored;
  Acad::ErrorStatus es = getPointAtParam(param, ignored);
  if (es == Acad::eOk) m_curve.eval(param, &firstDeriv);
  return es;
}

Acad::ErrorStatus AcDbSpline::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const {
  AcGePoint3d ignored;
  Acad::ErrorStatus es = getPointAtParam(param, ignored);
  AcGeVector3d first;
  if (es == Acad::eOk) m_curve.eval(param, &first, &secondDeriv);
  return es;
}

Acad::ErrorStatus AcDbSpline::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                AcGePoint3d& pointOnCurve, Adesk::Boolean) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eNotApplicable;
  // The search stays within the parameter range, so the point found does not lie beyond an end.
  pointOnCurve = m_curve.eval(closestParam(m_curve, givenPoint));
  return Acad::eOk;
}

// The start point plus perSpan points for each span, including its end, so a corner at a knot is
// hit exactly. Two spans at 32 steps give 65 points. The result is empty when there is no curve.
std::vector<AcGePoint3d> AcDbSpline::samples(int perSpan) const {
  std::vector<AcGePoint3d> out;
  if (!hasCurve()) return out;
  out.push_back(m_curve.eval(m_curve.startParam()));
  for (const auto& [a, b] : m_curve.spans())
    for (int j = 1; j <= perSpan; ++j) out.push_back(m_curve.eval(a + (b - a) * j / perSpan));
  return out;
}

bool AcDbSpline::hostSegments(std::vector<CurveSegment>& segments, bool& extendable) const {
  assertReadEnabled();
  const std::vector<AcGePoint3d> pts = samples(kDrawSteps);
  if (pts.size() < 2) return false;
  // The chords join the same samples that worldDraw draws, so intersections agree with the
  // picture.
  for (size_t i = 0; i + 1 < pts.size(); ++i) segments.push_back(CurveSegment::straight(pts[i], pts[i + 1]));
  extendable = false;
  return true;
}

Adesk::Boolean AcDbSpline::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  const std::vector<AcGePoint3d> pts = samples(kDrawSteps);
  if (pts.size() >= 2) mode->geometry().polyline(static_cast<Adesk::UInt32>(pts.size()), pts.data());
  return Adesk::kTrue;
}

// The sampled points, and in each coordinate the turning points found between samples.
Acad::ErrorStatus AcDbSpline::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eInvalidExtents;
  AcDbExtents box;
  for (const auto& [a, b] : m_curve.spans()) {
    const double h = (b - a) / kDrawSteps;
    for (int j = 0; j < kDrawSteps; ++j) {
      double lo = a + h * j, hi = lo + h;
      AcGeVector3d dlo, dhi;
      box.addPoint(m_curve.eval(lo, &dlo));
      box.addPoint(m_curve.eval(hi, &dhi));
      for (unsigned k = 0; k < 3; ++k) {
        // A change of sign means this coordinate turns between the two samples. A derivative of
        // exactly zero at a sample needs no search, since that point is already in the box.
        if ((dlo[k] > 0.0) == (dhi[k] > 0.0) || dlo[k] == 0.0 || dhi[k] == 0.0) continue;
        double l = lo, r = hi;
        // Bisection keeps l on the side with the starting sign, closing in on the turning point
        // from both sides.
        const bool rising = dlo[k] > 0.0;
        for (int i = 0; i < 60; ++i) {
          const double m = (l + r) / 2.0;
          AcGeVector3d d;
          m_curve.eval(m, &d);
          ((d[k] > 0.0) == rising ? l : r) = m;
        }
        box.addPoint(m_curve.eval((l + r) / 2.0));
      }
    }
  }
  // Assigned at the end, so the caller's box is replaced and not extended.
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                            AcDbIntArray&) const {
  assertReadEnabled();
  // moveGripPointsAt picks its list by the same test, so an index means the same point in both.
  for (const AcGePoint3d& p : m_fitPoints.empty() ? m_curve.ctrl : m_fitPoints) gripPoints.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::moveGripPointsAt(const AcDbIntArray& indices,
                                               const AcGeVector3d& offset) {
  if (!host::curves::isFinite(offset)) return Acad::eInvalidInput;
  std::vector<AcGePoint3d>& points = m_fitPoints.empty() ? m_curve.ctrl : m_fitPoints;
  // Every index is checked before a point moves, so a bad one leaves the curve unchanged.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] >= static_cast<int>(points.size())) return Acad::eInvalidIndex;
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) points[static_cast<size_t>(indices[i])] += offset;
  // Moved fit points do not affect the curve until it is fitted again. Moved control points take
  // effect at once.
  if (!m_fitPoints.empty()) fit();
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d&,
                                             const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray&) const {
  assertReadEnabled();
  if (!hasCurve()) return Acad::eOk;
  // The end mode offers both ends and leaves the choice to the caller; the near mode offers the
  // point closest to the pick.
  if (osnapMode == AcDb::kOsModeEnd) {
    snapPoints.append(m_curve.eval(m_curve.startParam()));
    snapPoints.append(m_curve.eval(m_curve.endParam()));
  } else if (osnapMode == AcDb::kOsModeNear) {
    snapPoints.append(m_curve.eval(closestParam(m_curve, pickPoint)));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Transforming the control points transforms the whole curve, so knots and weights stay. The fit
  // points must move along with them, or the next grip edit would bring the curve back to its old
  // place.
  for (AcGePoint3d& p : m_curve.ctrl) p.transformBy(xform);
  for (AcGePoint3d& p : m_fitPoints) p.transformBy(xform);
  recordGraphicsModified();
  return Acad::eOk;
}

void AcDbSpline::list() const {
  AcDbCurve::list();
  acutPrintf("\n                  Degree: %d", m_curve.degree);
  acutPrintf("\n                  Number of control points: %d", static_cast<int>(m_curve.ctrl.size()));
  acutPrintf("\n                  Number of fit points: %d", static_cast<int>(m_fitPoints.size()));
  for (const AcGePoint3d& p : m_fitPoints)
    acutPrintf("\n                  Fit point  X=%10.4f  Y=%10.4f  Z=%10.4f", p.x, p.y, p.z);
  double end = 0.0, length = 0.0;
  // The full length is the distance at the end parameter; without a curve the line is left out.
  if (getEndParam(end) == Acad::eOk && getDistAtParam(end, length) == Acad::eOk)
    acutPrintf("\n                  Length %10.4f", length);
}

namespace {
// The count goes first because readList needs it to know how many points follow.
void writePoints(AcDbDwgFiler* filer, const std::vector<AcGePoint3d>& points) {
  filer->writeInt32(static_cast<Adesk::Int32>(points.size()));
  for (const AcGePoint3d& p : points) filer->writePoint3d(p);
}

void writeReals(AcDbDwgFiler* filer, const std::vector<double>& values) {
  filer->writeInt32(static_cast<Adesk::Int32>(values.size()));
  for (double v : values) filer->writeDouble(v);
}

// Reads a counted list; a negative count or a short record fails the filer.
template <class T, class Read>
bool readList(AcDbDwgFiler* filer, std::vector<T>& out, Read read) {
  Adesk::Int32 n = 0;
  if (filer->readInt32(&n) != Acad::eOk) return false;
  if (n < 0) {
    filer->setFilerStatus(Acad::eFilerError);
    return false;
  }
  out.clear();
  // The list grows one value at a time and stops at the first failed read, so a count larger than
  // the record holds does not run to its end.
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    T value{};
    read(&value);
    out.push_back(value);
  }
  return filer->filerStatus() == Acad::eOk;
}
}  // namespace

// Binary record: degree, fit tolerance, fit points, control points, knots, weights.
Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The order from here on has to match dwgInFields, as the values carry no labels.
  filer->writeInt16(static_cast<Adesk::Int16>(m_curve.degree));
  filer->writeDouble(m_fitTolerance);
  writePoints(filer, m_fitPoints);
  writePoints(filer, m_curve.ctrl);
  writeReals(filer, m_curve.knots);
  writeReals(filer, m_curve.weights);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The record is read into locals and moved into the members just when all of it has arrived, so
  // a failed read leaves the degree, tolerance, points and curve as they were.
  Adesk::Int16 degree = 3;
  double tolerance = 0.0;
  std::vector<AcGePoint3d> fitPoints;
  NurbsCurve curve;
  filer->readInt16(&degree);
  filer->readDouble(&tolerance);
  const auto readPoint = [filer](AcGePoint3d* p) { return filer->readPoint3d(p); };
  const auto readReal = [filer](double* v) { return filer->readDouble(v); };
  // The lists are read in the order they were written, and the first failure stops the rest.
  if (filer->filerStatus() != Acad::eOk || !readList(filer, fitPoints, readPoint) ||
      !readList(filer, curve.ctrl, readPoint) || !readList(filer, curve.knots, readReal) ||
      !readList(filer, curve.weights, readReal))
    return filer->filerStatus();
  curve.degree = degree;
  m_curve = std::move(curve);
  m_fitPoints = std::move(fitPoints);
  m_fitTolerance = tolerance;
  return Acad::eOk;
}

// The control-point form every reader needs, and the fit points when there are any.
Acad::ErrorStatus AcDbSpline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  AcGeVector3d normal;
  const bool planar = plane(normal);
  bool linear = m_curve.degree == 1 && m_curve.ctrl.size() == 2;
  // The bits are 1 closed, 4 rational, 8 planar and 16 linear. A closed flat curve without weights
  // gets 9.
  int flags = (planar ? 8 : 0) | (linear ? 16 : 0) | (isClosed() ? 1 : 0) | (isRational() ? 4 : 0);
  filer->writeString(AcDb::kDxfSubclass, "AcDbSpline");
  // The normal is written just for a flat curve, as no other has one.
  if (planar) filer->writeVector3d(AcDb::kDxfNormalX, normal);
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(flags));
  filer->writeInt16(host::curves::dxfCode(71), static_cast<Adesk::Int16>(m_curve.degree));
  filer->writeInt16(host::curves::dxfCode(72), static_cast<Adesk::Int16>(m_curve.knots.size()));
  filer->writeInt16(host::curves::dxfCode(73), static_cast<Adesk::Int16>(m_curve.ctrl.size()));
  filer->writeInt16(host::curves::dxfCode(74), static_cast<Adesk::Int16>(m_fitPoints.size()));
  filer->writeDouble(host::curves::dxfCode(42), 1e-10);
  filer->writeDouble(host::curves::dxfCode(43), 1e-10);
  if (!m_fitPoints.empty()) filer->writeDouble(host::curves::dxfCode(44), m_fitTolerance);
  // Each value carries its group code, so the reader can sort them into lists; what matters is the
  // order within each list.
  for (double k : m_curve.knots) filer->writeDouble(host::curves::dxfCode(40), k);
  for (double w : m_curve.weights) filer->writeDouble(host::curves::dxfCode(41), w);
  for (const AcGePoint3d& p : m_curve.ctrl) filer->writePoint3d(AcDb::kDxfXCoord, p);
  for (const AcGePoint3d& p : m_fitPoints) filer->writePoint3d(host::curves::dxfCode(11), p);
  return filer->filerStatus();
}

// Control points with matching knots define the curve; fit points alone are fitted again.
Acad::ErrorStatus AcDbSpline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // The marker is stepped over if present, and reading goes on either way.
  filer->atSubclassData("AcDbSpline");
  NurbsCurve curve;
  std::vector<AcGePoint3d> fitPoints;
  double tolerance = 0.0;
  // The handler collects values by code and returns true for each group it takes.
  es = host::curves::readDxfGroups(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 71: curve.degree = rb.resval.rint; return true;
      case 40: curve.knots.push_back(rb.resval.rreal); return true;
      case 41: curve.weights.push_back(rb.resval.rreal); return true;
      case 10: curve.ctrl.push_back(host::curves::dxfPoint(rb)); return true;
      case 11: fitPoints.push_back(host::curves::dxfPoint(rb)); return true;
      case 44: tolerance = std::fabs(rb.resval.rreal); return true;
      case 70: case 72: case 73: case 74: case 42: case 43: case 12: case 13: case 210:
        return true;  // counts, flags, tolerances, tangents and normal follow from the rest
      default: return false;
    }
  });
  m_fitPoints = std::move(fitPoints);
  m_fitTolerance = tolerance;
  // Weights that do not match the control points one to one are dropped as a set, which leaves a
  // curve without weights.
  if (!curve.weights.empty() && curve.weights.size() != curve.ctrl.size()) curve.weights.clear();
  // A valid curve is kept even when fit points came with it, so its exact shape survives. An
  // invalid one is kept too if there is nothing to fit it from.
  if (curve.isValid() || m_fitPoints.empty()) {
    m_curve = std::move(curve);
  } else {
    // NurbsCurve::through builds degree 1 or 3, so the degree read is brought to one of these
    // before fitting.
    m_curve.degree = curve.degree <= 1 ? 1 : 3;
    fit();
  }
  return es;
}

// Hands over the call to rxInit during static setup, as the class needs it before use.
static host::rx::HostClassRegistrar g_registrar([] { AcDbSpline::rxInit(); });
