/*
 * Runs the drags that pick a third point against a polyline edge and turns an arc drag into a
 * bulge. runArcJig and runAddVertexJig build a jig on g_EdgeStart and g_EdgeEnd; drag() then keeps
 * calling sampler for the cursor point, update to pass it to the rubber band, and worldDraw to
 * show it. Results outlive the jig through globals: the point in g_DraggedPoint and, for an arc,
 * g_EdgeBulge. The edge globals must therefore be set before either function is called.
 */
#include "symbols/edge_edit_jigs.h"

#include <algorithm>
#include <cmath>

#include "host/db/arc.h"
#include "host/ge/circarc3d.h"
#include "host/gi/worldgeometry.h"
#include "symbols/edit_state.h"
#include "toolkit/geometry.h"
#include "toolkit/model_space.h"

namespace {
constexpr const char* kThirdPointPrompt = "\r\n输入第三点: ";

bool circleThrough(const AcGePoint3d& p1, const AcGePoint3d& t, const AcGePoint3d& p3,
                   AcGeCircArc3d& arc) {
  // All three points are flattened to z 0, so the circle lies in the XY plane whatever elevations
  // the picks carry. Collinear or coincident points come back as an error, not as a circle.
  AcGeError error = AcGe::kOk;
  arc.set(AcGePoint3d(p1.x, p1.y, 0), AcGePoint3d(t.x, t.y, 0), AcGePoint3d(p3.x, p3.y, 0),
          error);
  return error == AcGe::kOk;
}
}  // namespace

double arcBulge(const AcGePoint3d& p1, const AcGePoint3d& p3, const AcGePoint3d& t) {
  // A zero chord is refused first because the bulge is divided by it below.
  const double chord = PointDistance(p1.x, p1.y, p3.x, p3.y);
  AcGeCircArc3d arc;
  if (chord == 0.0 || !circleThrough(p1, t, p3, arc)) return 0.0;
  const AcGePoint3d c = arc.center();
  const double r = arc.radius();
  const double d = PointDistance(c.x, c.y, (p1.x + p3.x) / 2, (p1.y + p3.y) / 2);
  // The arc's height over its chord is r - d up to a half circle and r + d beyond it, where the
  // centre lies on the arc's side of the chord.
  const double height = arc.sweepAngle() < kGeomPi ? r - d : r + d;
  // A bulge is the tangent of a quarter of the sweep, which equals twice the height over the
  // chord. For p1 (0,0), p3 (2,0) and t (1,-1), r is 1 and d is 0, giving 2 * 1 / 2 = 1, a half
  // circle.
  double bulge = 2 * height / chord;
  const double theta = NormalizeAngle(std::atan2(t.y - p1.y, t.x - p1.x) -
                                      std::atan2(p3.y - p1.y, p3.x - p1.x));
  // An angle below pi puts t left of the chord, so the arc turns clockwise and its bulge is
  // negative. In the example above theta is 315 degrees, so the bulge stays +1.
  if (theta < kGeomPi) bulge = -bulge;
  return bulge;
}

CArcEdgeEntity::CArcEdgeEntity(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd)
    : m_edgeStart(edgeStart), m_edgeEnd(edgeEnd) {}
CArcEdgeEntity::~CArcEdgeEntity() = default;

Adesk::Boolean CArcEdgeEntity::worldDraw(AcGiWorldDraw* wd) {
  wd->geometry().circularArc(m_edgeStart, m_middle, m_edgeEnd, kAcGiArcSimple);
  return Adesk::kTrue;
}

void CArcEdgeEntity::setMiddlePoint(const AcGePoint3d& point) { m_middle = point; }

CAddVertexEntity::CAddVertexEntity(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd)
    : m_edgeStart(edgeStart), m_edgeEnd(edgeEnd) {}
CAddVertexEntity::~CAddVertexEntity() = default;

Adesk::Boolean CAddVertexEntity::worldDraw(AcGiWorldDraw* wd) {
  const AcGePoint3d points[3] = {m_edgeStart, m_middle, m_edgeEnd};
  wd->geometry().polyline(3, points);
  return Adesk::kTrue;
}

void CAddVertexEntity::setMiddlePoint(const AcGePoint3d& point) { m_middle = point; }

template <class Band>
CEdgePointJig<Band>::CEdgePointJig(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd)
    : m_edgeStart(edgeStart), m_edgeEnd(edgeEnd) {}

template <class Band>
CEdgePointJig<Band>::~CEdgePointJig() {
  // The band is never appended to a database, so the jig owns it and has to delete it.
  delete m_entity;
}

template <class Band>
bool CEdgePointJig<Band>::dragThirdPoint() {
  delete m_entity;
  m_entity = new Band(m_edgeStart, m_edgeEnd);
  setDispPrompt(kThirdPointPrompt);
  const DragStatus status = drag();
  // Stored on a cancelled drag too, so callers must test the return value before using
  // g_DraggedPoint.
  g_DraggedPoint = m_currentPoint;
  return status != kCancel;
}

template <class Band>
AcEdJig::DragStatus CEdgePointJig<Band>::sampler() {
  setUserInputControls(static_cast<UserInputControls>(
      kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates));
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point);
  if (point != m_currentPoint) m_currentPoint = point;
  else if (status == kNormal) return kNoChange;
  return status;
}

template <class Band>
Adesk::Boolean CEdgePointJig<Band>::update() {
  m_entity->setMiddlePoint(m_currentPoint);
  return Adesk::kTrue;
}

template <class Band>
AcDbEntity* CEdgePointJig<Band>::entity() const {
  return m_second ? m_second : static_cast<AcDbEntity*>(m_entity);
}

// The template's members are defined in this source file, so both bands must be instantiated here
// for other sources to link against them.
template class CEdgePointJig<CArcEdgeEntity>;
template class CEdgePointJig<CAddVertexEntity>;

bool CArcEdgeJig::doIt() {
  // A cancelled drag leaves g_EdgeBulge at its earlier value.
  if (!dragThirdPoint()) return false;
  g_EdgeBulge = arcBulge(m_edgeStart, m_edgeEnd, m_currentPoint);
  return true;
}

void CArcEdgeJig::finish() {
  AcGeCircArc3d circle;
  if (!circleThrough(m_edgeStart, m_currentPoint, m_edgeEnd, circle)) return;
  const AcGePoint3d c = circle.center();
  const double a = LineAngle(c.x, c.y, m_edgeStart.x, m_edgeStart.y);
  const double b = LineAngle(c.x, c.y, m_edgeEnd.x, m_edgeEnd.y);
  auto* arc = new AcDbArc(c, circle.radius(), std::min(a, b), std::max(a, b));
  arc->setColorIndex(1);
  appendEntityAndClose(arc);
}

bool CAddVertexJig::doIt() { return dragThirdPoint(); }

bool runArcJig() {
  auto* jig = new CArcEdgeJig(g_EdgeStart, g_EdgeEnd);
  const bool done = jig->doIt();
  delete jig;
  return done;
}

bool runAddVertexJig() {
  auto* jig = new CAddVertexJig(g_EdgeStart, g_EdgeEnd);
  const bool done = jig->doIt();
  delete jig;
  return done;
}
