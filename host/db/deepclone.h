#pragma once
// Deep cloning from one database into another: each object is copied through the binary
// filer, and every object id it files is translated on the way in.
//
// What an id of the source becomes in the target:
// - an owned id (hard or soft ownership): the owned object is cloned with its owner and is
//   owned by the owner's clone;
// - an id of a symbol table record (layer, linetype, text style, block): the target's live
//   record of the same name, used as it is (the target's definition wins); a record the
//   target lacks is cloned into the target's table, its own references translated in turn.
//   Anonymous blocks ("*U..." and the like) are always cloned, under a fresh anonymous name;
// - an id of an object that is cloned anyway: its clone; an id given to mapTo: its
//   counterpart; an id of the target itself: kept;
// - anything else (an erased object, an object that is not cloned, an object of a third
//   database): null, so nothing in the target points into the source.
// Erased objects are never cloned; block table records and dictionaries drop the entries
// that named them. Persistent reactors are kept where the reactor is cloned too.
//
// The source is only read. The target is changed only when every clone has been made and
// every owner that takes one could be opened for write; a failure leaves at most a few unused
// id slots behind, erased and naming no object.
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/db/dbobject.h"

class AcDbDatabase;

namespace host::db {

class DeepClone {
 public:
  // type: AcDb::kDeepCloneFiler, or AcDb::kWblockCloneFiler for a copy of a whole drawing.
  DeepClone(AcDbDatabase* source, AcDbDatabase* target, AcDb::FilerType type);
  ~DeepClone();
  DeepClone(const DeepClone&) = delete;
  DeepClone& operator=(const DeepClone&) = delete;

  // The source object stands for an existing target object (the tables, the named-objects
  // dictionary): ids of it translate to the target's, and its records are looked up there.
  void mapTo(AcDbObjectId source, AcDbObjectId target);
  // An object to clone. targetOwner receives the clone: a symbol table of the target takes a
  // record (add), a block table record an entity (appended in the order the primaries are
  // given); null leaves the clone without owner for the caller to link. A record's clone may
  // get another name (newName).
  void addPrimary(AcDbObjectId source, AcDbObjectId targetOwner, const char* newName = nullptr);
  // Applied to the clone of every primary before it enters the target (a transform, a
  // block's base point); a failure stops the whole clone.
  using Adjust = std::function<Acad::ErrorStatus(AcDbObject* clone)>;
  void setPrimaryAdjust(Adjust adjust) { m_adjust = std::move(adjust); }

  Acad::ErrorStatus run();

  // After run: the target id that a source id translates to (null when none).
  AcDbObjectId lookup(AcDbObjectId source) const;

 private:
  struct Item {
    AcDbObjectId source;
    AcDbObjectId targetOwner;  // an existing target object that takes the clone
    AcDbObjectId sourceOwner;  // or the source object whose clone owns it
    std::string name;          // the record's name in the target, when it differs
    bool primary = false;
    std::string bytes;         // the source's filing
    AcDbObjectId target;       // the clone's slot
    AcDbObject* clone = nullptr;
  };

  Acad::ErrorStatus plan();
  Acad::ErrorStatus enqueue(Item item);
  Acad::ErrorStatus walk(size_t index);
  Acad::ErrorStatus mapRecord(AcDbObjectId recordId);
  Acad::ErrorStatus reserveName(AcDbObjectId table, const std::string& name);
  std::string freshAnonymousName(AcDbObjectId table, const std::string& name);
  bool targetHasName(AcDbObjectId table, const std::string& name) const;
  bool isSourceObject(AcDbObjectId id) const;
  Acad::ErrorStatus openOwners();
  void closeOwners();
  Acad::ErrorStatus fill();
  Acad::ErrorStatus fillOne(Item& item);
  void adopt();
  void discard();

  AcDbDatabase* m_source;
  AcDbDatabase* m_target;
  AcDb::FilerType m_type;
  Adjust m_adjust;
  std::vector<Item> m_requests;                           // the primaries, as given
  std::vector<Item> m_items;                              // in the order they are made
  std::unordered_map<AcDbObjectId, size_t> m_planned;     // source id -> item
  std::unordered_map<AcDbObjectId, AcDbObjectId> m_mapped;  // source id -> existing target id
  std::unordered_map<AcDbObjectId, std::unordered_set<std::string>> m_reserved;  // table -> names
  // table -> anonymous name prefix -> the number freshAnonymousName gave last
  std::unordered_map<AcDbObjectId, std::unordered_map<std::string, long>> m_nextAnonymous;
  std::vector<std::pair<AcDbObjectId, AcDbObject*>> m_owners;  // open for write while adopting
  bool m_ran = false;
};

}  // namespace host::db
