#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/names.h"
#include "host/db/symboltables.h"
#include "host/db/undo.h"
#include "host/session/session.h"
#include "support/paths.h"

namespace {

class Tables : public testing::Test {
 protected:
  host::Session session{{}};
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();

  AcDbObjectId addLayer(const char* name) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, rec), Acad::eOk);
    rec->close();
    layers->close();
    return id;
  }
};

TEST_F(Tables, ANewDrawingHasTheStandardRecords) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(blocks->has(ACDB_MODEL_SPACE));
  EXPECT_TRUE(blocks->has("*PAPER_SPACE"));
  blocks->close();
  AcDbLinetypeTable* lts = nullptr;
  ASSERT_EQ(db->getLinetypeTable(lts, AcDb::kForRead), Acad::eOk);
  for (const char* name : {"CONTINUOUS", "BYLAYER", "byblock"}) EXPECT_TRUE(lts->has(name)) << name;
  lts->close();
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* zero = nullptr;
  ASSERT_EQ(layers->getAt("0", zero, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(zero->isOff());
  EXPECT_EQ(zero->color().colorIndex(), 7);
  EXPECT_EQ(zero->linetypeObjectId(), db->continuousLinetype());
  EXPECT_EQ(zero->objectId(), db->clayer());
  zero->close();
  layers->close();
  AcDbTextStyleTable* styles = nullptr;
  ASSERT_EQ(db->getTextStyleTable(styles, AcDb::kForRead), Acad::eOk);
  AcDbObjectId standard;
  EXPECT_EQ(styles->getAt("Standard", standard), Acad::eOk);
  EXPECT_EQ(standard, db->textstyle());
  styles->close();
  EXPECT_EQ(db->celtype(), db->byLayerLinetype());
  EXPECT_TRUE(db->openObjects().empty());
}

TEST_F(Tables, LookUpWithAndWithoutErasedRecords) {
  AcDbObjectId id = addLayer("TUK");
  AcDbObject* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite), Acad::eOk);
  rec->erase();
  rec->close();
  AcDbLayerTable* layers = nullptr;
  db->getLayerTable(layers, AcDb::kForRead);
  AcDbObjectId found;
  EXPECT_EQ(layers->getAt("tuk", found), Acad::eKeyNotFound);
  EXPECT_EQ(layers->getAt("tuk", found, true), Acad::eOk);
  EXPECT_EQ(found, id);
  EXPECT_FALSE(layers->has("TUK"));
  layers->close();
  // A new record of the name is allowed and preferred over the erased one.
  AcDbObjectId again = addLayer("TUK");
  db->getLayerTable(layers, AcDb::kForRead);
  EXPECT_EQ(layers->getAt("TUK", found, true), Acad::eOk);
  EXPECT_EQ(found, again);
  layers->close();
}

// Record names match without regard to case, but a double-byte character's trail byte is no
// letter to fold ("\x81\x61" and "\x81\x41" are two characters).
TEST(RecordNames, MatchWithoutCaseOutsideDoubleByteCharacters) {
  const struct {
    const char *a, *b;
    bool same;
  } cases[] = {
      {"Layer", "LAYER", true},         {"地层", "地层", true},
      {"地层a", "地层A", true},         {"\x81\x61", "\x81\x41", false},
      {"a\x81", "A\x81", true},       {"ab", "a", false},
      {"", "", true},                   {nullptr, "", true},
      {"\x81\x61x", "\x81\x61X", true}, {"\xB5\xD8", "\xB5\xF8", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::db::sameName(c.a, c.b), c.same) << (c.a ? c.a : "null") << " / " << c.b;
    EXPECT_EQ(host::db::sameName(c.a, c.b),
              host::db::foldName(c.a) == host::db::foldName(c.b));
    EXPECT_EQ(host::db::sameName(c.b, c.a), c.same);
    if (c.same) {
      EXPECT_EQ(host::db::foldHash(c.a), host::db::foldHash(c.b)) << c.b;
    }
  }
}

TEST_F(Tables, DuplicateAndInvalidNamesAreRefused) {
  addLayer("图层一");
  AcDbLayerTable* layers = nullptr;
  db->getLayerTable(layers, AcDb::kForWrite);
  auto* dup = new AcDbLayerTableRecord;
  dup->setName("图层一");
  EXPECT_EQ(layers->add(dup), Acad::eDuplicateRecordName);
  delete dup;
  auto* unnamed = new AcDbLayerTableRecord;
  EXPECT_EQ(layers->add(unnamed), Acad::eInvalidSymbolTableName);
  delete unnamed;
  auto* wrongKind = new AcDbTextStyleTableRecord;
  wrongKind->setName("X");
  EXPECT_EQ(layers->add(wrongKind), Acad::eWrongObjectType);
  delete wrongKind;
  layers->close();
  EXPECT_TRUE(db->openObjects().empty());
}

