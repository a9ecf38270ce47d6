#include <gtest/gtest.h>

#include "host/db/filers.h"
#include "host/ed/drag.h"
#include "host/ed/selection.h"
#include "host/ed/sysvars.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/rxclass.h"
#include "support/session_fixture.h"
#include "toolkit/drag_move.h"
#include "toolkit/model_space.h"

namespace {

// A symbol reduced to its reference point: what the drag moves.
class Marker : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(Marker);
  AcGePoint3d at;
  static inline std::vector<short> osmodeWhileDrawn;  // OSMODE each time the drag drew it
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override {
    resbuf rb{};
    if (acedGetVar("OSMODE", &rb) == RTNORM) osmodeWhileDrawn.push_back(rb.resval.rint);
    AcGePoint3d pts[2] = {at, at + AcGeVector3d(1, 0, 0)};
    mode->geometry().polyline(2, pts);
    return Adesk::kTrue;
  }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override {
    assertWriteEnabled();
    at.transformBy(m);
    return Acad::eOk;
  }
};
ACRX_DXF_DEFINE_MEMBERS(Marker, AcDbEntity, 0, 0, 0, TESTMARKER, Tests)

class DragMove : public testing::Test {
 protected:
  void SetUp() override {
    Marker::rxInit();
    acrxBuildClassHierarchy();
    auto* m = new Marker;
    AcDbDatabase* db = nullptr;
    ASSERT_TRUE(addToModelSpace(db, m, id));
    ids.append(id);
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = 33;
    acedSetVar("OSMODE", &rb);
    g_DragKind = 1;
    g_GcFixY = 0;
    g_FkdFixY = 0;
  }
  void TearDown() override {
    // Drawings go before the class they hold objects of.
    s.reset();
    deleteAcRxClass(Marker::desc());
    Marker::gpDesc = nullptr;
  }
  AcGePoint3d where() {
    Marker* m = nullptr;
    EXPECT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3d p = m->at;
    m->close();
    return p;
  }
  short osmode() {
    resbuf rb{};
    acedGetVar("OSMODE", &rb);
    return rb.resval.rint;
  }
  std::unique_ptr<testsupport::ModuleSession> s = std::make_unique<testsupport::ModuleSession>();
  AcDbObjectId id;
  AcDbObjectIdArray ids;
};

void queueDrag(host::Session& session, const char* sample, const char* final) {
  session.input().push({host::ed::InputItem::Kind::kDragSample, sample});
  if (final) session.input().pushText(final);
  else session.input().pushEscape();
}

TEST_F(DragMove, ALockedHeightKeepsTheSymbolThereWhileThePointHoldsTheCursor) {
  g_GcFixY = 1;
  g_GcFixedY = 37.5;
  queueDrag(s->session(), "5,5", "40,80");
  double out[2] = {0, 0};
  dragMoveEntities(ids, out);
  EXPECT_TRUE(where().isEqualTo(AcGePoint3d(40, 37.5, 0)));
  EXPECT_EQ(out[0], 40);
  EXPECT_EQ(out[1], 80);
  EXPECT_EQ(osmode(), 33);
  EXPECT_EQ(host::ed::openSelectionSets(), 0);
}

// The drag snaps to end, middle, intersection, perpendicular and nearest points, and the
// user's own modes come back afterwards.
TEST_F(DragMove, SnapModesOfTheDragHoldOnlyWhileItRuns) {
  Marker::osmodeWhileDrawn.clear();
  queueDrag(s->session(), "5,5", "40,80");
  double out[2] = {0, 0};
  dragMoveEntities(ids, out);
  ASSERT_FALSE(Marker::osmodeWhileDrawn.empty()) << "the drag draws the symbol at each sample";
  for (short mode : Marker::osmodeWhileDrawn) EXPECT_EQ(mode, 675);
  EXPECT_EQ(osmode(), 33);
}

TEST_F(DragMove, WithoutALockTheSymbolEndsAtThePickedPoint) {
  g_GcFixedY = 37.5;  // ignored while the flag is clear
  queueDrag(s->session(), "5,5", "40,80");
  double out[2] = {0, 0};
  dragMoveEntities(ids, out);
  EXPECT_TRUE(where().isEqualTo(AcGePoint3d(40, 80, 0)));
}

TEST_F(DragMove, TheSamplerUsesTheLockOfItsOwnKind) {
  ads_point cursor = {3, 4, 0};
  ads_matrix m;
  g_DragKind = 0;
  g_FkdFixY = 1;
  g_FkdFixedY = -2;
  g_GcFixY = 1;
  g_GcFixedY = 99;
  EXPECT_EQ(dragMoveSampler(cursor, m), RTNORM);
  EXPECT_EQ(m[0][3], 3);
  EXPECT_EQ(m[1][3], -2);
  g_DragKind = 1;
  dragMoveSampler(cursor, m);
  EXPECT_EQ(m[1][3], 99);
  EXPECT_EQ(m[0][0], 1);
  EXPECT_EQ(m[3][3], 1);
}

TEST_F(DragMove, ACancelledDragLeavesEverythingAsItWas) {
  queueDrag(s->session(), "5,5", nullptr);
  double out[2] = {7, 7};
  dragMoveEntities(ids, out);
  EXPECT_TRUE(where().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(osmode(), 33);
  EXPECT_EQ(host::ed::openSelectionSets(), 0);
  AcDbObjectIdArray none;
  dragMoveEntities(none, out);  // an empty array ends at once
  EXPECT_EQ(out[0], 7);
}

TEST_F(DragMove, SetOsmodeReturnsThePreviousMode) {
  EXPECT_EQ(setOsmode(675), 33);
  EXPECT_EQ(osmode(), 675);
  EXPECT_EQ(setOsmode(-1), 0);  // refused: reported as 0
}

}  // namespace
