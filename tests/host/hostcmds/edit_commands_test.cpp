// The editing commands as a script runs them: the selection prompt, the transforms, STRETCH,
// grips, EXPLODE, LIST, undo of whole commands and cancelled commands.
#include <gtest/gtest.h>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/undo.h"
#include "host/ed/acedcommand.h"
#include "host/ed/docman.h"
#include "host/ed/drag.h"
#include "host/ed/drag_frames.h"
#include "host/ed/entsel_names.h"
#include "hostcmds_fixture.h"

namespace hostcmdtest {
namespace {

using Lines = std::vector<std::string>;

bool near(const AcGePoint3d& p, XY q) {
  return std::abs(p.x - q.x) < 1e-9 && std::abs(p.y - q.y) < 1e-9 && std::abs(p.z) < 1e-9;
}

class EditCommands : public HostCommandTest {};

TEST_F(EditCommands, TransformsMoveOrCopyTheSelection) {
  const struct {
    Lines lines;
    XY start, end;  // of the original line afterwards
    size_t lines_after;
    XY copyStart, copyEnd;  // of the newest line, when one was made
  } cases[] = {
      {{"MOVE", "5,0", "", "0,0", "10,5"}, {10, 5}, {20, 5}, 1, {}, {}},
      {{"_move", "5,0", "", "", "3,4,0"}, {3, 4}, {13, 4}, 1, {}, {}},
      {{".MOVE", "5,0", "", "2,2", ""}, {2, 2}, {12, 2}, 1, {}, {}},  // base read as displacement
      {{"COPY", "5,0", "", "0,0", "0,10", "0,20", ""}, {0, 0}, {10, 0}, 3, {0, 20}, {10, 20}},
      {{"COPY", "5,0", "", "0,0", "0,10", "0,20", "U", ""}, {0, 0}, {10, 0}, 2, {0, 10}, {10, 10}},
      {{"ROTATE", "5,0", "", "0,0", "90"}, {0, 0}, {0, 10}, 1, {}, {}},
      {{"ROTATE", "5,0", "", "0,0", "C", "180"}, {0, 0}, {10, 0}, 2, {0, 0}, {-10, 0}},
      {{"ROTATE", "5,0", "", "0,0", "R", "90", "180"}, {0, 0}, {0, 10}, 1, {}, {}},
      {{"SCALE", "5,0", "", "10,0", "2"}, {-10, 0}, {10, 0}, 1, {}, {}},
      {{"SCALE", "5,0", "", "0,0", "R", "10", "5"}, {0, 0}, {5, 0}, 1, {}, {}},
      {{"MIRROR", "5,0", "", "0,5", "10,5", ""}, {0, 0}, {10, 0}, 2, {0, 10}, {10, 10}},
      {{"MIRROR", "5,0", "", "0,5", "10,5", "Y"}, {0, 10}, {10, 10}, 1, {}, {}},
  };
  for (const auto& c : cases) {
    const AcDbObjectId id = line({0, 0}, {10, 0});
    script(c.lines);
    const auto [s, e] = endsOf(id);
    EXPECT_TRUE(near(s, c.start) && near(e, c.end))
        << c.lines[0] << " " << c.lines.back() << ": " << s.x << "," << s.y << " " << e.x << "," << e.y;
    const std::vector<AcDbObjectId> lines = entitiesOf<AcDbLine>();
    ASSERT_EQ(lines.size(), c.lines_after) << c.lines[0] << " " << c.lines.back();
    if (c.lines_after > 1) {
      const auto [cs, ce] = endsOf(lines.back());
      EXPECT_TRUE(near(cs, c.copyStart) && near(ce, c.copyEnd))
          << c.lines[0] << ": copy " << cs.x << "," << cs.y << " " << ce.x << "," << ce.y;
    }
    for (const AcDbObjectId& l : lines) {
      AcDbEntity* ent = nullptr;
      ASSERT_EQ(acdbOpenObject(ent, l, AcDb::kForWrite), Acad::eOk);
      ent->erase();
      ent->close();
    }
  }
  EXPECT_TRUE(saw("\nSpecify base point or [Displacement] <Displacement>: "));
  EXPECT_TRUE(saw("\nSpecify second point or <use first point as displacement>: "));
  EXPECT_TRUE(saw("\nSpecify rotation angle or [Copy/Reference] <0>: "));
  EXPECT_TRUE(saw("\nErase source objects? [Yes/No] <No>: "));
  EXPECT_EQ(transcript().find("[host]"), std::string::npos) << transcript();
}

// MIRROR with MIRRTEXT 0 (the default) mirrors where a text stands but keeps it reading
// forward and upright, its justification kept; with 1 the text is mirrored as drawn.
TEST_F(EditCommands, MirrorKeepsTextsReadableUnlessMirrtextIsOne) {
  enum Kind { kText, kAttdef, kAttribute };
  const struct {
    const char* what;
    Kind kind;
    AcDb::TextHorzMode mode;
    double rotationDeg;
    XY first, second;  // position and alignment point before
    Lines mirror;      // the mirror line and the erase answer
    const char* mirrtext;
    XY firstAfter, secondAfter;  // of the text the mirror left
    double rotationAfterDeg;
    bool backward;
  } cases[] = {
      {"left, vertical line", kText, AcDb::kTextLeft, 0, {0, 0}, {0, 0}, {"10,0", "10,10", "N"},
       "0", {20, 0}, {0, 0}, 0, false},
      {"left, horizontal line", kText, AcDb::kTextLeft, 0, {0, 0}, {0, 0}, {"0,10", "10,10", "N"},
       "0", {0, 20}, {0, 0}, 0, false},
      {"upward, horizontal line", kText, AcDb::kTextLeft, 90, {0, 0}, {0, 0},
       {"0,10", "10,10", "Y"}, "0", {0, 20}, {0, 0}, 90, false},
      {"middle, vertical line", kText, AcDb::kTextMid, 0, {0, 0}, {2, 0}, {"10,0", "10,10", "N"},
       "0", {}, {18, 0}, 0, false},
      {"aligned, vertical line", kText, AcDb::kTextAlign, 0, {0, 0}, {6, 0},
       {"10,0", "10,10", "N"}, "0", {14, 0}, {20, 0}, 0, false},
      {"aligned, horizontal line", kText, AcDb::kTextAlign, 0, {0, 0}, {6, 0},
       {"0,10", "10,10", "Y"}, "0", {0, 20}, {6, 20}, 0, false},
      {"attribute definition", kAttdef, AcDb::kTextLeft, 0, {0, 0}, {0, 0},
       {"10,0", "10,10", "N"}, "0", {20, 0}, {0, 0}, 0, false},
      {"attribute, reference erased", kAttribute, AcDb::kTextLeft, 0, {3, 0}, {0, 0},
       {"10,0", "10,10", "Y"}, "0", {17, 0}, {0, 0}, 0, false},
      {"attribute, reference copied", kAttribute, AcDb::kTextLeft, 0, {3, 0}, {0, 0},
       {"0,10", "10,10", "N"}, "0", {3, 20}, {0, 0}, 0, false},
      {"MIRRTEXT 1", kText, AcDb::kTextLeft, 0, {0, 0}, {0, 0}, {"10,0", "10,10", "N"}, "1",
       {20, 0}, {0, 0}, 0, true},
      {"MIRRTEXT 1, attribute", kAttribute, AcDb::kTextLeft, 0, {3, 0}, {0, 0},
       {"10,0", "10,10", "Y"}, "1", {17, 0}, {0, 0}, 0, true},
  };
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbBlockTableRecord;
  rec->setName("ZK");
  AcDbObjectId zk;
  ASSERT_EQ(table->add(zk, rec), Acad::eOk);
  rec->close();
  table->close();
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  for (const auto& c : cases) {
    AcDbBlockReference* ref = nullptr;
    AcDbObjectId refId;
    if (c.kind == kAttribute) refId = append(new AcDbBlockReference({0, 0, 0}, zk));
    AcDbText* text = c.kind == kText      ? new AcDbText
                     : c.kind == kAttdef  ? static_cast<AcDbText*>(new AcDbAttributeDefinition)
                                          : new AcDbAttribute;
    text->setTextString("ZK2");
    text->setHeight(2.5);
    text->setRotation(c.rotationDeg * kDeg);
    text->setHorizontalMode(c.mode);
    text->setPosition({c.first.x, c.first.y, 0});
    text->setAlignmentPoint({c.second.x, c.second.y, 0});
    if (auto* def = AcDbAttributeDefinition::cast(text)) def->setTag("NAME");
    if (auto* attr = AcDbAttribute::cast(text)) {
      attr->setTag("NAME");
      ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForWrite), Acad::eOk);
      ASSERT_EQ(ref->appendAttribute(attr), Acad::eOk);
      attr->close();
      ref->close();
    } else {
      append(text);
    }
    Lines lines = {"SETVAR", "MIRRTEXT", c.mirrtext, "MIRROR", "ALL", ""};
    lines.insert(lines.end(), c.mirror.begin(), c.mirror.end());
    script(lines);
    // The text the mirror left: the newest, or the newest reference's attribute.
    AcDbObjectId id;
    if (c.kind == kAttribute) {
      ASSERT_EQ(acdbOpenObject(ref, entitiesOf<AcDbBlockReference>().back(), AcDb::kForRead),
                Acad::eOk);
      ASSERT_EQ(ref->attributeIds().size(), 1u) << c.what;
      id = ref->attributeIds().front();
      ref->close();
    } else {
      id = entitiesOf<AcDbText>().back();
    }
    ASSERT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(text->isMirroredInX(), c.backward) << c.what;
    EXPECT_FALSE(text->isMirroredInY()) << c.what;
    EXPECT_EQ(text->horizontalMode(), c.mode) << c.what;
    EXPECT_NEAR(text->rotation(), c.rotationAfterDeg * kDeg, 1e-9) << c.what;
    if (c.mode != AcDb::kTextMid) {
      EXPECT_TRUE(near(text->position(), c.firstAfter))
          << c.what << ": " << text->position().x << "," << text->position().y;
    }
    if (!text->isDefaultAlignment()) {
      EXPECT_TRUE(near(text->alignmentPoint(), c.secondAfter))
          << c.what << ": " << text->alignmentPoint().x << "," << text->alignmentPoint().y;
    }
    text->close();
    script({"ERASE", "ALL", ""});
  }
}

