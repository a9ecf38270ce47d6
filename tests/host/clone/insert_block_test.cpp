// A whole side database inserted as a named block.
#include <algorithm>

#include "clone_fixture.h"

namespace {

class InsertBlock : public CloneTest {
 protected:
  // The target has its own WALL, of another colour.
  InsertBlock() : targetWall(addLayer(target, "WALL", 5)) {}

  AcDbObjectId insertAs(const char* name, Acad::ErrorStatus expected = Acad::eOk) {
    AcDbObjectId block;
    EXPECT_EQ(target->insert(block, name, src.db.get()), expected);
    return block;
  }
  // The model space of the source in the block, in order; the test stops when it differs.
  std::vector<AcDbObjectId> blockEntities(AcDbObjectId block, size_t expected = 5) {
    std::vector<AcDbObjectId> ids = entities(block);
    EXPECT_EQ(ids.size(), expected);
    ids.resize(expected);
    return ids;
  }
  void dropSourceAndCheckTarget() {
    src.db.reset();
    expectSelfContained(target);
    expectUsable(target);
  }

  AcDbObjectId targetWall;
};

bool contains(const std::vector<std::string>& names, const char* name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(InsertBlock, ModelSpaceBecomesTheBlockInOrderWithTheInsertionBase) {
  AcDbObjectId block = insertAs("SRC");
  ASSERT_FALSE(block.isNull());
  EXPECT_EQ(block, recordId(target->blockTableId(), "SRC"));
  EXPECT_EQ(ownerOf(block), target->blockTableId());
  std::vector<AcDbObjectId> ids = blockEntities(block);
  std::vector<std::string> classes;
  for (AcDbObjectId id : ids) {
    classes.push_back(className(id));
    EXPECT_EQ(id.database(), target);
    EXPECT_EQ(ownerOf(id), block);
  }
  // The erased line stays behind; the paper space line is not part of the drawing's block.
  EXPECT_EQ(classes, (std::vector<std::string>{"CloneLine", "CloneText", "CloneInsert", "CloneNote",
                                                "CloneNote"}));
  EXPECT_EQ(read(block, &AcDbBlockTableRecord::origin), AcGePoint3d(100, 200, 0));
  // The base point does not move the block's geometry.
  EXPECT_EQ(read(ids[0], &CloneLine::startPoint), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(entities(src.db->modelSpaceId()).size(), 5u);  // the source keeps its own
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, RecordsAreTakenByNameAndMissingOnesAdded) {
  std::vector<std::string> layersBefore = recordNames(target->layerTableId());
  AcDbObjectId block = insertAs("SRC");
  std::vector<std::string> layers = recordNames(target->layerTableId());
  EXPECT_EQ(layers.size(), layersBefore.size() + 2);
  for (const char* added : {"TEXT", "ATTR"}) EXPECT_TRUE(contains(layers, added)) << added;
  // Referenced by nothing that comes along: left out.
  for (const char* absent : {"UNUSED", "PAPER"}) EXPECT_FALSE(contains(layers, absent)) << absent;
  EXPECT_FALSE(contains(recordNames(target->linetypeTableId()), "HIDDEN"));

  // The target's WALL is used as it is.
  EXPECT_EQ(recordId(target->layerTableId(), "WALL"), targetWall);
  EXPECT_EQ(colorOf(targetWall), 5);
  const struct {
    size_t entity;
    const char* layer;
  } cases[] = {{0, "WALL"}, {1, "TEXT"}, {2, "WALL"}, {3, "WALL"}};
  std::vector<AcDbObjectId> ids = blockEntities(block);
  for (const auto& c : cases) EXPECT_EQ(layerName(ids[c.entity]), c.layer) << c.entity;
  EXPECT_EQ(read(ids[0], &AcDbEntity::layerId), targetWall);

  // An added layer brings its linetype, and a text its style, with their data.
  AcDbObjectId textLayer = recordId(target->layerTableId(), "TEXT");
  EXPECT_EQ(colorOf(textLayer), 3);
  AcDbObjectId dashed = recordId(target->linetypeTableId(), "DASHED");
  ASSERT_FALSE(dashed.isNull());
  EXPECT_EQ(read(textLayer, &AcDbLayerTableRecord::linetypeObjectId), dashed);
  EXPECT_DOUBLE_EQ(readWith<AcDbLinetypeTableRecord>(
                       dashed, [](const AcDbLinetypeTableRecord* lt) { return lt->dashLengthAt(1); }),
                   -0.25);
  AcDbObjectId gb = recordId(target->textStyleTableId(), "GB");
  EXPECT_EQ(read(ids[1], &CloneText::textStyle), gb);
  EXPECT_DOUBLE_EQ(read(gb, &AcDbTextStyleTableRecord::xScale), 0.7);
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, ReferencedBlocksAndOwnedAttributesComeAlong) {
  AcDbObjectId block = insertAs("SRC");
  AcDbObjectId mark = recordId(target->blockTableId(), "MARK");
  ASSERT_FALSE(mark.isNull());
  std::vector<AcDbObjectId> markEntities = entities(mark);
  ASSERT_EQ(markEntities.size(), 2u);
  for (AcDbObjectId id : markEntities) EXPECT_EQ(ownerOf(id), mark);
  EXPECT_EQ(layerName(markEntities[1]), "TEXT");

  AcDbObjectId ref = blockEntities(block)[2];
  EXPECT_EQ(read(ref, &CloneInsert::blockTableRecord), mark);
  std::vector<AcDbObjectId> attributes = read(ref, &CloneInsert::attributes);
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_NE(attributes[0], src.attribute);
  EXPECT_EQ(ownerOf(attributes[0]), ref);
  EXPECT_EQ(layerName(attributes[0]), "ATTR");
  EXPECT_STREQ(read(attributes[0], &CloneText::textString), "A1");
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, TheTargetsBlockOfANameWinsOverTheSourcesDefinition) {
  AcDbObjectId ownMark = addBlock(target, "MARK");
  append(ownMark, new CloneLine({0, 0, 0}, {0, 9, 0}));
  AcDbObjectId block = insertAs("SRC");
  EXPECT_EQ(recordId(target->blockTableId(), "MARK"), ownMark);
  EXPECT_EQ(entities(ownMark).size(), 1u);
  EXPECT_EQ(read(blockEntities(block)[2], &CloneInsert::blockTableRecord), ownMark);
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, SoftPointersAndReactorsFollowClonesOrBecomeNull) {
  std::vector<AcDbObjectId> ids = blockEntities(insertAs("SRC"));
  EXPECT_EQ(read(ids[3], &CloneNote::subject), ids[0]);    // the line came along
  EXPECT_TRUE(read(ids[4], &CloneNote::subject).isNull());  // the paper space line did not
  EXPECT_EQ(read(ids[0], &AcDbObject::persistentReactors), std::vector<AcDbObjectId>{ids[3]});
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, AnonymousBlocksAreClonedUnderAFreshName) {
  AcDbObjectId anon = addBlock(src.db.get(), "*U1");
  append(anon, new CloneLine({0, 0, 0}, {3, 3, 0}), src.wall);
  append(src.db->modelSpaceId(), new CloneInsert(anon, {0, 0, 0}), src.wall);
  AcDbObjectId ownAnon = addBlock(target, "*U1");
  AcDbObjectId block = insertAs("SRC");
  AcDbObjectId ref = blockEntities(block, 6).back();
  AcDbObjectId cloned = read(ref, &CloneInsert::blockTableRecord);
  EXPECT_NE(cloned, ownAnon);
  EXPECT_EQ(cloned, recordId(target->blockTableId(), "*U2"));
  EXPECT_EQ(entities(cloned).size(), 1u);
  EXPECT_TRUE(entities(ownAnon).empty());
  dropSourceAndCheckTarget();
}

// Each anonymous block takes the lowest number of its prefix that neither the target has nor
// an earlier clone took.
TEST_F(InsertBlock, AnonymousNamesTakeTheLowestFreeNumberOfTheirPrefix) {
  for (const char* name : {"*U1", "*U3"}) addBlock(target, name);
  std::vector<AcDbObjectId> sources;
  for (const char* name : {"*U1", "*D1", "*U2", "*U9", "*D7", "*X"}) {
    AcDbObjectId anon = addBlock(src.db.get(), name);
    append(anon, new CloneLine({0, 0, 0}, {3, 3, 0}), src.wall);
    append(src.db->modelSpaceId(), new CloneInsert(anon, {0, 0, 0}), src.wall);
    sources.push_back(anon);
  }
  AcDbObjectId block = insertAs("SRC");
  const std::vector<AcDbObjectId> refs = entities(block);
  ASSERT_EQ(refs.size(), 5 + sources.size());
  std::vector<std::string> names;
  for (size_t i = 5; i < refs.size(); ++i) {
    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, read(refs[i], &CloneInsert::blockTableRecord), AcDb::kForRead),
              Acad::eOk);
    names.push_back(rec->name());
    rec->close();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"*U2", "*D1", "*U4", "*U5", "*D2", "*X1"}));
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, ASecondInsertReusesWhatTheFirstAdded) {
  AcDbObjectId a = insertAs("A");
  std::vector<std::string> layers = recordNames(target->layerTableId());
  std::vector<std::string> blocks = recordNames(target->blockTableId());
  AcDbObjectId b;
  ASSERT_EQ(target->insert(b, "B", src.db.get(), false), Acad::eOk);
  EXPECT_EQ(recordNames(target->layerTableId()), layers);
  blocks.push_back("B");
  EXPECT_EQ(recordNames(target->blockTableId()), blocks);
  EXPECT_EQ(entities(b).size(), entities(a).size());
  EXPECT_EQ(read(blockEntities(a)[2], &CloneInsert::blockTableRecord),
            read(blockEntities(b)[2], &CloneInsert::blockTableRecord));
  // Without preservation the source is left as it was too.
  expectSelfContained(src.db.get());
  EXPECT_EQ(entities(src.db->modelSpaceId()).size(), 5u);
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, RefusedInsertsLeaveTheTargetAsItWas) {
  addBlock(target, "EXISTING");
  const struct {
    const char* what;
    const char* name;
    bool self, nullSource;
    Acad::ErrorStatus expected;
  } cases[] = {
      {"no source", "X", false, true, Acad::eInvalidInput},
      {"itself", "X", true, false, Acad::eSelfReference},
      {"no name", nullptr, false, false, Acad::eNullBlockName},
      {"empty name", "", false, false, Acad::eNullBlockName},
      {"line break in the name", "A\nB", false, false, Acad::eInvalidSymbolTableName},
      {"model space", "*Model_Space", false, false, Acad::eDuplicateRecordName},
      // The source's MARK must come along but would take the new block's name.
      {"a block of the source", "MARK", false, false, Acad::eDuplicateRecordName},
  };
  for (const auto& c : cases) {
    size_t stubs = target->stubs().size();
    std::vector<std::string> blocks = recordNames(target->blockTableId());
    std::vector<std::string> layers = recordNames(target->layerTableId());
    AcDbObjectId block = src.mark;  // overwritten with null
    AcDbDatabase* from = c.nullSource ? nullptr : c.self ? target : src.db.get();
    EXPECT_EQ(target->insert(block, c.name, from), c.expected) << c.what;
    EXPECT_TRUE(block.isNull()) << c.what;
    EXPECT_EQ(target->stubs().size(), stubs) << c.what;
    EXPECT_EQ(recordNames(target->blockTableId()), blocks) << c.what;
    EXPECT_EQ(recordNames(target->layerTableId()), layers) << c.what;
  }
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, AnExistingBlockOfTheNameIsRedefined) {
  AcDbObjectId existing = addBlock(target, "EXISTING");
  std::vector<AcDbObjectId> before = entities(existing);
  AcDbObjectId block;
  ASSERT_EQ(target->insert(block, "existing", src.db.get()), Acad::eOk);
  EXPECT_EQ(block, existing);  // references to it now show the new definition
  for (const AcDbObjectId& id : before) EXPECT_TRUE(id.isErased());
  std::vector<AcDbObjectId> now = entities(existing);
  EXPECT_EQ(now.size(), entities(src.db->modelSpaceId()).size());
  for (const AcDbObjectId& id : now) {
    AcDbObject* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->ownerId(), existing);
    e->close();
  }
  std::vector<std::string> names = recordNames(target->blockTableId());
  for (const std::string& n : names) EXPECT_EQ(n.find('$'), std::string::npos) << n;
  dropSourceAndCheckTarget();
}

TEST_F(InsertBlock, ATableHeldOpenRefusesTheInsertUntilClosed) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(target->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  int resident = residentCount(target);
  insertAs("SRC", Acad::eWasOpenForRead);
  EXPECT_EQ(residentCount(target), resident);
  EXPECT_FALSE(blocks->has("SRC"));
  blocks->close();
  EXPECT_FALSE(insertAs("SRC").isNull());
  dropSourceAndCheckTarget();
}

}  // namespace
