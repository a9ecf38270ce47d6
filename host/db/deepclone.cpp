#include "host/db/deepclone.h"

#include <algorithm>
#include <cctype>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/memfiler.h"
#include "host/db/names.h"
#include "host/db/symboltables.h"
#include "host/rx/rxclass.h"

namespace host::db {

namespace {

// Files an object out and notes every id it writes, owned or not.
class IdRecorder : public MemoryDwgFiler {
 public:
  struct Ref {
    AcDbObjectId id;
    bool owned;
  };
  using MemoryDwgFiler::MemoryDwgFiler;
  const std::vector<Ref>& refs() const { return m_refs; }

  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override {
    note(id, true);
    return MemoryDwgFiler::writeHardOwnershipId(id);
  }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override {
    note(id, true);
    return MemoryDwgFiler::writeSoftOwnershipId(id);
  }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override {
    note(id, false);
    return MemoryDwgFiler::writeHardPointerId(id);
  }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override {
    note(id, false);
    return MemoryDwgFiler::writeSoftPointerId(id);
  }

 private:
  void note(const AcDbObjectId& id, bool owned) {
    if (!id.isNull()) m_refs.push_back({id, owned});
  }
  std::vector<Ref> m_refs;
};

// Reads what a source object filed; every id comes out as the target's.
class IdTranslator : public MemoryDwgFiler {
 public:
  IdTranslator(AcDb::FilerType type, AcDbDatabase* target, const DeepClone& clone)
      : MemoryDwgFiler(type, target), m_clone(clone) {}

  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override {
    return translate(MemoryDwgFiler::readHardOwnershipId(id), id);
  }
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override {
    return translate(MemoryDwgFiler::readSoftOwnershipId(id), id);
  }
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override {
    return translate(MemoryDwgFiler::readHardPointerId(id), id);
  }
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override {
    return translate(MemoryDwgFiler::readSoftPointerId(id), id);
  }