TEST_F(Tables, IteratorsSkipErasedRecordsAndSeek) {
  AcDbObjectId a = addLayer("A"), b = addLayer("B"), c = addLayer("C");
  AcDbObject* rec = nullptr;
  acdbOpenObject(rec, b, AcDb::kForWrite);
  rec->erase();
  rec->close();
  AcDbLayerTable* layers = nullptr;
  db->getLayerTable(layers, AcDb::kForRead);
  AcDbLayerTableIterator* it = nullptr;
  layers->newIterator(it);
  std::vector<AcDbObjectId> seen;
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getRecordId(id);
    seen.push_back(id);
  }
  EXPECT_EQ(seen, (std::vector<AcDbObjectId>{db->clayer(), a, c}));
  EXPECT_EQ(it->seek(c), Acad::eOk);
  AcDbLayerTableRecord* rc = nullptr;
  ASSERT_EQ(it->getRecord(rc, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(rc->name(), "C");
  rc->close();
  EXPECT_EQ(it->seek(db->continuousLinetype()), Acad::eInvalidInput);
  delete it;
  layers->close();
}

TEST_F(Tables, HeaderValuesTakeOnlyRecordsOfTheirTable) {
  AcDbObjectId layer = addLayer("GRID");
  EXPECT_EQ(db->setClayer(layer), Acad::eOk);
  EXPECT_EQ(db->clayer(), layer);
  EXPECT_EQ(db->setCeltype(layer), Acad::eInvalidInput);  // a layer is no linetype
  EXPECT_EQ(db->setTextstyle(AcDbObjectId()), Acad::eInvalidInput);
  EXPECT_EQ(db->setOrthomode(true), Acad::eOk);
  EXPECT_TRUE(db->orthomode());
  EXPECT_EQ(db->insunits(), 4);
}

// The records of the name as a walk over the table in order finds them: the first live one,
// or with erased ones counted, the first erased one when none is live.
AcDbObjectId walk(const AcDbSymbolTable* table, const char* name, bool getErased) {
  AcDbObjectId erased;
  for (const AcDbObjectId& id : table->recordIds()) {
    const auto* rec = id.stub() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
    if (!rec || !host::db::sameName(rec->name(), name)) continue;
    if (!id.isErased()) return id;
    if (erased.isNull()) erased = id;
  }
  return getErased ? erased : AcDbObjectId();
}

// Every look-up of every name given, and of each record's name in both cases, finds what the
// walk finds.
void expectLookUpsAsWalk(const AcDbSymbolTable* table, std::vector<std::string> names,
                         const std::string& what) {
  for (const AcDbObjectId& id : table->recordIds()) {
    const auto* rec = id.stub() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
    if (!rec) continue;
    std::string lower = rec->name(), upper = rec->name();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    names.insert(names.end(), {rec->name(), lower, upper});
  }
  for (const std::string& name : names) {
    for (bool getErased : {false, true}) {
      AcDbObjectId found;
      const Acad::ErrorStatus es = table->getAt(name.c_str(), found, getErased);
      const AcDbObjectId expected = walk(table, name.c_str(), getErased);
      EXPECT_EQ(es, expected.isNull() ? Acad::eKeyNotFound : Acad::eOk) << what << ": " << name;
      EXPECT_EQ(found.handle().str(), expected.handle().str()) << what << ": " << name;
      if (!getErased) {
        EXPECT_EQ(table->has(name.c_str()), !expected.isNull()) << what << ": " << name;
      }
    }
  }
}

// Layers named in the test by the name each was made with.
class LayerNames : public Tables {
 public:
  using Tables::addLayer;
  std::map<std::string, AcDbObjectId> made;

  void SetUp() override {
    for (const char* name : {"Tuk", "地层a", "GRID"}) made[name] = addLayer(name);
  }
  Acad::ErrorStatus rename(const char* layer, const char* name) {
    AcDbLayerTableRecord* rec = nullptr;
    EXPECT_EQ(acdbOpenObject(rec, made.at(layer), AcDb::kForWrite, true), Acad::eOk);
    const Acad::ErrorStatus es = rec->setName(name);
    rec->close();
    return es;
  }
  void erase(const char* layer, bool erasing = true) {
    AcDbObject* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, made.at(layer), AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(rec->erase(erasing), Acad::eOk);
    rec->close();
  }
  void undone(const std::function<void()>& change) {
    db->undoHistory().begin("CHANGE");
    change();
    db->undoHistory().end();
    std::string name;
    ASSERT_TRUE(db->undoHistory().undoLast(name));
  }
  // The layer found by name ("" none), live ones only and with erased ones counted.
  std::string found(const char* name, bool getErased) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    layers->getAt(name, id, getErased);
    layers->close();
    for (const auto& [made_as, madeId] : made)
      if (madeId == id) return made_as;
    return id.isNull() ? "" : "?";
  }
};

