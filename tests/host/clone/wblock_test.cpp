// A copy of a whole drawing in a new side database.
#include <cstring>
#include <sstream>

#include "clone_fixture.h"
#include "host/db/dictionary.h"
#include "host/db/xrecord.h"

namespace {

class Wblock : public CloneTest {
 protected:
  Wblock() {
    src.db->setLtscale(2.5);
    src.db->setInsunits(6);
    src.db->setClayer(src.text);
    src.db->setTextstyle(src.gb);
    src.db->updateExt();
    AcDbDatabase* out = nullptr;
    status = src.db->wblock(out);
    copy.reset(out);
  }

  // Entry names of a dictionary, nested dictionaries as "name/entry".
  static void listDictionary(AcDbObjectId id, const std::string& prefix, std::vector<std::string>& out) {
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, id, AcDb::kForRead), Acad::eOk);
    std::vector<std::pair<std::string, AcDbObjectId>> entries;
    AcDbDictionaryIterator* it = dict->newIterator();
    for (; !it->done(); it->next()) entries.emplace_back(it->name(), it->objectId());
    delete it;
    dict->close();
    for (auto& [name, entry] : entries) {
      out.push_back(prefix + name + ":" + className(entry));
      if (entry.objectClass() == AcDbDictionary::desc()) listDictionary(entry, prefix + name + "/", out);
    }
  }
  static std::vector<std::string> objectsOf(AcDbDatabase* db) {
    std::vector<std::string> out;
    listDictionary(db->namedObjectsDictionaryId(), "", out);
    return out;
  }
  // An xrecord's chain as text; a name is shown as the name of the record it points at.
  static std::string chainOf(AcDbObjectId id, AcDbDatabase* expectedDb) {
    AcDbXrecord* x = nullptr;
    if (acdbOpenObject(x, id, AcDb::kForRead) != Acad::eOk) return "?";
    resbuf* chain = nullptr;
    x->rbChain(&chain);
    x->close();
    std::ostringstream s;
    for (resbuf* rb = chain; rb; rb = rb->rbnext) {
      s << rb->restype << "=";
      switch (resbufKind(rb->restype)) {
        case ResbufKind::String: s << rb->resval.rstring; break;
        case ResbufKind::Real: s << rb->resval.rreal; break;
        case ResbufKind::Short: s << rb->resval.rint; break;
        case ResbufKind::Point:
          s << rb->resval.rpoint[0] << "," << rb->resval.rpoint[1] << "," << rb->resval.rpoint[2];
          break;
        case ResbufKind::Name: {
          AcDbObjectId named;
          named.setFromOldId(rb->resval.rlname[0]);
          EXPECT_EQ(named.database(), expectedDb);
          auto* rec = AcDbSymbolTableRecord::cast(named.isValid() ? named.stub()->object : nullptr);
          s << (rec ? rec->name() : "null");
          break;
        }
        default: s << "-"; break;
      }
      s << ";";
    }
    acutRelRb(chain);
    return s.str();
  }

  Acad::ErrorStatus status;
  std::unique_ptr<AcDbDatabase> copy;
};

TEST_F(Wblock, TheCopyHasTheSameRecordsInTheSameOrder) {
  ASSERT_EQ(status, Acad::eOk);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->isNoDocument());
  const struct {
    const char* table;
    AcDbObjectId (AcDbDatabase::*id)() const;
  } tables[] = {{"blocks", &AcDbDatabase::blockTableId},
                {"layers", &AcDbDatabase::layerTableId},
                {"linetypes", &AcDbDatabase::linetypeTableId},
                {"styles", &AcDbDatabase::textStyleTableId}};
  for (const auto& t : tables) {
    EXPECT_NE((copy.get()->*t.id)(), (src.db.get()->*t.id)()) << t.table;
    EXPECT_EQ(recordNames((copy.get()->*t.id)()), recordNames((src.db.get()->*t.id)())) << t.table;
  }
  EXPECT_EQ(colorOf(recordId(copy->layerTableId(), "WALL")), 1);
  src.db.reset();
  expectSelfContained(copy.get());
  expectUsable(copy.get());
}

