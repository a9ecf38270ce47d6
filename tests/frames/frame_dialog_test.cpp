#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>

#include "frames/tukuang_dlg.h"
#include "host/mfc/dialog_driver.h"
#include "host/mfc/dialog_state.h"
#include "host/mfc/resource_scope.h"
#include "support/session_fixture.h"

namespace {

using testsupport::ModuleSession;

void act(host::Session& s, const std::string& action) {
  s.input().push({host::ed::InputItem::Kind::kDialog, "2250 " + action});
}

std::string textOf(UINT control) {
  auto state = host::mfc::lastDialogState(2250);
  const host::mfc::ControlState* c = state ? state->control(control) : nullptr;
  return c ? std::string(c->text) : std::string("<none>");
}

const host::mfc::ControlState& controlOf(const host::mfc::DialogState& st, UINT id) {
  static host::mfc::ControlState none;
  const host::mfc::ControlState* c = st.control(id);
  return c ? *c : none;
}

std::string ini(ModuleSession& s, const char* section, const char* key) {
  return testsupport::iniValue(s.ini("Draw.ini"), section, key);
}

TEST(FrameDialog, OutsideTheModuleResourcesTheTemplateIsNotFound) {
  ModuleSession s;
  CTukuangDlg dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_NE(s.commandLine().find("dialog template 2250 not found"), std::string::npos);
}

TEST(FrameDialog, AStoredSpecifiedLengthOpensAsItsExtraAndIsWrittenBack) {
  ModuleSession s;
  ModuleResourceScope scope;
  CTukuangDlg dlg;
  dlg.m_nTf = 3;
  dlg.m_nJc = 4;
  dlg.m_fL = 500;
  dlg.m_fB = 297;
  act(s.session(), "dump");
  act(s.session(), "ok");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(textOf(2298), "80");
  EXPECT_EQ(ini(s, "TUKUANG_DATA_PMT", "fL"), "500.00");
  EXPECT_EQ(ini(s, "TUKUANG_DATA_PMT", "nJc"), "4");
  EXPECT_EQ(ini(s, "TUKUANG", "Tfsel"), "3");
}

TEST(FrameDialog, SheetAndStepRadiosSetTheLength) {
  ModuleSession s;
  ModuleResourceScope scope;
  CTukuangDlg dlg;
  act(s.session(), "radio 2294");  // L/4 on A2
  act(s.session(), "radio 2289");  // A3横 keeps L/4: 420 + 105
  act(s.session(), "dump");
  act(s.session(), "radio 2290");  // A4横: no step
  act(s.session(), "ok");
  std::vector<std::string> lengths;
  host::mfc::setDialogInspector([&](const host::mfc::DialogState& st) {
    lengths.push_back(std::string(controlOf(st, 2264).text));
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  host::mfc::setDialogInspector({});
  EXPECT_NE(std::find(lengths.begin(), lengths.end(), "525"), lengths.end());
  EXPECT_EQ(dlg.m_fL, 297);
  EXPECT_EQ(dlg.m_nJc, -1);
  EXPECT_EQ(dlg.m_nTf, 5);
  EXPECT_EQ(dlg.m_fC, 5);
}

TEST(FrameDialog, TheCustomSheetDisablesAnUncheckedTitleBarBox) {
  ModuleSession s;
  ModuleResourceScope scope;
  CTukuangDlg dlg;
  dlg.m_bTbl = 0;
  act(s.session(), "radio 2292");
  act(s.session(), "click 2284");  // refused: disabled
  act(s.session(), "radio 2287");  // a standard sheet enables it again
  act(s.session(), "click 2284");
  act(s.session(), "cancel");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_NE(s.commandLine().find("control 2284 is disabled"), std::string::npos);
  auto st = host::mfc::lastDialogState(2250);
  ASSERT_TRUE(st);
  EXPECT_EQ(controlOf(*st, 2284).check, 1);
}

struct SizeCase {
  const char* b;
  const char* L;
  const char* a;
  const char* c;
  bool accepted;
};

TEST(FrameDialog, SizesAreCheckedOnOk) {
  const SizeCase cases[] = {{"0", "594", "25", "10", false}, {"420", "0", "25", "10", false},
                            {"420", "594", "0", "0", true},  {"420", "594", "-1", "10", false},
                            {"420", "594", "25", "-0.5", false}};
  for (const SizeCase& c : cases) {
    ModuleSession s;
    ModuleResourceScope scope;
    CTukuangDlg dlg;
    act(s.session(), std::string("set 2300 ") + c.b);
    act(s.session(), std::string("set 2264 ") + c.L);
    act(s.session(), std::string("set 2301 ") + c.a);
    act(s.session(), std::string("set 2302 ") + c.c);
    act(s.session(), "ok");
    act(s.session(), "cancel");
    INT_PTR result = dlg.DoModal();
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.b << " " << c.L << " " << c.a;
    bool refused = s.commandLine().find("边长需为正数!") != std::string::npos;
    EXPECT_EQ(refused, !c.accepted);
    EXPECT_EQ(ini(s, "TUKUANG_DATA_PMT", "fB").empty(), !c.accepted);
  }
}

TEST(FrameDialog, WithoutTheCornerLabelItsStoredPositionStays) {
  ModuleSession s;
  testsupport::writeIniValue(s.ini("Draw.ini"), "TUKUANG_DATA_PMT", "nJBLPos", "2");
  ModuleResourceScope scope;
  CTukuangDlg dlg;
  act(s.session(), "click 2285");  // off
  act(s.session(), "ok");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(ini(s, "TUKUANG_DATA_PMT", "bJbl"), "0");
  EXPECT_EQ(ini(s, "TUKUANG_DATA_PMT", "nJBLPos"), "2");
}

TEST(FrameDialog, DrawingTypeSevenUsesTheContourSectionAndHidesAutoLengthening) {
  ModuleSession s;
  testsupport::writeIniValue(s.ini("Draw.ini"), "TUKUANG", "LX", "7");
  ModuleResourceScope scope;
  CTukuangDlg dlg;
  act(s.session(), "ok");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(ini(s, "TUKUANG_DATA_DGX", "fB"), "420.00");
  auto st = host::mfc::lastDialogState(2250);
  EXPECT_FALSE(controlOf(*st, 2299).visible);
}

TEST(FrameDialog, TheEditButtonWithoutANameDoesNothing) {
  ModuleSession s;
  ModuleResourceScope scope;
  CTukuangDlg dlg;
  act(s.session(), "set 2255 ");
  act(s.session(), "click 2344");
  act(s.session(), "cancel");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(ini(s, "TUKUANG_DATA", "BTLBLOCK"), "");
}

TEST(FrameDialog, TheTitleBarListHoldsTheTkDrawingsAndTheEditButtonEndsWithItsResult) {
  ModuleSession s;
  ModuleResourceScope scope;
  CTukuangDlg dlg;
  act(s.session(), "set 2255 tk_dl_2");
  act(s.session(), "click 2344");
  EXPECT_EQ(dlg.DoModal(), kEditTitleBarResult);
  EXPECT_EQ(ini(s, "TUKUANG_DATA", "BTLBLOCK"), "tk_dl_2");
  auto st = host::mfc::lastDialogState(2250);
  const auto& combo = controlOf(*st, 2255);
  std::vector<std::string> names;
  for (const CString& n : combo.items) names.push_back(std::string(n));
  std::vector<std::string> sorted = names;
  // The list sorts itself, as a sorted combo box does: letters without regard to case.
  auto folded = [](std::string t) {
    for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return t;
  };
  std::sort(sorted.begin(), sorted.end(),
            [&](const std::string& x, const std::string& y) { return folded(x) < folded(y); });
  EXPECT_EQ(names, sorted);
  EXPECT_EQ(sorted, (std::vector<std::string>{"tk_bt_澄岭勘院", "tk_bt_泓川测绘", "tk_dl_1", "tk_dl_2",
                                              "TK_GL_GUANGDONG"}));
}

}  // namespace
