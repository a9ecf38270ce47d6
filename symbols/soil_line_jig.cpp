// The soil line's jig: point by point like the guide line's; Enter appends the line without
// its rubber-band vertex, Esc throws it away.
#include "host/ed/userinput.h"
#include "symbols/soil_line.h"

namespace {
// A cursor that stays this close to the last sample is no move.
constexpr double kStillCursor = 0.1;
}  // namespace

CSoilLineJig::CSoilLineJig(const AcGePoint3d& start, const AcGeVector3d& normal)
    : m_normal(normal), m_start(start) {}

CSoilLineJig::~CSoilLineJig() { delete m_line; }

void CSoilLineJig::doIt() {
  delete m_line;
  m_line = new CSoilLine;
  m_line->addVertexAt(0, AcGePoint2d(m_start.x, m_start.y), 0.0, m_width, m_width);
  m_line->setWidth(m_normal, m_width);
  m_line->addVertexAt(1, AcGePoint2d(m_start.x + 1.0, m_start.y), 0.0, m_width, m_width);
  setDispPrompt("\n 下一点: ");
  if (drag() == kCancel) return;
  for (;;) {
    ++m_index;
    AcGePoint2d last;
    m_line->getPointAt(static_cast<unsigned>(m_index), last);
    m_line->addVertexAt(static_cast<unsigned>(m_index + 1), last, 0.0, m_width, m_width);
    setDispPrompt("\n下一点: ");
    const DragStatus status = drag();
    if (status == kCancel) return;
    if (status != kNormal) break;
  }
  finish();
}

AcEdJig::DragStatus CSoilLineJig::sampler() {
  setUserInputControls(static_cast<UserInputControls>(kGovernedByOrthoMode | kNullResponseAccepted));
  static AcGePoint3d previous;  // across commands, from load to unload
  AcGePoint2d fixed;
  m_line->getPointAt(static_cast<unsigned>(m_index), fixed);
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point, AcGePoint3d(fixed.x, fixed.y, 0.0));
  if (point.distanceTo(previous) > kStillCursor) {
    previous = point;
    m_line->setPointAt(static_cast<unsigned>(m_index + 1), AcGePoint2d(point.x, point.y));
    return status;
  }
  return status == kNormal ? kNoChange : status;
}

Adesk::Boolean CSoilLineJig::update() { return Adesk::kTrue; }

AcDbEntity* CSoilLineJig::entity() const {
  return m_finished ? static_cast<AcDbEntity*>(m_finished) : m_line;
}

void CSoilLineJig::finish() {
  m_line->removeVertexAt(m_line->numVerts() - 1);
  m_finished = new CSoilLine;
  m_finished->setNormal(m_line->normal());
  for (unsigned int i = 0; i < m_line->numVerts(); ++i) {
    AcGePoint2d p;
    m_line->getPointAt(i, p);
    m_finished->addVertexAt(i, p, 0.0, m_width, m_width);
  }
  m_finished->setConstantWidth(m_width);
  m_appended = append();
  if (m_appended.isNull()) delete m_finished;  // not the drawing's: ours to free
  m_finished = nullptr;
}