 private:
  template <class Id>
  Acad::ErrorStatus translate(Acad::ErrorStatus es, Id* id) const {
    if (es == Acad::eOk && id) *id = Id(m_clone.lookup(*id));
    return es;
  }
  const DeepClone& m_clone;
};

AcDbObject* objectOf(AcDbObjectId id) { return id.stub() ? id.stub()->object : nullptr; }

// Entries naming objects that were not cloned (erased ones) read as null; the host's own
// owner lists drop them.
void dropNullEntries(AcDbObject* copy) {
  if (auto* block = AcDbBlockTableRecord::cast(copy)) {
    block->removeEntity(AcDbObjectId());
  } else if (auto* dict = AcDbDictionary::cast(copy)) {
    while (dict->remove(AcDbObjectId()) == Acad::eOk) {
    }
  }
}

}  // namespace

DeepClone::DeepClone(AcDbDatabase* source, AcDbDatabase* target, AcDb::FilerType type)
    : m_source(source), m_target(target), m_type(type) {}

DeepClone::~DeepClone() {
  for (Item& item : m_items)
    if (item.clone && !item.clone->stub()) delete item.clone;  // never adopted
}

void DeepClone::mapTo(AcDbObjectId source, AcDbObjectId target) {
  if (!source.isNull() && !target.isNull()) m_mapped[source] = target;
}

void DeepClone::addPrimary(AcDbObjectId source, AcDbObjectId targetOwner, const char* newName) {
  Item item;
  item.source = source;
  item.targetOwner = targetOwner;
  item.name = newName ? newName : "";
  item.primary = true;
  m_requests.push_back(std::move(item));
}

AcDbObjectId DeepClone::lookup(AcDbObjectId source) const {
  if (source.isNull()) return AcDbObjectId();
  if (auto it = m_planned.find(source); it != m_planned.end()) return m_items[it->second].target;
  if (auto it = m_mapped.find(source); it != m_mapped.end()) return it->second;
  if (source.database() == m_target && objectOf(source)) return source;
  return AcDbObjectId();
}

bool DeepClone::isSourceObject(AcDbObjectId id) const {
  return !id.isNull() && id.database() == m_source && objectOf(id) && !id.isErased();
}

Acad::ErrorStatus DeepClone::run() {
  if (m_ran) return Acad::eInvalidInput;
  m_ran = true;
  if (!m_source || !m_target || m_source == m_target) return Acad::eInvalidInput;
  Acad::ErrorStatus es = plan();
  if (es == Acad::eOk) es = openOwners();
  if (es == Acad::eOk) {
    es = fill();
    if (es == Acad::eOk) adopt();
    else discard();
    closeOwners();
  }
  if (es != Acad::eOk) {
    m_items.clear();
    m_planned.clear();
    m_mapped.clear();
  }
  return es;
}

// Planning: which objects are cloned and where each goes. Nothing of the target changes.
Acad::ErrorStatus DeepClone::plan() {
  for (Item& request : m_requests) {
    if (request.source.isNull()) return Acad::eNullObjectId;
    if (request.source.isErased()) continue;  // nothing to copy
    if (!isSourceObject(request.source)) return Acad::eWrongDatabase;
    Acad::ErrorStatus es = enqueue(std::move(request));
    if (es != Acad::eOk) return es;
  }
  m_requests.clear();
  // The list grows while it is walked: owned objects and missing records join it.
  for (size_t i = 0; i < m_items.size(); ++i) {
    Acad::ErrorStatus es = walk(i);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus DeepClone::enqueue(Item item) {
  if (m_planned.count(item.source) || m_mapped.count(item.source)) return Acad::eOk;
  AcDbObject* obj = objectOf(item.source);
  AcRxClass* cls = obj->isA();
  if (!cls || !cls->constructor()) return Acad::eNotApplicable;  // no way to make a copy
  if (!item.targetOwner.isNull()) {
    AcDbObject* owner = objectOf(item.targetOwner);
    if (!owner || item.targetOwner.database() != m_target) return Acad::eWrongDatabase;
    if (auto* table = AcDbSymbolTable::cast(owner)) {
      auto* rec = AcDbSymbolTableRecord::cast(obj);
      if (!rec || !rec->isKindOf(table->recordClass())) return Acad::eWrongObjectType;
      Acad::ErrorStatus es = reserveName(item.targetOwner, item.name.empty() ? rec->name() : item.name);
      if (es != Acad::eOk) return es;
    } else if (AcDbBlockTableRecord::cast(owner)) {
      if (!AcDbEntity::cast(obj)) return Acad::eNotAnEntity;
    } else {
      return Acad::eInvalidInput;
    }
  }
  m_planned[item.source] = m_items.size();
  m_items.push_back(std::move(item));
  return Acad::eOk;
}

Acad::ErrorStatus DeepClone::walk(size_t index) {
  AcDbObjectId self = m_items[index].source;
  AcDbObject* obj = objectOf(self);
  IdRecorder out(m_type, m_source);
  Acad::ErrorStatus es;
  {
    AcDbObject::HostAccess access(obj);
    es = obj->dwgOutFields(&out);
  }
  if (es == Acad::eOk) es = out.filerStatus();
  if (es != Acad::eOk) return es;
  m_items[index].bytes = out.bytes();
  for (const IdRecorder::Ref& ref : out.refs()) {
    if (!isSourceObject(ref.id) || m_planned.count(ref.id) || m_mapped.count(ref.id)) continue;
    if (ref.owned) {
      Item owned;
      owned.source = ref.id;
      owned.sourceOwner = self;
      es = enqueue(std::move(owned));
    } else if (AcDbSymbolTableRecord::cast(objectOf(ref.id))) {
      es = mapRecord(ref.id);
    }
    // Other pointers translate to a clone made by another route, or to null.
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

// The name rule of symbol table records.
Acad::ErrorStatus DeepClone::mapRecord(AcDbObjectId recordId) {
  auto* rec = static_cast<AcDbSymbolTableRecord*>(objectOf(recordId));
  auto table = m_mapped.find(rec->ownerId());
  if (table == m_mapped.end()) return Acad::eOk;  // no counterpart table: the id reads as null
  Item item;
  item.source = recordId;
  item.targetOwner = table->second;
  auto* block = AcDbBlockTableRecord::cast(rec);
  if (block && block->isAnonymous()) {
    // Anonymous names are private to their drawing: never matched, always made fresh.
    item.name = freshAnonymousName(item.targetOwner, rec->name());
    return enqueue(std::move(item));
  }
  auto* targetTable = AcDbSymbolTable::cast(objectOf(item.targetOwner));
  if (!targetTable) return Acad::eOk;
  AcDbObjectId existing;
  Acad::ErrorStatus found;
  {
    AcDbObject::HostAccess access(targetTable);
    found = targetTable->getAt(rec->name(), existing);
  }
  if (found == Acad::eOk) {
    m_mapped[recordId] = existing;
    return Acad::eOk;
  }
  return enqueue(std::move(item));
}

bool DeepClone::targetHasName(AcDbObjectId table, const std::string& name) const {
  auto* t = AcDbSymbolTable::cast(objectOf(table));
  if (!t) return false;
  AcDbObject::HostAccess access(t);
  return t->has(name.c_str());
}

Acad::ErrorStatus DeepClone::reserveName(AcDbObjectId table, const std::string& name) {
  if (name.empty()) return Acad::eInvalidSymbolTableName;
  if (targetHasName(table, name)) return Acad::eDuplicateRecordName;
  if (!m_reserved[table].insert(foldName(name.c_str())).second) return Acad::eDuplicateRecordName;
  return Acad::eOk;
}

std::string DeepClone::freshAnonymousName(AcDbObjectId table, const std::string& name) {
  std::string prefix = name;
  while (prefix.size() > 1 && std::isdigit(static_cast<unsigned char>(prefix.back())))
    prefix.pop_back();
  if (prefix.size() < 2) prefix = "*U";
  // The target's names and the reserved ones only grow while planning, so a number found
  // taken stays taken: the search goes on from the last number given.
  long& next = m_nextAnonymous[table][prefix];
  for (long n = std::max(next, 1L);; ++n) {
    std::string candidate = prefix + std::to_string(n);
    if (!targetHasName(table, candidate) && !m_reserved[table].count(foldName(candidate.c_str()))) {
      next = n;
      return candidate;
    }
  }
}

Acad::ErrorStatus DeepClone::openOwners() {
  for (const Item& item : m_items) {
    if (item.targetOwner.isNull()) continue;
    auto open = std::find_if(m_owners.begin(), m_owners.end(),
                             [&](const auto& o) { return o.first == item.targetOwner; });
    if (open != m_owners.end()) continue;
    AcDbObject* owner = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(owner, item.targetOwner, AcDb::kForWrite);
    if (es != Acad::eOk) {
      closeOwners();
      return es;
    }
    m_owners.emplace_back(item.targetOwner, owner);
  }
  return Acad::eOk;
}

void DeepClone::closeOwners() {
  for (auto& [id, owner] : m_owners) owner->close();
  m_owners.clear();
}

// Every clone is made in memory first, with the slots it will take in the target.
Acad::ErrorStatus DeepClone::fill() {
  for (Item& item : m_items) item.target = AcDbObjectId(m_target->newStub());
  for (Item& item : m_items) {
    Acad::ErrorStatus es = fillOne(item);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus DeepClone::fillOne(Item& item) {
  AcRxObject* made = objectOf(item.source)->isA()->create();
  item.clone = AcDbObject::cast(made);
  if (!item.clone) {
    delete made;
    return Acad::eNotApplicable;
  }
  IdTranslator in(m_type, m_target, *this);
  in.setBytes(item.bytes);
  Acad::ErrorStatus es = item.clone->dwgInFields(&in);
  if (es == Acad::eOk && (in.filerStatus() != Acad::eOk || !in.atEnd())) es = Acad::eFilerError;
  if (es == Acad::eOk && !item.name.empty())
    es = static_cast<AcDbSymbolTableRecord*>(item.clone)->setName(item.name.c_str());
  if (es != Acad::eOk) return es;
  item.clone->setOwnerId(item.targetOwner.isNull() ? lookup(item.sourceOwner) : item.targetOwner);
  dropNullEntries(item.clone);
  if (item.primary && m_adjust) es = m_adjust(item.clone);
  return es;
}

void DeepClone::adopt() {
  for (Item& item : m_items) {
    host::db::ObjectStub* stub = item.target.stub();
    stub->object = item.clone;
    item.clone->attachStub(stub);
    item.clone->openAs(AcDb::kForWrite);
  }
  for (Item& item : m_items) {
    if (item.targetOwner.isNull()) continue;
    auto owner = std::find_if(m_owners.begin(), m_owners.end(),
                              [&](const auto& o) { return o.first == item.targetOwner; });
    if (auto* table = AcDbSymbolTable::cast(owner->second))
      table->add(static_cast<AcDbSymbolTableRecord*>(item.clone));  // checked while planning
    else if (auto* block = AcDbBlockTableRecord::cast(owner->second))
      block->adoptEntity(item.target);
  }
  for (Item& item : m_items) item.clone->close();
  // Reactors last, so that entering the target notifies nobody.
  for (Item& item : m_items) {
    AcDbObject::HostAccess access(item.clone);
    for (const AcDbObjectId& reactor : objectOf(item.source)->persistentReactors()) {
      AcDbObjectId mapped = lookup(reactor);
      if (!mapped.isNull() && objectOf(reactor) && !reactor.isErased())
        item.clone->addPersistentReactor(mapped);
    }
  }
}

void DeepClone::discard() {
  for (Item& item : m_items) {
    delete item.clone;
    item.clone = nullptr;
    if (item.target.stub()) item.target.stub()->erased = true;
  }
}

}  // namespace host::db
