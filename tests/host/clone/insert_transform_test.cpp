// A side database's model space inserted into the target's model space under a transform.
#include <numbers>

#include "clone_fixture.h"

namespace {

class InsertTransformed : public CloneTest {
 protected:
  InsertTransformed() {
    targetWall = addLayer(target, "WALL", 5);
    existing = append(target->modelSpaceId(), new CloneLine({0, 0, 0}, {0, 1, 0}));
    xform = AcGeMatrix3d::translation({10, 20, 0}) *
            AcGeMatrix3d::rotation(std::numbers::pi / 2, {0, 0, 1});
  }
  AcDbObjectId targetWall, existing;
  AcGeMatrix3d xform;
};

TEST_F(InsertTransformed, EntitiesFollowTheTargetsOwnInOrderEachTransformed) {
  ASSERT_EQ(target->insert(xform, src.db.get()), Acad::eOk);
  std::vector<AcDbObjectId> ids = entities(target->modelSpaceId());
  ASSERT_EQ(ids.size(), 6u);
  EXPECT_EQ(ids[0], existing);
  const char* classes[] = {"CloneLine", "CloneText", "CloneInsert", "CloneNote", "CloneNote"};
  for (size_t i = 1; i < ids.size(); ++i) {
    EXPECT_EQ(className(ids[i]), classes[i - 1]);
    EXPECT_EQ(ownerOf(ids[i]), target->modelSpaceId());
  }
  // Moving then copying equals copying then moving.
  const struct {
    size_t index;
    AcGePoint3d before;
    AcGePoint3d (*get)(AcDbObjectId);
  } cases[] = {
      {1, {10, 0, 0}, [](AcDbObjectId id) { return read(id, &CloneLine::endPoint); }},
      {2, {1, 2, 0}, [](AcDbObjectId id) { return read(id, &CloneText::position); }},
      {3, {5, 5, 0}, [](AcDbObjectId id) { return read(id, &CloneInsert::position); }},
  };
  for (const auto& c : cases) {
    AcGePoint3d expected = xform * c.before;
    EXPECT_TRUE(c.get(ids[c.index]).isEqualTo(expected)) << c.index;
  }
  EXPECT_EQ(read(ids[1], &AcDbEntity::layerId), targetWall);
  EXPECT_EQ(read(ids[4], &CloneNote::subject), ids[1]);
  // The referenced block came along; its own entities stay where the block has them.
  AcDbObjectId mark = recordId(target->blockTableId(), "MARK");
  EXPECT_EQ(read(ids[3], &CloneInsert::blockTableRecord), mark);
  std::vector<AcDbObjectId> markEntities = entities(mark);
  ASSERT_EQ(markEntities.size(), 2u);
  EXPECT_EQ(read(markEntities[0], &CloneLine::endPoint), AcGePoint3d(2, 0, 0));
  EXPECT_FALSE(recordId(target->layerTableId(), "TEXT").isNull());
  // The source is as it was.
  EXPECT_EQ(read(src.line, &CloneLine::endPoint), AcGePoint3d(10, 0, 0));
  src.db.reset();
  expectSelfContained(target);
  expectUsable(target);
}

TEST_F(InsertTransformed, TheIdentityCopiesEntitiesThatCannotBeTransformed) {
  append(src.db->modelSpaceId(), new CloneRigid, src.wall);
  ASSERT_EQ(target->insert(AcGeMatrix3d::kIdentity, src.db.get()), Acad::eOk);
  std::vector<AcDbObjectId> ids = entities(target->modelSpaceId());
  ASSERT_EQ(ids.size(), 7u);
  EXPECT_EQ(className(ids.back()), "CloneRigid");
  EXPECT_EQ(read(ids[1], &CloneLine::endPoint), AcGePoint3d(10, 0, 0));
  src.db.reset();
  expectUsable(target);
}

TEST_F(InsertTransformed, AnEntityThatCannotMoveStopsTheWholeInsert) {
  append(src.db->modelSpaceId(), new CloneRigid, src.wall);
  int resident = residentCount(target);
  std::vector<std::string> layers = recordNames(target->layerTableId());
  std::vector<std::string> blocks = recordNames(target->blockTableId());
  EXPECT_EQ(target->insert(xform, src.db.get()), Acad::eNotApplicable);
  EXPECT_EQ(residentCount(target), resident);
  EXPECT_EQ(entities(target->modelSpaceId()), std::vector<AcDbObjectId>{existing});
  EXPECT_EQ(recordNames(target->layerTableId()), layers);
  EXPECT_EQ(recordNames(target->blockTableId()), blocks);
  src.db.reset();
  expectSelfContained(target);
  expectUsable(target);
}

TEST_F(InsertTransformed, NoSourceOrItselfIsRefused) {
  EXPECT_EQ(target->insert(xform, nullptr), Acad::eInvalidInput);
  EXPECT_EQ(target->insert(xform, target), Acad::eSelfReference);
  EXPECT_EQ(entities(target->modelSpaceId()).size(), 1u);
}

TEST_F(InsertTransformed, ASourceWithoutModelSpaceIsRefused) {
  AcDbDatabase empty(false, true);
  EXPECT_EQ(target->insert(xform, &empty), Acad::eInvalidInput);
  AcDbObjectId block;
  EXPECT_EQ(target->insert(block, "EMPTY", &empty), Acad::eInvalidInput);
  EXPECT_TRUE(block.isNull());
}

}  // namespace
