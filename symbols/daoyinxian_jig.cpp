// DYX: the guide line drawn point by point; Enter ends it, Esc throws it away.
#include <cmath>

#include "host/db/database.h"
#include "host/base/cmdline.h"
#include "symbols/daoyinxian.h"
#include "symbols/line_input.h"
#include "symbols/symbol_commands.h"
#include "toolkit/linetypes_styles.h"

namespace {
// A cursor that stays this close to the last sample is no move.
constexpr double kStillCursor = 0.1;
}  // namespace

CDaoYinXianJig::CDaoYinXianJig(const AcGePoint3d& start, const AcGeVector3d& normal)
    : m_normal(normal), m_start(start) {}

// m_finished isn't deleted here, because finish() hands it to append().
CDaoYinXianJig::~CDaoYinXianJig() { delete m_line; }

void CDaoYinXianJig::addRubberBandVertex(unsigned int index, const AcGePoint2d& at) {
  m_line->addVertexAt(index, at, 0.0, m_width, m_width);
}

// m_index is the last fixed vertex and m_index + 1 the one that follows the cursor, so both must
// exist before drag() calls sampler().
void CDaoYinXianJig::doIt() {
  delete m_line;
  m_line = new CDaoYinXian;
  addRubberBandVertex(0, AcGePoint2d(m_start.x, m_start.y));
  m_line->setWidth(m_normal, m_width);
  addRubberBandVertex(1, AcGePoint2d(m_start.x + 1.0, m_start.y));
  setDispPrompt("\n 下一点: ");
  if (drag() == kCancel) return;
  for (;;) {
    // The accepted point becomes the fixed one and a new moving vertex starts on top of it: after
    // the first pick m_index is 1 and vertex 2 follows the cursor.
    ++m_index;
    AcGePoint2d last;
    m_line->getPointAt(static_cast<unsigned int>(m_index), last);
    addRubberBandVertex(static_cast<unsigned int>(m_index + 1), last);
    setDispPrompt("\n下一点: ");
    const DragStatus status = drag();
    // Returns without finish(), so nothing is appended and the destructor drops the line.
    if (status == kCancel) return;
    if (status != kNormal) break;
  }
  finish();
}

AcEdJig::DragStatus CDaoYinXianJig::sampler() {
  setUserInputControls(static_cast<UserInputControls>(kGovernedByOrthoMode | kNullResponseAccepted));
  static AcGePoint3d previous;  // across commands, from load to unload
  AcGePoint2d fixed;
  m_line->getPointAt(static_cast<unsigned int>(m_index), fixed);
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point, AcGePoint3d(fixed.x, fixed.y, 0.0));
  if (point.distanceTo(previous) > kStillCursor) {
    previous = point;
    m_line->setPointAt(static_cast<unsigned int>(m_index + 1), AcGePoint2d(point.x, point.y));
    return status;
  }
  // A still cursor reports no change, but Enter and Esc must still get through, or the loop in
  // doIt() would not end.
  return status == kNormal ? kNoChange : status;
}

// sampler() has already moved the vertex, so nothing is left to do.
Adesk::Boolean CDaoYinXianJig::update() { return Adesk::kTrue; }

// append() takes the entity from here, so finish() must set m_finished before calling it.
AcDbEntity* CDaoYinXianJig::entity() const {
  return m_finished ? static_cast<AcDbEntity*>(m_finished) : m_line;
}

void CDaoYinXianJig::finish() {
  // The last vertex only followed the cursor. A start, two picks and Enter leave four vertices, of
  // which three remain.
  m_line->removeVertexAt(m_line->numVerts() - 1);
  m_finished = new CDaoYinXian;
  m_finished->setNormal(m_line->normal());
  for (unsigned int i = 0; i < m_line->numVerts(); ++i) {
    AcGePoint2d p;
    m_line->getPointAt(i, p);
    m_finished->addVertexAt(i, p, 0.0, m_width, m_width);
  }
  m_finished->setConstantWidth(m_width);
  append();
}

void drawGuideLine() {
  double width = 2.0;
  if (!askWidth("\n请输入导引线宽(2.0):", 2.0, width)) return;
  // A negative width would turn the arrowhead inside out.
  if (width < 0.0) {
    acutPrintf(" \n宽度必须大于或等于0");
    return;
  }
  AcGePoint3d start;
  if (!askWorldPoint("\n起始点:  ", start)) return;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const AcGeVector3d normal = db->ucsxdir().crossProduct(db->ucsydir()).normal();
  auto* jig = new CDaoYinXianJig(start, normal);
  jig->setWidth(width);
  jig->doIt();
  delete jig;
}

// Drawing starts only if the linetype could be set.
void dyxCommand() {
  if (setCurrentLinetype("BYLAYER", nullptr)) drawGuideLine();
}
