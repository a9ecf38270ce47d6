#include "toolkit/picks.h"

#include "host/ed/entsel.h"
#include "host/ed/entsel_names.h"

AcDbEntity* pickEntityAndId(ads_name entityName, AcDbObjectId& id) {
  ads_point picked;
  if (acedEntSel("\n请选择一个实体: ", entityName, picked) != RTNORM) return nullptr;
  if (acdbGetObjectId(id, entityName) != Acad::eOk) return nullptr;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForNotify) != Acad::eOk) return nullptr;
  return entity;
}

AcDbEntity* pickEntity() {
  ads_name name;
  AcDbObjectId id;
  return pickEntityAndId(name, id);
}
