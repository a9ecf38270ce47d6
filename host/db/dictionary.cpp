#include "host/db/dictionary.h"

#include <cstdlib>

#include "host/db/database.h"
#include "host/db/filers.h"
#include "host/db/names.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0, 0, 0, DICTIONARY, ObjectDBX)

using host::db::foldName;

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

Acad::ErrorStatus AcDbDictionary::getAt(const char* entryName, AcDbObjectId& entryId) const {
  assertReadEnabled();
  if (!entryName) return Acad::eInvalidKey;
  auto it = m_entries.find(foldName(entryName));
  if (it == m_entries.end() || it->second.id.isErased()) return Acad::eKeyNotFound;
  entryId = it->second.id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const char* entryName, AcDbObject*& entry,
                                        AcDb::OpenMode mode) const {
  entry = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(entryName, id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(entry, id, mode);
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::string& name) const {
  assertReadEnabled();
  for (auto& [key, e] : m_entries)
    if (e.id == id) {
      name = e.name;
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const char* entryName) const {
  AcDbObjectId id;
  return getAt(entryName, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
  std::string name;
  return nameAt(id, name) == Acad::eOk;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
  assertReadEnabled();
  Adesk::UInt32 n = 0;
  for (auto& [key, e] : m_entries)
    if (!e.id.isErased()) ++n;
  return n;
}

Acad::ErrorStatus AcDbDictionary::setAt(const char* srchKey, AcDbObject* newValue,
                                        AcDbObjectId& retObjId) {
  assertWriteEnabled();
  if (!srchKey || !*srchKey) return Acad::eInvalidKey;
  if (!newValue) return Acad::eNullObjectPointer;
  if (!newValue->stub()) {
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    Acad::ErrorStatus es = db->addAcDbObject(retObjId, newValue);
    if (es != Acad::eOk) return es;
  } else {
    retObjId = newValue->objectId();
  }
  newValue->setOwnerId(objectId());
  m_entries[foldName(srchKey)] = Entry{srchKey, retObjId};
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const char* key, AcDbObjectId& returnId) {
  assertWriteEnabled();
  auto it = m_entries.find(foldName(key));
  if (it == m_entries.end()) return Acad::eKeyNotFound;
  returnId = it->second.id;
  m_entries.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const char* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId) {
  assertWriteEnabled();
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    if (it->second.id == objId) {
      m_entries.erase(it);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::setName(const char* oldName, const char* newName) {
  assertWriteEnabled();
  if (!newName || !*newName || has(newName)) return false;
  auto it = m_entries.find(foldName(oldName));
  if (it == m_entries.end()) return false;
  Entry e{newName, it->second.id};
  m_entries.erase(it);
  m_entries[foldName(newName)] = e;
  return true;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
  return new AcDbDictionaryIterator(this);
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(m_entries.size()));
  for (auto& [key, e] : m_entries) {
    filer->writeString(e.name.c_str());
    filer->writeHardOwnershipId(e.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  filer->readInt32(&n);
  if (n < 0 || filer->filerStatus() != Acad::eOk) return Acad::eFilerError;
  m_entries.clear();
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    std::string name;
    AcDbHardOwnershipId id;
    filer->readString(name);
    filer->readHardOwnershipId(&id);
    m_entries[foldName(name.c_str())] = Entry{name, id};
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbDictionary");
  filer->writeInt16(static_cast<AcDb::DxfCode>(281), 1);  // duplicate record cloning: keep
  for (auto& [key, e] : m_entries) {
    if (e.id.isErased()) continue;
    filer->writeString(static_cast<AcDb::DxfCode>(3), e.name.c_str());
    filer->writeHardOwnershipId(AcDb::kDxfHardOwnershipId, e.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData("AcDbDictionary")) return filer->filerStatus();
  m_entries.clear();
  std::string name;
  resbuf rb{};
  while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
    if (rb.restype == 3) {
      name = rb.resval.rstring ? rb.resval.rstring : "";
    } else if ((rb.restype == 350 || rb.restype == 360) && !name.empty()) {
      AcDbObjectId id;
      id.setFromOldId(rb.resval.rlname[0]);
      m_entries[foldName(name.c_str())] = Entry{name, id};
      name.clear();
    }
    if (resbufKind(rb.restype) == ResbufKind::String) std::free(rb.resval.rstring);
    if (resbufKind(rb.restype) == ResbufKind::Binary) std::free(rb.resval.rbinary.buf);
  }
  return filer->filerStatus();
}

AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbDictionary* dict) {
  for (auto& [key, e] : dict->entries())
    if (!e.id.isErased()) m_entries.push_back(e);
}
const char* AcDbDictionaryIterator::name() const {
  return done() ? nullptr : m_entries[m_pos].name.c_str();
}
AcDbObjectId AcDbDictionaryIterator::objectId() const {
  return done() ? AcDbObjectId() : m_entries[m_pos].id;
}
Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) {
  return acdbOpenObject(obj, objectId(), mode);
}
bool AcDbDictionaryIterator::done() const { return m_pos >= m_entries.size(); }
bool AcDbDictionaryIterator::next() {
  if (!done()) ++m_pos;
  return !done();
}

static host::rx::HostClassRegistrar g_registrar([] { AcDbDictionary::rxInit(); });
