#pragma once
// The drawing-sheet frame: a custom entity that keeps a sheet's size, margins, line widths
// and flags, draws the outer border and the inner frame (and a coordinate grid on request), and
// holds the ids of the title-bar and corner-label block references beside it.
#include <memory>

#include "host/db/entity.h"
#include "host/db/polyline.h"
#include "host/gi/worldgeometry.h"

class CTukuang : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CTukuang);

  CTukuang();
  CTukuang(AcGePoint3d insertPoint, double b, double L, Adesk::Int16 sheetSize,
           Adesk::Int16 lengthening, double a, double c, double frameLineWidth,
           double titleBarLineWidth, double dividingLineWidth, Adesk::Boolean countersignBar,
           Adesk::Boolean cornerLabelBar, Adesk::Boolean titleBar);
  CTukuang(const CTukuang& other);
  ~CTukuang() override;

  AcRxObject* clone() const override;

  // Drawing, explode and list.
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  void list() const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  // Draws the scratch polyline: natively, or as explicit geometry while saved as proxy graphics.
  virtual void drawPolyline(AcGiWorldDraw* mode);

  // Accessors.
  Acad::ErrorStatus getInsertPoint(AcGePoint3d& pt) const;
  Acad::ErrorStatus setInsertPoint(AcGePoint3d pt);
  Acad::ErrorStatus getHeight(double& b) const;
  Acad::ErrorStatus setHeight(double b);
  Acad::ErrorStatus getBindingMargin(double& a) const;
  Acad::ErrorStatus setBindingMargin(double a);
  Acad::ErrorStatus getMargin(double& c) const;
  Acad::ErrorStatus setMargin(double c);
  Acad::ErrorStatus getLength(double& L) const;
  Acad::ErrorStatus setLength(double L);
  Acad::ErrorStatus getTitleBarLineWidth(double& w) const;
  Acad::ErrorStatus setTitleBarLineWidth(double w);
  Acad::ErrorStatus getFrameLineWidth(double& w) const;
  Acad::ErrorStatus setFrameLineWidth(double w);
  Acad::ErrorStatus getDividingLineWidth(double& w) const;
  Acad::ErrorStatus setDividingLineWidth(double w);
  Acad::ErrorStatus getShowCountersignBar(Adesk::Boolean& on) const;
  Acad::ErrorStatus setShowCountersignBar(Adesk::Boolean on);
  Acad::ErrorStatus getShowTitleBar(Adesk::Boolean& on) const;
  Acad::ErrorStatus setShowTitleBar(Adesk::Boolean on);
  Acad::ErrorStatus getShowCornerLabelBar(Adesk::Boolean& on) const;
  Acad::ErrorStatus setShowCornerLabelBar(Adesk::Boolean on);
  Acad::ErrorStatus getUpperLeftCorner(AcGePoint3d& pt) const;
  Acad::ErrorStatus setUpperLeftCorner(AcGePoint3d pt);
  Acad::ErrorStatus getTitleBarCorner(AcGePoint3d& pt) const;
  Acad::ErrorStatus setTitleBarCorner(AcGePoint3d pt);
  Adesk::Int16 getSheetSize() const { return m_nTf; }
  int setSheetSize(Adesk::Int16 index);
  Adesk::Int16 getLengthening() const { return m_nJc; }
  void setLengthening(Adesk::Int16 step);
  Adesk::Int16 isGridShown() const { return m_nGrid; }
  void setShowGrid(Adesk::Int16 on) { m_nGrid = on; }

  // Sheet rules.
  Acad::ErrorStatus setLengthSnapped(double length);
  Acad::ErrorStatus setLengthSnappedNoCheck(double length);
  int fitSheetToSize(float length, float height);
  void updateUpperLeftCorner();
  void updateTitleBarCorner();

  // The attached title-bar (kind 0) and corner-label (kind 1) block references.
  void insertAttachedBlock(const char* fileName, double x, double y, double rotation,
                           double xScale, double yScale, const char* layer, AcDbDatabase* db,
                           int kind);
  // Appends the entity (taken over: deleted when the append fails) and closes it.
  static Acad::ErrorStatus appendToModelSpace(std::unique_ptr<AcDbEntity> entity,
                                              const char* layer, AcDbDatabase* db,
                                              AcDbObjectId& id);
  void placeAttachedBlock(int kind);
  void moveAttachedBlock(AcDbObjectId id, AcGeVector3d offset);
  // Where the corner label goes by the position rule (nJBLPos), h the label drawing's height.
  AcGePoint3d cornerLabelPosition(int rule, double h) const;
  AcDbObjectId titleBarId() const { return m_idTbl; }
  // Forgets the attached reference of that kind (0 title bar, 1 corner label).
  void clearAttachedBlock(int kind) {
    assertWriteEnabled();
    (kind == 0 ? m_idTbl : m_idJbl) = AcDbHardPointerId();
  }
  AcDbObjectId cornerLabelId() const { return m_idJbl; }

  // The frame's points (z = 0), from the members.
  AcGePoint3d outerLowerLeft() const { return {m_ptInsert.x, m_ptInsert.y, 0}; }
  AcGePoint3d outerLowerRight() const { return {m_ptInsert.x + m_fL, m_ptInsert.y, 0}; }
  AcGePoint3d outerUpperRight() const { return {m_ptInsert.x + m_fL, m_ptInsert.y + m_fB, 0}; }
  AcGePoint3d outerUpperLeft() const { return {m_ptInsert.x, m_ptInsert.y + m_fB, 0}; }
  AcGePoint3d innerLowerLeft() const { return {m_ptInsert.x + m_fA, m_ptInsert.y + m_fC, 0}; }
  AcGePoint3d innerLowerRight() const {
    return {m_ptInsert.x + m_fL - m_fC, m_ptInsert.y + m_fC, 0};
  }
  AcGePoint3d innerUpperRight() const {
    return {m_ptInsert.x + m_fL - m_fC, m_ptInsert.y + m_fB - m_fC, 0};
  }
  AcGePoint3d innerUpperLeft() const {
    return {m_ptInsert.x + m_fA, m_ptInsert.y + m_fB - m_fC, 0};
  }
  AcGePoint3d sheetCentre() const;

 private:
  // Fills the scratch polyline with the points, each with bulge 0 and widths -1.
  void fillScratch(std::initializer_list<AcGePoint3d> points);
  void drawGrid(AcGiWorldDraw* mode);
  // The lengthening unit of the sheet for the snapping rules, 0 when the sheet has none.
  double snapUnit() const;

  double m_dReserved = 0.0;
  AcGePoint3d m_ptInsert;
  AcGePoint3d m_ptUpperLeft;
  AcGePoint3d m_ptTitleBar;
  double m_fB = 0.0;
  double m_fL = 0.0;
  double m_fA = 0.0;
  double m_fC = 0.0;
  double m_fTkxk = 0.0;
  double m_fTbxk = 0.0;
  double m_fFgxk = 0.0;
  Adesk::Boolean m_bHql = true;
  Adesk::Boolean m_bJbl = true;
  Adesk::Boolean m_bTbl = true;
  Adesk::Int16 m_nTf = 2;
  Adesk::Int16 m_nJc = 5;
  Adesk::Int16 m_nGrid = 0;
  AcDbHardPointerId m_idJbl;
  AcDbHardPointerId m_idTbl;
  bool m_bNativePline = true;
  AcDbPolyline m_pline;
  Adesk::Int16 m_nReserved = 0;
};

// Height of a drawing file's extents, 0 (and a message) when it cannot be read.
double readDwgExtents(const char* file);
