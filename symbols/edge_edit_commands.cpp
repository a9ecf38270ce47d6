// XGBX, addd and deld: a picked polyline edge bent into an arc through a dragged point, a
// vertex added on it at a dragged point, or the vertex at the pick removed.
#include <cmath>

#include "host/base/cmdline.h"
#include "symbols/edge_edit_jigs.h"
#include "symbols/edit_state.h"
#include "symbols/symbol_commands.h"

namespace {
constexpr double kEdgeWindow = 0.2;
constexpr double kVertexWindow = 1.0;
constexpr double kVertexNear = 0.1;

// A polyline of the selection with a hit edge, read for the change to come.
struct HitEdge {
  AcDbObjectId id;
  unsigned int segment = 0;
  AcGePoint3d start, end;
  double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
};

// The selected plain polylines that have a segment at p and can be changed, in selection
// order; other entities are refused with the class message.
std::vector<HitEdge> hitEdges(const std::vector<AcDbObjectId>& ids, const AcGePoint3d& p,
                              double tol) {
  std::vector<HitEdge> hits;
  for (const AcDbObjectId& id : ids) {
    bool notPlain = false;
    std::unique_ptr<AcDbPolyline> line = readPlainPolyline(id, &notPlain);
    if (notPlain) acutPrintf("请选择PolyLine.");
    if (!line) continue;
    const int segment = hitSegment(*line, p, tol);
    if (segment < 0 || !canChange(id)) continue;
    HitEdge hit;
    hit.id = id;
    hit.segment = static_cast<unsigned int>(segment);
    segmentEnds(*line, hit.segment, hit.start, hit.end);
    line->getBulgeAt(hit.segment, hit.bulge);
    line->getWidthsAt(hit.segment, hit.startWidth, hit.endWidth);
    hits.push_back(hit);
  }
  return hits;
}

// The pick, the selection and the edges hit; false when the command ends before a drag.
bool pickEdges(EditCommandScope& scope, const char* prompt, double tol,
               std::vector<HitEdge>& hits) {
  AcGePoint3d p;
  std::vector<AcDbObjectId> ids;
  if (!scope.pick(prompt, p) || !scope.select(p, kEdgeWindow, kEdgeWindow) ||
      !scope.selectedIds(ids))
    return false;
  hits = hitEdges(ids, p, tol);
  if (hits.empty()) return false;
  g_EdgeStart = hits.front().start;
  g_EdgeEnd = hits.front().end;
  return true;
}

template <class Change>
void changeEach(const std::vector<HitEdge>& hits, Change change) {
  for (const HitEdge& hit : hits) {
    AcDbPolyline* line = nullptr;
    if (acdbOpenObject(line, hit.id, AcDb::kForWrite) != Acad::eOk) continue;
    change(*line, hit);
    line->close();
  }
}
}  // namespace

void xgbxCommand() {
  EditCommandScope scope;
  std::vector<HitEdge> hits;
  if (!pickEdges(scope, "\r\n请指定PolyLine的变形边.", 1.0, hits) || !runArcJig()) return;
  bool first = true;
  changeEach(hits, [&](AcDbPolyline& line, const HitEdge& hit) {
    const double bulge = first ? g_EdgeBulge : arcBulge(hit.start, hit.end, g_DraggedPoint);
    first = false;
    line.setBulgeAt(hit.segment, bulge);
  });
}

void adddCommand() {
  EditCommandScope scope;
  std::vector<HitEdge> hits;
  if (!pickEdges(scope, "\r\n请指定PolyLine欲增加节点的边.", 0.1, hits) || !runAddVertexJig())
    return;
  changeEach(hits, [](AcDbPolyline& line, const HitEdge& hit) {
    line.addVertexAt(hit.segment + 1, AcGePoint2d(g_DraggedPoint.x, g_DraggedPoint.y), hit.bulge,
                     hit.startWidth, hit.endWidth);
  });
}

void deldCommand() {
  EditCommandScope scope;
  AcGePoint3d p;
  std::vector<AcDbObjectId> ids;
  if (!scope.pick("\r\n请指定PolyLine上欲删除节点.", p) ||
      !scope.select(p, kVertexWindow, kVertexWindow) || !scope.selectedIds(ids))
    return;
  for (const AcDbObjectId& id : ids) {
    bool notPlain = false;
    std::unique_ptr<AcDbPolyline> copy = readPlainPolyline(id, &notPlain);
    if (notPlain) acutPrintf("\r\n请选择PolyLine.");
    if (!copy) continue;
    int vertex = -1;
    for (unsigned int i = 0; i < copy->numVerts() && vertex < 0; ++i) {
      AcGePoint3d v;
      copy->getPointAt(i, v);
      if (std::hypot(v.x - p.x, v.y - p.y) < kVertexNear) vertex = static_cast<int>(i);
    }
    if (vertex < 0) {
      acutPrintf("\r\n未选中节点.");
      continue;
    }
    AcDbPolyline* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForWrite) != Acad::eOk) continue;
    line->removeVertexAt(static_cast<unsigned int>(vertex));
    line->close();
    return;
  }
}
