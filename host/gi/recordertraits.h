#pragma once
// Sub-entity traits held as values, so that each primitive can take a copy.
#include "host/gi/primitive.h"
#include "host/gi/subentitytraits.h"

namespace host::gi {

class RecorderTraits final : public AcGiSubEntityTraits {
 public:
  void setColor(Adesk::UInt16 color) override { m_values.color = color; }
  void setLayer(AcDbObjectId layerId) override { m_values.layer = layerId; }
  void setLineType(AcDbObjectId linetypeId) override { m_values.linetype = linetypeId; }
  void setSelectionMarker(Adesk::IntPtr marker) override { m_values.marker = marker; }
  void setFillType(AcGiFillType type) override { m_values.fill = type; }
  void setLineWeight(int lineWeight) override { m_values.lineWeight = lineWeight; }
  void setLineTypeScale(double scale = 1.0) override { m_values.lineTypeScale = scale; }
  void setThickness(double thickness) override { m_values.thickness = thickness; }

  Adesk::UInt16 color() const override { return m_values.color; }
  AcDbObjectId layerId() const override { return m_values.layer; }
  AcDbObjectId lineTypeId() const override { return m_values.linetype; }
  Adesk::IntPtr selectionMarker() const override { return m_values.marker; }
  AcGiFillType fillType() const override { return m_values.fill; }
  int lineWeight() const override { return m_values.lineWeight; }
  double lineTypeScale() const override { return m_values.lineTypeScale; }
  double thickness() const override { return m_values.thickness; }

  const TraitValues& values() const { return m_values; }
  void setValues(const TraitValues& values) { m_values = values; }

 private:
  TraitValues m_values;
};

}  // namespace host::gi
