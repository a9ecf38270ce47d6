// Dragging a selection set with acedDragGen: the sampler per cursor sample, the frames the
// user sees, and the final event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ed/drag.h"
#include "host/ed/drag_frames.h"
#include "host/ed/selection.h"
#include "host/ed/userinput.h"
#include "select_fixture.h"

namespace seltest {
namespace {

std::vector<AcGePoint3d> g_sampled;
int g_samplerAnswer = RTNORM;

// Moves the set to the cursor, as a symbol command's sampler does.
int moveToCursor(ads_point pt, ads_matrix mt) {
  g_sampled.push_back({pt[0], pt[1], pt[2]});
  for (int i = 0; i < 3; ++i) mt[i][3] = pt[i];
  return g_samplerAnswer;
}

class Drag : public SelectTest {
 protected:
  Drag() {
    g_sampled.clear();
    g_samplerAnswer = RTNORM;
    makeLayer("SYM");
    line = add({Shape::line(pt(0, 0), pt(10, 0))}, "SYM");
    circle = add({Shape::circle(pt(0, 0), 2)});
    ads_name e;
    acedSSAdd(nullptr, nullptr, ss);
    for (AcDbObjectId id : {line, circle}) {
      acdbGetAdsName(e, id);
      acedSSAdd(e, ss, ss);
    }
  }
  void TearDown() override {
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    SelectTest::TearDown();
  }
  int drag(int (*sampler)(ads_point, ads_matrix) = moveToCursor) {
    return acedDragGen(ss, "\nInsertion point: ", 0, sampler, result);
  }
  void expectUnchanged() {
    EXPECT_EQ(shapesOf(line)[0].points[1], pt(10, 0));
    EXPECT_EQ(shapesOf(circle)[0].center, pt(0, 0));
  }

  AcDbObjectId line, circle;
  ads_name ss;
  ads_point result = {-1, -1, -1};
};

TEST_F(Drag, EachSampleDrawsTheSetMovedByTheSamplersMatrix) {
  answers({"~5,5", "~7,1", "20,30"});
  ASSERT_EQ(drag(), RTNORM);
  EXPECT_EQ(AcGePoint3d(result[0], result[1], result[2]), pt(20, 30));
  ASSERT_EQ(g_sampled.size(), 2u);  // the final point is the caller's, not the sampler's
  EXPECT_EQ(g_sampled[0], pt(5, 5));
  EXPECT_EQ(g_sampled[1], pt(7, 1));

  const auto& frames = host::ed::dragFrames();
  ASSERT_EQ(frames.size(), 2u);
  for (size_t f = 0; f < 2; ++f) {
    ASSERT_EQ(frames[f].size(), 2u);
    EXPECT_EQ(frames[f][0].points[0], g_sampled[f]);
    EXPECT_EQ(frames[f][0].points[1], g_sampled[f] + AcGeVector3d(10, 0, 0));
    EXPECT_EQ(frames[f][1].center, g_sampled[f]);
  }
  // Frames keep each entity's own traits; the recorder shows the latest frame.
  AcDbLayerTable* layers = nullptr;
  AcDbObjectId sym;
  db->getLayerTable(layers, AcDb::kForRead);
  layers->getAt("SYM", sym);
  layers->close();
  EXPECT_EQ(frames[1][0].layer, sym);
  EXPECT_EQ(host::ed::dragRecorder().primitives().size(), 2u);
  EXPECT_TRUE(host::ed::dragRecorder().isDragging());

  expectUnchanged();
  EXPECT_TRUE(saw("\nInsertion point: 20,30"));
  double last[3];
  host::ed::lastPoint(last);
  EXPECT_EQ(AcGePoint3d(last[0], last[1], last[2]), pt(20, 30));
}

TEST_F(Drag, TheCallerMovesTheSetToWhatTheLastFrameShowed) {
  answers({"~12,4", "12,4"});
  ASSERT_EQ(drag(), RTNORM);
  const std::vector<host::gi::Primitive> shown = host::ed::dragFrames().back();
  ads_matrix m = {{1, 0, 0, result[0]}, {0, 1, 0, result[1]}, {0, 0, 1, result[2]}, {0, 0, 0, 1}};
  ASSERT_EQ(acedXformSS(ss, m), RTNORM);
  EXPECT_EQ(shapesOf(line)[0].points[0], shown[0].points[0]);
  EXPECT_EQ(shapesOf(line)[0].points[1], shown[0].points[1]);
  EXPECT_EQ(shapesOf(circle)[0].center, shown[1].center);
}

TEST_F(Drag, EndingEvents) {
  const struct {
    std::vector<std::string> input;
    int rc;
  } cases[] = {
      {{"~1,1", "<Esc>"}, RTCAN},
      {{"<Enter>"}, RTNONE},
      {{"~1,1", "nonsense", "3,3"}, RTNORM},  // refused, then asked again
      {{}, RTCAN},                            // nothing left to answer
  };
  for (const auto& c : cases) {
    answers(c.input);
    EXPECT_EQ(drag(), c.rc);
    expectUnchanged();
  }
  EXPECT_TRUE(saw("nonsense\nInvalid point.\nInsertion point: 3,3"));
  EXPECT_TRUE(saw("*Cancel*"));

  acedInitGet(RSG_NONULL, "Base");
  answers({"<Enter>", "b"});
  EXPECT_EQ(drag(), RTKWORD);
  char kw[133];
  ASSERT_EQ(acedGetInput(kw), RTNORM);
  EXPECT_STREQ(kw, "Base");
  EXPECT_TRUE(saw("Point or option keyword required."));
}

TEST_F(Drag, TheSamplerDecidesWhatIsDrawn) {
  g_samplerAnswer = RTNONE;  // nothing changed: the screen stays as it is
  answers({"~1,1", "~2,2", "3,3"});
  EXPECT_EQ(drag(), RTNORM);
  EXPECT_EQ(g_sampled.size(), 2u);
  EXPECT_TRUE(host::ed::dragFrames().empty());

  g_samplerAnswer = RTERROR;  // the sampler stops the drag; the rest is left unread
  answers({"~1,1", "3,3"});
  EXPECT_EQ(drag(), RTERROR);
  EXPECT_EQ(session.input().size(), 1u);
  session.input().clear();

  // Without a sampler the set follows the cursor from the last point.
  const double from[3] = {1, 1, 0};
  host::ed::setLastPoint(from);
  answers({"~4,5", "<Enter>"});
  EXPECT_EQ(drag(nullptr), RTNONE);
  ASSERT_EQ(host::ed::dragFrames().size(), 1u);
  EXPECT_EQ(host::ed::dragFrames()[0][0].points[0], pt(3, 4));
}

TEST_F(Drag, BadArgumentsAndSamples) {
  answers({"~not a point", "2,2"});
  EXPECT_EQ(drag(), RTNORM);
  EXPECT_TRUE(g_sampled.empty());
  EXPECT_TRUE(saw("drag sample \"not a point\" is not a point: ignored"));
  const ads_name noSet = {999999, 0};
  EXPECT_EQ(acedDragGen(noSet, "", 0, moveToCursor, result), RTERROR);
  EXPECT_EQ(acedDragGen(ss, "", 0, moveToCursor, nullptr), RTERROR);
}

}  // namespace
}  // namespace seltest
