// Block references and attributes: the block transform, drawing the block's entities under
// it, attributes made from definitions, explode, transforms and filing.
#include "host/db/blockreference.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "annot_fixture.h"
#include "host/db/attribute.h"
#include "host/db/solid.h"
#include "host/db/symboltables.h"
#include "host/ge/plane.h"
#include "host/ge/scale3d.h"
#include "host/gi/recorder.h"

namespace annottest {
namespace {

constexpr double kPi = std::numbers::pi;

class Blocks : public AnnotTest {
 protected:
  AcDbObjectId style = makeStyle("TTF", "simsun.ttf");
  AcDbObjectId block;
  AcDbObjectId definition;

  Blocks() {
    // A block with its base point at (10, 0): a solid, an outline, a text and two definitions.
    AcDbBlockTable* table = nullptr;
    db->getBlockTable(table, AcDb::kForWrite);
    auto* rec = new AcDbBlockTableRecord;
    rec->setName("SYMBOL");
    rec->setOrigin(AcGePoint3d(10, 0, 0));
    table->add(block, rec);
    table->close();
    rec->appendAcDbEntity(new AcDbSolid({10, 0, 0}, {14, 0, 0}, {10, 3, 0}, {14, 3, 0}));
    rec->appendAcDbEntity(new TestOutline(rectangle(10, 0, 16, 5)));
    rec->appendAcDbEntity(new AcDbText(AcGePoint3d(11, 1, 0), "内容", style, 1.0));
    auto* def = new AcDbAttributeDefinition(AcGePoint3d(12, 4, 0), "默认", "NAME", "Name?", style);
    def->setHeight(0.8);
    def->setHorizontalMode(AcDb::kTextCenter);
    def->setAlignmentPoint(AcGePoint3d(13, 4, 0));
    def->setFieldLength(12);
    def->setVerifiable(true);
    rec->appendAcDbEntity(definition, def);
    auto* constant = new AcDbAttributeDefinition(AcGePoint3d(11, -1, 0), "常", "FIXED", "", style);
    constant->setConstant(true);
    constant->setHeight(0.5);
    rec->appendAcDbEntity(constant);
    // The block's entities were appended open; close them all.
    for (const AcDbObjectId& id : rec->entityIds()) id.stub()->object->close();
    rec->close();
  }

  AcDbBlockReference* reference(const AcGePoint3d& at = {100, 100, 0}, double rotation = kPi / 2,
                                AcGeScale3d scale = AcGeScale3d(2.0)) {
    auto* ref = new AcDbBlockReference(at, block);
    ref->setRotation(rotation);
    ref->setScaleFactors(scale);
    return ref;
  }

  // The block's own entities drawn under a transform, as a reference should draw them.
  std::vector<host::gi::Primitive> blockDrawnUnder(const AcGeMatrix3d& xform) {
    std::vector<host::gi::Primitive> all;
    auto* rec = AcDbBlockTableRecord::cast(block.stub()->object);
    for (const AcDbObjectId& id : rec->entityIds()) {
      auto* ent = AcDbEntity::cast(id.stub()->object);
      if (auto* def = AcDbAttributeDefinition::cast(ent)) {
        AcDbObject::HostAccess access(def);
        if (!def->isConstant()) continue;
        // A constant definition shows its text, as a plain text of its properties would.
        host::gi::Recorder recorder;
        recorder.geometry().pushModelTransform(xform);
        def->AcDbText::worldDraw(&recorder);
        for (auto& p : recorder.takePrimitives()) all.push_back(p);
        continue;
      }
      for (auto& p : drawUnder(ent, xform)) all.push_back(p);
    }
    return all;
  }
};

TEST_F(Blocks, BlockTransformMovesTheBasePointToThePositionTurnedAndScaled) {
  std::unique_ptr<AcDbBlockReference> ref(reference());
  const AcGeMatrix3d m = ref->blockTransform();
  expectNear(m * AcGePoint3d(10, 0, 0), {100, 100, 0});
  // (12, 1) is (2, 1) from the base: scaled (4, 2), turned a quarter (−2, 4).
  expectNear(m * AcGePoint3d(12, 1, 0), {98, 104, 0});
  const AcGeMatrix3d composed = AcGeMatrix3d::translation({100, 100, 0}) *
                                AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis) *
                                AcGeMatrix3d::scaling(2.0) * AcGeMatrix3d::translation({-10, 0, 0});
  EXPECT_TRUE(m.isEqualTo(composed));
  EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(1, 0, 1)), Acad::eInvalidInput);
  EXPECT_EQ(ref->setBlockTableRecord(db->layerTableId()), Acad::eNotThatKindOfClass);
}

