#include "host/gi/linetype_dashes.h"

#include <cmath>

namespace host::gi {

std::vector<std::vector<AcGePoint3d>> dashesAlong(const std::vector<AcGePoint3d>& points,
                                                  bool closed, const std::vector<double>& pattern,
                                                  double scale, std::size_t maxDashes) {
  std::vector<std::vector<AcGePoint3d>> dashes;
  if (points.size() < 2 || pattern.empty() || !(scale > 0.0) || !std::isfinite(scale)) return dashes;
  double period = 0.0;
  for (double d : pattern) period += std::fabs(d) * scale;
  std::vector<AcGePoint3d> run = points;
  if (closed) run.push_back(points.front());
  double length = 0.0;
  for (size_t i = 1; i < run.size(); ++i) length += run[i - 1].distanceTo(run[i]);
  if (!(period > 0.0) || !std::isfinite(length) ||
      length / period * static_cast<double>(pattern.size()) > static_cast<double>(maxDashes))
    return dashes;

  size_t element = 0;
  double left = std::fabs(pattern[0]) * scale;  // of the current element
  bool open = false;                            // a dash is being drawn
  const auto begin = [&](const AcGePoint3d& at) {
    if (pattern[element] >= 0.0) {
      dashes.push_back({at});
      open = pattern[element] > 0.0;
    }
  };
  const auto next = [&](const AcGePoint3d& at) {
    open = false;
    element = (element + 1) % pattern.size();
    left = std::fabs(pattern[element]) * scale;
    begin(at);
  };
  begin(run[0]);
  for (size_t i = 1; i < run.size(); ++i) {
    AcGePoint3d from = run[i - 1];
    const AcGePoint3d to = run[i];
    double segment = from.distanceTo(to);
    while (segment > 0.0) {
      if (left >= segment) {
        left -= segment;
        if (open) dashes.back().push_back(to);
        break;
      }
      const AcGePoint3d at = from + (to - from) * (left / segment);
      if (open) dashes.back().push_back(at);
      segment -= left;
      from = at;
      next(at);
    }
  }
  return dashes;
}

}  // namespace host::gi
