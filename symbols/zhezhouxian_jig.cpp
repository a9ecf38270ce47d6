// ZZZX_B and ZZZX_X: the fold-axis line dragged from its start point to its end point.
#include "host/ed/findfile.h"
#include "host/ed/userinput.h"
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
  ads_real width = 5.0;
  const int rc = acedGetReal("\n请输入线宽(5.0):", &width);
  if (rc == RTNONE) width = 5.0;
  else if (rc != RTNORM) return;
  ads_point picked;
  if (acedGetPoint(nullptr, "\n起始点:  ", picked) != RTNORM) return;
  resbuf ucs{}, world{};
  ucs.restype = RTSHORT;
  ucs.resval.rint = 1;
  world.restype = RTSHORT;
  world.resval.rint = 0;
  ads_point start;
  acedTrans(picked, &ucs, &world, 0, start);
  auto* jig = new CZheZhouXianJig(AcGePoint3d(start[0], start[1], start[2]), width);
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
