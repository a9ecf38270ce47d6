#pragma once
// A drawing database: the owner of every object in it, reached through object ids.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/db/dbobject.h"

class AcDbDictionary;

class AcDbDatabase : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDatabase);

  // buildDefaultDrawing: the standard tables, dictionaries and records of a new drawing.
  // noDocument: a side database that belongs to no document.
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // Makes a new object resident; its owner is set by the caller (dictionary, block, table).
  Acad::ErrorStatus addAcDbObject(AcDbObject* obj);
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);

  AcDbObjectId namedObjectsDictionaryId() const { return m_namedObjects; }
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode);

  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                    const AcDbHandle& handle, Adesk::UInt32 xRefId = 0);
  AcDbHandle handseed() const { return m_nextHandle; }

  bool isNoDocument() const { return m_noDocument; }

  // Host side: every slot in creation order, the objects still open, and the slot for a handle
  // (made on demand while a file is read).
  const std::deque<host::db::ObjectStub>& stubs() const { return m_stubs; }
  std::vector<AcDbObject*> openObjects() const;
  host::db::ObjectStub* stubForHandle(AcDbHandle handle, bool create);
  host::db::ObjectStub* newStub();
  void setNamedObjectsDictionaryId(AcDbObjectId id) { m_namedObjects = id; }
  void setHandseed(AcDbHandle h) { if (h > m_nextHandle) m_nextHandle = h; }

 private:
  std::deque<host::db::ObjectStub> m_stubs;  // stable addresses
  std::unordered_map<std::uint64_t, host::db::ObjectStub*> m_byHandle;
  AcDbHandle m_nextHandle{1};
  AcDbObjectId m_namedObjects;
  bool m_noDocument;
};

// Services of the hosting application that the database layer asks for.
class AcDbHostApplicationServices {
 public:
  virtual ~AcDbHostApplicationServices() = default;
  AcDbDatabase* workingDatabase() const { return m_working; }
  void setWorkingDatabase(AcDbDatabase* db) { m_working = db; }
  // Finds a file by name on the support path; the answer is written into `found`.
  virtual Acad::ErrorStatus findFile(char* found, int size, const char* fileName,
                                     AcDbDatabase* db = nullptr);
  virtual const char* program() const { return "veska"; }

 private:
  AcDbDatabase* m_working = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
void acdbSetHostApplicationServices(AcDbHostApplicationServices* services);
