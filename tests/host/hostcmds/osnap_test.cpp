// Object snaps of point input: overrides typed before a point and the running snaps of OSMODE.
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/ed/editor.h"
#include "hostcmds_fixture.h"

namespace hostcmdtest {
namespace {

class Osnap : public HostCommandTest {
 protected:
  // The start of the line a LINE command drew from the answers given for its first point.
  AcGePoint3d lineFrom(const std::vector<std::string>& first) {
    std::vector<std::string> lines{"LINE"};
    lines.insert(lines.end(), first.begin(), first.end());
    lines.insert(lines.end(), {"500,500", ""});
    script(lines);
    const std::vector<AcDbObjectId> ids = entitiesOf<AcDbLine>();
    const AcGePoint3d start = endsOf(ids.back()).first;
    AcDbEntity* made = nullptr;
    EXPECT_EQ(acdbOpenObject(made, ids.back(), AcDb::kForWrite), Acad::eOk);
    made->erase();
    made->close();
    return start;
  }
};

TEST_F(Osnap, OverridesSnapToThePointsTheEntitiesOffer) {
  line({0, 0}, {10, 0});
  circle({50, 50}, 5);
  const struct {
    std::vector<std::string> first;
    XY expected;
  } cases[] = {
      {{"END", "9,1"}, {10, 0}},       {{"_endp", "1,-1"}, {0, 0}},
      {{"MID", "2,0"}, {5, 0}},        {{"midpoint", "8,1"}, {5, 0}},
      {{"CEN", "55,50"}, {50, 50}},    {{"NEA", "3,1"}, {3, 0}},
      {{"QUA", "54,51"}, {55, 50}},    {{"END", "30,30", "END", "10,1"}, {10, 0}},  // a miss, again
      {{"20,20"}, {20, 20}},           // no override, and the running snaps keep typed points
  };
  for (const auto& c : cases) {
    const AcGePoint3d p = lineFrom(c.first);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.first[0] << " " << c.first[1];
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.first[0] << " " << c.first[1];
  }
  EXPECT_TRUE(saw(" of 9,1"));
  EXPECT_TRUE(saw("\nNo object snap point found there."));
  // A keyword of the question wins over a snap of the same letters (PLINE's arc CEnter).
  script({"PLINE", "0,100", "A", "CEN", "@esc"});
  EXPECT_TRUE(saw("Specify endpoint of arc or\n[Angle/CEnter/CLose/Direction/Halfwidth/Line/Radius/Second pt/Undo/Width]: CEN\nOnly endpoints"));
}

// On a polyline MID and PER take the segment under the pick, not whichever segment's point
// lies nearest: a long segment picked near its end, a foot on the segment round the corner.
TEST_F(Osnap, PolylineMiddlesAndFeetAreThoseOfThePickedSegment) {
  polyline({{0, 0}, {100, 0}, {100, 40}}, false);
  const struct {
    std::vector<std::string> answers;
    XY expected;
  } cases[] = {
      {{"LINE", "MID", "95,0.1", "0,-50", ""}, {50, 0}},
      {{"LINE", "MID", "100.1,35", "0,-50", ""}, {100, 20}},
      {{"LINE", "50,30", "PER", "95,0.1", ""}, {50, 0}},
      {{"LINE", "50,30", "PER", "99.9,5", ""}, {100, 30}},
  };
  for (const auto& c : cases) {
    script(c.answers);
    const auto ends = endsOf(entitiesOf<AcDbLine>().back());
    const AcGePoint3d p = c.answers[1] == "MID" ? ends.first : ends.second;
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.answers[1] << " " << c.answers[2];
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.answers[1] << " " << c.answers[2];
  }
}

TEST_F(Osnap, RunningSnapsApplyToTypedPointsWhenOsnapcoordSaysSo) {
  line({0, 0}, {10, 0});
  const struct {
    short osnapcoord, osmode;
    XY expected;
  } cases[] = {
      {1, 1, {9, 1}},          // typed coordinates stand
      {0, 1, {10, 0}},         // ends
      {2, 2, {5, 0}},          // middles
      {0, 1 | 16384, {9, 1}},  // switched off
      {0, 1 | 2, {10, 0}},     // the nearest of both kinds
  };
  for (const auto& c : cases) {
    host::ed::editor().sysvars.setShort("OSNAPCOORD", c.osnapcoord);
    host::ed::editor().sysvars.setShort("OSMODE", c.osmode);
    const AcGePoint3d p = c.expected.x == 5 ? lineFrom({"6,1"}) : lineFrom({"9,1"});
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.osnapcoord << " " << c.osmode;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.osnapcoord << " " << c.osmode;
  }
  // MOVE's dragged second point snaps too.
  host::ed::editor().sysvars.setShort("OSNAPCOORD", 1);
  const AcDbObjectId c = circle({50, 50}, 5);
  script({"MOVE", "55,50", "", "CEN", "55,50", "END", "9,1"});
  AcDbCircle* circleObj = nullptr;
  ASSERT_EQ(acdbOpenObject(circleObj, c, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(circleObj->center(), AcGePoint3d(10, 0, 0));
  circleObj->close();
}

}  // namespace
}  // namespace hostcmdtest
