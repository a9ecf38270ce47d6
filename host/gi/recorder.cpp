#include "host/gi/recorder.h"

#include <utility>

#include "host/db/entity.h"

namespace host::gi {

TraitValues traitsOf(const AcDbEntity& entity) {
  AcDbObject::HostAccess access(&entity);
  TraitValues traits;
  traits.color = entity.colorIndex();
  traits.layer = entity.layerId();
  traits.linetype = entity.linetypeId();
  traits.lineWeight = entity.lineWeight();
  traits.lineTypeScale = entity.linetypeScale();
  return traits;
}

std::vector<Primitive> Recorder::takePrimitives() {
  std::vector<Primitive> taken = std::move(m_primitives);
  m_primitives.clear();
  return taken;
}

void Recorder::clear() {
  m_primitives.clear();
  m_geometry.resetUnexpandedPlines();
}

}  // namespace host::gi
