// Direct editing of a frame: grips, stretch, object snap, transformation and save-as.
#include "frames/tukuang.h"
#include "host/db/database.h"

Acad::ErrorStatus CTukuang::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                          AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(sheetCentre());
  gripPoints.append(outerLowerRight());
  gripPoints.append(outerUpperRight());
  return Acad::eOk;
}

Acad::ErrorStatus CTukuang::moveGripPointsAt(const AcDbIntArray& indices,
                                             const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int k = 0; k < indices.length(); ++k) {
    int index = indices[k];
    if (index == 0) {
      m_ptInsert += offset;
      m_ptUpperLeft += offset;
      m_ptTitleBar += offset;
      moveAttachedBlock(m_idJbl, offset);
      moveAttachedBlock(m_idTbl, offset);
      continue;
    }
    if (index != 1 && index != 2) continue;
    double u = snapUnit();
    if (u == 0.0) continue;  // a sheet without a unit keeps its length
    AcGePoint3d anchorBefore;
    getTitleBarCorner(anchorBefore);
    double dx = offset.x;
    double d = outerLowerLeft().distanceTo(outerLowerRight());
    double before = m_fL;
    if (dx > 0) {
      if (d >= 8 * u || d + dx >= 16 * u) m_fL += u;
    } else if (m_fL + dx <= 8 * u) {
      m_fL -= u;
      if (m_fL <= 8 * u) m_fL = 8 * u;
    } else if (m_fL + dx <= 16 * u) {
      m_fL -= u;
    }
    if (m_fL != before) {
      recordGraphicsModified();
      updateTitleBarCorner();
      moveAttachedBlock(m_idTbl, m_ptTitleBar - anchorBefore);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus CTukuang::getStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  if (m_nTf == 4 || m_nTf == 5 || m_nTf == 6) return Acad::eOk;
  stretchPoints.append(outerLowerRight());
  stretchPoints.append(outerUpperRight());
  return Acad::eOk;
}

Acad::ErrorStatus CTukuang::moveStretchPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int k = 0; k < indices.length(); ++k) {
    if (indices[k] != 0 && indices[k] != 1) continue;
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->setOrthomode(true);
    double u = snapUnit();
    if (u == 0.0) continue;  // the custom sheet has no unit to stretch by
    double dx = offset.x, dy = offset.y;
    if (dy != 0.0 || dx == 0.0) continue;
    double d = outerLowerLeft().distanceTo(outerLowerRight());
    if (dx > 0) {
      if (d >= 16 * u || d + dx >= 16 * u) m_fL = 16 * u;
      else if (d >= 8 * u) setLengthSnapped(m_fL + dx);
    } else {
      if (d <= 8 * u || d + dx <= 8 * u) m_fL = 8 * u;
      else if (d <= 16 * u) setLengthSnappedNoCheck(m_fL + dx);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus CTukuang::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                           const AcGePoint3d&, const AcGePoint3d&,
                                           const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                           AcDbIntArray&) const {
  assertReadEnabled();
  if (osnapMode != AcDb::kOsModeEnd && osnapMode != AcDb::kOsModeNode) return Acad::eOk;
  for (const AcGePoint3d& p : {m_ptInsert, outerLowerRight(), outerUpperRight(), outerUpperLeft(),
                               innerLowerLeft(), innerLowerRight(), innerUpperRight(),
                               innerUpperLeft()})
    snapPoints.append(p);
  // Points were given, so the host is told eOk and uses them.
  return Acad::eOk;
}

Acad::ErrorStatus CTukuang::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_ptInsert.transformBy(xform);
  m_ptUpperLeft.transformBy(xform);
  m_ptTitleBar.transformBy(xform);
  placeAttachedBlock(0);
  placeAttachedBlock(1);
  return Acad::eOk;
}

Acad::ErrorStatus CTukuang::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  m_bNativePline = false;
  m_pline.saveAs(mode, st);
  Acad::ErrorStatus es = AcDbEntity::saveAs(mode, st);
  m_bNativePline = true;
  return es;
}
