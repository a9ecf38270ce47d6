// Message boxes go to the session transcript with their text, caption and style; the wait cursor
// is counted while it shows.
#include <gtest/gtest.h>

#include "host/base/transcript.h"
#include "host/mfc/messagebox.h"
#include "host/mfc/waitcursor.h"

namespace {

class MessageBoxes : public ::testing::Test {
 protected:
  void SetUp() override { host::transcript().clear(); }
  void TearDown() override { host::transcript().clear(); }
};

TEST_F(MessageBoxes, AreRecordedInOrderAndAnsweredOk) {
  EXPECT_EQ(AfxMessageBox("边长需为正数!"), IDOK);
  EXPECT_EQ(AfxMessageBox("未找到形文件a.shx", MB_OK | MB_ICONSTOP, 17), IDOK);
  EXPECT_EQ(MessageBox(nullptr, "wrong", "图框参数", MB_OKCANCEL), IDOK);
  const auto& boxes = host::transcript().messageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, std::string("边长需为正数!"));
  EXPECT_EQ(boxes[0].caption, host::kAfxMessageBoxCaption);
  EXPECT_EQ(boxes[0].type, MB_OK);
  EXPECT_EQ(boxes[1].text, std::string("未找到形文件a.shx"));
  EXPECT_EQ(boxes[1].type, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(boxes[2].text, "wrong");
  EXPECT_EQ(boxes[2].caption, std::string("图框参数"));
  EXPECT_EQ(boxes[2].type, MB_OKCANCEL);
  EXPECT_NE(host::transcript().commandLine().find("wrong"), std::string::npos);
}

TEST_F(MessageBoxes, NullTextsAreEmptyAndNullCaptionIsError) {
  MessageBox(nullptr, nullptr, nullptr, MB_OK);
  AfxMessageBox(nullptr);
  const auto& boxes = host::transcript().messageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[1].text, "");
}

TEST(CWaitCursor, CountsWhileShowing) {
  ASSERT_EQ(host::waitCursorDepth(), 0);
  {
    CWaitCursor wait;
    EXPECT_EQ(host::waitCursorDepth(), 1);
    {
      CWaitCursor inner;
      EXPECT_EQ(host::waitCursorDepth(), 2);
    }
    AfxMessageBox("x");
    wait.Restore();
    EXPECT_EQ(host::waitCursorDepth(), 1);
  }
  EXPECT_EQ(host::waitCursorDepth(), 0);
  host::transcript().clear();
}

}  // namespace
