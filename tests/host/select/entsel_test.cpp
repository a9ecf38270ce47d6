// Picking one entity: acedEntSel and the entity names it gives.
#include <gtest/gtest.h>

#include <string>

#include "host/ed/entsel.h"
#include "host/ed/pick_scene.h"
#include "host/ed/pick_state.h"
#include "host/ed/userinput.h"
#include "select_fixture.h"

namespace seltest {
namespace {

class EntSel : public SelectTest {
 protected:
  // Picks with the next answers; the picked id (null when the pick did not answer RTNORM).
  int pick(AcDbObjectId& id, double* where = nullptr) {
    ads_name name = {0, 0};
    ads_point p = {0, 0, 0};
    const int rc = acedEntSel("\nPick: ", name, p);
    id = rc == RTNORM ? idOf(name) : AcDbObjectId();
    if (where)
      for (int i = 0; i < 3; ++i) where[i] = p[i];
    return rc;
  }
  AcDbObjectId pickAt(const std::string& point) {
    answers({point});
    AcDbObjectId id;
    pick(id);
    return id;
  }
};

TEST_F(EntSel, PicksEachKindOfShapeByWhatItDraws) {
  const AcDbObjectId line = add({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId pline = add({Shape::polyline({pt(0, 20), pt(10, 20), pt(10, 30)})});
  const AcDbObjectId circle = add({Shape::circle(pt(30, 0), 5)});
  const AcDbObjectId text = add({Shape::label(pt(30, 20), "ABCD", 2.0)});
  const struct {
    const char* point;
    AcDbObjectId expected;
  } cases[] = {
      {"5,2.5", line},       {"10,25", pline},   {"0,25", AcDbObjectId()},
      {"35,0", circle},      {"30,0", AcDbObjectId()},  // inside the circle, far from its curve
      {"32,21", text},       {"50,50", AcDbObjectId()},
  };
  for (const auto& c : cases) EXPECT_EQ(pickAt(c.point), c.expected) << c.point;
}

TEST_F(EntSel, GivesTheNameAndThePointOfThePick) {
  const AcDbObjectId line = add({Shape::line(pt(0, 0), pt(10, 0))});
  answers({"4,1,0.5"});
  AcDbObjectId id;
  double where[3];
  ASSERT_EQ(pick(id, where), RTNORM);
  EXPECT_EQ(id, line);
  EXPECT_DOUBLE_EQ(where[0], 4);
  EXPECT_DOUBLE_EQ(where[1], 1);
  EXPECT_DOUBLE_EQ(where[2], 0.5);
  EXPECT_TRUE(saw("\nPick: 4,1,0.5"));
}

TEST_F(EntSel, TheTopmostEntityWins) {
  const AcDbObjectId below = add({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId above = add({Shape::line(pt(5, -5), pt(5, 5))});
  EXPECT_EQ(pickAt("5,0"), above);
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, above, AcDb::kForWrite), Acad::eOk);
  ent->erase();
  ent->close();
  EXPECT_EQ(pickAt("5,0"), below);  // erased entities are not seen
}

TEST_F(EntSel, HiddenEntitiesAreNotPicked) {
  makeLayer("OFF", true);
  makeLayer("FROZEN", false, true);
  const AcDbObjectId shown = add({Shape::line(pt(0, 0), pt(10, 0))});
  add({Shape::line(pt(5, -5), pt(5, 5))}, "OFF");
  add({Shape::line(pt(5, -5), pt(5, 5))}, "FROZEN");
  const AcDbObjectId invisible = add({Shape::line(pt(5, -5), pt(5, 5))});
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, invisible, AcDb::kForWrite), Acad::eOk);
  ent->setVisibility(AcDb::kInvisible);
  ent->close();
  EXPECT_EQ(pickAt("5,0"), shown);
  EXPECT_EQ(pickAt("5,4"), AcDbObjectId());
}

TEST_F(EntSel, AMissAndEnterAnswerRterrorTellingThemApartByErrno) {
  add({Shape::line(pt(0, 0), pt(10, 0))});
  AcDbObjectId id;
  answers({"50,50"});
  EXPECT_EQ(pick(id), RTERROR);
  EXPECT_EQ(host::ed::selectionErrno(), host::ed::kErrnoPickFailed);
  EXPECT_TRUE(saw("Nothing found."));
  answers({"<Enter>"});
  EXPECT_EQ(pick(id), RTERROR);
  EXPECT_EQ(host::ed::selectionErrno(), host::ed::kErrnoNullResponse);
  answers({"<Esc>"});
  EXPECT_EQ(pick(id), RTCAN);
  EXPECT_EQ(pick(id), RTCAN);  // nothing left to answer
  answers({"5,0"});
  EXPECT_EQ(pick(id), RTNORM);
  EXPECT_EQ(host::ed::selectionErrno(), 0);
}

TEST_F(EntSel, KeywordsAndRefusedText) {
  const AcDbObjectId line = add({Shape::line(pt(0, 0), pt(10, 0))});
  AcDbObjectId id;
  acedInitGet(0, "Undo");
  answers({"u"});
  EXPECT_EQ(pick(id), RTKWORD);
  char kw[133];
  ASSERT_EQ(acedGetInput(kw), RTNORM);
  EXPECT_STREQ(kw, "Undo");
  // Without keywords a word is refused and the prompt comes again.
  answers({"u", "5,0"});
  EXPECT_EQ(pick(id), RTNORM);
  EXPECT_EQ(id, line);
  EXPECT_TRUE(saw("*Invalid selection*\nPick: 5,0"));
  // Under RSG_NONULL Enter is asked again.
  acedInitGet(RSG_NONULL, nullptr);
  answers({"<Enter>", "5,0"});
  EXPECT_EQ(pick(id), RTNORM);
}

TEST_F(EntSel, AnEntityHandedOverByName) {
  add({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId far = add({Shape::line(pt(100, 0), pt(110, 0))});
  AcDbObjectId id;
  answers({"#ename:" + std::to_string(far.asOldId())});
  ASSERT_EQ(pick(id), RTNORM);
  EXPECT_EQ(id, far);
  answers({"#ename:12345"});
  EXPECT_EQ(pick(id), RTERROR);
}

TEST_F(EntSel, ThePickBoxSizeIsTheSessionsTolerance) {
  const AcDbObjectId line = add({Shape::line(pt(0, 0), pt(10, 0))});
  EXPECT_DOUBLE_EQ(host::ed::pickTolerance(), 3.0);
  EXPECT_EQ(pickAt("5,2.9"), line);
  host::ed::setPickTolerance(0.5);
  EXPECT_EQ(pickAt("5,0.6"), AcDbObjectId());
  EXPECT_EQ(pickAt("5,0.4"), line);
}

TEST_F(EntSel, MissingResultBuffersAreRefused) {
  ads_name name;
  ads_point p;
  answers({"5,0"});
  EXPECT_EQ(acedEntSel(nullptr, nullptr, p), RTERROR);
  EXPECT_EQ(acedEntSel(nullptr, name, nullptr), RTERROR);
}

TEST_F(EntSel, NamesStandForLiveObjectsOnly) {
  const AcDbObjectId line = add({Shape::line(pt(0, 0), pt(10, 0))});
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, line), Acad::eOk);
  EXPECT_EQ(name[0], line.asOldId());
  EXPECT_EQ(name[1], reinterpret_cast<Adesk::IntPtr>(db));
  AcDbObjectId back;
  EXPECT_EQ(acdbGetObjectId(back, name), Acad::eOk);
  EXPECT_EQ(back, line);

  ads_name copy;
  ads_name_set(name, copy);
  EXPECT_TRUE(ads_name_equal(name, copy));
  ads_name_clear(copy);
  EXPECT_TRUE(ads_name_nil(copy));
  EXPECT_EQ(acdbGetObjectId(back, copy), Acad::eNullObjectId);
  EXPECT_EQ(acdbGetAdsName(copy, AcDbObjectId()), Acad::eNullObjectId);

  const ads_name madeUp = {0x1234, 0};
  EXPECT_EQ(acdbGetObjectId(back, madeUp), Acad::eInvalidInput);
  const ads_name wrongDb = {name[0], name[1] + 8};
  EXPECT_EQ(acdbGetObjectId(back, wrongDb), Acad::eInvalidInput);

  // A drawing that is closed takes its names with it.
  host::Document& other = session.newDocument();
  const AcDbObjectId there = add({Shape::line(pt(0, 0), pt(1, 0))});
  ads_name thereName;
  ASSERT_EQ(acdbGetAdsName(thereName, there), Acad::eOk);
  EXPECT_EQ(acdbGetObjectId(back, thereName), Acad::eOk);
  session.closeDocument(other);
  EXPECT_EQ(acdbGetObjectId(back, thereName), Acad::eInvalidInput);
  EXPECT_EQ(acdbGetObjectId(back, name), Acad::eOk);
}

}  // namespace
}  // namespace seltest
