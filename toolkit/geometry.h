#pragma once
// Plane geometry on plain doubles: directions, distances, turned axes, hit tests with a
// distance tolerance, and intersection points of segments, circles and arcs.
//
// Conventions:
// - Points are (x, y) pairs passed by value; point results go to out-parameters. An
//   out-parameter may be null when the caller does not want that value.
// - Angles are radians counter-clockwise from +x. The angle constants are single-precision
//   values widened to double, and every function that adds or compares them uses these.
// - An arc (cx, cy, r, s, e) runs counter-clockwise from s to e; s lies in [0, 2π) and e may
//   exceed 2π when the arc crosses the angle 0. On an arc a distance tolerance tol becomes the
//   angular tolerance tol / r.
// - A thick arc adds a width w: the ring sector between r − w/2 and r + w/2 (the inner radius
//   stops at 0). Its corners are the points at both radii at s and at e; its radial ends are
//   the segments between the corners at s and between those at e.
// - A polygon is n vertices in xs[] and ys[], its last edge closing back to vertex 0. Inside
//   tests take it as convex with counter-clockwise vertices. With fewer than three vertices
//   (or null arrays) a polygon holds nothing and meets nothing.
// - A line in coefficient form is (A, B, C) with A·y = B·x + C.
// - Many tests work in the frame of a segment p1→p2: moved by −p1, axes turned by
//   LineAngle(p1, p2), so the segment runs along +x from 0 to its length L.

#include "toolkit/point2d_helper.h"

inline constexpr double kGeomPi = 3.1415927410125732;
inline constexpr double kGeomTwoPi = 6.2831854820251465;
inline constexpr double kGeomHalfPi = 1.5707963705062866;
inline constexpr double kGeomThreeHalfPi = 4.71238899230957;
// The fixed tolerance of the parallel test and of vertex containment between polygons.
inline constexpr double kGeomSmallTol = 9.999999747378752e-6;

// ---- Angles, distances and frames ----

void OffsetOrigin(double* x, double* y, double ox, double oy);
// Expresses the point in axes turned by a (the axes turn, not the point).
void RotateAxes(double* x, double* y, double a);
// Into [0, 2π); NaN for a NaN or infinite angle.
double NormalizeAngle(double a);
// Direction of p1→p2 in [0, 2π); π/2 for two equal points.
double LineAngle(double x1, double y1, double x2, double y2);
double PointDistance(double x1, double y1, double x2, double y2);
double SegmentLength(double x1, double y1, double x2, double y2);
// Twice the signed area of the triangle, positive when its points run counter-clockwise.
double SignedArea2(double x1, double y1, double x2, double y2, double x3, double y3);
// Length of the counter-clockwise arc about c from p1 towards p2, at p1's radius.
double ArcLength(double cx, double cy, double x1, double y1, double x2, double y2);
// Whether angle a lies on the arc s..e, within the angular tolerance tol.
bool AngleInRange(double a, double s, double e, double tol);

double PointLineDistance(double qx, double qy, double x1, double y1, double x2, double y2);
double PointSegmentDistance(double qx, double qy, double x1, double y1, double x2, double y2);
// The line through both points; two equal points give (0, 0, 0), which meets no line.
void LineCoefficients(double x1, double y1, double x2, double y2, double* A, double* B,
                      double* C);
void FootOfPerpendicular(double qx, double qy, double x1, double y1, double x2, double y2,
                         double* x, double* y);
// Writes the foot on the line; true when it lies on the segment (within tol along it).
bool FootOnSegment(double qx, double qy, double x1, double y1, double x2, double y2, double* x,
                   double* y, double tol);

// ---- Boxes and lines ----

void ExtendBounds(double* xmin, double* ymin, double* xmax, double* ymax, double x, double y);
// The edges of the widened box count as inside.
bool PointInRect(double xmin, double ymin, double xmax, double ymax, double px, double py,
                 double tol);
// a1 ≤ a2 and b1 ≤ b2; an end strictly inside the other interval widened by tol.
bool IntervalsOverlap(double a1, double a2, double b1, double b2, double tol);
bool BoxesOverlap(double xmin1, double ymin1, double xmax1, double ymax1, double xmin2,
                  double ymin2, double xmax2, double ymax2, double tol);
// false (nothing written) when |det| < tol or det is 0: the lines are parallel.
bool IntersectLines(double A1, double B1, double C1, double A2, double B2, double C2, double* x,
                    double* y, double tol);
bool LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double* x, double* y, double tol);

// ---- Points on shapes ----

bool PointInDisk(double px, double py, double cx, double cy, double r, double tol);
bool DisksOverlap(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                  double tol);
bool PointOnSegment(double qx, double qy, double x1, double y1, double x2, double y2,
                    double tol);
