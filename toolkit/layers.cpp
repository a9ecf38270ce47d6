#include "toolkit/layers.h"

#include "host/db/symboltables.h"
#include "toolkit/hoststrings.h"
#include "toolkit/working_database.h"

namespace {
AcDbDatabase* orWorking(AcDbDatabase* db) { return orWorkingDatabase(db); }

// Opens the layer record at the id through an iterator of the working database's table, as
// the on/off operations do.
template <class Use>
void withLayerRecord(AcDbObjectId layer, AcDb::OpenMode mode, Use use) {
  AcDbDatabase* db = orWorking(nullptr);
  AcDbLayerTable* table = nullptr;
  if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbLayerTableIterator* it = nullptr;
  table->newIterator(it);
  AcDbLayerTableRecord* rec = nullptr;
  if (it->seek(layer) == Acad::eOk && it->getRecord(rec, mode) == Acad::eOk) {
    use(rec);
    rec->close();
  }
  delete it;
  table->close();
}
}  // namespace

Acad::ErrorStatus getLayerId(const char* name, AcDbObjectId& id, AcDbDatabase* db) {
  db = orWorking(db);
  if (!db) return Acad::eNoDatabase;
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus es = db->getLayerTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  es = table->getAt(toHostChars(name), id, true);
  table->close();
  return es;
}

int createLayer(CString name, AcDbObjectId& id, AcDbDatabase* db, bool off) {
  db = orWorking(db);
  if (name.IsEmpty() || !db) return 0;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
  if (table->getAt(toHostString(name), id) == Acad::eOk) {
    table->close();
    return 1;
  }
  auto* rec = new AcDbLayerTableRecord;
  rec->setName(toHostString(name));
  rec->setIsOff(off);
  if (table->add(id, rec) != Acad::eOk) {
    delete rec;
    table->close();
    return 0;
  }
  rec->close();
  table->close();
  return 1;
}

bool isLayerOff(AcDbObjectId layer) {
  if (layer.isNull()) return true;
  bool off = false;
  withLayerRecord(layer, AcDb::kForRead, [&](AcDbLayerTableRecord* rec) { off = rec->isOff(); });
  return off;
}

void setLayerOff(bool off, AcDbObjectId layer) {
  if (layer.isNull()) return;
  withLayerRecord(layer, AcDb::kForWrite, [&](AcDbLayerTableRecord* rec) { rec->setIsOff(off); });
}

void createLayerContinuous(CString name) {
  AcDbDatabase* db = orWorking(nullptr);
  if (name.IsEmpty() || !db) return;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return;
  if (!table->has(toHostString(name))) {
    AcDbLinetypeTable* lts = nullptr;
    AcDbObjectId continuous;
    if (db->getLinetypeTable(lts, AcDb::kForRead) == Acad::eOk) {
      lts->getAt("CONTINUOUS", continuous);
      lts->close();
    }
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(toHostString(name));
    if (!continuous.isNull()) rec->setLinetypeObjectId(continuous);
    if (table->add(rec) == Acad::eOk) rec->close();
    else delete rec;
  }
  table->close();
}

Acad::ErrorStatus setLayerColor(const char* name, Adesk::UInt16 colour, AcDbDatabase* db) {
  db = orWorking(db);
  if (!db) return Acad::eNoDatabase;
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus es = db->getLayerTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbLayerTableRecord* rec = nullptr;
  es = table->getAt(toHostChars(name), rec, AcDb::kForWrite);
  if (es == Acad::eOk) {
    AcCmColor c;
    c.setColorIndex(colour);
    rec->setColor(c);
    rec->close();
  }
  table->close();
  return es;
}

void setAllLayersOff(bool off) {
  AcDbDatabase* db = orWorking(nullptr);
  AcDbLayerTable* table = nullptr;
  if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbLayerTableIterator* it = nullptr;
  table->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbLayerTableRecord* rec = nullptr;
    if (it->getRecord(rec, AcDb::kForWrite) != Acad::eOk) continue;
    rec->setIsOff(off);
    rec->close();
  }
  delete it;
  table->close();
}
