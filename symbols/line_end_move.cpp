/*
 * Drags one end of a line edge vertically while the other stays put. runStratumMoveJig takes the
 * ends from g_EdgeStart and g_EdgeEnd; during the drag sampler stores the cursor point, update
 * hands it to the rubber band, and worldDraw shows the result. The new end is left in g_MovedEnd
 * and is meant for use only when the function returns true.
 */
#include "symbols/line_end_move.h"

#include "host/gi/worldgeometry.h"
#include "symbols/edit_state.h"

CLineEndMoveEntity::CLineEndMoveEntity(const AcGePoint3d& fixedEnd, const AcGePoint3d& movingEnd)
    : m_fixedEnd(fixedEnd), m_movingEnd(movingEnd) {}

CLineEndMoveEntity::~CLineEndMoveEntity() = default;

Adesk::Boolean CLineEndMoveEntity::worldDraw(AcGiWorldDraw* wd) {
  // The x comes from the moving end and only the y from the cursor, matching what RunEndMoveJig
  // stores.
  const AcGePoint3d points[2] = {AcGePoint3d(m_movingEnd.x, m_currentPoint.y, 0.0), m_fixedEnd};
  wd->geometry().polyline(2, points);
  return Adesk::kTrue;
}

void CLineEndMoveEntity::setCurrentPoint(const AcGePoint3d& point) { m_currentPoint = point; }

CLineEndMoveJig::CLineEndMoveJig(const AcGePoint3d& movingEnd, const AcGePoint3d& fixedEnd)
    : m_movingEnd(movingEnd), m_fixedEnd(fixedEnd) {}

// The band never enters a database, so the jig has to free it.
CLineEndMoveJig::~CLineEndMoveJig() { delete m_entity; }

bool CLineEndMoveJig::RunEndMoveJig() {
  delete m_entity;
  m_entity = new CLineEndMoveEntity(m_fixedEnd, m_movingEnd);
  setDispPrompt("\r\n请指定层线的移动终点: ");
  drag();
  // For a moving end at (10, 5) and a cursor at (14, 8) this gives (10, 8), with the end's own z
  // kept. It is written after a cancel as well.
  g_MovedEnd.set(m_movingEnd.x, m_currentPoint.y, m_movingEnd.z);
  return m_cancelled == 0;
}

AcEdJig::DragStatus CLineEndMoveJig::sampler() {
  setUserInputControls(static_cast<UserInputControls>(
      kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates));
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point);
  if (point != m_currentPoint) {
    m_currentPoint = point;
  } else if (status == kNormal) {
    return kNoChange;
  }
  // The cancel is remembered here because the result of drag() is not used. The flag is never
  // cleared, so a jig serves for one drag.
  if (status == kCancel) m_cancelled = 1;
  return status;
}

Adesk::Boolean CLineEndMoveJig::update() {
  // The band must have the new point before it is redrawn, or it would lag behind the cursor.
  m_entity->setCurrentPoint(m_currentPoint);
  return Adesk::kTrue;
}

AcDbEntity* CLineEndMoveJig::entity() const {
  return m_second ? m_second : static_cast<AcDbEntity*>(m_entity);
}

bool runStratumMoveJig() {
  auto* jig = new CLineEndMoveJig(g_EdgeStart, g_EdgeEnd);
  const bool moved = jig->RunEndMoveJig();
  delete jig;
  return moved;
}
