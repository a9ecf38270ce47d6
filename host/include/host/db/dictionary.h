#pragma once
// A dictionary object: named entries that own (hard ownership) the objects they name.
#include <map>
#include <memory>
#include <string>

#include "host/db/dbobject.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDictionary);
  AcDbDictionary();
  ~AcDbDictionary() override;

  // Entry names are matched without regard to case, as symbol names are.
  Acad::ErrorStatus getAt(const char* entryName, AcDbObject*& entry, AcDb::OpenMode mode) const;
  Acad::ErrorStatus getAt(const char* entryName, AcDbObjectId& entryId) const;
  Acad::ErrorStatus nameAt(AcDbObjectId id, std::string& name) const;
  bool has(const char* entryName) const;
  bool has(AcDbObjectId id) const;
  Adesk::UInt32 numEntries() const;
  // Adds or replaces the entry; a new object is made resident in this dictionary's database
  // and stays open for write for the caller to close.
  Acad::ErrorStatus setAt(const char* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId);
  Acad::ErrorStatus remove(const char* key);
  Acad::ErrorStatus remove(const char* key, AcDbObjectId& returnId);
  Acad::ErrorStatus remove(AcDbObjectId objId);
  bool setName(const char* oldName, const char* newName);
  AcDbDictionaryIterator* newIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  struct Entry {
    std::string name;
    AcDbObjectId id;
  };
  // Entries in name order (case folded), for the host's writers.
  const std::map<std::string, Entry>& entries() const { return m_entries; }

 private:
  std::map<std::string, Entry> m_entries;  // key: upper-cased name
};

class AcDbDictionaryIterator {
 public:
  explicit AcDbDictionaryIterator(const AcDbDictionary* dict);
  const char* name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode);
  bool done() const;
  bool next();

 private:
  std::vector<AcDbDictionary::Entry> m_entries;
  size_t m_pos = 0;
};
