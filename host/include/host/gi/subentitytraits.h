#pragma once
// The properties that apply to whatever an entity draws next: its colour, layer, linetype,
// selection marker and whether closed shapes are filled. An entity changes them between
// primitives; the drawing host starts each entity with the entity's own properties.
#include "host/adesk.h"
#include "host/objectid.h"

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

class AcGiSubEntityTraits {
 public:
  virtual ~AcGiSubEntityTraits() = default;

  // A colour index: 1-255, 0 BYBLOCK, 256 BYLAYER.
  virtual void setColor(Adesk::UInt16 color) = 0;
  virtual void setLayer(AcDbObjectId layerId) = 0;
  virtual void setLineType(AcDbObjectId linetypeId) = 0;
  // The marker a pick on the next primitives reports; 0 is no marker.
  virtual void setSelectionMarker(Adesk::IntPtr marker) = 0;
  // Polygons, circles and closed arcs are filled while the fill type is kAcGiFillAlways.
  virtual void setFillType(AcGiFillType type) = 0;
  // In hundredths of a millimetre; -1 BYLAYER, -2 BYBLOCK, -3 the default weight.
  virtual void setLineWeight(int lineWeight) = 0;
  virtual void setLineTypeScale(double scale = 1.0) = 0;
  virtual void setThickness(double thickness) = 0;

  virtual Adesk::UInt16 color() const = 0;
  virtual AcDbObjectId layerId() const = 0;
  virtual AcDbObjectId lineTypeId() const = 0;
  virtual Adesk::IntPtr selectionMarker() const = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual int lineWeight() const = 0;
  virtual double lineTypeScale() const = 0;
  virtual double thickness() const = 0;
};
