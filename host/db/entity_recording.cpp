#include "host/db/entity_recording.h"

#include "host/db/entity.h"
#include "host/gi/recorder.h"

namespace host::db {

host::gi::TraitValues traitsOf(const AcDbEntity& entity) {
  AcDbObject::HostAccess access(&entity);
  host::gi::TraitValues traits;
  traits.color = entity.colorIndex();
  traits.layer = entity.layerId();
  traits.linetype = entity.linetypeId();
  traits.lineWeight = entity.lineWeight();
  traits.lineTypeScale = entity.linetypeScale();
  return traits;
}

std::vector<host::gi::Primitive> recordProxyGraphics(AcDbEntity* entity) {
  if (!entity) return {};
  host::gi::Recorder recorder;
  recorder.setRegenType(kAcGiSaveWorldDrawForProxy);
  AcDbObject::HostAccess access(entity);
  recorder.setTraits(traitsOf(*entity));
  entity->saveAs(&recorder, AcDb::k2004Save);
  return recorder.takePrimitives();
}

}  // namespace host::db
