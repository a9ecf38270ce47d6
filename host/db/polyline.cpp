#include "host/db/polyline.h"

#include <cmath>

#include "host/db/curve_support.h"
#include "host/db/polyline_draw.h"
#include "host/gi/plineexpander.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdictionary.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, 0, 0, 0, LWPOLYLINE, ObjectDBX)

using host::curves::CurveSegment;

namespace {
// The host starts when its class system is first used; a polyline made before anything else
// touched it must still find its expander installed.
void ensureHostStarted() {
  static const bool started = acrxSysRegistry() != nullptr;
  (void)started;
}

bool finiteWidth(double w) { return std::isfinite(w); }
double ownWidth(double w) { return w < 0.0 ? -1.0 : w; }
}  // namespace

AcDbPolyline::AcDbPolyline() { ensureHostStarted(); }

AcDbPolyline::AcDbPolyline(unsigned int num) {
  ensureHostStarted();
  m_vertices.reserve(num);
}

AcDbPolyline::~AcDbPolyline() = default;

unsigned int AcDbPolyline::numVerts() const {
  assertReadEnabled();
  return static_cast<unsigned int>(m_vertices.size());
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt,
                                            double bulge, double startWidth, double endWidth) {
  if (index > m_vertices.size()) return Acad::eInvalidIndex;
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y) || !std::isfinite(bulge) ||
      !finiteWidth(startWidth) || !finiteWidth(endWidth))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  m_vertices.insert(m_vertices.begin() + index,
                    Vertex{pt, bulge, ownWidth(startWidth), ownWidth(endWidth)});
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  m_vertices.erase(m_vertices.begin() + index);
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reset(Adesk::Boolean reuse, unsigned int numVerts) {
  assertWriteEnabled();
  if (!reuse) {
    m_vertices.clear();
    m_vertices.reserve(numVerts);
  } else if (numVerts < m_vertices.size()) {
    m_vertices.resize(numVerts);
  }
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  assertReadEnabled();
  if (!validIndex(index)) return Acad::eInvalidIndex;
  pt = m_vertices[index].point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  assertReadEnabled();
  if (!validIndex(index)) return Acad::eInvalidIndex;
  pt = toWorld(m_vertices[index].point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_vertices[index].point = pt;
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  assertReadEnabled();
  if (!validIndex(index)) return Acad::eInvalidIndex;
  bulge = m_vertices[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  if (!std::isfinite(bulge)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_vertices[index].bulge = bulge;
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartWidthAt(unsigned int index, double& startWidth) const {
  double end = 0.0;
  return getWidthsAt(index, startWidth, end);
}

Acad::ErrorStatus AcDbPolyline::getEndWidthAt(unsigned int index, double& endWidth) const {
  double start = 0.0;
  return getWidthsAt(index, start, endWidth);
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth,
                                            double& endWidth) const {
  assertReadEnabled();
  if (!validIndex(index)) return Acad::eInvalidIndex;
  startWidth = resolved(m_vertices[index].startWidth);
  endWidth = resolved(m_vertices[index].endWidth);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setStartWidthAt(unsigned int index, double startWidth) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  return setWidthsAt(index, startWidth, m_vertices[index].endWidth);
}

Acad::ErrorStatus AcDbPolyline::setEndWidthAt(unsigned int index, double endWidth) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  return setWidthsAt(index, m_vertices[index].startWidth, endWidth);
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth,
                                            double endWidth) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  if (!finiteWidth(startWidth) || !finiteWidth(endWidth)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_vertices[index].startWidth = ownWidth(startWidth);
  m_vertices[index].endWidth = ownWidth(endWidth);
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  assertReadEnabled();
  width = m_constantWidth;
  for (const Vertex& v : m_vertices)
    if (resolved(v.startWidth) != m_constantWidth || resolved(v.endWidth) != m_constantWidth)
      return Acad::eNotApplicable;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (!std::isfinite(width) || width < 0.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_constantWidth = width;
  for (Vertex& v : m_vertices) v.startWidth = v.endWidth = -1.0;
  recordGraphicsModified();
  return Acad::eOk;
}

bool AcDbPolyline::isOnlyLines() const { return !hasBulges(); }

bool AcDbPolyline::hasBulges() const {
  assertReadEnabled();
  for (const Vertex& v : m_vertices)
    if (v.bulge != 0.0) return true;
  return false;
}

bool AcDbPolyline::hasWidth() const {
  assertReadEnabled();
  for (const Vertex& v : m_vertices)
    if (resolved(v.startWidth) != 0.0 || resolved(v.endWidth) != 0.0) return true;
  return false;
}

bool AcDbPolyline::hasPlinegen() const {
  assertReadEnabled();
  return m_plinegen;
}

Acad::ErrorStatus AcDbPolyline::setPlinegen(bool plinegen) {
  assertWriteEnabled();
  m_plinegen = plinegen;
  recordGraphicsModified();
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::isClosed() const {
  assertReadEnabled();
  return m_closed;
}

Acad::ErrorStatus AcDbPolyline::setClosed(Adesk::Boolean closed) {
  assertWriteEnabled();
  m_closed = closed;
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbPolyline::elevation() const {
  assertReadEnabled();
  return m_elevation;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
  if (!std::isfinite(elevation)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_elevation = elevation;
  recordGraphicsModified();
  return Acad::eOk;
}

AcGeVector3d AcDbPolyline::normal() const {
  assertReadEnabled();
  return m_normal;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  if (!host::curves::isFinite(normal) || normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_normal = normal.normal();
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbPolyline::thickness() const {
  assertReadEnabled();
  return m_thickness;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_thickness = thickness;
  recordGraphicsModified();
  return Acad::eOk;
}

unsigned int AcDbPolyline::numSegments() const {
  assertReadEnabled();
  const auto n = static_cast<unsigned int>(m_vertices.size());
  if (n < 2) return 0;
  return m_closed ? n : n - 1;
}

unsigned int AcDbPolyline::nextIndex(unsigned int index) const {
  return index + 1 < m_vertices.size() ? index + 1 : 0;
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& pt) const {
  return host::curves::fromOcs(AcGePoint3d(pt.x, pt.y, m_elevation), m_normal);
}

AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& world) const {
  const AcGePoint3d ocs = host::curves::toOcs(world, m_normal);
  return {ocs.x, ocs.y};
}

CurveSegment AcDbPolyline::segmentAt(unsigned int index) const {
  const Vertex& v = m_vertices[index];
  const AcGePoint3d a = toWorld(v.point), b = toWorld(m_vertices[nextIndex(index)].point);
  return CurveSegment::fromBulge(a, b, v.bulge, m_normal);
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  assertReadEnabled();
  if (m_vertices.empty() || !validIndex(index)) return kEmpty;
  if (m_vertices.size() == 1 || index >= numSegments()) return kPoint;
  const AcGePoint2d a = m_vertices[index].point, b = m_vertices[nextIndex(index)].point;
  if (a.isEqualTo(b)) return kCoincident;
  return m_vertices[index].bulge != 0.0 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& line) const {
  const SegType type = segType(index);
  if (type == kEmpty || type == kPoint) return Acad::eInvalidIndex;
  if (type == kArc) return Acad::eNotApplicable;
  line = segmentAt(index).line();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  const SegType type = segType(index);
  if (type == kEmpty || type == kPoint) return Acad::eInvalidIndex;
  if (type != kArc) return Acad::eNotApplicable;
  arc = segmentAt(index).arc();
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& pt2d,
                                     double& param) const {
  assertReadEnabled();
  if (index >= numSegments()) return Adesk::kFalse;
  const AcGePoint3d p = toWorld(pt2d);
  double f = 0.0;
  if (!segmentAt(index).isOn(p, f, host::curves::onCurveTolerance(p))) return Adesk::kFalse;
  param = index + f;
  return Adesk::kTrue;
}

static host::rx::HostClassRegistrar g_registrar([] {
  AcDbPolyline::rxInit();
  host::gi::setPlineExpander(&host::curves::expandPolyline);
});