TEST_F(EditCommands, TheSelectionPromptTakesPicksWindowsLastPreviousAllAndRemoval) {
  const AcDbObjectId a = line({0, 0}, {10, 0});
  const AcDbObjectId b = line({0, 20}, {10, 20});
  const AcDbObjectId c = circle({50, 50}, 5);
  const struct {
    Lines selection;
    std::vector<AcDbObjectId> erased;
  } cases[] = {
      {{"5,0"}, {a}},
      {{"W", "-1,-1", "11,21"}, {a, b}},
      {{"W", "-1,-1", "11,10"}, {a}},          // the window holds a only
      {{"C", "5,-1", "6,30"}, {a, b}},         // crossing both
      {{"L"}, {c}},
      {{"ALL", "R", "5,20"}, {a, c}},
      {{"all", "r", "C", "5,-1", "6,30", "A", "5,0"}, {a, c}},
      {{"5,0", "5,0"}, {a}},                   // a duplicate counts once
      {{"_W", "100,100", "120,120", "5,20"}, {b}},  // an empty window, then a pick
  };
  for (const auto& k : cases) {
    Lines lines{"ERASE"};
    lines.insert(lines.end(), k.selection.begin(), k.selection.end());
    lines.push_back("");
    script(lines);
    for (const AcDbObjectId& id : {a, b, c}) {
      const bool expected = std::find(k.erased.begin(), k.erased.end(), id) != k.erased.end();
      EXPECT_EQ(isErased(id), expected) << k.selection[0] << " " << k.selection.back();
    }
    script({"U"});
    for (const AcDbObjectId& id : {a, b, c}) EXPECT_FALSE(isErased(id));
  }
  // Previous: the selection of the last command.
  script({"MOVE", "5,20", "", "0,0", "0,1", "ERASE", "P", ""});
  EXPECT_TRUE(isErased(b));
  EXPECT_FALSE(isErased(a));
  EXPECT_TRUE(saw("\nRemove objects: "));
  EXPECT_TRUE(saw("\n1 found, 1 removed, 2 total"));
  EXPECT_TRUE(saw("\n1 found (1 duplicate)\nSelect objects: "));
}