bool PointOnArc(double qx, double qy, double cx, double cy, double r, double s, double e,
                double tol);
// When q's direction about c is on the arc, writes the arc's point in that direction.
bool NearestPointOnArc(double qx, double qy, double cx, double cy, double r, double s,
                       double e, double* x, double* y, double tol);
bool PointInConvexPolygon(double px, double py, int n, const double* xs, const double* ys,
                          double tol);
bool PointOnThickArc(double px, double py, double cx, double cy, double r, double w, double s,
                     double e, double tol);

// ---- Intersection points ----

// 0 none, 1 one crossing point (written), 2 on one line and overlapping (nothing written).
// A segment of zero length is a point, whichever of the two it is: 1 with a point written
// when it lies on the other segment within tol (in that segment's frame), else 0; never 2.
int SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4, double* x, double* y, double tol);
// As SegmentIntersection, but segments on one line give 0.
int SegmentCrossing(double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4, double* x, double* y, double tol);
// Crossing of the two lines (written whenever they cross), true when it lies on both
// segments, checked on each segment's dominant axis with the end points included.
bool SegmentIntersectionByLines(double x1, double y1, double x2, double y2, double x3,
                                double y3, double x4, double y4, double* x, double* y,
                                double tol);
// Points in order along p1→p2; a single point goes to the first slot.
int SegmentCircleIntersections(double cx, double cy, double r, double x1, double y1, double x2,
                               double y2, double* q1x, double* q1y, double* q2x, double* q2y,
                               double tol);
int SegmentArcIntersections(double x1, double y1, double x2, double y2, double cx, double cy,
                            double r, double s, double e, double* q1x, double* q1y,
                            double* q2x, double* q2y, double tol);
// −1 the same circle, else the number of points written. With two points, the first is on
// the left of c1→c2.
int CircleCircleIntersections(double c1x, double c1y, double r1, double c2x, double c2y,
                              double r2, double* x1, double* y1, double* x2, double* y2,
                              double tol);
int CircleArcIntersections(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                           double s2, double e2, double* x1, double* y1, double* x2,
                           double* y2, double tol);
// −1 for two arcs of one circle that share an angle; 0 when they share none.
int ArcArcIntersections(double c1x, double c1y, double r1, double s1, double e1, double c2x,
                        double c2y, double r2, double s2, double e2, double* x1, double* y1,
                        double* x2, double* y2, double tol);

bool SegmentsMeet(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, double tol);
bool SegmentTouchesArc(double x1, double y1, double x2, double y2, double cx, double cy,
                       double r, double s, double e, double tol);
bool ArcsMeet(double c1x, double c1y, double r1, double s1, double e1, double c2x, double c2y,
              double r2, double s2, double e2, double tol);

// ---- Hit tests between shapes ----

// The circle's line crosses the segment: false when both ends lie well inside it.
bool CircleCrossesSegment(double cx, double cy, double r, double x1, double y1, double x2,
                          double y2, double tol);
bool SegmentMeetsArc(double x1, double y1, double x2, double y2, double cx, double cy, double r,
                     double s, double e, double tol);
bool DiskMeetsSegment(double cx, double cy, double r, double x1, double y1, double x2,
                      double y2, double tol);
bool SegmentMeetsPolygon(int n, const double* xs, const double* ys, double x1, double y1,
                         double x2, double y2, double tol);
bool DiskMeetsPolygon(double cx, double cy, double r, int n, const double* xs, const double* ys,
                      double tol);
bool PolygonsOverlap(int count1, const double* xs1, const double* ys1, int count2,
                     const double* xs2, const double* ys2, double tol);
// The disk (p, R) against an arc: an arc end inside the disk, or the circles cross on it.
bool CircleMeetsArc(double px, double py, double R, double cx, double cy, double r, double s,
                    double e, double tol);
bool PolygonMeetsArc(int n, const double* xs, const double* ys, double cx, double cy, double r,
                     double s, double e, double tol);
bool CircleMeetsThickArc(double px, double py, double R, double cx, double cy, double r,
                         double w, double s, double e, double tol);
bool SegmentMeetsThickArc(double x1, double y1, double x2, double y2, double cx, double cy,
                          double r, double w, double s, double e, double tol);
bool ArcMeetsThickArc(double c1x, double c1y, double r1, double s1, double e1, double c2x,
                      double c2y, double r2, double w2, double s2, double e2, double tol);
bool PolygonMeetsThickArc(int n, const double* xs, const double* ys, double cx, double cy,
                          double r, double w, double s, double e, double tol);
bool ThickArcsMeet(double c1x, double c1y, double r1, double w1, double s1, double e1,
                   double c2x, double c2y, double r2, double w2, double s2, double e2,
                   double tol);
