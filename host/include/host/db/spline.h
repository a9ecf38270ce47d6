#pragma once
// A spline: a non-uniform rational B-spline curve, with the fit points it was made through when
// it was made from fit points.
//
// From fit points the spline is the interpolating cubic through them (order 4; order 2 gives
// straight pieces between them): parametrised by chord length, with natural ends (no bend at
// the first and last point), held exactly as a B-spline whose pieces join at the fit points.
// Fit points that repeat the one before them are passed over; a fit tolerance is kept and
// filed but the curve always passes through the points. With fewer than two distinct fit
// points there is no curve: the queries are not applicable and nothing is drawn.
//
// The parameter is the B-spline's own (the chord length at each fit point, for a spline made
// from fit points). Lengths along the curve are integrated adaptively.
#include <vector>

#include "host/db/curve.h"

namespace host::curves {

// The curve of a spline: degree, control points, knots and weights (none: all 1).
struct NurbsCurve {
  int degree = 3;
  std::vector<AcGePoint3d> ctrl;
  std::vector<double> knots;
  std::vector<double> weights;

  bool isValid() const;
  double startParam() const { return knots[static_cast<size_t>(degree)]; }
  double endParam() const { return knots[ctrl.size()]; }
  // The point and, when asked for, its first and second derivatives at t (clamped to the
  // curve's range).
  AcGePoint3d eval(double t, AcGeVector3d* d1 = nullptr, AcGeVector3d* d2 = nullptr) const;
  // The knot spans of some length, as parameter ranges in order.
  std::vector<std::pair<double, double>> spans() const;
  // The length of the curve between two parameters of one span.
  double length(double from, double to) const;

  // The interpolating curve through points (consecutive repeats already removed, at least two).
  static NurbsCurve through(const std::vector<AcGePoint3d>& points, int degree);
};

}  // namespace host::curves

class AcDbSpline : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSpline);
  AcDbSpline();
  AcDbSpline(const AcGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);
  // The control-point form; knots must number the control points plus degree plus 1 and
  // weights (when given) one per control point, else the spline has no curve.
  AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
             const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
             const AcGeDoubleArray& weights, double controlPtTol = 0.0, double knotTol = 0.0);
  ~AcDbSpline() override;

  int degree() const;
  bool hasFitData() const;
  int numFitPoints() const;
  Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;
  double fitTolerance() const;
  int numControlPoints() const;
  Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d& point) const;
  bool isRational() const;

  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secondDeriv) const override;
  using AcDbCurve::getFirstDeriv;
  using AcDbCurve::getSecondDeriv;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = Adesk::kFalse) const override;
  bool hostSegments(std::vector<host::curves::CurveSegment>& segments,
                    bool& extendable) const override;

  // Drawn as a fine polyline.
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // Grips are the fit points (moving one fits the curve again), or the control points.
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices,
                                     const AcGeVector3d& offset) override;
  // End and near.
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const override;
  // Any transformation: control and fit points go through it.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  void list() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  void fit();
  bool hasCurve() const { return m_curve.isValid(); }
  // Points along the curve, a fixed number per span, in order.
  std::vector<AcGePoint3d> samples(int perSpan) const;
  // The unit normal of the plane of the curve's points, and whether they lie in one plane.
  bool plane(AcGeVector3d& normal) const;

  host::curves::NurbsCurve m_curve;
  std::vector<AcGePoint3d> m_fitPoints;
  double m_fitTolerance = 0.0;
};
