#include <algorithm>
#include <cstdlib>

#include "host/db/database.h"
#include "host/db/filers.h"
#include "host/db/symboltables.h"
#include "host/ge/finite.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0, 0, 0, BLOCK_RECORD, ObjectDBX)

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  if (!entity) return Acad::eNullEntityPointer;
  assertWriteEnabled();
  AcDbDatabase* db = database();
  if (!db) return Acad::eNoDatabase;
  if (entity->stub()) return Acad::eAlreadyInDb;
  Acad::ErrorStatus es = db->addAcDbObject(id, entity);
  if (es != Acad::eOk) return es;
  entity->setOwnerId(objectId());
  // An entity made outside any database takes the drawing's current layer and linetype
  // where it has none of its own.
  if (entity->layerId().isNull()) entity->setLayer(db->clayer());
  if (entity->linetypeId().isNull()) entity->setLinetype(db->celtype());
  m_entities.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& it,
                                                    bool atBeginning, bool skipDeleted) const {
  assertReadEnabled();
  it = new AcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
  return Acad::eOk;
}

AcGePoint3d AcDbBlockTableRecord::origin() const {
  assertReadEnabled();
  return m_origin;
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& pt) {
  if (!host::ge::isFinite(pt)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_origin = pt;
  return Acad::eOk;
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
  assertReadEnabled();
  for (const AcDbObjectId& id : m_entities) {
    if (id.isErased() || !id.stub() || !id.stub()->object) continue;
    AcRxClass* cls = id.stub()->object->isA();
    if (cls && std::string(cls->name()) == "AcDbAttributeDefinition") return true;
  }
  return false;
}

bool AcDbBlockTableRecord::isLayout() const {
  return name()[0] == '*' && (std::string(name()).find("_Space") != std::string::npos ||
                              std::string(name()).find("_SPACE") != std::string::npos);
}

bool AcDbBlockTableRecord::isAnonymous() const { return name()[0] == '*' && !isLayout(); }

Acad::ErrorStatus AcDbBlockTableRecord::setComments(const char* text) {
  assertWriteEnabled();
  m_comments = text ? text : "";
  return Acad::eOk;
}

void AcDbBlockTableRecord::removeEntity(AcDbObjectId id) { std::erase(m_entities, id); }

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writePoint3d(m_origin);
  f->writeString(m_comments.c_str());
  // A file holds no erased entity, so its record lists none; undo and copies keep them all.
  const bool toFile = f->filerType() == AcDb::kFileFiler;
  Adesk::Int32 n = 0;
  for (const AcDbObjectId& id : m_entities)
    if (!toFile || !id.isErased()) ++n;
  f->writeInt32(n);
  for (const AcDbObjectId& id : m_entities)
    if (!toFile || !id.isErased()) f->writeHardOwnershipId(id);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(f);
  if (es != Acad::eOk) return es;
  f->readPoint3d(&m_origin);
  f->readString(m_comments);
  Adesk::Int32 n = 0;
  f->readInt32(&n);
  if (n < 0 || f->filerStatus() != Acad::eOk) return Acad::eFilerError;
  m_entities.clear();
  for (Adesk::Int32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId id;
    f->readHardOwnershipId(&id);
    m_entities.push_back(id);
  }
  return f->filerStatus();
}

// The record itself holds only its name in the file; the BLOCK entity of the BLOCKS section
// carries the base point and the entities (the file writer handles both).
Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
  return AcDbSymbolTableRecord::dxfOutFields(f);
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(f);
  if (es != Acad::eOk) return es;
  resbuf rb{};
  while (!f->atEndOfObject() && f->readItem(&rb) == Acad::eOk) {
    if (resbufKind(rb.restype) == ResbufKind::String) std::free(rb.resval.rstring);
    if (resbufKind(rb.restype) == ResbufKind::Binary) std::free(rb.resval.rbinary.buf);
  }
  return f->filerStatus();
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* block,
                                                           bool atBeginning, bool skipDeleted)
    : m_ids(block->entityIds()) {
  start(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
  while (!done() && skipDeleted && m_ids[m_pos].isErased()) m_pos += forward ? 1 : -1;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  m_pos = atBeginning ? 0 : static_cast<long>(m_ids.size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const {
  return m_pos < 0 || m_pos >= static_cast<long>(m_ids.size());
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  m_pos += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = m_ids[m_pos];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
  entity = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(entity, m_ids[m_pos], mode, openErased);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  auto it = std::find(m_ids.begin(), m_ids.end(), id);
  if (it == m_ids.end()) return Acad::eInvalidInput;
  m_pos = it - m_ids.begin();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(const AcDbEntity* entity) {
  return entity ? seek(entity->objectId()) : Acad::eNullObjectPointer;
}

static host::rx::HostClassRegistrar g_registrar([] { AcDbBlockTableRecord::rxInit(); });
