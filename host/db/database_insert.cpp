// Side databases: a whole drawing inserted as a block or into model space, and a copy of a
// whole drawing. The cloning rules are those of host::db::DeepClone (deepclone.h).
//
// - insert(blockId, name, pDb): pDb's model space becomes the block `name` of this drawing,
//   its base point pDb->insbase(). A block of that name that this drawing has already is
//   redefined, as the platform does: its entities are replaced by the new ones and the
//   references to it show the new definition.
// - insert(xform, pDb): pDb's model space entities are appended to this model space, each
//   transformed by xform; an entity that cannot be transformed stops the insert.
// - wblock(out): a new side database holding a copy of the whole drawing.
// The source database is only read: preserveSourceDatabase false leaves it as it is too.
// A null source is eInvalidInput, this database itself eSelfReference; a failure leaves
// this drawing as it was.
#include <memory>

#include "host/db/database.h"
#include "host/db/deepclone.h"
#include "host/db/dictionary.h"
#include "host/db/symboltables.h"

namespace {

bool isResident(AcDbObjectId id) { return id.stub() && id.stub()->object && !id.isErased(); }

Acad::ErrorStatus checkSource(const AcDbDatabase* self, const AcDbDatabase* source) {
  if (!source) return Acad::eInvalidInput;
  if (source == self) return Acad::eSelfReference;
  return Acad::eOk;
}

// Ids of the source's tables and named-objects dictionary stand for the target's.
void mapStandardObjects(host::db::DeepClone& clone, const AcDbDatabase* source,
                        const AcDbDatabase* target) {
  clone.mapTo(source->blockTableId(), target->blockTableId());
  clone.mapTo(source->layerTableId(), target->layerTableId());
  clone.mapTo(source->linetypeTableId(), target->linetypeTableId());
  clone.mapTo(source->textStyleTableId(), target->textStyleTableId());
  clone.mapTo(source->namedObjectsDictionaryId(), target->namedObjectsDictionaryId());
}

template <class Table>
AcDbObjectId newTable(AcDbDatabase& db) {
  auto* table = new Table;
  AcDbObjectId id;
  db.addAcDbObject(id, table);
  table->close();
  return id;
}

}  // namespace

