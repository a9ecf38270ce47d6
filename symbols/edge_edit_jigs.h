#pragma once
// The drags of XGBX and addd: a third point dragged against a polyline edge, shown as an arc
// through the edge's ends or as the two edges a new vertex makes.
#include "host/db/entity.h"
#include "host/ed/jig.h"

// The bulge of the arc from p1 through t to p3, positive when it turns counter-clockwise; 0
// when no circle passes through the three points (the edge stays straight).
double arcBulge(const AcGePoint3d& p1, const AcGePoint3d& p3, const AcGePoint3d& t);

// Transient rubber bands: never registered, never appended.
class CArcEdgeEntity : public AcDbEntity {
 public:
  CArcEdgeEntity(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd);
  ~CArcEdgeEntity() override;
  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  void setMiddlePoint(const AcGePoint3d& point);

 private:
  AcGePoint3d m_edgeStart;
  AcGePoint3d m_middle;
  AcGePoint3d m_edgeEnd;
};

class CAddVertexEntity : public AcDbEntity {
 public:
  CAddVertexEntity(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd);
  ~CAddVertexEntity() override;
  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  void setMiddlePoint(const AcGePoint3d& point);

 private:
  AcGePoint3d m_edgeStart;
  AcGePoint3d m_middle;
  AcGePoint3d m_edgeEnd;
};

// The drag of a third point against an edge, with its rubber band of class Band.
template <class Band>
class CEdgePointJig : public AcEdJig {
 public:
  CEdgePointJig(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd);
  ~CEdgePointJig() override;
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

 protected:
  // Drags; leaves the point in g_DraggedPoint; false when cancelled.
  bool dragThirdPoint();

  Band* m_entity = nullptr;
  AcDbEntity* m_second = nullptr;
  AcGePoint3d m_edgeStart;
  AcGePoint3d m_currentPoint;
  AcGePoint3d m_edgeEnd;
};

class CArcEdgeJig : public CEdgePointJig<CArcEdgeEntity> {
 public:
  using CEdgePointJig::CEdgePointJig;
  // Also leaves the arc's bulge in g_EdgeBulge.
  bool doIt();
  // Appends the arc through the edge ends and the current point as an AcDbArc (colour 1).
  virtual void finish();
};

class CAddVertexJig : public CEdgePointJig<CAddVertexEntity> {
 public:
  using CEdgePointJig::CEdgePointJig;
  bool doIt();
};

// The drags on g_EdgeStart and g_EdgeEnd (world points).
bool runArcJig();
bool runAddVertexJig();