// What lies on a locked layer is taken out of the selection of a command that would change
// it, and the command says so; copying, mirroring and listing it still work.
TEST_F(EditCommands, EntitiesOnLockedLayersAreLeftOutAndCounted) {
  layer("Locked", false, false);
  const AcDbObjectId free = line({0, 0}, {10, 0});
  const AcDbObjectId held = line({0, 5}, {10, 5}, "Locked");
  const AcDbObjectId held2 = line({0, 8}, {10, 8}, "Locked");
  script({"-LAYER", "LO", "Locked", ""});
  script({"MOVE", "ALL", "", "0,0", "0,20"});
  EXPECT_TRUE(near(endsOf(free).first, {0, 20}));
  EXPECT_TRUE(near(endsOf(held).first, {0, 5}));
  EXPECT_TRUE(saw("\n2 were on a locked layer."));
  script({"ERASE", "0,5", ""});
  EXPECT_FALSE(isErased(held));
  EXPECT_TRUE(saw("\n1 was on a locked layer."));
  script({"COPY", "0,8", "", "0,0", "0,100", ""});
  EXPECT_EQ(entitiesOf<AcDbLine>().size(), 4u);
  EXPECT_FALSE(isErased(held2));
  // MIRROR erasing its sources: the locked one gets its copy and stays, and is named.
  script({"MIRROR", "0,20", "0,4", "", "0,50", "10,50", "Y"});  // 0,4: held2 is beyond the pick box
  EXPECT_TRUE(near(endsOf(free).first, {0, 80}));
  EXPECT_TRUE(near(endsOf(held).first, {0, 5}));
  const std::vector<AcDbObjectId> lines = entitiesOf<AcDbLine>();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(near(endsOf(lines.back()).first, {0, 95}));
  EXPECT_TRUE(saw("\nErase source objects? [Yes/No] <No>: Y\n1 was on a locked layer and was not erased."))
      << transcript();
}

