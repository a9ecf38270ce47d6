#pragma once
// What the polyline editing commands share: the edge points and bulge they hand to their drags
// (kept from one command to the next), the work-layer guard, the crossing selection round the
// picked point, the class test and the segment and vertex searches.
#include <memory>
#include <vector>

#include "host/db/polyline.h"
#include "host/db/resbuf.h"
#include "host/ge/point3d.h"

extern AcGePoint3d g_EdgeStart;     // the edge end a drag moves (for CXBJ) or starts from
extern AcGePoint3d g_EdgeEnd;       // the other end of that edge
extern AcGePoint3d g_MovedEnd;      // the end-move drag's result
extern AcGePoint3d g_DraggedPoint;  // the third point of the arc and vertex drags
extern double g_EdgeBulge;          // the bulge the arc drag computed

// Switches the work layer "Talvo_temp" on for the command's selection and, at every exit,
// frees the command's selection set, takes the highlight off the entities it highlighted and
// switches the layer off again when it was off before.
class EditCommandScope {
 public:
  EditCommandScope();
  ~EditCommandScope();
  EditCommandScope(const EditCommandScope&) = delete;
  EditCommandScope& operator=(const EditCommandScope&) = delete;

  // The user's pick (in the current coordinate system), as a world point; false for anything
  // but a point.
  bool pick(const char* prompt, AcGePoint3d& point);
  // A crossing selection with the window point ± (halfX, halfY), replacing the one before.
  // False, with the shared messages printed, when it fails.
  bool select(const AcGePoint3d& centre, double halfX, double halfY);
  // The selected entities in selection order; false (message printed) when an id cannot be
  // had.
  bool selectedIds(std::vector<AcDbObjectId>& ids) const;
  void highlight(AcDbObjectId id);

 private:
  void freeSelection();
  AcDbObjectId m_layer;
  bool m_layerWasOff = true;
  ads_name m_set = {0, 0};
  bool m_hasSet = false;
  std::vector<AcDbObjectId> m_highlighted;
};

// A polyline of the drawing, read into a copy the command may change freely.
struct PolylineCopy {
  AcDbObjectId id;
  std::unique_ptr<AcDbPolyline> line;
  std::vector<unsigned int> removed;  // vertices that cleaning took out, in removal order
};

// The entity's copy when its class is exactly AcDbPolyline (derived classes are not edited);
// null otherwise. *notPlain tells an entity of another class from one that cannot be read.
std::unique_ptr<AcDbPolyline> readPlainPolyline(AcDbObjectId id, bool* notPlain = nullptr);
// Whether the entity can be opened for write now (an entity on a locked layer cannot).
bool canChange(AcDbObjectId id);

// The first segment (in vertex order) on which (p.x, p.y, 0) lies within tol; -1 for none.
// Segments whose x run is below minXRun are passed over.
int hitSegment(const AcDbPolyline& line, const AcGePoint3d& p, double tol, double minXRun = -1);
// The ends of segment i (the closing segment of a closed polyline ends at vertex 0).
void segmentEnds(const AcDbPolyline& line, unsigned int i, AcGePoint3d& start, AcGePoint3d& end);
// The vertex nearest p in x and y (the first on ties), and its squared distance.
int nearestVertex(const AcDbPolyline& line, const AcGePoint3d& p, double& squaredDistance);
// The vertices that near-duplicate cleaning removes, in removal order: from the last vertex
// down to 1, one within 0.1 in x and y of the vertex before it; then, for a closed polyline,
// vertex 0 when it is that near the last.
std::vector<unsigned int> nearDuplicateRemovals(const std::vector<AcGePoint2d>& points,
                                                bool closed);
void removeVertices(AcDbPolyline& line, const std::vector<unsigned int>& removed);
