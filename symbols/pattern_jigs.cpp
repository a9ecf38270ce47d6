/*
 * Runs one interactive line from its first point to the appended entity. doIt asks for width and
 * side, then adds a trailing vertex on each pass and lets drag() move it: sampler writes the
 * cursor position into that vertex and entity() hands the line back for display. finish removes
 * the trailing vertex that was never picked and appends the line, after which the drawing owns it.
 */
#include "symbols/pattern_jigs.h"

#include <cstring>

#include "host/base/cmdline.h"
#include "host/ed/userinput.h"
#include "symbols/pattern_record.h"

template <class Line>
PatternLineJig<Line>::~PatternLineJig() {
  if (!m_appended) delete m_entity;
}

template <class Line>
bool PatternLineJig<Line>::askWidthAndSide() {
  acutPrintf("\n当前宽度是：%f", m_width);
  ads_real width = m_width;
  int rc = acedGetReal("\n输入宽度:", &width);
  // Enter means width 0, not the current width shown above.
  if (rc == RTNONE) width = 0.0;
  else if (rc != RTNORM) return false;
  if (width < 0.0) {
    acutPrintf(" \n宽度必须大于或等于0");
    return false;
  }
  m_width = width;
  char answer[134] = {};
  rc = acedGetString(0, "\n L左\\<R右>:  ", answer);
  if (rc == RTNONE) {
    acutPrintf("\n响应错误：R或者L");
    return false;
  }
  if (rc != RTNORM) return false;
  m_side = (std::strcmp(answer, "l") == 0 || std::strcmp(answer, "L") == 0) ? 1 : 0;
  return true;
}

template <class Line>
void PatternLineJig<Line>::doIt() {
  delete m_entity;
  m_entity = new Line;
  // Placed with the width known so far; entity() later replaces this vertex using the answered
  // width and side.
  m_entity->addVertexAt(0, AcGePoint2d(m_start.x, m_start.y), 0.0, m_width, m_width);
  if (!askWidthAndSide()) {
    delete m_entity;
    m_entity = nullptr;
    return;
  }
  m_entity->setNormalAndWidth(m_normal, m_width);
  DragStatus status = kNormal;
  // The first pass drags vertex 1 from a copy of vertex 0, the second vertex 2 from vertex 1. Any
  // status but kNormal ends the loop, Enter and cancel alike.
  do {
    AcGePoint2d last;
    m_entity->getPointAt(static_cast<unsigned>(m_index), last);
    m_entity->addVertexAt(static_cast<unsigned>(m_index + 1), last, 0.0, m_width, m_width);
    setDispPrompt("\n下一点:   ");
    status = drag();
    ++m_index;
  } while (status == kNormal);
  setPatternOf(*m_entity, static_cast<Adesk::Int32>(m_entity->numVerts()));
  for (unsigned int i = 0; i < m_entity->numVerts(); ++i) {
    AcGePoint3d p;
    m_entity->getPointAt(i, p);
    m_entity->appendPoint(p);
  }
  finish();
}

template <class Line>
AcEdJig::DragStatus PatternLineJig<Line>::sampler() {
  setUserInputControls(static_cast<UserInputControls>(kGovernedByOrthoMode | kNullResponseAccepted));
  static AcGePoint3d previous;  // one for each jig class, from load to unload
  AcGePoint2d fixed;
  m_entity->getPointAt(static_cast<unsigned>(m_index), fixed);
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point, AcGePoint3d(fixed.x, fixed.y, 0.0));
  if (point != previous) {
    previous = point;
    m_entity->setPointAt(static_cast<unsigned>(m_index + 1), AcGePoint2d(point.x, point.y));
    return status;
  }
  // An unmoved cursor yields kNoChange, which spares a redraw; other statuses still get through to
  // end the loop.
  return status == kNormal ? kNoChange : status;
}

// Vertex 0 again, with the side marker in its bulge, so that every frame shows the side.
template <class Line>
AcDbEntity* PatternLineJig<Line>::entity() const {
  if (!m_entity) return nullptr;
  m_entity->removeVertexAt(0);
  m_entity->addVertexAt(0, AcGePoint2d(m_start.x, m_start.y), m_side == 1 ? kLeftSideBulge : 0.0,
                        m_width, m_width);
  return m_entity;
}

template <class Line>
void PatternLineJig<Line>::finish() {
  m_entity->removeVertexAt(m_entity->numVerts() - 1);
  // A null id means the append failed, so the destructor still deletes the entity.
  m_appended = !append().isNull();
}

// The member bodies live in this source file, so each Line type needs its instantiation here to
// link elsewhere.
template class PatternLineJig<CLinePolyline>;
template class PatternLineJig<CDotPolyline>;

void CLinePolylineJig::setPatternOf(CLinePolyline& line, Adesk::Int32 count) const {
  // The formulas repeat those of barValuesFor; keep the two in step.
  const double w = width();
  line.setPattern(count, w, 2 * w + 1, 2.0, 2 * w + 1, side() == 1);
}

void CDotPolylineJig::setPatternOf(CDotPolyline& line, Adesk::Int32 count) const {
  const double w = width();
  line.setPattern(count, w, 2 * w + 0.5, 2 * w + 1.6, side() == 1);
}
