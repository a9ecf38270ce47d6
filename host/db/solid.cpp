/*
 * Stores a filled three- or four-sided area as four world-space corners, a unit normal and a
 * thickness. A triangle repeats its third corner as the fourth, and the grip, snap and drawing
 * code each allow for that. Setters and edits check their input first and open the object for
 * writing afterwards, so a refused call changes nothing. The binary form keeps world coordinates,
 * while the DXF form converts the corners to and from the plane given by the normal.
 */
#include "host/db/solid.h"

#include <cmath>
#include <cstdlib>

#include "host/base/cmdline.h"
#include "host/db/filers.h"
#include "host/db/textmetrics.h"
#include "host/ge/finite.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, 0, 0, 0, SOLID, ObjectDBX)

namespace {
AcDb::DxfCode dxf(int code) { return static_cast<AcDb::DxfCode>(code); }
// Corners are stored in zigzag order, so the boundary visits them as 0, 1, 3, 2. Corners (0,0),
// (1,0), (0,1), (1,1) become the square (0,0), (1,0), (1,1), (0,1); taken in stored order they
// would cross like a bow tie.
constexpr int kOutlineOrder[4] = {0, 1, 3, 2};
}  // namespace

AcDbSolid::AcDbSolid() = default;

AcDbSolid::AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2)
    : AcDbSolid(p0, p1, p2, p2) {}

AcDbSolid::AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                     const AcGePoint3d& p3)
    : m_corners{p0, p1, p2, p3} {}

AcDbSolid::~AcDbSolid() = default;

