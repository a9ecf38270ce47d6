#include "host/db/line.h"

#include <cmath>

#include "host/base/cmdline.h"
#include "host/db/curve_support.h"
#include "host/db/filers.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, 0, 0, 0, LINE, ObjectDBX)

using host::curves::CurveSegment;

AcDbLine::AcDbLine() = default;
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}
AcDbLine::~AcDbLine() = default;

AcGePoint3d AcDbLine::startPoint() const {
  assertReadEnabled();
  return m_start;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
  if (!host::curves::isFinite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_start = point;
  recordGraphicsModified();
  return Acad::eOk;
}

AcGePoint3d AcDbLine::endPoint() const {
  assertReadEnabled();
  return m_end;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
  if (!host::curves::isFinite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_end = point;
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbLine::thickness() const {
  assertReadEnabled();
  return m_thickness;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_thickness = thickness;
  recordGraphicsModified();
  return Acad::eOk;
}

AcGeVector3d AcDbLine::normal() const {
  assertReadEnabled();
  return m_normal;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
  if (!host::curves::isFinite(normal) || normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_normal = normal.normal();
  recordGraphicsModified();
  return Acad::eOk;
}

host::curves::SegmentCurve AcDbLine::curve() const {
  return {CurveSegment::straight(m_start, m_end), 0.0, m_start.distanceTo(m_end)};
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const {
  assertReadEnabled();
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const {
  assertReadEnabled();
  param = m_start.distanceTo(m_end);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  point = m_start;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  point = m_end;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  return curve().pointAtParam(param, point);
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  return curve().paramAtPoint(point, param);
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  return curve().distAtParam(param, dist);
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  return curve().paramAtDist(dist, param);
}

Acad::ErrorStatus AcDbLine::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  return curve().firstDeriv(param, firstDeriv);
}

Acad::ErrorStatus AcDbLine::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const {
  assertReadEnabled();
  return curve().secondDeriv(param, secondDeriv);
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& givenPoint,
                                              AcGePoint3d& pointOnCurve,
                                              Adesk::Boolean extend) const {
  assertReadEnabled();
  pointOnCurve = curve().closestPoint(givenPoint, extend);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const {
  assertReadEnabled();
  area = 0.0;
  return Acad::eOk;
}

bool AcDbLine::hostSegments(std::vector<CurveSegment>& segments, bool& extendable) const {
  assertReadEnabled();
  segments.push_back(CurveSegment::straight(m_start, m_end));
  extendable = true;
  return true;
}

Adesk::Boolean AcDbLine::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcGiWorldGeometry& geo = mode->geometry();
  const AcGePoint3d base[] = {m_start, m_end};
  geo.polyline(2, base, &m_normal);
  if (m_thickness != 0.0) {
    // The extruded line: its copy along the normal and the two edges between them.
    const AcGeVector3d up = m_normal * m_thickness;
    const AcGePoint3d top[] = {m_start + up, m_end + up};
    const AcGePoint3d left[] = {m_start, m_start + up};
    const AcGePoint3d right[] = {m_end, m_end + up};
    geo.polyline(2, top, &m_normal);
    geo.polyline(2, left);
    geo.polyline(2, right);
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcDbExtents box(m_start, m_end);
  if (m_thickness != 0.0) {
    box.addPoint(m_start + m_normal * m_thickness);
    box.addPoint(m_end + m_normal * m_thickness);
  }
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                          AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(m_start);
  gripPoints.append(m_end);
  gripPoints.append(m_start + (m_end - m_start) / 2.0);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::moveEnds(bool start, bool end, const AcGeVector3d& offset) {
  if (!host::curves::isFinite(offset)) return Acad::eInvalidInput;
  assertWriteEnabled();
  if (start) m_start += offset;
  if (end) m_end += offset;
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::moveGripPointsAt(const AcDbIntArray& indices,
                                             const AcGeVector3d& offset) {
  bool start = false, end = false;
  for (int i = 0; i < indices.length(); ++i) {
    switch (indices[i]) {
      case 0: start = true; break;
      case 1: end = true; break;
      case 2: start = end = true; break;
      default: return Acad::eInvalidIndex;
    }
  }
  return moveEnds(start, end, offset);
}

Acad::ErrorStatus AcDbLine::getStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  stretchPoints.append(m_start);
  stretchPoints.append(m_end);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::moveStretchPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) {
  bool start = false, end = false;
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] == 0) start = true;
    else if (indices[i] == 1) end = true;
    else return Acad::eInvalidIndex;
  }
  return moveEnds(start, end, offset);
}

Acad::ErrorStatus AcDbLine::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                           const AcGePoint3d& pickPoint,
                                           const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                           AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  assertReadEnabled();
  const CurveSegment seg = CurveSegment::straight(m_start, m_end);
  double f = 0.0;
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
      snapPoints.append(m_start);
      snapPoints.append(m_end);
      break;
    case AcDb::kOsModeMid: snapPoints.append(seg.midPoint()); break;
    case AcDb::kOsModeNear: snapPoints.append(seg.closestPoint(pickPoint, f)); break;
    case AcDb::kOsModePerp: {
      const AcGePoint3d foot = seg.closestPoint(lastPoint, f, CurveSegment::kUnbounded);
      if (f >= 0.0 && f <= 1.0) snapPoints.append(foot);
      break;
    }
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_start.transformBy(xform);
  m_end.transformBy(xform);
  AcGeVector3d n = m_normal;
  n.transformBy(xform);
  if (!n.isZeroLength()) {
    m_thickness *= n.length();
    m_normal = n.normal();
  }
  recordGraphicsModified();
  return Acad::eOk;
}

void AcDbLine::list() const {
  AcDbCurve::list();
  const AcGeVector3d d = m_end - m_start;
  double angle = std::atan2(d.y, d.x) * 180.0 / 3.14159265358979323846;
  if (angle < 0.0) angle += 360.0;
  acutPrintf("\n                  from point, X=%10.4f  Y=%10.4f  Z=%10.4f", m_start.x, m_start.y, m_start.z);
  acutPrintf("\n                    to point, X=%10.4f  Y=%10.4f  Z=%10.4f", m_end.x, m_end.y, m_end.z);
  acutPrintf("\n                Length =%10.4f,  Angle in XY Plane =%8.4f", d.length(), angle);
  acutPrintf("\n                  Delta X =%10.4f, Delta Y =%10.4f, Delta Z =%10.4f", d.x, d.y, d.z);
  if (m_thickness != 0.0) acutPrintf("\n                  Thickness =%10.4f", m_thickness);
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(m_start);
  filer->writePoint3d(m_end);
  filer->writeDouble(m_thickness);
  filer->writeVector3d(m_normal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d start, end;
  double thickness = 0.0;
  AcGeVector3d normal;
  filer->readPoint3d(&start);
  filer->readPoint3d(&end);
  filer->readDouble(&thickness);
  filer->readVector3d(&normal);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  m_start = start;
  m_end = end;
  m_thickness = thickness;
  m_normal = host::curves::unitNormal(normal);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbLine");
  if (m_thickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, m_thickness);
  filer->writePoint3d(AcDb::kDxfXCoord, m_start);
  filer->writePoint3d(host::curves::dxfCode(11), m_end);
  if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbLine");  // tolerated when missing, as files of old releases
  m_thickness = 0.0;
  m_normal = AcGeVector3d::kZAxis;
  return host::curves::readDxfGroups(filer, [this](const resbuf& rb) {
    switch (rb.restype) {
      case AcDb::kDxfThickness: m_thickness = rb.resval.rreal; return true;
      case AcDb::kDxfXCoord: m_start = host::curves::dxfPoint(rb); return true;
      case 11: m_end = host::curves::dxfPoint(rb); return true;
      case AcDb::kDxfNormalX: m_normal = host::curves::unitNormal(host::curves::dxfVector(rb)); return true;
      default: return false;
    }
  });
}

static host::rx::HostClassRegistrar g_registrar([] { AcDbLine::rxInit(); });