TEST_F(Blocks, ReferenceDrawsTheBlockEntitiesUnderItsTransform) {
  for (double rotation : {0.0, 0.6, kPi}) {
    std::unique_ptr<AcDbBlockReference> ref(
        reference({5, -7, 0}, rotation, AcGeScale3d(1.5, 1.5, 1)));
    const auto expected = blockDrawnUnder(ref->blockTransform());
    expectSameDrawing(draw(ref.get()), expected, 1e-9);
    AcDbExtents box, drawn;
    ASSERT_EQ(ref->getGeomExtents(box), Acad::eOk);
    drawn = host::gi::extentsOf(expected);
    expectNear(box.minPoint(), drawn.minPoint());
    expectNear(box.maxPoint(), drawn.maxPoint());
  }
}

TEST_F(Blocks, AttributesAreAppendedOnlyToAReferenceInADrawing) {
  AcDbBlockReference* ref = reference();
  auto* early = new AcDbAttribute(AcGePoint3d::kOrigin, "x", "EARLY");
  EXPECT_EQ(ref->appendAttribute(early), Acad::eNotInDatabase);
  EXPECT_FALSE(early->stub());
  delete early;

  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId refId;
  ASSERT_EQ(model->appendAcDbEntity(refId, ref), Acad::eOk);
  model->close();
  auto* attr = new AcDbAttribute(AcGePoint3d(1, 1, 0), "值", "TAG", style);
  AcDbObjectId attrId;
  ASSERT_EQ(ref->appendAttribute(attrId, attr), Acad::eOk);
  EXPECT_EQ(attr->database(), db);
  EXPECT_EQ(attr->ownerId(), refId);
  EXPECT_EQ(attr->layerId(), db->clayer());
  attr->close();
  EXPECT_EQ(ref->appendAttribute(attr), Acad::eAlreadyInDb);

  std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
  ASSERT_FALSE(it->done());
  EXPECT_EQ(it->objectId(), attrId);
  EXPECT_EQ(it->entity(), attr);
  it->step();
  EXPECT_TRUE(it->done());
  EXPECT_TRUE(ref->hasLiveAttributes());
  ref->close();
}

TEST_F(Blocks, AttributeFromADefinitionGoesWhereTheBlockTransformTakesIt) {
  std::unique_ptr<AcDbBlockReference> ref(reference({50, 20, 0}, kPi / 6, AcGeScale3d(2.0)));
  const AcGeMatrix3d m = ref->blockTransform();
  AcDbAttributeDefinition* def = nullptr;
  ASSERT_EQ(acdbOpenObject(def, definition, AcDb::kForRead), Acad::eOk);
  AcDbAttribute attr;
  attr.setColorIndex(5);
  ASSERT_EQ(attr.setAttributeFromBlock(def, m), Acad::eOk);
  expectNear(attr.position(), m * def->position(), 1e-9);
  expectNear(attr.alignmentPoint(), m * def->alignmentPoint(), 1e-9);
  EXPECT_NEAR(attr.height(), 1.6, 1e-12);
  EXPECT_NEAR(attr.rotation(), kPi / 6, 1e-12);
  EXPECT_EQ(attr.horizontalMode(), AcDb::kTextCenter);
  EXPECT_STREQ(attr.tagConst(), "NAME");
  EXPECT_STREQ(attr.textStringConst(), "默认");
  EXPECT_EQ(attr.fieldLength(), 12);
  EXPECT_TRUE(attr.isVerifiable());
  EXPECT_EQ(attr.textStyle(), style);
  EXPECT_EQ(attr.colorIndex(), 5);  // entity properties are not the definition's to give
  char* tag = def->tag();
  EXPECT_STREQ(tag, "NAME");
  acutDelString(tag);
  def->close();
  EXPECT_EQ(attr.setAttributeFromBlock(nullptr, m), Acad::eNullObjectPointer);
  EXPECT_EQ(attr.setTag("TWO WORDS"), Acad::eInvalidInput);
}

TEST_F(Blocks, DefinitionsShowTheirTagAloneAndAttributesTheirValueUnlessInvisible) {
  AcDbAttributeDefinition def(AcGePoint3d::kOrigin, "default", "THE_TAG", "p", style);
  def.setHeight(1.0);
  auto drawn = draw(&def);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "THE_TAG");
  AcDbAttribute attr(AcGePoint3d::kOrigin, "value", "THE_TAG", style);
  attr.setHeight(1.0);
  drawn = draw(&attr);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "value");
  attr.setInvisible(true);
  EXPECT_TRUE(draw(&attr).empty());
}

