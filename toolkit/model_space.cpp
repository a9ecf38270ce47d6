#include "toolkit/model_space.h"

#include "toolkit/hoststrings.h"
#include "toolkit/layers.h"
#include "toolkit/working_database.h"

Acad::ErrorStatus appendToModelSpaceOf(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id,
                                       const char* layer, bool keepOpen) {
  db = orWorkingDatabase(db);
  if (!db) return Acad::eNoDatabase;
  if (!entity) return Acad::eNullObjectPointer;
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = db->getBlockTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbBlockTableRecord* model = nullptr;
  es = table->getAt(toHostChars(ACDB_MODEL_SPACE), model, AcDb::kForWrite);
  table->close();
  if (es != Acad::eOk) return es;
  if (layer) {
    es = entity->setLayer(toHostChars(layer), true);
    if (es != Acad::eOk) {
      model->close();
      return es;
    }
  }
  es = model->appendAcDbEntity(id, entity);
  model->close();
  if (es == Acad::eOk && !keepOpen) entity->close();
  return es;
}

Acad::ErrorStatus appendOwnedToModelSpace(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id,
                                          AcDbDatabase* db, const char* layer) {
  Acad::ErrorStatus es = appendToModelSpaceOf(db, entity.get(), id, layer);
  if (es == Acad::eOk) entity.release();  // the database has it now, closed
  return es;
}

bool addToModelSpace(AcDbDatabase*& db, AcDbEntity* entity, AcDbObjectId& id) {
  return appendToModelSpaceOf(db, entity, id) == Acad::eOk;
}

void appendToModelSpace(AcDbEntity* entity) {
  AcDbObjectId id;
  appendToModelSpaceWithId(entity, id);
}

void appendToModelSpaceWithId(AcDbEntity* entity, AcDbObjectId& id) {
  appendToModelSpaceOf(nullptr, entity, id);
}

Acad::ErrorStatus appendEntityAndClose(AcDbEntity* entity, AcDbObjectId& id) {
  return appendToModelSpaceOf(nullptr, entity, id);
}

Acad::ErrorStatus appendEntityAndClose(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendEntityAndClose(entity, id);
}

Acad::ErrorStatus appendEntityOpen(AcDbEntity* entity, AcDbObjectId& id) {
  return appendToModelSpaceOf(nullptr, entity, id, nullptr, true);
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