TEST_F(Wblock, EveryBlockKeepsItsLiveEntitiesInOrder) {
  ASSERT_EQ(status, Acad::eOk);
  for (const std::string& name : recordNames(src.db->blockTableId())) {
    std::vector<std::string> mine, theirs;
    for (AcDbObjectId id : entities(recordId(src.db->blockTableId(), name.c_str())))
      mine.push_back(className(id) + "@" + layerName(id));
    for (AcDbObjectId id : entities(recordId(copy->blockTableId(), name.c_str())))
      theirs.push_back(className(id) + "@" + layerName(id));
    EXPECT_EQ(theirs, mine) << name;
  }
  EXPECT_EQ(copy->modelSpaceId(), recordId(copy->blockTableId(), ACDB_MODEL_SPACE));
  EXPECT_EQ(copy->paperSpaceId(), recordId(copy->blockTableId(), ACDB_PAPER_SPACE));
  auto* model = static_cast<AcDbBlockTableRecord*>(copy->modelSpaceId().stub()->object);
  EXPECT_EQ(model->entityIds().size(), 5u);  // the erased line is not copied
  // References between entities, inside and across blocks, are the copy's own.
  std::vector<AcDbObjectId> ids = entities(copy->modelSpaceId());
  ASSERT_EQ(ids.size(), 5u);
  std::vector<AcDbObjectId> paper = entities(copy->paperSpaceId());
  ASSERT_EQ(paper.size(), 1u);
  EXPECT_EQ(read(ids[4], &CloneNote::subject), paper[0]);
  EXPECT_EQ(read(ids[0], &AcDbObject::persistentReactors), std::vector<AcDbObjectId>{ids[3]});
  src.db.reset();
  expectUsable(copy.get());
}

TEST_F(Wblock, NamedObjectsAndXrecordChainsAreCopied) {
  ASSERT_EQ(status, Acad::eOk);
  std::vector<std::string> objects = objectsOf(copy.get());
  EXPECT_EQ(objects, objectsOf(src.db.get()));
  EXPECT_EQ(objects, (std::vector<std::string>{"TOP:AcDbXrecord", "VESKA:AcDbDictionary",
                                               "VESKA/SETTINGS:AcDbXrecord"}));
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(copy->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbObjectId veska, settings;
  nod->getAt("VESKA", veska);
  nod->close();
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, veska, AcDb::kForRead), Acad::eOk);
  dict->getAt("SETTINGS", settings);
  dict->close();
  EXPECT_EQ(ownerOf(veska), copy->namedObjectsDictionaryId());
  EXPECT_EQ(ownerOf(settings), veska);
  std::string chain = chainOf(settings, copy.get());
  EXPECT_EQ(chain, chainOf(src.settings, src.db.get()));
  EXPECT_EQ(chain, "1=值;40=2.5;70=3;10=1,2,3;330=WALL;");
}

TEST_F(Wblock, HeaderValuesComeWithTheCurrentRecordsOfTheCopy) {
  ASSERT_EQ(status, Acad::eOk);
  EXPECT_EQ(copy->clayer(), recordId(copy->layerTableId(), "TEXT"));
  EXPECT_EQ(copy->textstyle(), recordId(copy->textStyleTableId(), "GB"));
  EXPECT_EQ(copy->celtype(), recordId(copy->linetypeTableId(), "ByLayer"));
  EXPECT_EQ(copy->byLayerLinetype(), copy->celtype());
  EXPECT_EQ(copy->continuousLinetype(), recordId(copy->linetypeTableId(), "Continuous"));
  EXPECT_DOUBLE_EQ(copy->ltscale(), 2.5);
  EXPECT_EQ(copy->insunits(), 6);
  EXPECT_EQ(copy->insbase(), AcGePoint3d(100, 200, 0));
  EXPECT_EQ(copy->extmin(), src.db->extmin());
  EXPECT_EQ(copy->extmax(), src.db->extmax());
}

TEST_F(Wblock, TheCopyInsertsAsBlockLikeItsSource) {
  ASSERT_EQ(status, Acad::eOk);
  AcDbObjectId fromSource, fromCopy;
  ASSERT_EQ(target->insert(fromSource, "FROM_SOURCE", src.db.get()), Acad::eOk);
  ASSERT_EQ(target->insert(fromCopy, "FROM_COPY", copy.get()), Acad::eOk);
  std::vector<std::string> a, b;
  for (AcDbObjectId id : entities(fromSource)) a.push_back(className(id) + "@" + layerName(id));
  for (AcDbObjectId id : entities(fromCopy)) b.push_back(className(id) + "@" + layerName(id));
  EXPECT_EQ(a, b);
  copy.reset();
  src.db.reset();
  expectSelfContained(target);
  expectUsable(target);
}

TEST(WblockOfNothing, AnEmptyDatabaseCopiesToAnEmptyOne) {
  host::Session session({});
  AcDbDatabase empty(false, true);
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(empty.wblock(out), Acad::eOk);
  std::unique_ptr<AcDbDatabase> copy(out);
  EXPECT_TRUE(copy->blockTableId().isNull());
  EXPECT_TRUE(copy->modelSpaceId().isNull());
  EXPECT_FALSE(copy->namedObjectsDictionaryId().isNull());  // a usable, empty drawing
  EXPECT_TRUE(copy->openObjects().empty());
}

}  // namespace
