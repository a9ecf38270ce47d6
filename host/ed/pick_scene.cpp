#include "host/ed/pick_scene.h"

#include <algorithm>

#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/ed/pick_state.h"

namespace host::ed {
namespace {

AcDbEntity* residentEntity(AcDbObjectId id) {
  const host::db::ObjectStub* stub = id.stub();
  if (!stub || stub->erased) return nullptr;
  return AcDbEntity::cast(stub->object);
}

// A layer that is off or frozen hides what is drawn on it.
bool layerShown(AcDbObjectId layer) {
  const host::db::ObjectStub* stub = layer.stub();
  auto* rec = stub ? AcDbLayerTableRecord::cast(stub->object) : nullptr;
  if (!rec) return true;
  AcDbObject::HostAccess access(rec);
  return !rec->isOff() && !rec->isFrozen();
}

bool entityShown(const AcDbEntity* ent) {
  AcDbObject::HostAccess access(ent);
  return ent->visibility() == AcDb::kVisible && layerShown(ent->layerId());
}

template <class Test>
std::vector<AcDbObjectId> entitiesWhere(Test test) {
  std::vector<AcDbObjectId> found;
  for (const AcDbObjectId& id : modelSpaceEntities(true)) {
    const std::vector<host::gi::Primitive> shown = shownPrimitives(id);
    if (!shown.empty() && test(shown)) found.push_back(id);
  }
  return found;
}

}  // namespace

double pickTolerance() { return pickState().pickTolerance; }
void setPickTolerance(double halfSize) { pickState().pickTolerance = std::max(0.0, halfSize); }

void drawEntity(const AcDbEntity* entity, host::gi::Recorder& recorder, const AcGeMatrix3d* xform) {
  if (!entity) return;
  AcDbObject::HostAccess access(entity);
  host::gi::TraitValues traits;
  traits.color = entity->colorIndex();
  traits.layer = entity->layerId();
  traits.linetype = entity->linetypeId();
  traits.lineWeight = entity->lineWeight();
  traits.lineTypeScale = entity->linetypeScale();
  if (traits.layer.isNull()) {
    AcDbDatabase* db = entity->database() ? entity->database()
                                          : acdbHostApplicationServices()->workingDatabase();
    if (db) traits.layer = db->clayer();
  }
  recorder.setTraits(traits);
  if (xform) recorder.geometry().pushModelTransform(*xform);
  const size_t depth = recorder.transformDepth();
  const_cast<AcDbEntity*>(entity)->worldDraw(&recorder);
  // An entity that leaves transforms pushed must not move what is drawn after it.
  while (recorder.transformDepth() > depth) recorder.geometry().popModelTransform();
  if (xform) recorder.geometry().popModelTransform();
}

std::vector<AcDbObjectId> modelSpaceEntities(bool shownOnly) {
  std::vector<AcDbObjectId> ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return ids;
  const host::db::ObjectStub* stub = db->modelSpaceId().stub();
  auto* space = stub ? AcDbBlockTableRecord::cast(stub->object) : nullptr;
  if (!space) return ids;
  for (const AcDbObjectId& id : space->entityIds()) {
    const AcDbEntity* ent = residentEntity(id);
    if (ent && (!shownOnly || entityShown(ent))) ids.push_back(id);
  }
  return ids;
}

std::vector<host::gi::Primitive> shownPrimitives(AcDbObjectId id) {
  std::vector<host::gi::Primitive> shown;
  const AcDbEntity* ent = residentEntity(id);
  if (!ent) return shown;
  host::gi::Recorder recorder;
  drawEntity(ent, recorder);
  for (host::gi::Primitive& p : recorder.takePrimitives())
    if (layerShown(p.layer)) shown.push_back(std::move(p));
  return shown;
}

AcDbObjectId entityAtPoint(const AcGePoint3d& point) {
  const PickBox box = PickBox::around(point, pickTolerance());
  const std::vector<AcDbObjectId> ids = modelSpaceEntities(true);
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    for (const host::gi::Primitive& p : shownPrimitives(*it))
      if (touches(p, box)) return *it;
  }
  return AcDbObjectId();
}

std::vector<AcDbObjectId> entitiesCrossing(const PickBox& box) {
  return entitiesWhere([&](const std::vector<host::gi::Primitive>& shown) {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const host::gi::Primitive& p) { return touches(p, box); });
  });
}

std::vector<AcDbObjectId> entitiesWithin(const PickBox& box) {
  return entitiesWhere([&](const std::vector<host::gi::Primitive>& shown) {
    return std::all_of(shown.begin(), shown.end(),
                       [&](const host::gi::Primitive& p) { return liesWithin(p, box); });
  });
}

}  // namespace host::ed
