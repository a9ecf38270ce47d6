// ZZZX_B and ZZZX_X: the fold-axis line dragged from its start point to its end point.
#include "symbols/line_input.h"
#include "symbols/symbol_commands.h"
#include "symbols/zhezhouxian.h"
#include "toolkit/linetypes_styles.h"

namespace {
constexpr double kStillCursor = 0.1;
}  // namespace

CZheZhouXianJig::CZheZhouXianJig(const AcGePoint3d& start, double width)
    : m_start(start), m_end(start + AcGeVector3d(0.1, 0.1, 0.0)), m_width(width) {}

CZheZhouXianJig::~CZheZhouXianJig() { delete m_line; }

void CZheZhouXianJig::doIt() {
  delete m_line;
  m_line = new CZheZhouXian;
  makeSpindle(*m_line, m_start, m_end, m_width);
  setDispPrompt("\n 终止点: ");
  if (drag() == kCancel) return;
  finish();
}

AcEdJig::DragStatus CZheZhouXianJig::sampler() {
  setUserInputControls(static_cast<UserInputControls>(kGovernedByOrthoMode | kNullResponseAccepted));
  static AcGePoint3d previous;  // across commands, from load to unload
  AcGePoint2d first;
  m_line->getPointAt(0, first);
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point, AcGePoint3d(first.x, first.y, 0.0));
  if (point.distanceTo(previous) > kStillCursor) {
    previous = point;
    m_line->setPointAt(2, AcGePoint2d(point.x, point.y));
    m_line->setPointAt(1, AcGePoint2d((point.x + first.x) / 2, (point.y + first.y) / 2));
    return status;
  }
  return status == kNormal ? kNoChange : status;
}

Adesk::Boolean CZheZhouXianJig::update() { return Adesk::kTrue; }

AcDbEntity* CZheZhouXianJig::entity() const {
  return m_finished ? static_cast<AcDbEntity*>(m_finished) : m_line;
}

void CZheZhouXianJig::finish() {
  m_finished = new CZheZhouXian;
  m_finished->setNormal(m_line->normal());
  for (unsigned int i = 0; i < m_line->numVerts(); ++i) {
    AcGePoint2d p;
    double startWidth = 0.0, endWidth = 0.0;
    m_line->getPointAt(i, p);
    m_line->getWidthsAt(i, startWidth, endWidth);
    m_finished->addVertexAt(i, p, 0.0, startWidth, endWidth);
  }
  append();
}

void drawFoldAxisLine() {
  double width = 5.0;
  if (!askWidth("\n请输入线宽(5.0):", 5.0, width)) return;
  AcGePoint3d start;
  if (!askWorldPoint("\n起始点:  ", start)) return;
  auto* jig = new CZheZhouXianJig(start, width);
  jig->doIt();
  delete jig;
}

void zzzxBCommand() {
  if (setCurrentLinetype("BYLAYER", nullptr)) drawFoldAxisLine();
  setCurrentLinetype("BYLAYER", nullptr);
}

void zzzxXCommand() {
  if (setCurrentLinetype("Acad_iso02w100", nullptr)) drawFoldAxisLine();
  setCurrentLinetype("BYLAYER", nullptr);
}
