#include "host/db/symboltable.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "host/db/database.h"
#include "host/db/filers.h"
#include "host/db/names.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)

using host::db::foldHash;
using host::db::sameName;

namespace {

// Runs its function when the scope ends, however it ends.
template <class F>
struct AtExit {
  F f;
  ~AtExit() { f(); }
};
template <class F>
AtExit(F) -> AtExit<F>;  // clang 14 deduces no aggregate's arguments without it

const AcDbSymbolTableRecord* recordOf(const AcDbObjectId& id) {
  return id.stub() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
}

}  // namespace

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
  tellTables(ownerId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setOwnerId(AcDbObjectId owner) {
  const AcDbObjectId former = ownerId();
  Acad::ErrorStatus es = AcDbObject::setOwnerId(owner);
  if (!(former == owner)) tellTables(former);
  return es;
}

void AcDbSymbolTableRecord::tellTables(AcDbObjectId formerOwner) const {
  if (!stub()) return;  // in no database, so in no table's index
  const auto tell = [this](AcDbObjectId owner) {
    host::db::ObjectStub* s = owner.stub();
    if (const auto* table = s ? AcDbSymbolTable::cast(s->object) : nullptr)
      table->recordChanged(objectId());
  };
  tell(ownerId());
  if (!(formerOwner == ownerId())) tell(formerOwner);
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(m_name.c_str());
  filer->writeInt16(m_flags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  // Undo and file reading give the record its name and owner back through here.
  const AcDbObjectId former = ownerId();
  AtExit told{[&] { tellTables(former); }};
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
  const AcDbObjectId former = ownerId();
  AtExit told{[&] { tellTables(former); }};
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

// Positions in m_records by the hash of their record's folded name. An entry may be stale
// (its record renamed since, the rename noted under the new name too): every candidate is
// compared by name, and stale ones are dropped as they are met. A record the table does not
// own, or one not resident, tells this table of no rename, so it is compared on every look-up
// until it is resident and owned again.
struct AcDbSymbolTable::NameIndex {
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byName;  // ascending positions
  std::unordered_map<const host::db::ObjectStub*, std::uint32_t> positions;  // first of each id
  std::vector<std::uint32_t> unwatched;
};

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

AcDbSymbolTable::NameIndex& AcDbSymbolTable::nameIndex() const {
  if (m_index) return *m_index;
  m_index = std::make_unique<NameIndex>();
  m_index->positions.reserve(m_records.size());
  for (std::uint32_t pos = 0; pos < m_records.size(); ++pos) {
    m_index->positions.emplace(m_records[pos].stub(), pos);
    indexPosition(*m_index, pos);
  }
  return *m_index;
}

void AcDbSymbolTable::indexPosition(NameIndex& index, std::uint32_t pos) const {
  const AcDbSymbolTableRecord* rec = recordOf(m_records[pos]);
  if (!rec || !(rec->ownerId() == objectId())) {
    index.unwatched.push_back(pos);
    return;
  }
  std::vector<std::uint32_t>& bucket = index.byName[foldHash(rec->name())];
  auto at = std::lower_bound(bucket.begin(), bucket.end(), pos);
  if (at == bucket.end() || *at != pos) bucket.insert(at, pos);
}

void AcDbSymbolTable::recordChanged(AcDbObjectId id) const {
  if (!m_index) return;  // made afresh by the next look-up
  auto at = m_index->positions.find(id.stub());
  if (at != m_index->positions.end()) indexPosition(*m_index, at->second);
}

void AcDbSymbolTable::adoptRecord(AcDbObjectId id) {
  m_records.push_back(id);
  if (!m_index) return;
  const auto pos = static_cast<std::uint32_t>(m_records.size() - 1);
  m_index->positions.emplace(id.stub(), pos);
  indexPosition(*m_index, pos);
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbObjectId& id, bool getErased) const {
  assertReadEnabled();
  if (!name) return Acad::eInvalidInput;
  NameIndex& index = nameIndex();
  if (!index.unwatched.empty()) {
    // Records that became resident and owned again are indexed by their names from now on.
    std::vector<std::uint32_t> still;
    for (std::uint32_t pos : index.unwatched) {
      const AcDbSymbolTableRecord* rec = recordOf(m_records[pos]);
      if (rec && rec->ownerId() == objectId()) indexPosition(index, pos);
      else still.push_back(pos);
    }
    std::sort(still.begin(), still.end());
    still.erase(std::unique(still.begin(), still.end()), still.end());
    index.unwatched.swap(still);
  }
  // The first live record of the name in table order, else the first erased one.
  constexpr auto kNone = static_cast<std::uint32_t>(-1);
  std::uint32_t live = kNone, erased = kNone;
  const auto consider = [&](std::uint32_t pos) {
    const AcDbSymbolTableRecord* rec = recordOf(m_records[pos]);
    if (!rec || !sameName(rec->name(), name)) return;
    std::uint32_t& first = m_records[pos].isErased() ? erased : live;
    first = std::min(first, pos);
  };
  const std::uint64_t key = foldHash(name);
  if (auto found = index.byName.find(key); found != index.byName.end()) {
    std::vector<std::uint32_t>& bucket = found->second;
    std::erase_if(bucket, [&](std::uint32_t pos) {
      const AcDbSymbolTableRecord* rec = recordOf(m_records[pos]);
      if (rec && rec->ownerId() == objectId()) return foldHash(rec->name()) != key;
      index.unwatched.push_back(pos);
      return true;
    });
    for (std::uint32_t pos : bucket) {
      consider(pos);
      if (live != kNone) break;
    }
    if (bucket.empty()) index.byName.erase(found);
  }
  for (std::uint32_t pos : index.unwatched) consider(pos);
  if (live != kNone || (getErased && erased != kNone)) {
    id = m_records[live != kNone ? live : erased];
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
  return !id.isErased() && nameIndex().positions.count(id.stub()) != 0;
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
  adoptRecord(id);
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
  m_index.reset();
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
  // The count's group holds 16 bits: a larger table says the most it can.
  int live = 0;
  for (const AcDbObjectId& id : m_records)
    if (!id.isErased()) ++live;
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(std::min(live, 32767)));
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