namespace {
AcDbObjectId liveBlockNamed(AcDbObjectId blockTable, const char* name) {
  AcDbObjectId id;
  if (!isResident(blockTable)) return id;
  auto* table = static_cast<AcDbBlockTable*>(blockTable.stub()->object);
  AcDbObject::HostAccess access(table);
  table->getAt(name, id);
  return id;
}

// Moves the definition of the block `from` into the block `into`, whose old entities are
// erased, and erases `from`.
Acad::ErrorStatus redefine(AcDbObjectId into, AcDbObjectId from) {
  AcDbBlockTableRecord *oldBlock = nullptr, *newBlock = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(oldBlock, into, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = acdbOpenObject(newBlock, from, AcDb::kForWrite);
  if (es != Acad::eOk) {
    oldBlock->close();
    return es;
  }
  for (AcDbObjectId id : std::vector<AcDbObjectId>(oldBlock->entityIds())) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForWrite) == Acad::eOk) {
      e->erase();
      e->close();
    }
    oldBlock->removeEntity(id);
  }
  for (AcDbObjectId id : std::vector<AcDbObjectId>(newBlock->entityIds())) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForWrite) == Acad::eOk) {
      e->setOwnerId(into);
      e->close();
    }
    newBlock->removeEntity(id);
    oldBlock->adoptEntity(id);
  }
  oldBlock->setOrigin(newBlock->origin());
  newBlock->erase();
  newBlock->close();
  oldBlock->close();
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const char* pBlockName,
                                       AcDbDatabase* pDb, bool preserve) {
  blockId.setNull();
  Acad::ErrorStatus es = checkSource(this, pDb);
  if (es != Acad::eOk) return es;
  if (!pBlockName || !*pBlockName) return Acad::eNullBlockName;
  AcDbObjectId existing = liveBlockNamed(m_blockTable, pBlockName);
  if (!existing.isNull() && pBlockName[0] == '*') return Acad::eDuplicateRecordName;  // spaces
  if (!existing.isNull()) {
    // Built under a free name first, so that a failure leaves the old definition whole.
    std::string scratch;
    for (int n = 1; scratch.empty() || !liveBlockNamed(m_blockTable, scratch.c_str()).isNull(); ++n)
      scratch = std::string(pBlockName) + "$" + std::to_string(n);
    AcDbObjectId made;
    es = insert(made, scratch.c_str(), pDb, preserve);
    if (es != Acad::eOk) return es;
    es = redefine(existing, made);
    if (es == Acad::eOk) blockId = existing;
    return es;
  }
  {
    AcDbBlockTableRecord probe;  // the record's own name rules
    if (probe.setName(pBlockName) != Acad::eOk) return Acad::eInvalidSymbolTableName;
  }
  if (!isResident(m_blockTable) || !isResident(pDb->modelSpaceId())) return Acad::eInvalidInput;

  host::db::DeepClone clone(pDb, this, AcDb::kDeepCloneFiler);
  mapStandardObjects(clone, pDb, this);
  clone.addPrimary(pDb->modelSpaceId(), m_blockTable, pBlockName);
  AcGePoint3d base = pDb->insbase();
  clone.setPrimaryAdjust([base](AcDbObject* block) {
    return static_cast<AcDbBlockTableRecord*>(block)->setOrigin(base);
  });
  es = clone.run();
  if (es == Acad::eOk) blockId = clone.lookup(pDb->modelSpaceId());
  return es;
}

Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& xform, AcDbDatabase* pDb, bool) {
  Acad::ErrorStatus es = checkSource(this, pDb);
  if (es != Acad::eOk) return es;
  if (!isResident(m_modelSpace) || !isResident(pDb->modelSpaceId())) return Acad::eInvalidInput;

  host::db::DeepClone clone(pDb, this, AcDb::kDeepCloneFiler);
  mapStandardObjects(clone, pDb, this);
  auto* model = static_cast<AcDbBlockTableRecord*>(pDb->modelSpaceId().stub()->object);
  for (const AcDbObjectId& id : model->entityIds()) clone.addPrimary(id, m_modelSpace);
  // The identity leaves entities alone, so that those without a transform come across too.
  if (!xform.isEqualTo(AcGeMatrix3d::kIdentity)) {
    clone.setPrimaryAdjust([&xform](AcDbObject* obj) {
      auto* entity = AcDbEntity::cast(obj);
      return entity ? entity->transformBy(xform) : Acad::eOk;
    });
  }
  return clone.run();
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& pOutputDb) {
  pOutputDb = nullptr;
  auto out = std::make_unique<AcDbDatabase>(false, true);
  // Fresh tables of the kinds this drawing has; every live record is cloned into them in order.
  AcDbObjectId tables[4];
  AcDbObjectId mine[4] = {m_blockTable, m_layerTable, m_linetypeTable, m_textStyleTable};
  if (isResident(mine[0])) tables[0] = newTable<AcDbBlockTable>(*out);
  if (isResident(mine[1])) tables[1] = newTable<AcDbLayerTable>(*out);
  if (isResident(mine[2])) tables[2] = newTable<AcDbLinetypeTable>(*out);
  if (isResident(mine[3])) tables[3] = newTable<AcDbTextStyleTable>(*out);
  out->setTableIds(tables[0], tables[1], tables[2], tables[3]);

  host::db::DeepClone clone(this, out.get(), AcDb::kWblockCloneFiler);
  for (int i = 0; i < 4; ++i) {
    if (tables[i].isNull()) continue;
    clone.mapTo(mine[i], tables[i]);
    auto* table = static_cast<AcDbSymbolTable*>(mine[i].stub()->object);
    for (const AcDbObjectId& rec : table->recordIds()) clone.addPrimary(rec, tables[i]);
  }
  if (isResident(m_namedObjects)) clone.addPrimary(m_namedObjects, AcDbObjectId());
  Acad::ErrorStatus es = clone.run();
  if (es != Acad::eOk) return es;

  AcDbObjectId nod = clone.lookup(m_namedObjects);
  if (nod.isNull()) {
    auto* dict = new AcDbDictionary;
    out->addAcDbObject(nod, dict);
    dict->close();
  }
  out->setNamedObjectsDictionaryId(nod);
  out->setStandardIds(clone.lookup(m_modelSpace), clone.lookup(m_paperSpace),
                      clone.lookup(m_byLayerLt), clone.lookup(m_byBlockLt),
                      clone.lookup(m_continuousLt));
  // Header values: the current records by their clones (refused when there is none).
  out->setClayer(clone.lookup(m_clayer));
  out->setCeltype(clone.lookup(m_celtype));
  out->setTextstyle(clone.lookup(m_textstyle));
  out->m_ltscale = m_ltscale;
  out->m_celtscale = m_celtscale;
  out->m_orthomode = m_orthomode;
  out->m_extmin = m_extmin;
  out->m_extmax = m_extmax;
  out->m_ucsorg = m_ucsorg;
  out->m_ucsxdir = m_ucsxdir;
  out->m_ucsydir = m_ucsydir;
  out->m_insunits = m_insunits;
  out->m_insbase = m_insbase;
  pOutputDb = out.release();
  return Acad::eOk;
}
