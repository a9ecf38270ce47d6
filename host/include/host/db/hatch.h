#pragma once
// Hatches (HATCH): areas bounded by loops in the plane of the normal at the elevation, filled
// solid or with the lines of a pattern.
//
// Patterns: "SOLID" fills; any other name is looked up in the .pat files of the support path,
// "<name>.pat" first, then "acad.pat" (see findPattern). A user-defined pattern is one family
// of lines at the pattern angle with the pattern spacing (two at right angles when doubled).
// The hatch keeps its pattern lines in drawing units, as the drawing format stores them.
//
// evaluateHatch clips the pattern lines to the loops by the odd-parity rule (the hatch style
// chooses which loops take part) and keeps the segments that worldDraw draws. A pattern that
// is found nowhere evaluates to no lines and gives eInvalidInput, as does a pattern too dense
// for its area (more than kMaxHatchLines lines or kMaxHatchSegments segments);
// underEstimateNumLines is accepted and changes nothing. A hatch that was changed evaluates
// itself when it is drawn.
//
// Loops from objects: appendLoop(type, ids) takes the closed outline the objects draw (see
// hatchboundary.h) as a polyline loop and remembers the objects. An associative hatch is told
// by the host when a boundary object it watches (as persistent reactor) is closed after a
// change: modified() reads that loop again and evaluates anew; a boundary that no longer
// closes, or one that is erased, ends the associativity.
#include <memory>
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/db/hatchloop.h"

namespace host::io {
struct HatchPatternDef;
}

class AcDbHatch : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbHatch);
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchLoopType {
    kDefault = 0,
    kExternal = 1,
    kPolyline = 2,
    kDerived = 4,
    kTextbox = 8,
    kOutermost = 0x10,
    kNotClosed = 0x20,
    kSelfIntersecting = 0x40,
    kTextIsland = 0x80,
    kDuplicate = 0x100
  };
  enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };

  AcDbHatch();
  ~AcDbHatch() override;

  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);  // not zero
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  bool associative() const;
  Acad::ErrorStatus setAssociative(bool associative);
  HatchStyle hatchStyle() const;
  Acad::ErrorStatus setHatchStyle(HatchStyle style);

  // Stores the type and name; the lines of a named pattern are looked up at once. eInvalidInput
  // when the pattern is found nowhere (the name is kept) or the name is empty.
  Acad::ErrorStatus setPattern(HatchPatternType type, const char* name);
  HatchPatternType patternType() const;
  const char* patternName() const;
  bool isSolidFill() const;
  double patternAngle() const;
  Acad::ErrorStatus setPatternAngle(double angle);
  double patternScale() const;
  Acad::ErrorStatus setPatternScale(double scale);  // > 0
  double patternSpace() const;
  Acad::ErrorStatus setPatternSpace(double space);  // > 0, user-defined patterns
  bool patternDouble() const;
  Acad::ErrorStatus setPatternDouble(bool doubled);
  AcGePoint2d originPoint() const;
  Acad::ErrorStatus setOriginPoint(const AcGePoint2d& origin);
  int numPatternDefinitions() const;

  int numLoops() const;
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& ids);
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                               const AcGeDoubleArray& bulges);
  Acad::ErrorStatus removeLoopAt(int loopIndex);
  Adesk::Int32 loopTypeAt(int loopIndex) const;
  // The loop as vertices and bulges (edge loops too: lines and arcs become bulges).
  Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                              AcGeDoubleArray& bulges) const;
  Acad::ErrorStatus getAssocObjIdsAt(int loopIndex, AcDbObjectIdArray& ids) const;
  // The objects of every loop while the hatch is associative; none otherwise.
  Acad::ErrorStatus getAssocObjIds(AcDbObjectIdArray& ids) const;

  int numSeedPoints() const;
  Acad::ErrorStatus getSeedPointAt(int index, AcGePoint2d& point) const;
  Acad::ErrorStatus appendSeedPoint(const AcGePoint2d& point);

  Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
  int numHatchLines() const;
  Acad::ErrorStatus getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const;

  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  // Loops, pattern lines, origin and seed points follow a transform that keeps shapes (moves,
  // turns, uniform scaling, mirroring); a non-uniform one is refused with eNotApplicable when a
  // loop has arcs.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  void list() const override;
  void modified(const AcDbObject* dbObj) override;
  void erased(const AcDbObject* dbObj, bool erasing) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Host side.
  const host::db::HatchLoop& loopAt(int index) const { return m_loops.at(index); }
  const std::vector<host::db::HatchLine>& patternLineData() const { return m_lines; }
  // The plane's coordinates to the world, elevation included.
  AcGeMatrix3d planeToWorld() const;

 private:
  void invalidate() { m_evaluated = false; }
  Acad::ErrorStatus evaluate();
  // Lines from the definition, scale, angle and origin (user-defined: spacing and doubling).
  void rebuildLines();
  const host::io::HatchPatternDef& definition() const;
  // The pattern of m_patternName from the support path into m_definition; false when none.
  bool lookUpPattern();
  Acad::ErrorStatus loopFromSources(host::db::HatchLoop& loop) const;
  Acad::ErrorStatus transformLoops(const AcGeMatrix3d& inPlane, bool flips);
  Acad::ErrorStatus dxfOutLoop(AcDbDxfFiler* filer, const host::db::HatchLoop& loop) const;
  Acad::ErrorStatus dxfInLoop(AcDbDxfFiler* filer, host::db::HatchLoop& loop);
  Acad::ErrorStatus dxfInPattern(AcDbDxfFiler* filer, int lineCount);

  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  double m_elevation = 0.0;
  bool m_associative = false;
  HatchStyle m_style = kNormal;
  HatchPatternType m_patternType = kPreDefined;
  std::string m_patternName = "SOLID";
  double m_patternAngle = 0.0;
  double m_patternScale = 1.0;
  double m_patternSpace = 1.0;
  bool m_patternDouble = false;
  AcGePoint2d m_origin;
  // The named pattern as found or read; shared by copies, never changed in place.
  std::shared_ptr<const host::io::HatchPatternDef> m_definition;
  std::vector<host::db::HatchLine> m_lines;
  std::vector<host::db::HatchLoop> m_loops;
  std::vector<AcGePoint2d> m_seeds;

  // Derived by evaluation.
  bool m_evaluated = false;
  std::vector<host::db::HatchSegment> m_segments;
  host::db::HatchRing m_fill;
};
