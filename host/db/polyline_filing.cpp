// Filing of the lightweight polyline: the host's binary record and the LWPOLYLINE groups.
#include <algorithm>
#include <cmath>

#include "host/db/curve_support.h"
#include "host/db/filers.h"
#include "host/db/polyline.h"

namespace {
constexpr int kClosedFlag = 1;
constexpr int kPlinegenFlag = 128;
}  // namespace

// Binary record: closed, plinegen, constant width, elevation, thickness, normal, the vertex
// count, then per vertex its point, bulge and own widths (negative: none).
Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeBoolean(m_closed);
  filer->writeBoolean(m_plinegen);
  filer->writeDouble(m_constantWidth);
  filer->writeDouble(m_elevation);
  filer->writeDouble(m_thickness);
  filer->writeVector3d(m_normal);
  filer->writeInt32(static_cast<Adesk::Int32>(m_vertices.size()));
  for (const Vertex& v : m_vertices) {
    filer->writePoint2d(v.point);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Boolean closed = false, plinegen = false;
  double constantWidth = 0.0, elevation = 0.0, thickness = 0.0;
  AcGeVector3d normal;
  Adesk::Int32 count = 0;
  filer->readBoolean(&closed);
  filer->readBoolean(&plinegen);
  filer->readDouble(&constantWidth);
  filer->readDouble(&elevation);
  filer->readDouble(&thickness);
  filer->readVector3d(&normal);
  filer->readInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (count < 0) {
    filer->setFilerStatus(Acad::eFilerError);
    return Acad::eFilerError;
  }
  std::vector<Vertex> vertices;
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    Vertex v;
    filer->readPoint2d(&v.point);
    filer->readDouble(&v.bulge);
    filer->readDouble(&v.startWidth);
    filer->readDouble(&v.endWidth);
    vertices.push_back(v);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  m_vertices = std::move(vertices);
  m_closed = closed;
  m_plinegen = plinegen;
  m_constantWidth = std::max(0.0, constantWidth);
  m_elevation = elevation;
  m_thickness = thickness;
  m_normal = host::curves::unitNormal(normal);
  return Acad::eOk;
}

// One width for every vertex goes out as the constant width (43); otherwise each vertex has
// its widths written (40, 41) and 43 is left out, as the format says.
Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  double uniform = m_vertices.empty() ? m_constantWidth : resolved(m_vertices.front().startWidth);
  bool isUniform = true;
  for (const Vertex& v : m_vertices)
    if (resolved(v.startWidth) != uniform || resolved(v.endWidth) != uniform) isUniform = false;
  filer->writeString(AcDb::kDxfSubclass, "AcDbPolyline");
  filer->writeInt32(AcDb::kDxfInt32, static_cast<Adesk::Int32>(m_vertices.size()));
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>((m_closed ? kClosedFlag : 0) |
                                                               (m_plinegen ? kPlinegenFlag : 0)));
  if (isUniform) filer->writeDouble(host::curves::dxfCode(43), uniform);
  if (m_elevation != 0.0) filer->writeDouble(AcDb::kDxfElevation, m_elevation);
  if (m_thickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, m_thickness);
  for (const Vertex& v : m_vertices) {
    filer->writePoint2d(AcDb::kDxfXCoord, v.point);
    if (!isUniform) {
      filer->writeDouble(host::curves::dxfCode(40), resolved(v.startWidth));
      filer->writeDouble(host::curves::dxfCode(41), resolved(v.endWidth));
    }
    if (v.bulge != 0.0) filer->writeDouble(host::curves::dxfCode(42), v.bulge);
  }
  if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
  return filer->filerStatus();
}

// Optional groups may be missing; vertex identifiers (91) are passed over, and widths or
// bulges before the first vertex are ignored.
Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbPolyline");
  m_vertices.clear();
  m_closed = m_plinegen = false;
  m_constantWidth = m_elevation = m_thickness = 0.0;
  m_normal = AcGeVector3d::kZAxis;
  return host::curves::readDxfGroups(filer, [this](const resbuf& rb) {
    Vertex* last = m_vertices.empty() ? nullptr : &m_vertices.back();
    const double real = rb.resval.rreal;
    switch (rb.restype) {
      case 90: m_vertices.reserve(static_cast<size_t>(std::clamp(rb.resval.rlong, 0, 1 << 16))); return true;
      case 70:
        m_closed = (rb.resval.rint & kClosedFlag) != 0;
        m_plinegen = (rb.resval.rint & kPlinegenFlag) != 0;
        return true;
      case 43: m_constantWidth = std::isfinite(real) ? std::max(0.0, real) : 0.0; return true;
      case 38: m_elevation = real; return true;
      case 39: m_thickness = real; return true;
      case 10: {
        Vertex v;
        v.point.set(rb.resval.rpoint[0], rb.resval.rpoint[1]);
        m_vertices.push_back(v);
        return true;
      }
      case 40: if (last) last->startWidth = real < 0.0 ? -1.0 : real; return true;
      case 41: if (last) last->endWidth = real < 0.0 ? -1.0 : real; return true;
      case 42: if (last) last->bulge = std::isfinite(real) ? real : 0.0; return true;
      case 91: return true;
      case 210: m_normal = host::curves::unitNormal(host::curves::dxfVector(rb)); return true;
      default: return false;
    }
  });
}
