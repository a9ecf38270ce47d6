/*
 * Holds the state and helpers the polyline editing commands share. An EditCommandScope lives as
 * long as one command: it switches the work layer on, owns at most one selection set, remembers
 * what it highlighted, and undoes all of this in its destructor. The free functions work on
 * polylines: readPlainPolyline makes a private copy, hitSegment and nearestVertex locate the place
 * to edit, and nearDuplicateRemovals lists vertices for removeVertices to take out in that same
 * order.
 */
#include "symbols/edit_state.h"

#include <cmath>
#include <cstring>

#include "host/base/cmdline.h"
#include "host/ed/entsel_names.h"
#include "host/ed/selection.h"
#include "host/ge/circarc3d.h"
#include "host/ge/lineseg3d.h"
#include "host/rx/rxclass.h"
#include "symbols/line_input.h"
#include "toolkit/layers.h"

AcGePoint3d g_EdgeStart;
AcGePoint3d g_EdgeEnd;
AcGePoint3d g_MovedEnd;
AcGePoint3d g_DraggedPoint;
double g_EdgeBulge = 0.0;

namespace {
constexpr const char* kWorkLayer = "Talvo_temp";
// A segment bulging less than this is tested as a straight one.
constexpr double kStraightBulge = 0.001;
// Applied to x and y separately, not as a distance: points 0.09 apart in both directions count as
// near although they lie about 0.127 apart.
constexpr double kNearDuplicate = 0.1;
}  // namespace

EditCommandScope::EditCommandScope() {
  if (getLayerId(kWorkLayer, m_layer, nullptr) != Acad::eOk) {
    // A null id tells the destructor that there is no layer to restore.
    m_layer = AcDbObjectId();
    return;
  }
  // The state must be read before the next line switches the layer on, or the destructor could not
  // put it back.
  m_layerWasOff = isLayerOff(m_layer);
  setLayerOff(false, m_layer);
}

EditCommandScope::~EditCommandScope() {
  for (const AcDbObjectId& id : m_highlighted) {
    AcDbEntity* entity = nullptr;
    // An entity that can no longer be opened, for instance because the command erased it, is
    // passed over so that the rest still lose their highlight.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    entity->unhighlight();
    entity->close();
  }
  freeSelection();
  if (!m_layer.isNull() && m_layerWasOff) setLayerOff(true, m_layer);
}

bool EditCommandScope::pick(const char* prompt, AcGePoint3d& point) {
  // Picks come in the current coordinate system, vertices are world points: one transform.
  return askWorldPoint(prompt, point);
}

bool EditCommandScope::select(const AcGePoint3d& centre, double halfX, double halfY) {
  // The previous set is released first, since m_set is about to be overwritten and its name would
  // be lost.
  freeSelection();
  ads_point a = {centre.x - halfX, centre.y - halfY, 0.0};
  ads_point b = {centre.x + halfX, centre.y + halfY, 0.0};
  if (acedSSGet("C", a, b, nullptr, m_set) != RTNORM) {
    acutPrintf("\r\n未选中任何实体.");
    return false;
  }
  // Set before the length is asked for, so the set is still freed if that call fails.
  m_hasSet = true;
  Adesk::Int32 n = 0;
  if (acedSSLength(m_set, &n) != RTNORM) {
    acutPrintf("\r\nInvalid selection set.\n");
    return false;
  }
  return true;
}

bool EditCommandScope::selectedIds(std::vector<AcDbObjectId>& ids) const {
  // The list is cleared at once, but a failure midway leaves the ids gathered so far in it; use it
  // only when the result is true.
  ids.clear();
  Adesk::Int32 n = 0;
  if (!m_hasSet || acedSSLength(m_set, &n) != RTNORM) return false;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name name;
    AcDbObjectId id;
    if (acedSSName(m_set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) {
      acutPrintf("\r\nError retrieving object id.\n");
      return false;
    }
    ids.push_back(id);
  }
  return true;
}

void EditCommandScope::highlight(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
  entity->highlight(0, true);
  entity->close();
  // Recorded only after a successful open, so the destructor visits just the entities highlighted
  // here.
  m_highlighted.push_back(id);
}

void EditCommandScope::freeSelection() {
  if (m_hasSet) acedSSFree(m_set);
  m_hasSet = false;
}