TEST_F(EditCommands, StretchMovesWhatLiesInTheWindowAndStretchesWhatCrossesIt) {
  const AcDbObjectId crossing = line({0, 0}, {10, 0});
  const AcDbObjectId inside = line({9, 5}, {11, 5});
  const AcDbObjectId outside = line({0, 10}, {2, 10});
  script({"STRETCH", "C", "8,-1", "12,6", "", "0,0", "5,0"});
  EXPECT_TRUE(near(endsOf(crossing).first, {0, 0}) && near(endsOf(crossing).second, {15, 0}));
  EXPECT_TRUE(near(endsOf(inside).first, {14, 5}) && near(endsOf(inside).second, {16, 5}));
  EXPECT_TRUE(near(endsOf(outside).first, {0, 10}) && near(endsOf(outside).second, {2, 10}));
  EXPECT_TRUE(saw("\nSelect objects to stretch by crossing-window or crossing-polygon..."));
  // Picked one by one, nothing is stretched.
  script({"STRETCH", "0,10", "", "0,0", "5,0"});
  EXPECT_TRUE(near(endsOf(outside).first, {0, 10}));
  // A plain window takes what lies wholly inside it, and that moves.
  script({"STRETCH", "W", "-1,9", "3,11", "", "0,0", "5,0"});
  EXPECT_TRUE(near(endsOf(outside).first, {5, 10}) && near(endsOf(outside).second, {7, 10}));
}

TEST_F(EditCommands, AGripIsPickedNearAPointAndStretchedWithItsDragDrawn) {
  const AcDbObjectId id = line({0, 0}, {10, 0});
  const struct {
    const char* at;
    const char* to;
    XY start, end;
  } cases[] = {
      {"10.5,0.5", "20,0", {0, 0}, {20, 0}},    // the end grip
      {"10,0", "10,10", {0, 10}, {20, 10}},      // the middle grip, at 10,0 now, moves all
      {"0,11", "_x", {0, 10}, {20, 10}},         // eXit: nothing moves
  };
  for (const auto& c : cases) {
    session->input().push({host::ed::InputItem::Kind::kGrip, c.at});
    session->input().push({host::ed::InputItem::Kind::kDragSample, "15,3"});
    session->input().pushText(c.to);
    session->runQueued();
    EXPECT_TRUE(near(endsOf(id).first, c.start) && near(endsOf(id).second, c.end)) << c.at;
  }
  EXPECT_EQ(host::ed::dragFrames().size(), 1u);  // the rubber band and the line
  EXPECT_TRUE(saw("\n** STRETCH **\nSpecify stretch point or [Base point/Copy/Undo/eXit]: 20,0"));
  script({"@grip 100,100"});
  EXPECT_TRUE(saw("no grip at 100,100"));
  script({"U"});  // the last grip edit
  EXPECT_TRUE(near(endsOf(id).first, {0, 0}) && near(endsOf(id).second, {20, 0}));
}

