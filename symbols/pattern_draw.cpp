/*
 * Turns a path and a start width into shapes. The path is shifted sideways, lengths are measured
 * along the shifted path, and shapes are placed on it at equal periods, so the spacing holds on
 * the pattern's own line rather than on the drawn polyline. A bar follows its near path round
 * corners and takes its far edge from a second offset path with the same vertex numbering.
 */
#include "symbols/pattern_draw.h"

#include <cmath>

#include "symbols/pattern_path.h"

// For w = 0.5 this gives {0.5, 2, 2, 2}: near edge at 2.5, far edge at 3, one bar every 4 units.
BarValues barValuesFor(double w) {
  if (w == 0.0) return {0.0, 1.0, 2.0, 1.0};
  return {w, 2 * w + 1, 2.0, 2 * w + 1};
}

DotValues dotValuesFor(double w) {
  if (w == 0.0) return {0.5, 0.5, 1.6};
  return {w, 2 * w + 0.5, 2 * w + 1.6};
}

long patternCount(double length, double period) {
  const double count = length / period;
  if (!(count >= 1.0)) return 0;  // also for NaN
  // The cap is tested on the double, since a huge value cast to long is undefined. Below it the
  // cast cuts: length 10 with period 4 gives 2.5, hence 2 shapes.
  if (count >= static_cast<double>(kMaxPatternShapes)) return kMaxPatternShapes;
  return static_cast<long>(count);
}

namespace {
// The far point of a near point x on chord k of the near path n (far path f).
AcGePoint3d farPoint(const AcGePoint3d& x, const AcGePoint3dArray& n, const AcGePoint3dArray& f,
                     int k, int at) {
  // At a vertex the far path's own vertex is used; on a mitred corner a perpendicular foot would
  // miss it.
  if (x.isEqualTo(n[at])) return f[at];
  return projectOntoParallel(n[k], n[k + 1], x, f[k]);
}
}  // namespace

void layOutBars(const AcGePoint3dArray& path, const BarValues& values, bool left,
                const BarSink& sink) {
  const int n = path.length();
  if (n < 2) return;
  AcGeDoubleArray lengths, m;
  pathLengths(path, lengths);
  AcGePoint3dArray nearPath, farPath;
  offsetPath(path, lengths, values.nearDistance(), left, nearPath);
  offsetPath(path, lengths, values.farDistance(), left, farPath);
  pathLengths(nearPath, m);
  const long count = patternCount(m[n - 1], values.period());
  PathCursor cursor(m, nearPath);
  std::vector<AcGePoint3d> nearList, farList, outline;
  int k = 0;
  for (long j = 0; j < count; ++j) {
    const double s = static_cast<double>(j) * values.period(), s2 = s + values.barLength;
    while (k < n - 2 && !(s < m[k + 1])) ++k;
    nearList.clear();
    farList.clear();
    const AcGePoint3d x = cursor.pointAt(s);
    nearList.push_back(x);
    farList.push_back(farPoint(x, nearPath, farPath, k, k));
    int e = k;  // the chord the bar's end lies on
    // Strictly greater: a bar ending exactly on a vertex gets that vertex once, from x2, not
    // twice.
    while (e < n - 2 && s2 > m[e + 1]) {
      nearList.push_back(nearPath[e + 1]);
      farList.push_back(farPath[e + 1]);
      ++e;
    }
    const AcGePoint3d x2 = cursor.pointAt(s2);
    nearList.push_back(x2);
    farList.push_back(farPoint(x2, nearPath, farPath, e, e + 1));
    outline.assign(nearList.begin(), nearList.end());
    outline.insert(outline.end(), farList.rbegin(), farList.rend());
    sink(outline.data(), static_cast<int>(outline.size()));
  }
}

void layOutDots(const AcGePoint3dArray& path, const DotValues& values, bool left,
                const DotSink& sink) {
  const int n = path.length();
  if (n < 2) return;
  AcGeDoubleArray lengths, m;
  pathLengths(path, lengths);
  AcGePoint3dArray dotPath;
  offsetPath(path, lengths, values.distance(), left, dotPath);
  pathLengths(dotPath, m);
  const long count = patternCount(m[n - 1], values.spacing);
  PathCursor cursor(m, dotPath);
  for (long j = 0; j < count; ++j) sink(cursor.pointAt(static_cast<double>(j) * values.spacing));
}
