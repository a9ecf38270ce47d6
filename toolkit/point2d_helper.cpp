#include "toolkit/point2d_helper.h"

#include <cmath>
#include <limits>

Point2dHelper& Point2dHelper::rotateAbout(const double centre[2], double angle) {
  if (!centre) return *this;
  const double dx = m_x - centre[0];
  const double dy = m_y - centre[1];
  const double r = std::sqrt(dx * dx + dy * dy);
  const double phi = std::atan2(dy, dx) + angle;
  m_x = centre[0] + r * std::cos(phi);
  m_y = centre[1] + r * std::sin(phi);
  return *this;
}

double Point2dHelper::distanceTo(const double other[2]) const {
  if (!other) return std::numeric_limits<double>::quiet_NaN();
  const double dx = m_x - other[0];
  const double dy = m_y - other[1];
  return std::sqrt(dx * dx + dy * dy);
}