TEST_F(EditCommands, ExplodeAndListHandEachEntityToItsOwnProtocol) {
  const AcDbObjectId pline = polyline({{0, 0}, {10, 0}, {10, 10}}, false, {0, 1});
  const AcDbObjectId l = line({0, 50}, {10, 50}, "0");
  script({"LIST", "5,50", "", "EXPLODE", "0,0", "", "EXPLODE", "5,50", ""});
  EXPECT_TRUE(isErased(pline));
  EXPECT_EQ(entitiesOf<AcDbLine>().size(), 2u);  // the straight piece, and l
  EXPECT_EQ(entitiesOf<AcDbArc>().size(), 1u);
  EXPECT_FALSE(isErased(l));
  EXPECT_TRUE(saw("LINE  Layer: \"0\""));
  EXPECT_TRUE(saw("\n1 was not able to be exploded."));
}

// A borehole symbol (a reference with its label attribute) copied, mirrored, or exploded out
// of a drawing inserted as a block keeps its label, moved with it.
TEST_F(EditCommands, CopiedAndExplodedReferencesKeepTheirAttributes) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto makeBlock = [&](const char* name) {
    auto* rec = new AcDbBlockTableRecord;
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    return std::pair{id, rec};
  };
  auto [zk, zkRec] = makeBlock("ZK");
  auto* mark = new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 2);
  ASSERT_EQ(zkRec->appendAcDbEntity(mark), Acad::eOk);
  mark->close();
  zkRec->close();
  auto labelled = [&](AcDbObjectId block, AcGePoint3d at, const char* text) {
    auto* ref = new AcDbBlockReference(at, block);
    return std::pair{ref, [ref, at, text] {
                       auto* attr = new AcDbAttribute;
                       attr->setTag("NAME");
                       attr->setTextString(text);
                       attr->setPosition(at + AcGeVector3d(3, 0, 0));
                       EXPECT_EQ(ref->appendAttribute(attr), Acad::eOk);
                       attr->close();
                       ref->close();
                     }};
  };
  // A block "SITE" holding a labelled ZK at (5,0), itself inserted at (100,0).
  auto [site, siteRec] = makeBlock("SITE");
  auto [nested, labelNested] = labelled(zk, {5, 0, 0}, "ZK7");
  ASSERT_EQ(siteRec->appendAcDbEntity(nested), Acad::eOk);
  labelNested();
  siteRec->close();
  table->close();
  auto [top, labelTop] = labelled(zk, {0, 0, 0}, "ZK1");
  const AcDbObjectId topId = append(top);
  ASSERT_EQ(acdbOpenObject(top, topId, AcDb::kForWrite), Acad::eOk);
  labelTop();
  append(new AcDbBlockReference({100, 0, 0}, site));

  script({"COPY", "0,2", "", "0,0", "0,50", "", "MIRROR", "0,-2", "", "-10,0", "-10,10", "N",
          "EXPLODE", "100,0", ""});
  std::vector<std::pair<std::string, XY>> labels;  // of each ZK reference, in drawing order
  for (const AcDbObjectId& id : entitiesOf<AcDbBlockReference>()) {
    AcDbBlockReference* ref = nullptr;
    ASSERT_EQ(acdbOpenObject(ref, id, AcDb::kForRead), Acad::eOk);
    for (const AcDbObjectId& a : ref->attributeIds()) {
      AcDbAttribute* attr = nullptr;
      ASSERT_EQ(acdbOpenObject(attr, a, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(attr->ownerId(), id);
      char* text = attr->textString();
      labels.push_back({text, {attr->position().x, attr->position().y}});
      acutDelString(text);
      attr->close();
    }
    ref->close();
  }
  const std::vector<std::pair<std::string, XY>> expected = {
      {"ZK1", {3, 0}}, {"ZK1", {3, 50}}, {"ZK1", {-23, 0}}, {"ZK7", {108, 0}}};
  ASSERT_EQ(labels.size(), expected.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].first, expected[i].first) << i;
    EXPECT_NEAR(labels[i].second.x, expected[i].second.x, 1e-9) << i;
    EXPECT_NEAR(labels[i].second.y, expected[i].second.y, 1e-9) << i;
  }
  script({"U", "U", "U"});
  EXPECT_EQ(entitiesOf<AcDbBlockReference>().size(), 2u);
}

