// CXBJ: one end of a stratum line's edge moves up or down to a dragged height, and every
// lightweight polyline that meets the line there follows it.
#include <cmath>
#include <cstring>

#include "host/db/resbuf.h"
#include "symbols/edit_state.h"
#include "symbols/line_end_move.h"
#include "symbols/symbol_commands.h"

namespace {
constexpr double kWindowHalfX = 0.5, kWindowHalfY = 0.2;
constexpr double kHitTol = 1.0;
constexpr double kNearVertex = 1.0;  // squared distance

bool onStratumLayer(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  char* layer = entity->layer();
  const bool on = layer && (std::strcmp(layer, "TaLVO_PouXian") == 0 ||
                            std::strcmp(layer, "TaLVO_DiMianXian") == 0);
  acutDelString(layer);
  entity->close();
  return on;
}

bool tallVertical(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::fabs(a.x - b.x) < 0.001 && std::fabs(a.y - b.y) > 1.0;
}

// Finds the stratum line among the selected entities and sets the edge the drag works on; P
// moves to the line's nearest vertex when the pick was not near one. False when none is found.
bool findStratumLine(EditCommandScope& scope, const std::vector<AcDbObjectId>& ids,
                     AcGePoint3d& p, bool& pickMoved) {
  for (const AcDbObjectId& id : ids) {
    std::unique_ptr<AcDbPolyline> line = readPlainPolyline(id);
    if (!line || line->isClosed() || !onStratumLayer(id) || !canChange(id)) continue;
    scope.highlight(id);
    double q = 0.0;
    const int k = nearestVertex(*line, p, q);
    const int edge = hitSegment(*line, p, kHitTol);
    if (k < 0 || edge < 0) continue;
    AcGePoint3d a, b;
    segmentEnds(*line, static_cast<unsigned int>(edge), a, b);
    const AcGePoint3d flat(p.x, p.y, 0.0);
    const bool firstNearer = a.distanceTo(flat) <= b.distanceTo(flat);
    const AcGePoint3d moving = firstNearer ? a : b, fixed = firstNearer ? b : a;
    if (tallVertical(a, b)) continue;
    g_EdgeStart = moving;
    g_EdgeEnd = fixed;
    pickMoved = q > kNearVertex;
    if (pickMoved) {
      AcGePoint3d v;
      line->getPointAt(static_cast<unsigned int>(k), v);
      p.set(v.x, v.y, p.z);
    }
    return true;
  }
  return false;
}

// A line that meets the stratum line at P: its cleaned copy and the vertex that moves.
struct MeetingLine {
  PolylineCopy copy;
  unsigned int vertex = 0;
};

bool meetsAt(AcDbObjectId id, const AcGePoint3d& p, MeetingLine& out) {
  std::unique_ptr<AcDbPolyline> line = readPlainPolyline(id);
  if (!line || !canChange(id)) return false;
  std::vector<AcGePoint2d> points(line->numVerts());
  for (unsigned int i = 0; i < line->numVerts(); ++i) line->getPointAt(i, points[i]);
  std::vector<unsigned int> removed = nearDuplicateRemovals(points, line->isClosed());
  removeVertices(*line, removed);
  const int edge = hitSegment(*line, p, kHitTol, 0.0001);
  if (edge < 0) return false;
  double q = 0.0;
  const int m = nearestVertex(*line, p, q);
  if (m < 0 || q > kNearVertex) return false;
  AcGePoint3d a, b;
  segmentEnds(*line, static_cast<unsigned int>(edge), a, b);
  if (tallVertical(a, b)) return false;
  out.copy = {id, std::move(line), std::move(removed)};
  out.vertex = static_cast<unsigned int>(m);
  return true;
}

void moveVertex(const MeetingLine& meeting, const AcGePoint3d& to) {
  AcDbPolyline* line = nullptr;
  if (acdbOpenObject(line, meeting.copy.id, AcDb::kForWrite) != Acad::eOk) return;
  removeVertices(*line, meeting.copy.removed);
  line->setPointAt(meeting.vertex, AcGePoint2d(to.x, to.y));
  line->close();
}
}  // namespace

void cxbjCommand() {
  EditCommandScope scope;
  AcGePoint3d p;
  if (!scope.pick("\r\n请指定要修改层线.", p)) return;
  if (!scope.select(p, kWindowHalfX, kWindowHalfY)) return;
  std::vector<AcDbObjectId> ids;
  if (!scope.selectedIds(ids)) return;
  bool pickMoved = false;
  // Without a stratum line of its own the drag would work on an earlier command's edge.
  if (!findStratumLine(scope, ids, p, pickMoved)) return;
  if (pickMoved && (!scope.select(p, kWindowHalfX, kWindowHalfY) || !scope.selectedIds(ids)))
    return;
  std::vector<MeetingLine> meeting;
  for (const AcDbObjectId& id : ids) {
    MeetingLine m;
    if (meetsAt(id, p, m)) meeting.push_back(std::move(m));
  }
  if (meeting.empty() || !runStratumMoveJig()) return;
  const AcGePoint3d to(g_MovedEnd.x, g_MovedEnd.y, 0.0);
  for (const MeetingLine& m : meeting) moveVertex(m, to);
}
