#pragma once
// Hatch boundaries found around a point in what the drawing shows: the outlines that the
// shown entities of model space draw (lines, arcs, circles, polylines, and any entity by its
// recorded polylines, polygons, circles and arcs; texts, hatches and wipeouts do not bound),
// flattened into the XY plane, make one planar graph (boundary_graph.h) whose smallest face
// around the point is the boundary.
#include <vector>

#include "host/db/entity.h"
#include "host/ed/boundary_graph.h"
#include "host/gi/primitive.h"

namespace host::ed {

struct FoundBoundary {
  std::vector<AcGePoint2d> vertices;  // counter-clockwise
  std::vector<double> bulges;
  // When the outline is made of whole objects (one closed polyline or circle, or objects
  // joined end to end that are each used entirely): those objects, in the order the outline
  // passes them. Empty when the outline takes only parts of some object.
  std::vector<AcDbObjectId> objects;
  double area = 0.0;
};

// The edges of one recorded primitive in the XY plane, tagged with source. Arcs and circles
// must lie in a plane parallel to it; others, and texts, give none.
void appendPrimitiveEdges(const host::gi::Primitive& primitive, int source,
                          std::vector<BoundaryEdge>& edges);

class BoundaryScene {
 public:
  // objects[k] is what the edges with source k were drawn by.
  BoundaryScene(std::vector<AcDbObjectId> objects, const std::vector<BoundaryEdge>& edges);
  // The shown entities of model space of the working drawing.
  static BoundaryScene fromModelSpace();

  // The smallest boundary around the point; false when no outline closes around it.
  bool boundaryAround(const AcGePoint2d& point, FoundBoundary& found) const;

 private:
  std::vector<int> objectsOf(const BoundaryFace& face) const;

  std::vector<AcDbObjectId> m_objects;
  std::vector<int> m_sourceOf;                  // per input edge
  std::vector<std::vector<int>> m_edgesOf;      // per source
  BoundaryGraph m_graph;
};

}  // namespace host::ed
