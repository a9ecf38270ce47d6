#include "host/db/hatch.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "host/base/cmdline.h"
#include "host/db/hatchboundary.h"
#include "host/db/hatchpattern.h"
#include "host/db/textmetrics.h"
#include "host/ge/finite.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, 0, 0, 0, HATCH, ObjectDBX)

using host::db::HatchEdge;
using host::db::HatchLine;
using host::db::HatchLoop;
using host::db::HatchRing;

namespace {
constexpr double kDegrees = 180.0 / std::numbers::pi;

bool hasArcs(const HatchLoop& loop) {
  for (double b : loop.bulges)
    if (b != 0.0) return true;
  for (const HatchEdge& e : loop.edges)
    if (e.type == HatchEdge::kCircArc) return true;
  return false;
}
}  // namespace

AcDbHatch::AcDbHatch() = default;
AcDbHatch::~AcDbHatch() = default;

AcGeMatrix3d AcDbHatch::planeToWorld() const {
  return AcGeMatrix3d::translation(m_normal * m_elevation) * host::db::ocsToWorld(m_normal);
}

AcGeVector3d AcDbHatch::normal() const {
  assertReadEnabled();
  return m_normal;
}
Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& n) {
  if (!host::ge::isUsableDirection(n)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_normal = n.normal();
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbHatch::elevation() const {
  assertReadEnabled();
  return m_elevation;
}
Acad::ErrorStatus AcDbHatch::setElevation(double e) {
  if (!std::isfinite(e)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_elevation = e;
  recordGraphicsModified();
  return Acad::eOk;
}

bool AcDbHatch::associative() const {
  assertReadEnabled();
  return m_associative;
}
Acad::ErrorStatus AcDbHatch::setAssociative(bool a) {
  assertWriteEnabled();
  m_associative = a;
  return Acad::eOk;
}

AcDbHatch::HatchStyle AcDbHatch::hatchStyle() const {
  assertReadEnabled();
  return m_style;
}
Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  if (style < kNormal || style > kIgnore) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_style = style;
  invalidate();
  return Acad::eOk;
}

bool AcDbHatch::isSolidFill() const {
  return m_patternType == kPreDefined && strcasecmp(m_patternName.c_str(), "SOLID") == 0;
}

void AcDbHatch::rebuildLines() {
  m_lines.clear();
  if (isSolidFill()) return;
  if (m_patternType == kUserDefined)
    m_lines = host::db::userPatternLines(m_patternAngle, m_patternSpace, m_patternDouble, m_origin);
  else
    m_lines = host::db::patternLines(definition(), m_patternScale, m_patternAngle, m_origin);
  invalidate();
}

const host::io::HatchPatternDef& AcDbHatch::definition() const {
  static const host::io::HatchPatternDef none;
  return m_definition ? *m_definition : none;
}

bool AcDbHatch::lookUpPattern() {
  host::io::HatchPatternDef def;
  if (!host::db::findPattern(m_patternName, def)) return false;
  m_definition = std::make_shared<const host::io::HatchPatternDef>(std::move(def));
  return true;
}

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const char* name) {
  if (!name || !*name || type < kUserDefined || type > kCustomDefined) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_patternType = type;
  m_patternName = name;
  m_definition.reset();
  m_lines.clear();
  invalidate();
  recordGraphicsModified();
  if (isSolidFill()) return Acad::eOk;
  if (type != kUserDefined && !lookUpPattern())
    return Acad::eInvalidInput;
  rebuildLines();
  return Acad::eOk;
}

AcDbHatch::HatchPatternType AcDbHatch::patternType() const {
  assertReadEnabled();
  return m_patternType;
}
const char* AcDbHatch::patternName() const {
  assertReadEnabled();
  return m_patternName.c_str();
}

double AcDbHatch::patternAngle() const {
  assertReadEnabled();
  return m_patternAngle;
}
Acad::ErrorStatus AcDbHatch::setPatternAngle(double a) {
  if (!std::isfinite(a)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_patternAngle = a;
  rebuildLines();
  return Acad::eOk;
}

double AcDbHatch::patternScale() const {
  assertReadEnabled();
  return m_patternScale;
}
Acad::ErrorStatus AcDbHatch::setPatternScale(double s) {
  if (!(s > 0.0) || !std::isfinite(s)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_patternScale = s;
  rebuildLines();
  return Acad::eOk;
}

double AcDbHatch::patternSpace() const {
  assertReadEnabled();
  return m_patternSpace;
}
Acad::ErrorStatus AcDbHatch::setPatternSpace(double s) {
  if (!(s > 0.0) || !std::isfinite(s)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_patternSpace = s;
  rebuildLines();
  return Acad::eOk;
}

bool AcDbHatch::patternDouble() const {
  assertReadEnabled();
  return m_patternDouble;
}
Acad::ErrorStatus AcDbHatch::setPatternDouble(bool d) {
  assertWriteEnabled();
  m_patternDouble = d;
  rebuildLines();
  return Acad::eOk;
}

AcGePoint2d AcDbHatch::originPoint() const {
  assertReadEnabled();
  return m_origin;
}
Acad::ErrorStatus AcDbHatch::setOriginPoint(const AcGePoint2d& p) {
  if (!host::ge::isFinite(p)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_origin = p;
  rebuildLines();
  return Acad::eOk;
}

int AcDbHatch::numPatternDefinitions() const {
  assertReadEnabled();
  return static_cast<int>(m_lines.size());
}

int AcDbHatch::numLoops() const {
  assertReadEnabled();
  return static_cast<int>(m_loops.size());
}

Acad::ErrorStatus AcDbHatch::loopFromSources(HatchLoop& loop) const {
  return host::db::boundaryFromEntities(loop.sources, planeToWorld().inverse(), loop.vertices,
                                        loop.bulges);
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& ids) {
  if (ids.isEmpty()) return Acad::eInvalidInput;
  HatchLoop loop;
  loop.type = loopType | kPolyline;
  for (int i = 0; i < ids.length(); ++i) loop.sources.push_back(ids[i]);
  Acad::ErrorStatus es = loopFromSources(loop);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  m_loops.push_back(std::move(loop));
  invalidate();
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
  const int n = vertices.length();
  if (n < 2 || (!bulges.isEmpty() && bulges.length() != n)) return Acad::eInvalidInput;
  for (int i = 0; i < n; ++i)
    if (!host::ge::isFinite(vertices[i]) || (!bulges.isEmpty() && !std::isfinite(bulges[i])))
      return Acad::eInvalidInput;
  HatchLoop loop;
  loop.type = loopType | kPolyline;
  for (int i = 0; i < n; ++i) {
    loop.vertices.push_back(vertices[i]);
    loop.bulges.push_back(bulges.isEmpty() ? 0.0 : bulges[i]);
  }
  // A closing vertex that repeats the first is the same loop.
  if (n > 2 && loop.vertices.front() == loop.vertices.back()) {
    loop.vertices.pop_back();
    loop.bulges.pop_back();
  }
  assertWriteEnabled();
  m_loops.push_back(std::move(loop));
  invalidate();
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int index) {
  if (index < 0 || index >= static_cast<int>(m_loops.size())) return Acad::eInvalidIndex;
  assertWriteEnabled();
  m_loops.erase(m_loops.begin() + index);
  invalidate();
  return Acad::eOk;
}

Adesk::Int32 AcDbHatch::loopTypeAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < static_cast<int>(m_loops.size()) ? m_loops[index].type : 0;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int index, Adesk::Int32& loopType,
                                       AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_loops.size())) return Acad::eInvalidIndex;
  const HatchLoop& loop = m_loops[index];
  loopType = loop.type;
  vertices.setLogicalLength(0);
  bulges.setLogicalLength(0);
  if (loop.isPolyline()) {
    for (size_t i = 0; i < loop.vertices.size(); ++i) {
      vertices.append(loop.vertices[i]);
      bulges.append(i < loop.bulges.size() ? loop.bulges[i] : 0.0);
    }
    return Acad::eOk;
  }
  for (const HatchEdge& e : loop.edges) {
    if (e.type == HatchEdge::kLine) {
      vertices.append(e.start);
      bulges.append(0.0);
    } else {
      const auto [start, sweep] = host::db::arcSweep(e);
      vertices.append(e.center + AcGeVector2d(std::cos(start), std::sin(start)) * e.radius);
      bulges.append(std::tan(sweep / 4.0));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getAssocObjIdsAt(int index, AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_loops.size())) return Acad::eInvalidIndex;
  ids.setLogicalLength(0);
  for (const AcDbObjectId& id : m_loops[index].sources) ids.append(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getAssocObjIds(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids.setLogicalLength(0);
  if (!m_associative) return Acad::eOk;
  for (const HatchLoop& loop : m_loops)
    for (const AcDbObjectId& id : loop.sources)
      if (!ids.contains(id)) ids.append(id);
  return Acad::eOk;
}

int AcDbHatch::numSeedPoints() const {
  assertReadEnabled();
  return static_cast<int>(m_seeds.size());
}
Acad::ErrorStatus AcDbHatch::getSeedPointAt(int index, AcGePoint2d& p) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_seeds.size())) return Acad::eInvalidIndex;
  p = m_seeds[index];
  return Acad::eOk;
}
Acad::ErrorStatus AcDbHatch::appendSeedPoint(const AcGePoint2d& p) {
  assertWriteEnabled();
  m_seeds.push_back(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::evaluate() {
  m_segments.clear();
  m_fill.clear();
  m_evaluated = true;
  std::vector<HatchRing> rings;
  for (const HatchLoop& loop : m_loops) rings.push_back(host::db::loopOutline(loop));
  const std::vector<HatchRing> filled = host::db::styledRings(rings, m_style);
  if (isSolidFill()) {
    m_fill = host::db::solidFillPolygon(filled);
    return Acad::eOk;
  }
  // The support path may hold the pattern by now.
  if (m_lines.empty() && m_patternType != kUserDefined &&
      lookUpPattern())
    rebuildLines();
  m_evaluated = true;
  if (m_lines.empty()) return Acad::eInvalidInput;
  return host::db::clipPatternLines(m_lines, filled, m_segments);
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
  assertWriteEnabled();
  recordGraphicsModified();
  return evaluate();
}

int AcDbHatch::numHatchLines() const {
  assertReadEnabled();
  return static_cast<int>(m_segments.size());
}

Acad::ErrorStatus AcDbHatch::getHatchLineDataAt(int index, AcGePoint2d& start,
                                                AcGePoint2d& end) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_segments.size())) return Acad::eInvalidIndex;
  start = m_segments[index].first;
  end = m_segments[index].second;
  return Acad::eOk;
}

Adesk::Boolean AcDbHatch::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!m_evaluated) evaluate();
  AcGiWorldGeometry& g = mode->geometry();
  g.pushModelTransform(planeToWorld());
  if (isSolidFill()) {
    std::vector<AcGePoint3d> points;
    for (const AcGePoint2d& p : m_fill) points.emplace_back(p.x, p.y, 0.0);
    mode->subEntityTraits().setFillType(kAcGiFillAlways);
    if (points.size() >= 3) g.polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
    mode->subEntityTraits().setFillType(kAcGiFillNever);
  } else {
    for (const auto& [a, b] : m_segments) {
      const AcGePoint3d run[2] = {{a.x, a.y, 0.0}, {b.x, b.y, 0.0}};
      g.polyline(2, run);
    }
  }
  g.popModelTransform();
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbHatch::transformLoops(const AcGeMatrix3d& q, bool flips) {
  auto point = [&](const AcGePoint2d& p) {
    const AcGePoint3d r = q * AcGePoint3d(p.x, p.y, 0.0);
    return AcGePoint2d(r.x, r.y);
  };
  auto vector = [&](const AcGeVector2d& v) {
    const AcGeVector3d r = q * AcGeVector3d(v.x, v.y, 0.0);
    return AcGeVector2d(r.x, r.y);
  };
  const double scale = std::sqrt(std::fabs(q(0, 0) * q(1, 1) - q(0, 1) * q(1, 0)));
  for (HatchLoop& loop : m_loops) {
    for (AcGePoint2d& v : loop.vertices) v = point(v);
    if (flips)
      for (double& b : loop.bulges) b = -b;
    for (HatchEdge& e : loop.edges) {
      if (e.type == HatchEdge::kLine) {
        e.start = point(e.start);
        e.end = point(e.end);
        continue;
      }
      const auto [start, sweep] = host::db::arcSweep(e);
      const AcGePoint2d center = point(e.center);
      const AcGeVector2d toStart = vector(AcGeVector2d(std::cos(start), std::sin(start)));
      const double a0 = std::atan2(toStart.y, toStart.x);
      const double s = flips ? -sweep : sweep;
      e.center = center;
      e.radius *= scale;
      e.ccw = s > 0.0;
      e.startAngle = e.ccw ? a0 : -a0;
      e.endAngle = e.ccw ? a0 + s : -(a0 + s);
    }
  }
  for (HatchLine& l : m_lines) {
    const AcGeVector2d dir = vector(AcGeVector2d(std::cos(l.angle), std::sin(l.angle)));
    l.base = point(l.base);
    l.offset = vector(l.offset);
    l.angle = std::atan2(dir.y, dir.x);
    for (double& d : l.dashes) d *= dir.length();
  }
  for (AcGePoint2d& s : m_seeds) s = point(s);
  const AcGeVector2d axis =
      vector(AcGeVector2d(std::cos(m_patternAngle), std::sin(m_patternAngle)));
  m_patternAngle = std::atan2(axis.y, axis.x);
  m_patternScale *= scale;
  m_patternSpace *= scale;
  m_origin = point(m_origin);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::transformBy(const AcGeMatrix3d& xform) {
  const AcGeVector3d n = xform * m_normal;
  if (n.isZeroLength()) return Acad::eInvalidInput;
  const AcGeVector3d normal = n.normal();
  // The old plane's coordinates to the new plane's.
  AcGeMatrix3d q = host::db::ocsToWorld(normal).inverse() * xform * planeToWorld();
  const double tol = 1e-9;
  if (std::fabs(q(2, 0)) > tol || std::fabs(q(2, 1)) > tol) return Acad::eNotApplicable;
  const AcGeVector2d cx(q(0, 0), q(1, 0)), cy(q(0, 1), q(1, 1));
  const bool similar = std::fabs(cx.length() - cy.length()) <= tol * cx.length() &&
                       std::fabs(cx.dotProduct(cy)) <= tol * cx.lengthSqrd();
  if (!similar && std::any_of(m_loops.begin(), m_loops.end(), hasArcs)) return Acad::eNotApplicable;
  assertWriteEnabled();
  const double elevation = q(2, 3);
  q(2, 3) = 0.0;
  transformLoops(q, cx.crossProduct(cy) < 0.0);
  m_normal = normal;
  m_elevation = elevation;
  invalidate();
  recordGraphicsModified();
  return Acad::eOk;
}

void AcDbHatch::list() const {
  AcDbEntity::list();
  static const char* kTypes[] = {"User-defined", "Predefined", "Custom"};
  acutPrintf("\n                  Hatch pattern %s (%s)", m_patternName.c_str(),
             kTypes[m_patternType]);
  acutPrintf("\n                  Hatch scale %10.4f  angle %g", m_patternScale,
             m_patternAngle * kDegrees);
  acutPrintf("\n                  Boundaries %d, %s", static_cast<int>(m_loops.size()),
             m_associative ? "associative" : "not associative");
}

void AcDbHatch::modified(const AcDbObject* dbObj) {
  if (!dbObj || !m_associative) return;
  const AcDbObjectId id = dbObj->objectId();
  HostAccess self(this);
  bool touched = false;
  for (HatchLoop& loop : m_loops) {
    if (std::find(loop.sources.begin(), loop.sources.end(), id) == loop.sources.end()) continue;
    HatchLoop again = loop;
    if (loopFromSources(again) != Acad::eOk) {
      m_associative = false;  // the boundary no longer closes
      return;
    }
    loop = std::move(again);
    touched = true;
  }
  if (!touched) return;
  evaluate();
  recordGraphicsModified();
}

void AcDbHatch::erased(const AcDbObject* dbObj, bool erasing) {
  if (!dbObj || !erasing) return;
  HostAccess self(this);
  m_associative = false;
  for (HatchLoop& loop : m_loops) loop.sources.clear();
  // The erased object is open for write while it tells its watchers.
  const_cast<AcDbObject*>(dbObj)->removePersistentReactor(objectId());
}

static host::rx::HostClassRegistrar g_registrar([] { AcDbHatch::rxInit(); });
