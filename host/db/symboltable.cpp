#include "host/db/symboltable.h"

#include <algorithm>
#include <cstdlib>

#include "host/db/database.h"
#include "host/db/filers.h"
#include "host/db/names.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)

using host::db::sameName;

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(char*& name) const {
  assertReadEnabled();
  name = acutNewString(m_name.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const char*& name) const {
  assertReadEnabled();
  name = m_name.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const char* name) {
  if (!name || !*name) return Acad::eInvalidSymbolTableName;
  for (const char* p = name; *p; ++p)
    if (*p == '\n' || *p == '\r') return Acad::eInvalidSymbolTableName;
  assertWriteEnabled();
  // A live record of another owner table with this name keeps it.
  if (!ownerId().isNull()) {
    AcDbObject* owner = nullptr;
    if (acdbOpenObject(owner, ownerId(), AcDb::kForRead) == Acad::eOk) {
      auto* table = static_cast<AcDbSymbolTable*>(owner);
      AcDbObjectId other;
      bool taken = table->getAt(name, other) == Acad::eOk && other != objectId();
      owner->close();
      if (taken) return Acad::eDuplicateRecordName;
    }
  }
  m_name = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(m_name.c_str());
  filer->writeInt16(m_flags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readString(m_name);
  filer->readInt16(&m_flags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbSymbolTableRecord");
  filer->writeString(AcDb::kDxfSubclass, recordSubclass());
  filer->writeString(AcDb::kDxfSymbolName, m_name.c_str());
  filer->writeInt16(AcDb::kDxfInt16, m_flags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData("AcDbSymbolTableRecord")) return filer->filerStatus();
  if (!filer->atSubclassData(recordSubclass())) return filer->filerStatus();
  resbuf rb{};
  // Name and flags; what follows belongs to the record kind.
  for (int i = 0; i < 2 && !filer->atEndOfObject(); ++i) {
    if (filer->readItem(&rb) != Acad::eOk) break;
    if (rb.restype == AcDb::kDxfSymbolName) {
      m_name = rb.resval.rstring ? rb.resval.rstring : "";
      std::free(rb.resval.rstring);
    } else if (rb.restype == AcDb::kDxfInt16) {
      m_flags = rb.resval.rint;
    } else {
      if (resbufKind(rb.restype) == ResbufKind::String) std::free(rb.resval.rstring);
      if (resbufKind(rb.restype) == ResbufKind::Binary) std::free(rb.resval.rbinary.buf);
      filer->pushBackItem();
      break;
    }
  }
  return filer->filerStatus();
}

AcDbSymbolTable::AcDbSymbolTable() = default;

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbObjectId& id, bool getErased) const {
  assertReadEnabled();
  if (!name) return Acad::eInvalidInput;
  AcDbObjectId erased;
  for (const AcDbObjectId& rid : m_records) {
    AcDbObject* obj = rid.stub() ? rid.stub()->object : nullptr;
    if (!obj) continue;
    if (!sameName(static_cast<AcDbSymbolTableRecord*>(obj)->name(), name)) continue;
    if (!rid.isErased()) {
      id = rid;
      return Acad::eOk;
    }
    if (erased.isNull()) erased = rid;
  }
  if (getErased && !erased.isNull()) {
    id = erased;
    return Acad::eOk;
  }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbSymbolTableRecord*& rec,
                                         AcDb::OpenMode mode, bool openErased) const {
  rec = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(rec, id, mode, openErased);
}

bool AcDbSymbolTable::has(const char* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
  assertReadEnabled();
  return !id.isErased() && std::find(m_records.begin(), m_records.end(), id) != m_records.end();
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* rec) {
  if (!rec) return Acad::eNullObjectPointer;
  assertWriteEnabled();
  if (!rec->isKindOf(recordClass())) return Acad::eWrongObjectType;
  if (!*rec->name()) return Acad::eInvalidSymbolTableName;
  if (has(rec->name())) return Acad::eDuplicateRecordName;
  AcDbDatabase* db = database();
  if (!db) return Acad::eNoDatabase;
  Acad::ErrorStatus es = rec->stub() ? Acad::eOk : db->addAcDbObject(id, rec);
  if (es != Acad::eOk) return es;
  id = rec->objectId();
  rec->setOwnerId(objectId());
  m_records.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* rec) {
  AcDbObjectId id;
  return add(id, rec);
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& it, bool atBeginning,
                                               bool skipDeleted) const {
  assertReadEnabled();
  it = new AcDbSymbolTableIterator(this, atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Erased records are not saved to a file, so the table lists none of them there.
  const bool toFile = filer->filerType() == AcDb::kFileFiler;
  Adesk::Int32 n = 0;
  for (const AcDbObjectId& id : m_records)
    if (!toFile || !id.isErased()) ++n;
  filer->writeInt32(n);
  for (const AcDbObjectId& id : m_records)
    if (!toFile || !id.isErased()) filer->writeSoftOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  filer->readInt32(&n);
  if (n < 0 || filer->filerStatus() != Acad::eOk) return Acad::eFilerError;
  m_records.clear();
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftOwnershipId id;
    filer->readSoftOwnershipId(&id);
    m_records.push_back(id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbSymbolTable");
  Adesk::Int16 live = 0;
  for (const AcDbObjectId& id : m_records)
    if (!id.isErased()) ++live;
  filer->writeInt16(AcDb::kDxfInt16, live);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData("AcDbSymbolTable")) return filer->filerStatus();
  resbuf rb{};
  while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
    if (resbufKind(rb.restype) == ResbufKind::String) std::free(rb.resval.rstring);
    if (resbufKind(rb.restype) == ResbufKind::Binary) std::free(rb.resval.rbinary.buf);
  }
  return filer->filerStatus();
}

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning,
                                                 bool skipDeleted)
    : m_ids(table->recordIds()) {
  start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
  while (!done() && skipDeleted && m_ids[m_pos].isErased()) m_pos += forward ? 1 : -1;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  m_pos = atBeginning ? 0 : static_cast<long>(m_ids.size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const {
  return m_pos < 0 || m_pos >= static_cast<long>(m_ids.size());
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  m_pos += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = m_ids[m_pos];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& rec,
                                                     AcDb::OpenMode mode, bool openErased) const {
  rec = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(rec, m_ids[m_pos], mode, openErased);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
  auto it = std::find(m_ids.begin(), m_ids.end(), id);
  if (it == m_ids.end()) return Acad::eInvalidInput;
  m_pos = it - m_ids.begin();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(const AcDbSymbolTableRecord* rec) {
  return rec ? seek(rec->objectId()) : Acad::eNullObjectPointer;
}

static host::rx::HostClassRegistrar g_registrar([] {
  AcDbSymbolTableRecord::rxInit();
  AcDbSymbolTable::rxInit();
});
