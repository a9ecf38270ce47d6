#pragma once
// Symbol tables: named records (blocks, layers, linetypes, text styles) owned by a table.
// Names are matched without regard to ASCII case; double-byte characters compare whole.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/db/dbobject.h"

class AcDbSymbolTableIterator;

class AcDbSymbolTableRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);
  Acad::ErrorStatus getName(char*& name) const;        // a copy, freed with acutDelString
  Acad::ErrorStatus getName(const char*& name) const;  // the record's own text
  const char* name() const { return m_name.c_str(); }
  Acad::ErrorStatus setName(const char* name);
  Acad::ErrorStatus setOwnerId(AcDbObjectId owner) override;
  bool isDependent() const { return false; }
  bool isResolved() const { return true; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  AcDbSymbolTableRecord();
  // The subclass marker of the record kind, written after "AcDbSymbolTableRecord".
  virtual const char* recordSubclass() const { return ""; }
  Adesk::Int16 m_flags = 0;

 private:
  // Keeps the name index of the owner table (and of the former one) true after the name or
  // the owner changed.
  void tellTables(AcDbObjectId formerOwner) const;
  std::string m_name;
};

class AcDbSymbolTable : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable);
  ~AcDbSymbolTable() override;

  // getErased: an erased record counts too (a live one of the name is preferred).
  Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const char* name, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                          bool openErased = false) const;
  bool has(const char* name) const;
  bool has(AcDbObjectId id) const;
  // Adds a new record (made resident here, open for write for the caller to close). A name
  // that a live record has already is refused with eDuplicateRecordName.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* rec);
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* rec);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& it, bool atBeginning = true,
                                bool skipDeleted = true) const;

  // Host side: the records in the order they were added (file reading re-adds them).
  const std::vector<AcDbObjectId>& recordIds() const { return m_records; }
  void adoptRecord(AcDbObjectId id);
  // The class of the records this table holds.
  virtual AcRxClass* recordClass() const { return AcDbSymbolTableRecord::desc(); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  AcDbSymbolTable();

 private:
  friend class AcDbSymbolTableRecord;
  // Look-ups by name go through an index of the records by folded name, made by the first
  // look-up and kept by every change of a record's name, owner or presence.
  struct NameIndex;
  NameIndex& nameIndex() const;
  void indexPosition(NameIndex& index, std::uint32_t pos) const;
  void recordChanged(AcDbObjectId id) const;  // its name or owner changed
  std::vector<AcDbObjectId> m_records;
  mutable std::unique_ptr<NameIndex> m_index;
};

class AcDbSymbolTableIterator {
 public:
  AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted);
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                              bool openErased = false) const;
  // Positions the iterator on the record; eInvalidInput when the table has no such record.
  Acad::ErrorStatus seek(AcDbObjectId id);
  Acad::ErrorStatus seek(const AcDbSymbolTableRecord* rec);

 private:
  void skip(bool forward, bool skipDeleted);
  std::vector<AcDbObjectId> m_ids;
  long m_pos = 0;
};

// Typed tables: getAt and iterators that give the record class of the table.
#define VESKA_SYMBOL_TABLE(TABLE, RECORD)                                                    \
  class RECORD;                                                                              \
  class TABLE##Iterator : public AcDbSymbolTableIterator {                                   \
   public:                                                                                   \
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;                                  \
    using AcDbSymbolTableIterator::getRecord;                                                \
    Acad::ErrorStatus getRecord(RECORD*& rec, AcDb::OpenMode mode, bool openErased = false) const; \
  };                                                                                         \
  class TABLE : public AcDbSymbolTable {                                                     \
   public:                                                                                   \
    ACRX_DECLARE_MEMBERS(TABLE);                                                             \
    TABLE();                                                                                 \
    using AcDbSymbolTable::getAt;                                                            \
    using AcDbSymbolTable::newIterator;                                                      \
    Acad::ErrorStatus getAt(const char* name, RECORD*& rec, AcDb::OpenMode mode,             \
                            bool openErased = false) const;                                  \
    Acad::ErrorStatus newIterator(TABLE##Iterator*& it, bool atBeginning = true,             \
                                  bool skipDeleted = true) const;                            \
    AcRxClass* recordClass() const override;                                                 \
  };
