// With no drawing open the working database is null: every toolkit call that would reach it
// fails cleanly and leaves its outputs alone.
#include <gtest/gtest.h>

#include <memory>

#include "host/db/line.h"
#include "support/session_fixture.h"
#include "toolkit/block_import.h"
#include "toolkit/layers.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/model_space.h"
#include "toolkit/settings_readers.h"

namespace {

using testsupport::ModuleSession;

// Two conventions meet here: some calls report Acad::eNoDatabase, while others answer 0, false or
// a null id. Those that return nothing are merely expected to come back.
TEST(NoDocument, ToolkitCallsFailWithoutTouchingAnything) {
  ModuleSession s;
  s.session().closeDocument(s.session().currentDocument());
  // An assertion that stops the test, because with a database still present the calls below would
  // change it instead of failing.
  ASSERT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);

  AcDbObjectId id;
  EXPECT_EQ(getLayerId("0", id, nullptr), Acad::eNoDatabase);
  EXPECT_EQ(createLayer("TUK", id, nullptr, false), 0);
  EXPECT_EQ(setLayerColor("0", 1, nullptr), Acad::eNoDatabase);
  createLayerContinuous("GRID");
  setAllLayersOff(true);
  EXPECT_EQ(getLinetypeId("CONTINUOUS", id, nullptr), Acad::eNoDatabase);
  EXPECT_EQ(setCurrentLinetype("CONTINUOUS", nullptr), 0);
  EXPECT_EQ(loadLinetypeFromAcadLin("DASHED", nullptr), 0);
  EXPECT_EQ(makeTextStyle("X", "SansS___.ttf", nullptr), 0);
  EXPECT_EQ(createTextStyle("tlstyle", "ComFont.shx", "", nullptr, id), 0);
  EXPECT_EQ(getTextStyleId("Standard", nullptr, id), Acad::eNoDatabase);
  // One id is passed to several of the calls above, so this single check covers them together.
  EXPECT_TRUE(id.isNull());

  // The raw-pointer appends leave the entity the caller's; the owning one deletes it.
  auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  AcDbDatabase* none = nullptr;
  EXPECT_FALSE(addToModelSpace(none, line.get(), id));
  EXPECT_EQ(appendEntityAndClose(line.get()), Acad::eNoDatabase);
  EXPECT_EQ(appendEntityOpen(line.get()), Acad::eNoDatabase);
  // Has to come last: it takes over the pointer that the three calls before it merely borrow
  // through get().
  EXPECT_EQ(appendOwnedToModelSpace(std::move(line), id), Acad::eNoDatabase);
  EXPECT_TRUE(id.isNull());

  EXPECT_TRUE(insertBlockFromDwg("JBL.dwg", 0, 0, 0, 1, 1, 1, nullptr).isNull());
  insertDwgAnchored("JBL.dwg", 0, 0, 0, 1, 1, 1, nullptr, 1);
  // Preset to 7 so that a scale written in spite of the failure would show up in the sum below.
  int s1 = 7, s2 = 7;
  double e1 = 7, e2 = 7;
  EXPECT_FALSE(readScaleAndElevation(s1, s2, e1, e2));
  EXPECT_EQ(s1 + s2, 14);
}

}  // namespace