TEST_F(Blocks, ReferenceDrawsItsAttributesAfterTheBlock) {
  AcDbBlockReference* ref = reference();
  const AcDbObjectId refId = append(ref);
  acdbOpenObject(ref, refId, AcDb::kForWrite);
  auto* attr = new AcDbAttribute(AcGePoint3d(0, 0, 0), "属性值", "TAG", style);
  attr->setHeight(2.0);
  ref->appendAttribute(attr);
  attr->close();
  const auto drawn = draw(ref);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().text, "属性值");
  expectNear(drawn.back().position, {0, 0, 0});
  ref->close();
}

TEST_F(Blocks, ExplodeGivesTransformedCopiesOfTheBlockEntities) {
  std::unique_ptr<AcDbBlockReference> ref(reference());
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(ref->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 5);
  auto* solid = AcDbSolid::cast(static_cast<AcDbEntity*>(pieces[0]));
  ASSERT_NE(solid, nullptr);
  EXPECT_FALSE(solid->stub());
  AcGePoint3d corner;
  solid->getPointAt(1, corner);
  expectNear(corner, ref->blockTransform() * AcGePoint3d(14, 0, 0), 1e-9);
  EXPECT_NE(AcDbAttributeDefinition::cast(static_cast<AcDbEntity*>(pieces[3])), nullptr);
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
}

TEST_F(Blocks, TransformingEqualsDrawingTransformed) {
  const AcGeMatrix3d transforms[] = {
      AcGeMatrix3d::translation({-30, 4, 0}),
      AcGeMatrix3d::rotation(1.1, AcGeVector3d::kZAxis, AcGePoint3d(7, 7, 0)),
      AcGeMatrix3d::scaling(0.5, AcGePoint3d(2, 3, 0)),
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 50, 0), AcGeVector3d::kYAxis)),
  };
  for (const AcGeMatrix3d& m : transforms) {
    std::unique_ptr<AcDbBlockReference> ref(reference({3, 4, 0}, 0.4, AcGeScale3d(1.5)));
    const auto expected = drawUnder(ref.get(), m);
    ASSERT_EQ(ref->transformBy(m), Acad::eOk);
    expectSameDrawing(draw(ref.get()), expected, 1e-9);
  }
  // A turned block scaled along the world axes would shear.
  std::unique_ptr<AcDbBlockReference> ref(reference({0, 0, 0}, 0.4, AcGeScale3d(1.0)));
  AcGeMatrix3d stretch;
  stretch(0, 0) = 3.0;
  EXPECT_EQ(ref->transformBy(stretch), Acad::eNotApplicable);
}

TEST_F(Blocks, AttributesFollowTheReferenceWhenItMoves) {
  AcDbBlockReference* ref = reference();
  const AcDbObjectId refId = append(ref);
  acdbOpenObject(ref, refId, AcDb::kForWrite);
  auto* attr = new AcDbAttribute(AcGePoint3d(1, 2, 0), "v", "TAG", style);
  AcDbObjectId attrId;
  ref->appendAttribute(attrId, attr);
  attr->close();
  AcDbIntArray first;
  first.append(0);
  ASSERT_EQ(ref->moveGripPointsAt(first, AcGeVector3d(10, 0, 0)), Acad::eOk);
  expectNear(ref->position(), {110, 100, 0});
  ref->close();
  ASSERT_EQ(acdbOpenObject(attr, attrId, AcDb::kForRead), Acad::eOk);
  expectNear(attr->position(), {11, 2, 0});
  attr->close();
}

TEST_F(Blocks, FilingKeepsTheReference) {
  AcDbBlockReference* ref = reference({1, 2, 3}, 0.25, AcGeScale3d(2, 3, 4));
  ref->setNormal(AcGeVector3d(0, 0, -1));
  const AcDbObjectId refId = append(ref);
  acdbOpenObject(ref, refId, AcDb::kForWrite);
  auto* attr = new AcDbAttribute(AcGePoint3d(1, 2, 0), "v", "TAG", style);
  AcDbObjectId attrId;
  ref->appendAttribute(attrId, attr);
  attr->close();

  const auto dwg = dwgCopy(*ref, db);
  ASSERT_EQ(dwg->attributeIds().size(), 1u);
  EXPECT_EQ(dwg->attributeIds()[0], attrId);
  TestDxfFiler groups(db);
  const auto dxf = dxfCopy(*ref, db, &groups);
  for (const AcDbBlockReference* back : {dwg.get(), dxf.get()}) {
    EXPECT_EQ(back->blockTableRecord(), block);
    expectNear(back->position(), {1, 2, 3}, 1e-12);
    EXPECT_NEAR(back->rotation(), 0.25, 1e-12);
    EXPECT_TRUE(back->scaleFactors().isEqualTo(AcGeScale3d(2, 3, 4)));
    EXPECT_TRUE(back->normal().isEqualTo(AcGeVector3d(0, 0, -1)));
  }
  ASSERT_GE(groups.find(66), 0);
  EXPECT_EQ(groups.groups()[groups.find(66)].integer, 1);
  EXPECT_EQ(groups.groups()[groups.find(2)].id, block);
  expectNear(groups.groups()[groups.find(10)].point, {-1, 2, -3},
             1e-12);  // the plane of (0, 0, −1)
  // A copy is a reference of its own, without the original's attributes.
  std::unique_ptr<AcDbBlockReference> copy(AcDbBlockReference::cast(ref->clone()));
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->attributeIds().empty());
  ref->close();
}

