#include "host/ed/boundary_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "host/db/hatch.h"
#include "host/db/wipeout.h"
#include "host/ed/pick_scene.h"

namespace host::ed {
namespace {
using host::gi::Primitive;
constexpr double kPi = std::numbers::pi;

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

void addEdge(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, int source,
             std::vector<BoundaryEdge>& edges) {
  edges.push_back({flat(a), flat(b), bulge, source});
}

// An arc of the primitive's circle from angle a0 through sweep (at most π here, so that
// bulges stay small), turning as seen from above.
void addArc(const Primitive& p, double a0, double sweep, double turn, int source,
            std::vector<BoundaryEdge>& edges) {
  addEdge(p.pointAt(a0), p.pointAt(a0 + sweep), turn * std::tan(sweep / 4.0), source, edges);
}

// Hatches and wipeouts never bound: a hatch's pattern lines would cut up every area they
// cover, and a wipeout only masks.
bool bounds(AcDbObjectId id) {
  const host::db::ObjectStub* stub = id.stub();
  const AcRxObject* object = stub ? stub->object : nullptr;
  return object && !AcDbHatch::cast(object) && !AcDbWipeout::cast(object);
}
}  // namespace

void appendPrimitiveEdges(const Primitive& p, int source, std::vector<BoundaryEdge>& edges) {
  switch (p.kind) {
    case Primitive::Polyline:
    case Primitive::Polygon: {
      for (size_t i = 1; i < p.points.size(); ++i)
        addEdge(p.points[i - 1], p.points[i], 0.0, source, edges);
      if (p.kind == Primitive::Polygon && p.points.size() > 2)
        addEdge(p.points.back(), p.points.front(), 0.0, source, edges);
      return;
    }
    case Primitive::Circle:
    case Primitive::Arc: {
      const AcGeVector3d n = p.normal.isZeroLength() ? AcGeVector3d::kZAxis : p.normal.normal();
      if (std::fabs(n.z) < 1.0 - 1e-9 || !(p.radius > 0.0)) return;  // not flat in XY
      const double turn = n.z > 0.0 ? 1.0 : -1.0;
      const bool full = p.kind == Primitive::Circle || p.sweep >= 2.0 * kPi - 1e-9;
      const double sweep = full ? 2.0 * kPi : p.sweep;
      if (!(sweep > 0.0)) return;
      const int halves = sweep > kPi ? 2 : 1;
      for (int k = 0; k < halves; ++k)
        addArc(p, k * sweep / halves, sweep / halves, turn, source, edges);
      if (full) return;
      if (p.arcType == kAcGiArcSector) {
        addEdge(p.endPoint(), p.center, 0.0, source, edges);
        addEdge(p.center, p.startPoint(), 0.0, source, edges);
      } else if (p.arcType == kAcGiArcChord) {
        addEdge(p.endPoint(), p.startPoint(), 0.0, source, edges);
      }
      return;
    }
    case Primitive::Text:
      return;
  }
}

BoundaryScene::BoundaryScene(std::vector<AcDbObjectId> objects,
                             const std::vector<BoundaryEdge>& edges)
    : m_objects(std::move(objects)),
      m_edgesOf(m_objects.size()),
      m_graph(edges, BoundaryGraph::joinTolerance(edges)) {
  for (size_t i = 0; i < edges.size(); ++i) {
    const int source = edges[i].source;
    m_sourceOf.push_back(source);
    if (source >= 0 && source < static_cast<int>(m_objects.size()))
      m_edgesOf[source].push_back(static_cast<int>(i));
  }
}

BoundaryScene BoundaryScene::fromModelSpace() {
  std::vector<AcDbObjectId> objects;
  std::vector<BoundaryEdge> edges;
  for (const AcDbObjectId& id : modelSpaceEntities(true)) {
    if (!bounds(id)) continue;
    const int source = static_cast<int>(objects.size());
    const size_t before = edges.size();
    for (const Primitive& p : shownPrimitives(id)) appendPrimitiveEdges(p, source, edges);
    if (edges.size() > before) objects.push_back(id);
  }
  return BoundaryScene(std::move(objects), edges);
}

// The objects of the face in the order it passes them, when it uses each of them whole.
std::vector<int> BoundaryScene::objectsOf(const BoundaryFace& face) const {
  std::vector<int> order;
  std::set<int> used;
  for (int input : face.edges) {
    if (input < 0) return {};
    const int source = m_sourceOf[input];
    if (source < 0 || source >= static_cast<int>(m_objects.size())) return {};
    used.insert(input);
    if (order.empty() || std::find(order.begin(), order.end(), source) == order.end())
      order.push_back(source);
  }
  for (int source : order)
    for (int input : m_edgesOf[source])
      if (!m_graph.isPoint(input) && !used.count(input)) return {};
  return order;
}

bool BoundaryScene::boundaryAround(const AcGePoint2d& point, FoundBoundary& found) const {
  const BoundaryFace* face = m_graph.smallestFaceAround(point);
  if (!face) return false;
  found.vertices = face->vertices;
  found.bulges = face->bulges;
  found.area = face->area;
  found.objects.clear();
  for (int source : objectsOf(*face)) found.objects.push_back(m_objects[source]);
  return true;
}

}  // namespace host::ed
