#include "host/db/circle.h"

#include <cmath>
#include <numbers>

#include "host/base/cmdline.h"
#include "host/db/curve_support.h"
#include "host/db/filers.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, 0, 0, 0, CIRCLE, ObjectDBX)

using host::curves::CurveSegment;

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

AcDbCircle::AcDbCircle() = default;
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_radius(std::fabs(radius)), m_normal(host::curves::unitNormal(normal)) {}
AcDbCircle::~AcDbCircle() = default;

AcGePoint3d AcDbCircle::center() const {
  assertReadEnabled();
  return m_center;
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
  if (!host::curves::isFinite(center)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_center = center;
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbCircle::radius() const {
  assertReadEnabled();
  return m_radius;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
  if (!std::isfinite(radius) || radius <= 0.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_radius = radius;
  recordGraphicsModified();
  return Acad::eOk;
}

AcGeVector3d AcDbCircle::normal() const {
  assertReadEnabled();
  return m_normal;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
  if (!host::curves::isFinite(normal) || normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_normal = normal.normal();
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbCircle::thickness() const {
  assertReadEnabled();
  return m_thickness;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_thickness = thickness;
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbCircle::circumference() const { return kTwoPi * radius(); }

AcGeCircArc3d AcDbCircle::geometry() const {
  return AcGeCircArc3d(m_center, m_normal, m_normal.perpVector(), m_radius, 0.0, kTwoPi);
}

host::curves::SegmentCurve AcDbCircle::curve() const {
  return {CurveSegment::circular(geometry()), 0.0, kTwoPi, true};
}

AcGePoint3d AcDbCircle::quadrant(int k) const {
  return geometry().evalPoint(k * std::numbers::pi / 2.0);
}

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const {
  assertReadEnabled();
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const {
  assertReadEnabled();
  param = kTwoPi;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  return curve().pointAtParam(param, point);
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  return curve().paramAtPoint(point, param);
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  return curve().distAtParam(param, dist);
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  return curve().paramAtDist(dist, param);
}

Acad::ErrorStatus AcDbCircle::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  return curve().firstDeriv(param, firstDeriv);
}

Acad::ErrorStatus AcDbCircle::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const {
  assertReadEnabled();
  return curve().secondDeriv(param, secondDeriv);
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                AcGePoint3d& pointOnCurve, Adesk::Boolean) const {
  assertReadEnabled();
  pointOnCurve = curve().closestPoint(givenPoint, false);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  assertReadEnabled();
  area = std::numbers::pi * m_radius * m_radius;
  return Acad::eOk;
}

bool AcDbCircle::hostSegments(std::vector<CurveSegment>& segments, bool& extendable) const {
  assertReadEnabled();
  segments.push_back(CurveSegment::circular(geometry()));
  extendable = false;
  return true;
}

Adesk::Boolean AcDbCircle::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcGiWorldGeometry& geo = mode->geometry();
  geo.circle(m_center, m_radius, m_normal);
  if (m_thickness != 0.0) geo.circle(m_center + m_normal * m_thickness, m_radius, m_normal);
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcDbExtents box;
  AcGeCircArc3d circle = geometry();
  host::curves::addArcExtents(box, circle);
  if (m_thickness != 0.0) {
    circle.setCenter(m_center + m_normal * m_thickness);
    host::curves::addArcExtents(box, circle);
  }
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                            AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(m_center);
  for (int k = 0; k < 4; ++k) gripPoints.append(quadrant(k));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::moveGripPointsAt(const AcDbIntArray& indices,
                                               const AcGeVector3d& offset) {
  if (!host::curves::isFinite(offset)) return Acad::eInvalidInput;
  bool moveCenter = false;
  int quad = -1;
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] < 0 || indices[i] > 4) return Acad::eInvalidIndex;
    if (indices[i] == 0) moveCenter = true;
    else quad = indices[i] - 1;
  }
  if (moveCenter) return setCenter(m_center + offset);
  if (quad < 0) return Acad::eOk;
  // The dragged quadrant sets the radius: its distance from the centre in the circle's plane.
  const AcGeVector3d toGrip = (quadrant(quad) + offset - m_center).orthoProject(m_normal);
  return setRadius(toGrip.length());
}

Acad::ErrorStatus AcDbCircle::getStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  stretchPoints.append(m_center);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::moveStretchPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] != 0) return Acad::eInvalidIndex;
  return indices.isEmpty() ? Acad::eOk : setCenter(m_center + offset);
}

Acad::ErrorStatus AcDbCircle::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                             const AcGePoint3d& pickPoint,
                                             const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                             AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  assertReadEnabled();
  const host::curves::SegmentCurve c = curve();
  switch (osnapMode) {
    case AcDb::kOsModeCen: snapPoints.append(m_center); break;
    case AcDb::kOsModeQuad:
      for (int k = 0; k < 4; ++k) snapPoints.append(quadrant(k));
      break;
    case AcDb::kOsModeNear: snapPoints.append(c.closestPoint(pickPoint, false)); break;
    case AcDb::kOsModePerp: snapPoints.append(c.closestPoint(lastPoint, false)); break;
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform) {
  if (!xform.isUniScaledOrtho()) return Acad::eNotApplicable;
  assertWriteEnabled();
  AcGeVector3d n = m_normal;
  n.transformBy(xform);
  const double scale = n.length();
  m_center.transformBy(xform);
  m_normal = host::curves::unitNormal(n);
  m_radius *= scale;
  m_thickness *= scale;
  recordGraphicsModified();
  return Acad::eOk;
}

void AcDbCircle::list() const {
  AcDbCurve::list();
  acutPrintf("\n                  center point, X=%10.4f  Y=%10.4f  Z=%10.4f", m_center.x, m_center.y,
             m_center.z);
  acutPrintf("\n                  radius %10.4f", m_radius);
  acutPrintf("\n                  circumference %10.4f", kTwoPi * m_radius);
  acutPrintf("\n                  area %10.4f", std::numbers::pi * m_radius * m_radius);
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(m_center);
  filer->writeDouble(m_radius);
  filer->writeVector3d(m_normal);
  filer->writeDouble(m_thickness);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d center;
  double radius = 0.0, thickness = 0.0;
  AcGeVector3d normal;
  filer->readPoint3d(&center);
  filer->readDouble(&radius);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  m_center = center;
  m_radius = std::fabs(radius);
  m_normal = host::curves::unitNormal(normal);
  m_thickness = thickness;
  return Acad::eOk;
}

// The centre is written in the object coordinates of the normal, as the format has it.
Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbCircle");
  if (m_thickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, m_thickness);
  filer->writePoint3d(AcDb::kDxfXCoord, host::curves::toOcs(m_center, m_normal));
  filer->writeDouble(AcDb::kDxfReal, m_radius);
  if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbCircle");
  AcGePoint3d ocsCenter;
  m_thickness = 0.0;
  m_normal = AcGeVector3d::kZAxis;
  es = host::curves::readDxfGroups(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case AcDb::kDxfThickness: m_thickness = rb.resval.rreal; return true;
      case AcDb::kDxfXCoord: ocsCenter = host::curves::dxfPoint(rb); return true;
      case AcDb::kDxfReal: m_radius = std::fabs(rb.resval.rreal); return true;
      case AcDb::kDxfNormalX: m_normal = host::curves::unitNormal(host::curves::dxfVector(rb)); return true;
      default: return false;
    }
  });
  m_center = host::curves::fromOcs(ocsCenter, m_normal);
  return es;
}

static host::rx::HostClassRegistrar g_registrar([] { AcDbCircle::rxInit(); });
