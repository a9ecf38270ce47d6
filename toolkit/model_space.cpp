#include "toolkit/model_space.h"

#include "app/hoststrings.h"
#include "toolkit/layers.h"

namespace {
AcDbDatabase* orWorking(AcDbDatabase* db) {
  return db ? db : acdbHostApplicationServices()->workingDatabase();
}

// Block table for read, model space for write, table closed; the record is the caller's.
Acad::ErrorStatus openModelSpace(AcDbDatabase* db, AcDbBlockTableRecord*& model) {
  model = nullptr;
  if (!db) return Acad::eNoDatabase;
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = db->getBlockTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  es = table->getAt(toHostChars(ACDB_MODEL_SPACE), model, AcDb::kForWrite);
  table->close();
  return es;
}

// Appends and closes the record; the entity stays open for the caller to decide.
Acad::ErrorStatus appendOpen(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id) {
  AcDbBlockTableRecord* model = nullptr;
  Acad::ErrorStatus es = openModelSpace(db, model);
  if (es != Acad::eOk) return es;
  es = model->appendAcDbEntity(id, entity);
  model->close();
  return es;
}
}  // namespace

bool addToModelSpace(AcDbDatabase*& db, AcDbEntity* entity, AcDbObjectId& id) {
  if (appendOpen(orWorking(db), entity, id) != Acad::eOk) return false;
  entity->close();
  return true;
}

void appendToModelSpace(AcDbEntity* entity) {
  AcDbObjectId id;
  appendToModelSpaceWithId(entity, id);
}

void appendToModelSpaceWithId(AcDbEntity* entity, AcDbObjectId& id) {
  if (appendOpen(orWorking(nullptr), entity, id) == Acad::eOk) entity->close();
}

Acad::ErrorStatus appendEntityAndClose(AcDbEntity* entity, AcDbObjectId& id) {
  Acad::ErrorStatus es = appendOpen(orWorking(nullptr), entity, id);
  if (es == Acad::eOk) entity->close();
  return es;
}

Acad::ErrorStatus appendEntityAndClose(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendEntityAndClose(entity, id);
}

Acad::ErrorStatus appendEntityOpen(AcDbEntity* entity, AcDbObjectId& id) {
  return appendOpen(orWorking(nullptr), entity, id);
}

Acad::ErrorStatus appendEntityOpen(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendEntityOpen(entity, id);
}

bool addToModelSpaceNoId(AcDbDatabase*& db, AcDbEntity* entity) {
  AcDbObjectId id;
  return addToModelSpace(db, entity, id);
}

AcDbObjectId appendWithColorAndLayer(AcDbEntity* entity, Adesk::UInt16 colour, CString layer) {
  createLayerContinuous(layer);
  entity->setColorIndex(colour, true);
  if (!layer.IsEmpty()) entity->setLayer(toHostString(layer));
  AcDbObjectId id;
  appendToModelSpaceWithId(entity, id);
  return id;
}

int eraseEntity(AcDbEntity* entity) {
  if (!entity) return 3;
  AcDbEntity* opened = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(opened, entity->objectId(), AcDb::kForWrite);
  if (es == Acad::eWasOpenForWrite) {
    opened = entity;  // the caller has it open for write already
  } else if (es != Acad::eOk) {
    return 3;
  }
  opened->erase();
  opened->close();
  return 0;
}