TEST_F(Blocks, AttributesFileTheirTagAfterTheTextGroupsAndReadThemEitherWay) {
  AcDbAttribute attr(AcGePoint3d(2, 3, 0), "值", "TAG", style);
  attr.setHeight(1.2);
  attr.setRotation(0.5);
  attr.setHorizontalMode(AcDb::kTextCenter);
  attr.setVerticalMode(AcDb::kTextTop);
  attr.setAlignmentPoint(AcGePoint3d(4, 3, 0));
  attr.setFieldLength(8);
  TestDxfFiler groups(db);
  const auto back = dxfCopy(attr, db, &groups);
  EXPECT_STREQ(back->tagConst(), "TAG");
  EXPECT_EQ(back->verticalMode(), AcDb::kTextTop);
  EXPECT_EQ(back->fieldLength(), 8);
  EXPECT_NEAR(back->rotation(), 0.5, 1e-12);
  EXPECT_EQ(groups.groups()[groups.find(100, 2)].text, "AcDbAttribute");
  EXPECT_LT(groups.find(72), groups.find(100, 2));
  EXPECT_GT(groups.find(74), groups.find(2));

  // The reference's own order: the angles and justification after the tag.
  TestDxfFiler listed(db);
  listed.writeString(AcDb::kDxfSubclass, "AcDbEntity");
  listed.writeString(AcDb::kDxfSubclass, "AcDbText");
  listed.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(1, 1, 0));
  listed.writeDouble(AcDb::kDxfTxtSize, 2.0);
  listed.writeString(AcDb::kDxfText, "v");
  listed.writeString(AcDb::kDxfSubclass, "AcDbAttribute");
  listed.writeString(AcDb::kDxfAttributeTag, "LATE");
  listed.writeInt16(static_cast<AcDb::DxfCode>(70), 1);
  listed.writeDouble(AcDb::kDxfAngle, 90.0);
  listed.writeInt16(static_cast<AcDb::DxfCode>(72), 2);
  listed.writeInt16(static_cast<AcDb::DxfCode>(74), 1);
  listed.writePoint3d(static_cast<AcDb::DxfCode>(11), AcGePoint3d(5, 5, 0));
  listed.rewind();
  AcDbAttribute read;
  ASSERT_EQ(read.dxfInFields(&listed), Acad::eOk);
  EXPECT_TRUE(listed.atEndOfObject());
  EXPECT_STREQ(read.tagConst(), "LATE");
  EXPECT_TRUE(read.isInvisible());
  EXPECT_NEAR(read.rotation(), kPi / 2, 1e-12);
  EXPECT_EQ(read.horizontalMode(), AcDb::kTextRight);
  EXPECT_EQ(read.verticalMode(), AcDb::kTextBottom);
  expectNear(read.alignmentPoint(), {5, 5, 0});
}

TEST_F(Blocks, DefinitionsKeepTagPromptFlagsAndFieldLength) {
  AcDbAttributeDefinition def(AcGePoint3d(1, 2, 0), "默认值", "TAG", "请输入", style);
  def.setPreset(true);
  def.setInvisible(true);
  def.setFieldLength(20);
  for (const auto& back : {dwgCopy(def, db), dxfCopy(def, db)}) {
    EXPECT_STREQ(back->tagConst(), "TAG");
    EXPECT_STREQ(back->promptConst(), "请输入");
    EXPECT_STREQ(back->textStringConst(), "默认值");
    EXPECT_TRUE(back->isPreset());
    EXPECT_TRUE(back->isInvisible());
    EXPECT_FALSE(back->isConstant());
    EXPECT_EQ(back->fieldLength(), 20);
  }
}

}  // namespace
}  // namespace annottest
