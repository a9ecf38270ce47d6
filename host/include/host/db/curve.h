#pragma once
// Curves: entities with a start, an end and a parameter that runs along them from the one to
// the other. The queries of the base class are not applicable; each curve class answers them
// for its own parameter. The derived queries (points and distances at points, the ends) are
// composed here from the parameter ones, so a class that answers those gets these as well.
//
// Curves meet each other through their straight and circular pieces (hostSegments), so one
// intersectWith serves every pair of curve classes.
#include <vector>

#include "host/db/entity.h"
#include "host/db/resbuf.h"

namespace host::curves {
class CurveSegment;
class SegmentCurve;
}  // namespace host::curves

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