// Each change to a record's name or presence, then look-ups: the layer each name finds (by the
// name it was made with), among live layers and with erased ones counted.
TEST_F(LayerNames, LookUpsFollowRenamesUndoAndErasing) {
  struct Expect {
    const char *name, *live, *any;
  };
  const struct {
    const char* what;
    std::function<void(LayerNames&)> change;
    std::vector<Expect> expect;
  } cases[] = {
      {"renamed",
       [](LayerNames& t) { EXPECT_EQ(t.rename("Tuk", "Clay"), Acad::eOk); },
       {{"CLAY", "Tuk", "Tuk"}, {"tuk", "", ""}, {"grid", "GRID", "GRID"}}},
      {"renamed in case only",
       [](LayerNames& t) { EXPECT_EQ(t.rename("Tuk", "TUK"), Acad::eOk); },
       {{"tuk", "Tuk", "Tuk"}, {"Tuk", "Tuk", "Tuk"}}},
      {"renamed to a Chinese name",
       [](LayerNames& t) { EXPECT_EQ(t.rename("GRID", "网格B"), Acad::eOk); },
       {{"网格b", "GRID", "GRID"}, {"GRID", "", ""}, {"地层A", "地层a", "地层a"}}},
      {"refused: the name differs from another only in ASCII case",
       [](LayerNames& t) { EXPECT_EQ(t.rename("GRID", "地层A"), Acad::eDuplicateRecordName); },
       {{"地层A", "地层a", "地层a"}, {"grid", "GRID", "GRID"}}},
      {"renamed twice",
       [](LayerNames& t) {
         EXPECT_EQ(t.rename("Tuk", "Clay"), Acad::eOk);
         EXPECT_EQ(t.rename("Tuk", "Sand"), Acad::eOk);
         EXPECT_EQ(t.rename("GRID", "clay"), Acad::eOk);
       },
       {{"sand", "Tuk", "Tuk"}, {"clay", "GRID", "GRID"}, {"tuk", "", ""}, {"grid", "", ""}}},
      {"renaming undone",
       [](LayerNames& t) { t.undone([&] { EXPECT_EQ(t.rename("Tuk", "Clay"), Acad::eOk); }); },
       {{"tuk", "Tuk", "Tuk"}, {"clay", "", ""}}},
      {"a swap of names undone",
       [](LayerNames& t) {
         t.undone([&] {
           EXPECT_EQ(t.rename("Tuk", "x"), Acad::eOk);
           EXPECT_EQ(t.rename("GRID", "tuk"), Acad::eOk);
           EXPECT_EQ(t.rename("Tuk", "Grid"), Acad::eOk);
         });
       },
       {{"tuk", "Tuk", "Tuk"}, {"grid", "GRID", "GRID"}, {"x", "", ""}}},
      {"erased",
       [](LayerNames& t) { t.erase("Tuk"); },
       {{"TUK", "", "Tuk"}, {"grid", "GRID", "GRID"}}},
      {"erased and unerased",
       [](LayerNames& t) {
         t.erase("Tuk");
         t.erase("Tuk", false);
       },
       {{"TUK", "Tuk", "Tuk"}}},
      {"erasing undone",
       [](LayerNames& t) { t.undone([&] { t.erase("地层a"); }); },
       {{"地层A", "地层a", "地层a"}}},
      {"erased, then renamed",
       [](LayerNames& t) {
         t.erase("Tuk");
         EXPECT_EQ(t.rename("Tuk", "Clay"), Acad::eOk);
       },
       {{"clay", "", "Tuk"}, {"tuk", "", ""}}},
      {"an erased record's name taken by another",
       [](LayerNames& t) {
         t.erase("Tuk");
         EXPECT_EQ(t.rename("GRID", "tuk"), Acad::eOk);
       },
       {{"TUK", "GRID", "GRID"}, {"grid", "", ""}}},
      {"erased, its name added again",
       [](LayerNames& t) {
         t.erase("Tuk");
         t.made["new"] = t.addLayer("TUK");
       },
       {{"tuk", "new", "new"}}},
      {"adding undone",
       [](LayerNames& t) { t.undone([&] { t.made["new"] = t.addLayer("Sand"); }); },
       {{"SAND", "", ""}, {"tuk", "Tuk", "Tuk"}}},
  };
  const std::map<std::string, AcDbObjectId> start = made;
  for (const auto& c : cases) {
    // Each case on fresh layers: the earlier cases' layers are erased under other names.
    for (const auto& [name, id] : made) {
      AcDbSymbolTableRecord* rec = nullptr;
      ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite, true), Acad::eOk);
      rec->setName(("old " + std::to_string(reinterpret_cast<std::uintptr_t>(id.stub()))).c_str());
      if (!rec->isErased()) rec->erase();
      rec->close();
    }
    made.clear();
    SetUp();
    c.change(*this);
    for (const Expect& e : c.expect) {
      EXPECT_EQ(found(e.name, false), e.live) << c.what << ": " << e.name;
      EXPECT_EQ(found(e.name, true), e.any) << c.what << ": " << e.name << " (erased counted)";
    }
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    std::vector<std::string> names;
    for (const Expect& e : c.expect) names.push_back(e.name);
    expectLookUpsAsWalk(layers, names, c.what);
    layers->close();
  }
  EXPECT_EQ(host::db::accessViolations(), 0);
}

