#pragma once
// The undo record of one drawing: groups of changes, one a command, each holding the state
// that objects had before the group first changed them (filed with an undo filer) and the
// objects it made. Undoing a group puts those states back and erases what it made.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/ge/point3d.h"
#include "host/objectid.h"

class AcDbObject;
class AcDbDatabase;

namespace host::db {

class UndoHistory {
 public:
  explicit UndoHistory(AcDbDatabase* db) : m_db(db) {}

  // Groups nest: only the outermost begin opens one, and its end closes it. A group that
  // changed nothing is kept as a step (a command the user ran) unless keepUnchanged is false.
  void begin(const std::string& name);
  void end(bool keepUnchanged = true);
  bool recording() const { return m_depth > 0; }
  int depth() const { return m_depth; }

  // From the object layer: an object of this drawing opened for write, or added to it.
  void objectOpenedForWrite(AcDbObject* obj);
  void objectAdded(AcDbObject* obj);

  // Undoes the latest closed group: its name, or false when there is none. Objects still
  // open are left as they are, with a transcript note.
  bool undoLast(std::string& name);
  // Marks: undoing back to the latest mark (the mark goes too); false when there is none.
  void mark();
  bool hasMark() const;
  std::size_t groups() const { return m_groups.size(); }
  void clear() { m_groups.clear(); }

  // Changes since the drawing was last saved or read: each command that changed something
  // and each undo counts.
  bool isModified() const { return m_changes != m_savedAt; }
  void markSaved() { m_savedAt = m_changes; }

 private:
  struct Record {
    AcDbObjectId id;
    bool created = false;
    bool erased = false;
    std::string bytes;  // the state before, filed
  };
  struct Header {
    AcDbObjectId clayer, celtype, textstyle;
    double ltscale = 1.0, celtscale = 1.0;
  };
  struct Group {
    std::string name;
    bool mark = false;
    bool changed = false;  // it filed a record or changed the header
    Header header;
    std::vector<Record> records;
    std::unordered_set<const ObjectStub*> seen;
  };
  Header header() const;
  void restore(const Record& record);

  AcDbDatabase* m_db;
  std::vector<Group> m_groups;
  int m_depth = 0;
  unsigned long m_changes = 0, m_savedAt = 0;
};

}  // namespace host::db
