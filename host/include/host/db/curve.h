#pragma once
// Curves: entities with a start, an end and a parameter that runs along them from the one to
// the other. The queries of the base class are not applicable; each curve class answers them
// for its own parameter. The derived queries (points and distances at points, the ends) are
// composed here from the parameter ones, so a class that answers those gets these as well.
//
// Curves meet each other through their straight and circular pieces (hostSegments), so one
// intersectWith serves every pair of curve classes.
#include <functional>
#include <vector>

#include "host/db/entity.h"
#include "host/db/polyline_segment.h"
#include "host/db/resbuf.h"
#include "host/ge/finite.h"

class AcDbCurve : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbCurve);
  ~AcDbCurve() override;

  virtual Adesk::Boolean isClosed() const;
  virtual Adesk::Boolean isPeriodic() const;
  // Whether the curve lies in one plane.
  virtual Adesk::Boolean isPlanar() const;

  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  // A parameter outside the curve's range, or a point not on the curve, is eInvalidInput.
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  // Distances are lengths along the curve from its start.
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
  // Derivatives of the point with respect to the parameter.
  virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secondDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point,
                                           AcGeVector3d& secondDeriv) const;
  // The point of the curve nearest to the given one; extend lets a line run on past its ends
  // and an arc round its whole circle.
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint,
                                              AcGePoint3d& pointOnCurve,
                                              Adesk::Boolean extend = Adesk::kFalse) const;
  // The area the curve encloses, closed by a straight line from its end to its start.
  virtual Acad::ErrorStatus getArea(double& area) const;

  // Points where this curve meets another curve. kExtendThis and kExtendArg extend the
  // extendable curve (lines run on without end, arcs become their circles); polylines and
  // splines are never extended. Other entities are not applicable.
  Acad::ErrorStatus intersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                  AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                  Adesk::GsMarker otherGsMarker = 0) const override;

  // Host side: the curve as straight and circular pieces in space, in order from its start
  // (a spline as fine straight pieces), and whether it is one piece that intersectWith may
  // extend. False when the curve has no pieces.
  virtual bool hostSegments(std::vector<host::curves::CurveSegment>& segments,
                            bool& extendable) const;

 protected:
  AcDbCurve();
};

namespace host::curves {

// Object coordinates of the plane with the given normal (the arbitrary-axis rule): where
// drawing files keep the centres of arcs and circles and the vertices of polylines.
AcGePoint3d toOcs(const AcGePoint3d& world, const AcGeVector3d& normal);
AcGePoint3d fromOcs(const AcGePoint3d& ocs, const AcGeVector3d& normal);
// The angle of a direction in the plane of the normal, from its object x axis, in [0, 2π).
double ocsAngle(const AcGeVector3d& direction, const AcGeVector3d& normal);
// A unit normal, or the z axis for a vector of no length.
AcGeVector3d unitNormal(const AcGeVector3d& v);

// Reads the groups of one subclass of a DXF record: take gets each group and says whether it
// belongs; the first that does not is pushed back. Strings are freed after take has seen them.
Acad::ErrorStatus readDxfGroups(AcDbDxfFiler* filer, const std::function<bool(const resbuf&)>& take);
inline AcDb::DxfCode dxfCode(int code) { return static_cast<AcDb::DxfCode>(code); }
inline AcGePoint3d dxfPoint(const resbuf& rb) {
  return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]};
}
inline AcGeVector3d dxfVector(const resbuf& rb) {
  return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]};
}
// Whether every coordinate is a finite number (setters refuse the rest).
using host::ge::isFinite;

// The queries of a curve that is one piece whose parameter runs evenly from startParam at its
// start to endParam at its end (a line by length, an arc and a circle by angle). A periodic
// piece takes any parameter, brought into its range by whole periods.
class SegmentCurve {
 public:
  SegmentCurve(const CurveSegment& segment, double startParam, double endParam,
               bool periodic = false)
      : m_seg(segment), m_p0(startParam), m_p1(endParam), m_periodic(periodic) {}

  Acad::ErrorStatus pointAtParam(double param, AcGePoint3d& point) const;
  Acad::ErrorStatus paramAtPoint(const AcGePoint3d& point, double& param) const;
  Acad::ErrorStatus distAtParam(double param, double& dist) const;
  Acad::ErrorStatus paramAtDist(double dist, double& param) const;
  Acad::ErrorStatus firstDeriv(double param, AcGeVector3d& deriv) const;
  Acad::ErrorStatus secondDeriv(double param, AcGeVector3d& deriv) const;
  AcGePoint3d closestPoint(const AcGePoint3d& point, bool extend) const;

 private:
  // The piece's fraction at a parameter; false outside the range.
  bool fractionAt(double param, double& fraction) const;
  double paramScale() const { return m_p1 - m_p0; }

  CurveSegment m_seg;
  double m_p0, m_p1;
  bool m_periodic;
};

}  // namespace host::curves