// Records added and renamed while their table is open for write are found through it at once.
TEST_F(LayerNames, RecordsAddedAndRenamedWhileTheTableIsOpen) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId ids[3];
  for (int i = 0; i < 3; ++i) {
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(("岩层" + std::to_string(i)).c_str());
    ASSERT_EQ(layers->add(ids[i], rec), Acad::eOk);
    EXPECT_TRUE(layers->has(("岩层" + std::to_string(i)).c_str()));
    if (i == 1) {
      EXPECT_EQ(rec->setName("Moved"), Acad::eOk);  // while its table is open for write
    }
    rec->close();
  }
  AcDbObjectId found;
  EXPECT_EQ(layers->getAt("MOVED", found), Acad::eOk);
  EXPECT_EQ(found, ids[1]);
  EXPECT_FALSE(layers->has("岩层1"));
  EXPECT_TRUE(layers->has(ids[2]));
  EXPECT_FALSE(layers->has(db->continuousLinetype()));
  auto* dup = new AcDbLayerTableRecord;
  dup->setName("moved");
  EXPECT_EQ(layers->add(dup), Acad::eDuplicateRecordName);
  delete dup;
  expectLookUpsAsWalk(layers, {"岩层1"}, "open table");
  layers->close();
}

// A drawing read from DXF or the host's drawing file, and the copies wblock and insert make,
// find their records by name as the drawing they came from does.
TEST_F(LayerNames, CopiesAndReadDrawingsFindTheirRecords) {
  rename("Tuk", "Clay");
  erase("GRID");
  addLayer("grid");
  addLayer("图层");
  // A line on each live layer, so that insert brings the layers along.
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  for (const char* layer : {"clay", "Grid", "地层A", "图层"}) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(line->setLayer(layer), Acad::eOk) << layer;
    model->appendAcDbEntity(line);
    line->close();
  }
  model->close();
  const std::vector<std::string> names = {"tuk", "CLAY", "GRID", "地层A", "图层", "none"};
  const auto check = [&](AcDbDatabase* d, const std::string& what) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(d->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    for (const char* name : {"clay", "Grid", "地层A", "图层", "0"}) EXPECT_TRUE(layers->has(name)) << what << ": " << name;
    EXPECT_FALSE(layers->has("Tuk")) << what;
    expectLookUpsAsWalk(layers, names, what);
    layers->close();
  };
  check(db, "drawing");
  testsupport::TempDir dir;
  for (const char* file : {"layers.dxf", "layers.dwg"}) {
    ASSERT_EQ(db->saveAs((dir / file).string().c_str()), Acad::eOk);
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile((dir / file).string().c_str()), Acad::eOk) << file;
    check(&read, file);
  }
  AcDbDatabase* copy = nullptr;
  ASSERT_EQ(db->wblock(copy), Acad::eOk);
  std::unique_ptr<AcDbDatabase> owned(copy);
  check(copy, "wblock");
  AcDbDatabase target(true, true);
  {
    // The inserted drawing's "Clay" is the target's own layer of that name.
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(target.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* clay = new AcDbLayerTableRecord;
    clay->setName("CLAY");
    ASSERT_EQ(layers->add(clay), Acad::eOk);
    clay->close();
    layers->close();
  }
  AcDbObjectId block;
  ASSERT_EQ(target.insert(block, "Inserted", db), Acad::eOk);
  check(&target, "insert");
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(target.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(blocks->has("INSERTED"));
  expectLookUpsAsWalk(blocks, {"inserted", "*model_space"}, "insert's blocks");
  blocks->close();
}

}  // namespace