TEST_F(EditCommands, UndoTakesBackWholeCommandsAndACancelLeavesTheDrawingAsItWas) {
  const AcDbObjectId id = line({0, 0}, {10, 0});
  script({"MOVE", "5,0", "", "0,0", "0,5", "COPY", "5,5", "", "0,0", "0,10", ""});
  ASSERT_EQ(entitiesOf<AcDbLine>().size(), 2u);
  script({"U"});
  EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u);
  EXPECT_TRUE(saw("\nCOPY"));
  script({"UNDO", "1"});
  EXPECT_TRUE(near(endsOf(id).first, {0, 0}));
  script({"U"});
  EXPECT_TRUE(saw("\nEverything has been undone"));
  // A mark, three commands as one group and one after: Back goes to the mark.
  script({"UNDO", "M", "UNDO", "BE", "MOVE", "5,0", "", "0,0", "1,0", "MOVE", "6,0", "", "0,0",
          "1,0", "UNDO", "E", "MOVE", "7,0", "", "0,0", "1,0"});
  EXPECT_TRUE(near(endsOf(id).first, {3, 0}));
  script({"U"});
  EXPECT_TRUE(near(endsOf(id).first, {2, 0}));
  script({"U"});
  EXPECT_TRUE(near(endsOf(id).first, {0, 0}));
  script({"MOVE", "0,0", "", "0,0", "1,0", "UNDO", "B"});
  EXPECT_TRUE(near(endsOf(id).first, {0, 0}));
  EXPECT_TRUE(saw("\nMark encountered"));
  // Cancelled: COPY made one copy before Esc; it goes again.
  script({"COPY", "5,0", "", "0,0", "0,10", "@esc"});
  EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u);
  script({"ROTATE", "5,0", "", "@esc"});
  script({"U"});  // nothing of the cancelled commands is left to undo
  EXPECT_TRUE(saw("\nEverything has been undone"));
}

TEST_F(EditCommands, ACommandThatChangedNothingIsAStepOfUAndChangesNoFile) {
  const AcDbObjectId id = line({0, 0}, {10, 0});
  script({"MOVE", "5,0", "", "0,0", "1,0"});
  host::db::UndoHistory& history = acdbHostApplicationServices()->workingDatabase()->undoHistory();
  history.markSaved();
  // ERASE that selects nothing: the U after it takes back that ERASE, not the MOVE.
  script({"ERASE", "50,50", "", "U"});
  EXPECT_FALSE(history.isModified());
  EXPECT_TRUE(saw("\nERASE"));
  EXPECT_TRUE(near(endsOf(id).first, {1, 0}));
  script({"U"});
  EXPECT_TRUE(near(endsOf(id).first, {0, 0}));
  EXPECT_TRUE(history.isModified());
}

}  // namespace
}  // namespace hostcmdtest

namespace hostcmdtest {
namespace {

TEST_F(EditCommands, HostCommandsRunFromCommandCallsAndStringsSentToTheDocument) {
  const AcDbObjectId id = line({0, 0}, {10, 0});
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
  const double base[3] = {0, 0, 0}, to[3] = {5, 5, 0};
  ASSERT_EQ(acedCommand(RTSTR, "_.MOVE", RTENAME, name, RTSTR, "", RTPOINT, base, RTPOINT, to,
                        RTNONE),
            RTNORM);
  EXPECT_TRUE(near(endsOf(id).first, {5, 5}));
  resbuf* rb = acutBuildList(RTSTR, "._rotate", RTENAME, name, RTSTR, "", RTSTR, "5,5", RTREAL,
                             90.0, RTNONE);
  ASSERT_EQ(acedCmd(rb), RTNORM);
  acutRelRb(rb);
  EXPECT_TRUE(near(endsOf(id).second, {5, 15}));
  ASSERT_EQ(acDocManager->sendStringToExecute(acDocManager->curDocument(), "_ERASE L  "),
            Acad::eOk);
  script({"REGEN"});  // the string runs after the command that sent it
  EXPECT_TRUE(isErased(id));
}

}  // namespace
}  // namespace hostcmdtest