std::unique_ptr<AcDbPolyline> readPlainPolyline(AcDbObjectId id, bool* notPlain) {
  if (notPlain) *notPlain = false;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  std::unique_ptr<AcDbPolyline> copy;
  // Comparing the exact class name keeps derived classes out, which cast() alone would let
  // through. The clone belongs to no database, so the unique_ptr owns it and the original can be
  // closed straight away.
  if (std::strcmp(entity->isA()->name(), "AcDbPolyline") == 0)
    copy.reset(AcDbPolyline::cast(entity->clone()));
  else if (notPlain)
    *notPlain = true;
  entity->close();
  return copy;
}

bool canChange(AcDbObjectId id) {
  AcDbObject* object = nullptr;
  // Opened and closed again at once: the answer holds for this moment, and the real change must
  // still check its own open.
  if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return false;
  object->close();
  return true;
}

void segmentEnds(const AcDbPolyline& line, unsigned int i, AcGePoint3d& start, AcGePoint3d& end) {
  line.getPointAt(i, start);
  // With 4 vertices, segment 2 runs from vertex 2 to 3 and segment 3 from vertex 3 back to 0.
  line.getPointAt(i + 1 < line.numVerts() ? i + 1 : 0, end);
}

int hitSegment(const AcDbPolyline& line, const AcGePoint3d& p, double tol, double minXRun) {
  const AcGePoint3d flat(p.x, p.y, 0.0);
  AcGeTol tolerance;
  tolerance.setEqualPoint(tol);
  for (unsigned int i = 0; i < line.numSegments(); ++i) {
    AcGePoint3d a, b;
    segmentEnds(line, i, a, b);
    // The default minXRun of -1 skips nothing, as an absolute difference is never negative; a
    // positive value passes over vertical and steep short segments.
    if (std::fabs(a.x - b.x) < minXRun) continue;
    double bulge = 0.0;
    line.getBulgeAt(i, bulge);
    bool hit = false;
    // At a bulge of 0.001 a chord of 1000 rises only 0.5, since the height is bulge times half the
    // chord. Below that the segment is treated as its chord.
    if (std::fabs(bulge) < kStraightBulge) {
      hit = AcGeLineSeg3d(a, b).isOn(flat, tolerance);
    } else {
      AcGeCircArc3d arc;
      hit = line.getArcSegAt(i, arc) == Acad::eOk && arc.isOn(flat, tolerance);
    }
    if (hit) return static_cast<int>(i);
  }
  return -1;
}

int nearestVertex(const AcDbPolyline& line, const AcGePoint3d& p, double& squaredDistance) {
  int best = -1;
  for (unsigned int i = 0; i < line.numVerts(); ++i) {
    AcGePoint3d v;
    line.getPointAt(i, v);
    const double d = (v.x - p.x) * (v.x - p.x) + (v.y - p.y) * (v.y - p.y);
    // The best < 0 test makes the first vertex win without reading squaredDistance, which the
    // caller need not initialise. For a polyline without vertices the result is -1 and
    // squaredDistance is left untouched.
    if (best < 0 || d < squaredDistance) {
      best = static_cast<int>(i);
      squaredDistance = d;
    }
  }
  return best;
}

std::vector<unsigned int> nearDuplicateRemovals(const std::vector<AcGePoint2d>& points,
                                                bool closed) {
  auto near = [](const AcGePoint2d& a, const AcGePoint2d& b) {
    return std::fabs(a.x - b.x) <= kNearDuplicate && std::fabs(a.y - b.y) <= kNearDuplicate;
  };
  std::vector<unsigned int> removed;
  std::vector<AcGePoint2d> kept = points;
  // Going downwards keeps every lower index valid after an erase. For x values 0, 0.08, 0.16 on
  // one level, vertex 2 goes, then vertex 1, giving {2, 1}; a chain of close points thus shrinks
  // to its first one.
  for (size_t i = kept.size(); i-- > 1;) {
    if (!near(kept[i], kept[i - 1])) continue;
    removed.push_back(static_cast<unsigned int>(i));
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Compared with the last vertex that survived the loop, and listed last because removing vertex
  // 0 shifts every other index.
  if (closed && kept.size() > 1 && near(kept[0], kept.back())) removed.push_back(0);
  return removed;
}

void removeVertices(AcDbPolyline& line, const std::vector<unsigned int>& removed) {
  // Each index counts on the removals before it having been made, so the list must not be sorted
  // or reversed.
  for (unsigned int index : removed) line.removeVertexAt(index);
}
