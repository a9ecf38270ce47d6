#pragma once
// World drawing: the primitives an entity draws itself with, in its model coordinates, and
// the context of one drawing call. The host's implementation is host::gi::Recorder.
//
// Every primitive returns false; true would ask the entity to stop drawing (the host never
// aborts a regeneration).
#include "host/adesk.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/gi/subentitytraits.h"
#include "host/gi/textstyle.h"
#include "host/objectid.h"

class AcDbPolyline;

// How an arc is closed: not at all, through its centre, or by its chord.
enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector, kAcGiArcChord };

// Why the host asks an entity to draw.
enum AcGiRegenType {
  eAcGiRegenTypeInvalid = 0,
  kAcGiStandardDisplay = 2,
  kAcGiHideOrShadeCommand,
  kAcGiRenderCommand,
  kAcGiForExplode,
  kAcGiSaveWorldDrawForProxy
};

enum AcGiDeviationType {
  kAcGiMaxDevForCircle = 0,
  kAcGiMaxDevForCurve,
  kAcGiMaxDevForBoundary,
  kAcGiMaxDevForIsoline,
  kAcGiMaxDevForFacet
};

class AcGiWorldGeometry {
 public:
  virtual ~AcGiWorldGeometry() = default;

  // An open run of straight segments through the vertices. A base marker other than -1 gives
  // segment i the selection marker base + i.
  virtual Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                  const AcGeVector3d* pNormal = nullptr,
                                  Adesk::IntPtr lBaseSubEntMarker = -1) = 0;
  // A closed outline, filled while the traits' fill type is kAcGiFillAlways.
  virtual Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) = 0;
  virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius,
                                const AcGeVector3d& normal) = 0;
  // The circle through three points.
  virtual Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                const AcGePoint3d& p3) = 0;
  // From center + radius · startVector, sweeping counter-clockwise about the normal (a
  // negative sweep turns clockwise).
  virtual Adesk::Boolean circularArc(const AcGePoint3d& center, double radius,
                                     const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                     double sweepAngle,
                                     AcGiArcType arcType = kAcGiArcSimple) = 0;
  // From start through point to end.
  virtual Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                     const AcGePoint3d& end,
                                     AcGiArcType arcType = kAcGiArcSimple) = 0;
  // A single-line text starting at position on its base line, running along direction, in the
  // plane of normal; width is the width factor, oblique the slant in radians.
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, double height, double width,
                              double oblique, const char* pMsg) = 0;
  // As above in a text style; length -1 takes the text up to its terminating zero; raw texts
  // show their control codes as typed.
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, const char* pMsg,
                              Adesk::Int32 length, Adesk::Boolean raw,
                              const AcGiTextStyle& textStyle) = 0;
  // Segments fromIndex .. fromIndex + numSegs − 1 of a lightweight polyline, with its bulges
  // and widths; numSegs 0 draws all of them.
  virtual Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex = 0,
                               Adesk::UInt32 numSegs = 0) = 0;

  // Model transforms nest: a pushed matrix acts on model coordinates before the ones pushed
  // earlier. The vector form pushes the plane of that normal (its arbitrary-axis system).
  virtual Adesk::Boolean pushModelTransform(const AcGeMatrix3d& matrix) = 0;
  virtual Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) = 0;
  virtual Adesk::Boolean popModelTransform() = 0;
  virtual void getModelToWorldTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getWorldToModelTransform(AcGeMatrix3d& matrix) const = 0;
};

// What both drawing contexts offer.
class AcGiCommonDraw {
 public:
  virtual ~AcGiCommonDraw() = default;
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual AcGiRegenType regenType() const = 0;
  virtual Adesk::Boolean regenAbort() const = 0;
  virtual Adesk::Boolean isDragging() const = 0;
  // The largest distance a tessellation of curves may stray from them; 0 lets the entity pick.
  virtual double deviation(AcGiDeviationType type, const AcGePoint3d& point) const = 0;
  virtual Adesk::UInt32 numberOfIsolines() const = 0;
};

class AcGiWorldDraw : public AcGiCommonDraw {
 public:
  virtual AcGiWorldGeometry& geometry() const = 0;
};
