#pragma once
// The end-move drag of CXBJ: the moving end of a stratum line's edge follows the cursor up and
// down (it keeps its x), drawn as a rubber band to the fixed end.
#include "host/db/entity.h"
#include "host/ed/jig.h"

// Transient: never registered with the class system, never appended.
class CLineEndMoveEntity : public AcDbEntity {
 public:
  CLineEndMoveEntity(const AcGePoint3d& fixedEnd, const AcGePoint3d& movingEnd);
  ~CLineEndMoveEntity() override;
  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  void setCurrentPoint(const AcGePoint3d& point);

 private:
  AcGePoint3d m_fixedEnd;
  AcGePoint3d m_movingEnd;
  AcGePoint3d m_currentPoint;
};

class CLineEndMoveJig : public AcEdJig {
 public:
  CLineEndMoveJig(const AcGePoint3d& movingEnd, const AcGePoint3d& fixedEnd);
  ~CLineEndMoveJig() override;
  // Drags, then leaves (moving end x, dragged y) in g_MovedEnd; false when cancelled.
  bool RunEndMoveJig();
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

 private:
  CLineEndMoveEntity* m_entity = nullptr;
  AcDbEntity* m_second = nullptr;
  AcGePoint3d m_movingEnd;
  AcGePoint3d m_fixedEnd;
  AcGePoint3d m_currentPoint;
  int m_cancelled = 0;
};

// The end-move drag on g_EdgeStart (moving) and g_EdgeEnd (fixed), both world points.
bool runStratumMoveJig();
