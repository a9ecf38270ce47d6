#include "host/db/point.h"

#include <cmath>

#include "host/base/cmdline.h"
#include "host/db/curve_support.h"
#include "host/db/filers.h"
#include "host/ge/angle.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, 0, 0, 0, POINT, ObjectDBX)

AcDbPoint::AcDbPoint() = default;
AcDbPoint::AcDbPoint(const AcGePoint3d& position) : m_position(position) {}
AcDbPoint::~AcDbPoint() = default;

AcGePoint3d AcDbPoint::position() const {
  assertReadEnabled();
  return m_position;
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position) {
  if (!host::ge::isFinite(position)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_position = position;
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbPoint::thickness() const {
  assertReadEnabled();
  return m_thickness;
}

Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_thickness = thickness;
  recordGraphicsModified();
  return Acad::eOk;
}

AcGeVector3d AcDbPoint::normal() const {
  assertReadEnabled();
  return m_normal;
}

Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& normal) {
  if (!host::ge::isUsableDirection(normal)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_normal = normal.normal();
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbPoint::ecsRotation() const {
  assertReadEnabled();
  return m_ecsRotation;
}

Acad::ErrorStatus AcDbPoint::setEcsRotation(double rotation) {
  if (!std::isfinite(rotation)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_ecsRotation = host::ge::normalizeAngle(rotation);
  return Acad::eOk;
}

// A dot: a polyline of one point, which the views show as a dot of the line's width.
Adesk::Boolean AcDbPoint::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcGiWorldGeometry& geo = mode->geometry();
  if (m_thickness != 0.0) {
    const AcGePoint3d run[2] = {m_position, m_position + m_normal * m_thickness};
    geo.polyline(2, run);
  } else {
    geo.polyline(1, &m_position);
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbPoint::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcDbExtents box;
  box.addPoint(m_position);
  if (m_thickness != 0.0) box.addPoint(m_position + m_normal * m_thickness);
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                           AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(m_position);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::moveGripPointsAt(const AcDbIntArray& indices,
                                              const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] != 0) return Acad::eInvalidIndex;
  if (!host::ge::isFinite(offset)) return Acad::eInvalidInput;
  return indices.isEmpty() ? Acad::eOk : setPosition(m_position + offset);
}

Acad::ErrorStatus AcDbPoint::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                            const AcGePoint3d&, const AcGePoint3d&,
                                            const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                            AcDbIntArray&) const {
  assertReadEnabled();
  if (osnapMode == AcDb::kOsModeNode) snapPoints.append(m_position);
  return Acad::eOk;
}

// The x axis of the rotated object coordinates goes through the matrix, and its angle is
// taken again in the plane of the new normal.
Acad::ErrorStatus AcDbPoint::transformBy(const AcGeMatrix3d& xform) {
  const AcGeVector3d n = xform * m_normal;
  if (n.isZeroLength()) return Acad::eInvalidInput;
  const AcGePoint3d onAxis(std::cos(m_ecsRotation), std::sin(m_ecsRotation), 0.0);
  const AcGeVector3d xAxis = host::curves::fromOcs(onAxis, m_normal) -
                             host::curves::fromOcs(AcGePoint3d::kOrigin, m_normal);
  const AcGeVector3d newXAxis = (xform * xAxis).orthoProject(n.normal());
  assertWriteEnabled();
  m_position = xform * m_position;
  m_thickness *= n.length();
  m_normal = n.normal();
  if (!newXAxis.isZeroLength()) m_ecsRotation = host::curves::ocsAngle(newXAxis, m_normal);
  recordGraphicsModified();
  return Acad::eOk;
}

void AcDbPoint::list() const {
  AcDbEntity::list();
  acutPrintf("\n                  at point, X=%10.4f  Y=%10.4f  Z=%10.4f", m_position.x,
             m_position.y, m_position.z);
  if (m_thickness != 0.0) acutPrintf("\n                  Thickness =%10.4f", m_thickness);
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(m_position);
  filer->writeDouble(m_thickness);
  filer->writeVector3d(m_normal);
  filer->writeDouble(m_ecsRotation);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d position;
  double thickness = 0.0, rotation = 0.0;
  AcGeVector3d normal;
  filer->readPoint3d(&position);
  filer->readDouble(&thickness);
  filer->readVector3d(&normal);
  filer->readDouble(&rotation);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  m_position = position;
  m_thickness = thickness;
  m_normal = host::curves::unitNormal(normal);
  m_ecsRotation = host::ge::normalizeAngle(rotation);
  return Acad::eOk;
}

// The position is a world point; the angle is written in degrees.
Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbPoint");
  filer->writePoint3d(AcDb::kDxfXCoord, m_position);
  if (m_thickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, m_thickness);
  if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
  if (m_ecsRotation != 0.0)
    filer->writeDouble(AcDb::kDxfAngle, host::ge::degreesForFile(m_ecsRotation));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbPoint");  // tolerated when missing, as files of old releases
  m_thickness = 0.0;
  m_normal = AcGeVector3d::kZAxis;
  m_ecsRotation = 0.0;
  return host::curves::readDxfGroups(filer, [this](const resbuf& rb) {
    switch (rb.restype) {
      case AcDb::kDxfXCoord: m_position = host::curves::dxfPoint(rb); return true;
      case AcDb::kDxfThickness: m_thickness = rb.resval.rreal; return true;
      case AcDb::kDxfNormalX: m_normal = host::curves::unitNormal(host::curves::dxfVector(rb)); return true;
      case AcDb::kDxfAngle:
        m_ecsRotation = host::ge::normalizeAngle(rb.resval.rreal / host::ge::kDegreesPerRadian);
        return true;
      default: return false;
    }
  });
}

static host::rx::HostClassRegistrar g_registrar([] { AcDbPoint::rxInit(); });
