#pragma once
// A 2-D point of two doubles, turned about a centre and measured against other points
// given as x, y pairs.

class Point2dHelper {
 public:
  Point2dHelper(double x, double y) : m_x(x), m_y(y) {}

  double x() const { return m_x; }
  double y() const { return m_y; }
  void setX(double x) { m_x = x; }
  void setY(double y) { m_y = y; }

  // Turns the point counter-clockwise by angle about the centre, keeping its distance to it.
  // A null centre leaves the point as it is.
  Point2dHelper& rotateAbout(const double centre[2], double angle);
  // NaN for a null point.
  double distanceTo(const double other[2]) const;

 private:
  double m_x;
  double m_y;
};