Acad::ErrorStatus AcDbSolid::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidIndex;
  point = m_corners[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidIndex;
  if (!host::ge::isFinite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_corners[index] = point;
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbSolid::thickness() const {
  assertReadEnabled();
  return m_thickness;
}
Acad::ErrorStatus AcDbSolid::setThickness(double t) {
  if (!std::isfinite(t)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_thickness = t;
  return Acad::eOk;
}

AcGeVector3d AcDbSolid::normal() const {
  assertReadEnabled();
  return m_normal;
}
// Stored at unit length, which transformBy needs when it reads a scale from the transformed
// normal. The corners stay where they are.
Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& n) {
  if (!host::ge::isUsableDirection(n)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_normal = n.normal();
  recordGraphicsModified();
  return Acad::eOk;
}

// Walks the boundary and skips a corner equal to the one before it. A triangle p, q, r, r comes
// out as p, q, r, and four equal corners leave one point.
AcGePoint3dArray AcDbSolid::outline() const {
  AcGePoint3dArray points;
  for (int k : kOutlineOrder)
    if (points.isEmpty() || points.last() != m_corners[k]) points.append(m_corners[k]);
  // The polygon closes itself, so a last point equal to the first is dropped.
  if (points.length() > 1 && points.first() == points.last()) points.removeLast();
  return points;
}

Adesk::Boolean AcDbSolid::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  const AcGePoint3dArray points = outline();
  // The fill trait has to be set before the polygon is drawn, and is turned off again after it.
  mode->subEntityTraits().setFillType(kAcGiFillAlways);
  mode->geometry().polygon(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
  mode->subEntityTraits().setFillType(kAcGiFillNever);
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbSolid::getGripPoints(AcGePoint3dArray& grips, AcDbIntArray&,
                                           AcDbIntArray&) const {
  assertReadEnabled();
  // Grip positions match corner numbers, which is how moveGripPointsAt reads its indices.
  for (int i = 0; i < (isTriangle() ? 3 : 4); ++i) grips.append(m_corners[i]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::moveGripPointsAt(const AcDbIntArray& indices,
                                              const AcGeVector3d& offset) {
  // Every index is checked before a corner moves, so one bad index leaves the whole shape alone.
  // An index given twice moves its corner twice.
  const int count = isTriangle() ? 3 : 4;
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] >= count) return Acad::eInvalidIndex;
  assertWriteEnabled();
  // Taken once before the loop, so that corners moved along the way cannot change the answer.
  const bool triangle = isTriangle();
  for (int i = 0; i < indices.length(); ++i) {
    m_corners[indices[i]] += offset;
    // The hidden fourth corner of a triangle goes with the third.
    if (triangle && indices[i] == 2) m_corners[3] = m_corners[2];
  }
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker,
                                            const AcGePoint3d&, const AcGePoint3d&,
                                            const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                            AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeEnd)
    for (int i = 0; i < (isTriangle() ? 3 : 4); ++i) snaps.append(m_corners[i]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::transformBy(const AcGeMatrix3d& xform) {
  // The normal has unit length, so its length after the transform is the scale along it. Under a
  // uniform scale of 2, (0,0,1) becomes (0,0,2), a thickness of 3 becomes 6, and the normal is
  // brought back to unit length. A transform that flattens the normal to zero is refused.
  const AcGeVector3d n = xform * m_normal;
  if (n.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  for (AcGePoint3d& p : m_corners) p = xform * p;
  m_thickness *= n.length();
  m_normal = n.normal();
  recordGraphicsModified();
  return Acad::eOk;
}

void AcDbSolid::list() const {
  AcDbEntity::list();
  for (int i = 0; i < 4; ++i)
    acutPrintf("\n          corner %d, X=%10.4f  Y=%10.4f  Z=%10.4f", i + 1, m_corners[i].x,
               m_corners[i].y, m_corners[i].z);
}

Acad::ErrorStatus AcDbSolid::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // dwgInFields reads in this same order: corners, normal, thickness.
  for (const AcGePoint3d& p : m_corners) f->writePoint3d(p);
  f->writeVector3d(m_normal);
  f->writeDouble(m_thickness);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  for (AcGePoint3d& p : m_corners) f->readPoint3d(&p);
  f->readVector3d(&m_normal);
  f->readDouble(&m_thickness);
  return f->filerStatus();
}

// Corners in the plane's coordinates, as 10 to 13; a solid shares its groups with traces.
Acad::ErrorStatus AcDbSolid::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  // The inverse of the matrix that dxfInFields applies, so corners return to the same place.
  const AcGeMatrix3d toPlane = host::db::ocsToWorld(m_normal).inverse();
  f->writeString(AcDb::kDxfSubclass, "AcDbTrace");
  for (int i = 0; i < 4; ++i) f->writePoint3d(dxf(10 + i), toPlane * m_corners[i]);
  // Thickness and normal are left out at their default values, and dxfInFields starts from those
  // same defaults.
  if (m_thickness != 0.0) f->writeDouble(AcDb::kDxfThickness, m_thickness);
  if (m_normal != AcGeVector3d::kZAxis) f->writeVector3d(AcDb::kDxfNormalX, m_normal);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(f);
  if (es != Acad::eOk || !f->atSubclassData("AcDbTrace")) return f->filerStatus();
  // Corners are held in plane coordinates until the loop ends, because the normal that places them
  // in the world can come after them.
  AcGePoint3d corners[4];
  bool seen[4] = {false, false, false, false};
  m_normal = AcGeVector3d::kZAxis;
  m_thickness = 0.0;
  resbuf rb{};
  while (!f->atEndOfObject() && f->readItem(&rb) == Acad::eOk) {
    const ads_u_val& v = rb.resval;
    if (rb.restype >= 10 && rb.restype <= 13) {
      corners[rb.restype - 10].set(v.rpoint[0], v.rpoint[1], v.rpoint[2]);
      seen[rb.restype - 10] = true;
    } else if (rb.restype == 39) {
      m_thickness = v.rreal;
    } else if (rb.restype == 210) {
      const AcGeVector3d n(v.rpoint[0], v.rpoint[1], v.rpoint[2]);
      // A zero normal has no direction to scale to unit length, so the Z axis stands in.
      m_normal = n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal();
    } else {
      // The first group that does not belong here ends the loop. Its value is freed, then the item
      // is pushed back for the next reader.
      host::db::releaseValue(rb);
      f->pushBackItem();
      break;
    }
  }
  if (!seen[3]) corners[3] = corners[2];  // a triangle written without its fourth corner
  const AcGeMatrix3d toWorld = host::db::ocsToWorld(m_normal);
  for (int i = 0; i < 4; ++i) m_corners[i] = toWorld * corners[i];
  return f->filerStatus();
}

// Hands over the call to rxInit while static objects are being set up.
static host::rx::HostClassRegistrar g_registrar([] { AcDbSolid::rxInit(); });
