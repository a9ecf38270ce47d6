#pragma once
// The host's world-draw context: entities draw into it (entity->worldDraw(&recorder)) and it
// keeps every primitive in world coordinates with the traits it was drawn with. One recorder
// serves the SVG view, extents, picking and tests.
#include <vector>

#include "host/ge/extents.h"
#include "host/gi/primitive.h"
#include "host/gi/recordergeometry.h"
#include "host/gi/recordertraits.h"
#include "host/gi/worldgeometry.h"

namespace host::gi {

class Recorder final : public AcGiWorldDraw {
 public:
  Recorder() = default;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  AcGiWorldGeometry& geometry() const override { return m_geometry; }
  AcGiSubEntityTraits& subEntityTraits() const override { return m_traits; }
  AcGiRegenType regenType() const override { return m_regenType; }
  Adesk::Boolean regenAbort() const override { return false; }
  Adesk::Boolean isDragging() const override { return m_dragging; }
  double deviation(AcGiDeviationType, const AcGePoint3d&) const override { return m_deviation; }
  Adesk::UInt32 numberOfIsolines() const override { return m_isolines; }

  void setRegenType(AcGiRegenType type) { m_regenType = type; }
  void setDragging(bool dragging) { m_dragging = dragging; }
  void setDeviation(double deviation) { m_deviation = deviation; }
  void setNumberOfIsolines(Adesk::UInt32 count) { m_isolines = count; }

  // The traits the next primitives take; the host sets an entity's own before drawing it.
  void setTraits(const TraitValues& traits) { m_traits.setValues(traits); }
  const TraitValues& traits() const { return m_traits.values(); }

  const std::vector<Primitive>& primitives() const { return m_primitives; }
  // The primitives drawn since the last clear, handed over; the recorder keeps none.
  std::vector<Primitive> takePrimitives();
  // Box of everything recorded (see extentsOf); invalid when nothing has extents.
  AcDbExtents extents() const { return extentsOf(m_primitives); }
  // Forgets the primitives and the unexpanded pline count; traits and model transforms stay.
  void clear();

  size_t transformDepth() const { return m_geometry.transformDepth(); }
  unsigned unexpandedPlines() const { return m_geometry.unexpandedPlines(); }

 private:
  std::vector<Primitive> m_primitives;
  mutable RecorderTraits m_traits;
  mutable RecorderGeometry m_geometry{m_traits, m_primitives};
  AcGiRegenType m_regenType = kAcGiStandardDisplay;
  bool m_dragging = false;
  double m_deviation = 0.0;
  Adesk::UInt32 m_isolines = 4;
};

}  // namespace host::gi
