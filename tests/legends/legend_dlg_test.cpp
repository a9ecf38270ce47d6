#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/mfc/dialog_state.h"
#include "host/mfc/resource_scope.h"
#include "legend_db.h"
#include "legends/legend_dlg.h"
#include "legends/legend_state.h"
#include "support/session_fixture.h"

namespace {
using testsupport::ModuleSession;
using Names = std::vector<std::string>;

// A legend dialog run on a copy of the sample installation (project kind 0 unless set).
class LegendDialog : public testing::Test {
 protected:
  void SetUp() override { CloseDbConnections(); }
  void TearDown() override { CloseDbConnections(); }

  void act(const std::string& action) {
    s.session().input().push({host::ed::InputItem::Kind::kDialog, "2251 " + action});
  }
  void alltl(const char* key, const char* value) {
    testsupport::writeIniValue(s.ini("Draw.ini"), "ALLTL", key, value);
  }
  std::string stored(const char* key) { return testsupport::iniValue(s.ini("Draw.ini"), "ALLTL", key); }
  std::string drawIni() {
    std::ifstream in(s.ini("Draw.ini"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Runs the dialog to its end with the actions queued (a final cancel when none ends it).
  INT_PTR run(CLegendDlg& dlg) {
    act("cancel");
    ModuleResourceScope scope;
    return dlg.DoModal();
  }
  const host::mfc::ControlState& control(UINT id) {
    static host::mfc::ControlState none;
    state = host::mfc::lastDialogState(2251);
    const host::mfc::ControlState* c = state ? state->control(id) : nullptr;
    return c ? *c : none;
  }
  Names entries(UINT id) {
    Names out;
    for (const CString& e : control(id).items) out.push_back(e.str());
    return out;
  }
  std::vector<int> selection(UINT id) { return control(id).selected; }
  std::string text(UINT id) { return control(id).text.str(); }
  void library(const char8_t* sql) {
    legendtest::execSql(s.install() / "Data" / "Library.db", legendtest::utf8(sql));
  }
  static Names names(const CStringArray& a) {
    Names out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i].str());
    return out;
  }

  ModuleSession s;
  std::optional<host::mfc::DialogState> state;
};

const Names kRocksOfKind0 = {"杂填土", "素填土", "粉质黏土", "黏土", "中砂", "卵石", "强风化泥岩", "中风化泥岩"};

TEST_F(LegendDialog, AnEmptyStoredChoiceShowsTheCategoriesAndNothingChosen) {
  CLegendDlg dlg;
  EXPECT_EQ(run(dlg), IDCANCEL);
  EXPECT_EQ(entries(IDC_LEGEND_ALL_CATEGORIES),
            (Names{"不良地貌", "地质构造", "钻孔类型", "踏勘符号", "地质时代", "地质成因", "岩土名称"}));
  EXPECT_TRUE(entries(IDC_LEGEND_CHOSEN_CATEGORIES).empty());
  EXPECT_TRUE(entries(IDC_LEGEND_ALL).empty());
  EXPECT_TRUE(entries(IDC_LEGEND_CHOSEN).empty());
  EXPECT_EQ(text(IDC_LEGEND_COUNT), "0");
  EXPECT_EQ(text(IDC_LEGEND_COLUMNS), "2");
  EXPECT_EQ(text(IDC_LEGEND_CELL_WIDTH), "15");
  EXPECT_EQ(control(IDC_LEGEND_UP).visible, false);
  EXPECT_EQ(control(IDC_LEGEND_COUNT).enabled, false);
  // The library is read into the lists and the lookup maps.
  EXPECT_EQ(names(dlg.m_allRock), kRocksOfKind0);
  EXPECT_EQ(names(dlg.m_allAge), (Names{"全新统", "全新统上段", "全新统下段", "上更新统", "中更新统", "下更新统"}));
  EXPECT_EQ(names(dlg.m_allLandform), (Names{"滑坡", "崩塌"}));
  EXPECT_EQ(names(dlg.m_allBorehole), (Names{"技术钻孔", "鉴别钻孔", "静力触探孔"}));
  CString v;
  EXPECT_TRUE(g_MapYTTL.Lookup("粉质黏土", v) && v == "FZNT");
  float scale = 0;
  EXPECT_TRUE(g_MapTLBL.Lookup("素填土", scale) && scale == 0.6f);
  EXPECT_TRUE(g_MapYTDJFH.Lookup("杂填土", v) && v == "①");
  EXPECT_FALSE(g_MapYTDJFH.Lookup("黏土", v));  // null in the library
  EXPECT_FALSE(g_MapYTDH.Lookup("中砂", v));
  EXPECT_TRUE(g_MapDZSD.Lookup("全新统上段", v) && v == "!Q$4@2");
  EXPECT_TRUE(g_MapZKLX.Lookup("静力触探孔", v) && v == "jtk");
  EXPECT_TRUE(g_CurrentCategory.IsEmpty());
}

TEST_F(LegendDialog, TheStoredChoiceIsShownInItsOrder) {
  alltl("TLLX", "岩土名称,不良地貌,");
  alltl("TCMC", "卵石,杂填土,");
  alltl("BLDM", "滑坡,");
  CLegendDlg dlg;
  act("dump");
  run(dlg);
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN_CATEGORIES), (Names{"岩土名称", "不良地貌"}));
  EXPECT_EQ(selection(IDC_LEGEND_CHOSEN_CATEGORIES), (std::vector<int>{0}));
  EXPECT_EQ(text(IDC_LEGEND_COUNT), "3");
  EXPECT_EQ(entries(IDC_LEGEND_ALL), kRocksOfKind0);
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN), (Names{"卵石", "杂填土"}));
}

// Lists as the ini holds them: every name followed by its comma.
TEST(LegendLists, ParseAndFormat) {
  struct Case {
    const char* text;
    Names names;
  };
  const Case cases[] = {
      {"", {}}, {"a,b,c,", {"a", "b", "c"}}, {"a,b", {"a"}}, {"a,,b,", {"a", "", "b"}},
      {",", {""}}, {"砂岩,黏土,", {"砂岩", "黏土"}},
  };
  for (const auto& c : cases) {
    CStringArray list;
    CLegendDlg::ParseLegendList(c.text, list);
    Names got;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) got.push_back(list[i].str());
    EXPECT_EQ(got, c.names) << c.text;
    if (std::string(c.text) == "a,b") continue;
    CString back;
    CLegendDlg::FormatLegendList(list, back, 2047);
    EXPECT_STREQ(back, c.text);  // byte for byte
  }
  // A name holding the separator is left out; a list too long stops after a whole name.
  CStringArray list;
  for (const char* n : {"砂岩", "含砾,粗砂", "黏土", "粉土"}) list.Add(n);
  CString out;
  CStringArray left;
  CLegendDlg::FormatLegendList(list, out, 10, &left);
  EXPECT_STREQ(out, "砂岩,黏土,");  // 10 bytes: the next name would not fit whole
  ASSERT_EQ(left.GetSize(), 1);
  EXPECT_STREQ(left[0], "含砾,粗砂");
}

TEST_F(LegendDialog, AddingAndRemovingLegendsKeepsTheCount) {
  alltl("TLLX", "岩土名称,");
  alltl("TCMC", "黏土,");
  act("select 2277 0");
  act("select 2277 3");  // 黏土: chosen already
  act("select 2277 5");
  act("click 2265");
  act("click 2266");  // all: adds the rest once
  act("click 2266");  // and again: nothing
  act("dump");
  CLegendDlg dlg;
  run(dlg);
  EXPECT_EQ(dlg.m_nCount, 8);
  EXPECT_EQ(text(IDC_LEGEND_COUNT), "8");
  EXPECT_EQ(names(dlg.m_chosenRock),
            (Names{"黏土", "杂填土", "卵石", "素填土", "粉质黏土", "中砂", "强风化泥岩", "中风化泥岩"}));
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN), names(dlg.m_chosenRock));
  EXPECT_TRUE(selection(IDC_LEGEND_ALL).empty());
}

TEST_F(LegendDialog, RemovingLegendsAndDoubleClicks) {
  alltl("TLLX", "岩土名称,");
  alltl("TCMC", "黏土,卵石,中砂,杂填土,");
  act("select 2278 1");
  act("select 2278 3");
  act("click 2267");         // removes 卵石 and 杂填土
  act("dblclick 2277 素填土");  // adds only the double-clicked one
  act("dblclick 2278 黏土");    // removes only that one
  CLegendDlg dlg;
  run(dlg);
  EXPECT_EQ(names(dlg.m_chosenRock), (Names{"中砂", "素填土"}));
  EXPECT_EQ(dlg.m_nCount, 2);
  act("click 2268");
  CLegendDlg again;
  run(again);
  EXPECT_EQ(again.m_nCount, 0);
  EXPECT_TRUE(again.m_chosenRock.IsEmpty());
}

TEST_F(LegendDialog, CategoriesAddedRemovedAndMoved) {
  alltl("TCMC", "黏土,卵石,");
  alltl("BLDM", "滑坡,");
  act("dblclick 2279 岩土名称");  // added and shown
  act("select 2279 0");          // 不良地貌
  act("select 2279 4");          // 地质时代, no chosen legends
  act("click 2270");             // inserted after the selected chosen category
  CLegendDlg dlg;
  run(dlg);
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN_CATEGORIES), (Names{"岩土名称", "不良地貌", "地质时代"}));
  EXPECT_EQ(dlg.m_nCount, 3);
  EXPECT_EQ(g_CurrentCategory, "");  // cleared as the dialog closed
  EXPECT_EQ(entries(IDC_LEGEND_ALL).size(), 6u);  // the ages, the category shown last

  alltl("TLLX", "岩土名称,不良地貌,地质时代,");
  act("select 2280 2");
  act("click 2275");  // up
  act("click 2275");  // up: now first
  act("click 2275");  // at the top: nothing
  act("select 2280 1");
  act("click 2276");  // down to the end
  act("click 2276");  // at the end: nothing
  CLegendDlg moved;
  run(moved);
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN_CATEGORIES), (Names{"地质时代", "不良地貌", "岩土名称"}));
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN), (Names{"黏土", "卵石"}));
}

// A category's chosen legends survive its removal and come back with it; removing the last
// chosen category and adding it again shows its legends at once.
TEST_F(LegendDialog, RemovedCategoriesKeepTheirLegends) {
  alltl("TLLX", "岩土名称,不良地貌,");
  alltl("TCMC", "黏土,卵石,");
  alltl("BLDM", "滑坡,");
  act("click 2273");  // 岩土名称 goes, 不良地貌 is shown
  act("select 2280 0");
  act("click 2273");  // the last one goes: nothing shown
  act("click 2268");  // remove all legends: there is nothing shown to remove
  act("dblclick 2279 岩土名称");
  CLegendDlg dlg;
  run(dlg);
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN_CATEGORIES), (Names{"岩土名称"}));
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN), (Names{"黏土", "卵石"}));
  EXPECT_EQ(names(dlg.m_chosenLandform), (Names{"滑坡"}));  // kept, though not chosen now
  EXPECT_EQ(dlg.m_nCount, 2);

  act("click 2274");  // remove all categories
  CLegendDlg none;
  run(none);
  EXPECT_EQ(none.m_nCount, 0);
  EXPECT_TRUE(entries(IDC_LEGEND_CHOSEN_CATEGORIES).empty());
  EXPECT_TRUE(entries(IDC_LEGEND_ALL).empty());
}

TEST_F(LegendDialog, AddAllCategoriesKeepsTheShownOne) {
  alltl("TLLX", "岩土名称,");
  act("select 2277 0");
  act("click 2265");
  act("click 2272");  // every category; the first is shown again
  act("select 2277 1");
  act("click 2265");
  CLegendDlg dlg;
  run(dlg);
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN_CATEGORIES),
            (Names{"岩土名称", "不良地貌", "地质构造", "钻孔类型", "踏勘符号", "地质时代", "地质成因"}));
  EXPECT_EQ(names(dlg.m_chosenRock), (Names{"杂填土", "素填土"}));
  EXPECT_EQ(dlg.m_nCount, 2);
}

TEST_F(LegendDialog, ShiftSelectsARange) {
  alltl("TLLX", "岩土名称,");
  act("select 2277 1");
  act("shiftselect 2277 4");
  act("click 2265");
  CLegendDlg dlg;
  run(dlg);
  EXPECT_EQ(names(dlg.m_chosenRock), (Names{"素填土", "粉质黏土", "黏土", "中砂"}));
  EXPECT_EQ(g_ShiftAnchor, -1);
}

TEST_F(LegendDialog, OkStoresTheChoiceCancelLeavesTheIniAsItWas) {
  alltl("TLLX", "岩土名称,");
  alltl("TCMC", "黏土,");
  std::string before = drawIni();
  act("click 2266");
  act("set 2263 3");
  CLegendDlg cancelled;
  run(cancelled);
  EXPECT_EQ(drawIni(), before);  // byte for byte

  act("set 2263 0");
  act("ok");  // refused: the columns are out of range
  act("set 2263 3");
  act("set 2259 12.5");
  act("click 2266");
  act("dblclick 2279 不良地貌");
  act("click 2266");
  act("ok");
  CLegendDlg dlg;
  EXPECT_EQ(run(dlg), IDOK);
  auto boxes = s.session().transcript().messageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.front().text.find("1000"), std::string::npos) << boxes.front().text;
  EXPECT_EQ(stored("TLLX"), "岩土名称,不良地貌,");
  EXPECT_EQ(stored("TCMC"), "黏土,杂填土,素填土,粉质黏土,中砂,卵石,强风化泥岩,中风化泥岩,");
  EXPECT_EQ(stored("BLDM"), "滑坡,崩塌,");
  EXPECT_EQ(stored("DZSD"), "");
  EXPECT_EQ(stored("HJ"), "12.500000");
  EXPECT_EQ(stored("LJ"), "60.000000");
  EXPECT_EQ(stored("COL"), "3");
  // A second run shows the stored choice.
  CLegendDlg second;
  run(second);
  EXPECT_EQ(second.m_nCount, 10);
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN_CATEGORIES), (Names{"岩土名称", "不良地貌"}));
}

// Names read twice: an age or symbol keeps its first row, a rock or soil name is listed each
// time and maps to its last row; the kind is the ini value's low byte.
TEST_F(LegendDialog, RepeatedNamesAndTheProjectKind) {
  library(u8R"(
INSERT INTO g_YanXing (GCBZ, XH, YTMC, YTTL, YTDJFH, TLBL, YTDH) VALUES (0, 20, '黏土', 'HY', NULL, 3, '9');
INSERT INTO g_DuiZhao (XMDH, DZBH, DZFJ, DZFJ1, GCBZ) VALUES ('TCDZSD', 20, '全新统', '!X', -1);
INSERT INTO g_DiZhi (XMDH, XH, DZFHMC, DZTKMC, GCBZ) VALUES ('BLDM', 20, '滑坡', 'bt', 0);)");
  testsupport::writeIniValue(s.ini("Project.ini"), "Project", "GCBZ", "256");
  CLegendDlg dlg;
  run(dlg);
  EXPECT_EQ(g_ProjectKind, 0);
  Names rocks = kRocksOfKind0;
  rocks.push_back("黏土");
  EXPECT_EQ(names(dlg.m_allRock), rocks);
  CString v;
  EXPECT_TRUE(g_MapYTTL.Lookup("黏土", v) && v == "HY");
  EXPECT_TRUE(g_MapYTDH.Lookup("黏土", v) && v == "9");
  float scale = 0;
  EXPECT_TRUE(g_MapTLBL.Lookup("黏土", scale) && scale == 3.0f);
  EXPECT_EQ(names(dlg.m_allAge).size(), 6u);
  EXPECT_TRUE(g_MapDZSD.Lookup("全新统", v) && v == "!Q$4");
  EXPECT_EQ(names(dlg.m_allLandform), (Names{"滑坡", "崩塌"}));
  EXPECT_TRUE(g_MapBLDM.Lookup("滑坡", v) && v == "hp");
}

// A second run for another project kind leaves no rock or soil name of the first drawable.
TEST_F(LegendDialog, LookupMapsHoldOnlyTheNamesOfThisRun) {
  CLegendDlg first;
  run(first);
  CString v;
  ASSERT_TRUE(g_MapYTTL.Lookup("强风化泥岩", v));
  testsupport::writeIniValue(s.ini("Project.ini"), "Project", "GCBZ", "1");
  CLegendDlg second;
  run(second);
  EXPECT_EQ(g_ProjectKind, 1);
  EXPECT_FALSE(g_MapYTTL.Lookup("强风化泥岩", v));
  float scale;
  EXPECT_FALSE(g_MapTLBL.Lookup("强风化泥岩", scale));
  EXPECT_TRUE(g_MapYTTL.Lookup("花岗岩", v));
  EXPECT_TRUE(g_MapYTDJFH.Lookup("花岗岩", v) && v == "γ");
}

TEST_F(LegendDialog, WithoutTheLibraryTheListsAreEmpty) {
  std::filesystem::remove(s.install() / "Data" / "Library.db");
  alltl("TLLX", "岩土名称,");
  alltl("TCMC", "黏土,");
  act("click 2266");
  act("ok");
  CLegendDlg dlg;
  EXPECT_EQ(run(dlg), IDOK);
  EXPECT_TRUE(dlg.m_allRock.IsEmpty());
  EXPECT_TRUE(entries(IDC_LEGEND_ALL).empty());
  EXPECT_EQ(entries(IDC_LEGEND_CHOSEN), (Names{"黏土"}));  // chosen before, still chosen
  EXPECT_EQ(stored("TCMC"), "黏土,");
  EXPECT_EQ(g_MapYTTL.GetCount(), 0);
}

// Another program editing the library (a write transaction it has not ended) does not keep
// the dialog from reading it: the dialog only reads, so it waits for no write lock.
TEST_F(LegendDialog, ALibraryBeingEditedElsewhereIsStillRead) {
  sqlite3* editor = nullptr;
  ASSERT_EQ(sqlite3_open((s.install() / "Data" / "Library.db").string().c_str(), &editor), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(editor, "BEGIN IMMEDIATE; UPDATE g_YanXing SET XH = XH;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  CLegendDlg dlg;
  run(dlg);
  sqlite3_exec(editor, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(editor);
  EXPECT_EQ(names(dlg.m_allRock), kRocksOfKind0);
  EXPECT_EQ(names(dlg.m_allAge).size(), 6u);
  EXPECT_EQ(names(dlg.m_allLandform), (Names{"滑坡", "崩塌"}));
  CString v;
  EXPECT_TRUE(g_MapZKLX.Lookup("静力触探孔", v) && v == "jtk");
}

// A stored list too long for what the dialog reads back, and a name holding the separator.
TEST_F(LegendDialog, ListsThatCannotBeStoredWhole) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "砂岩夹泥岩" + std::to_string(i) + ",";  // > 2047 bytes
  alltl("TLLX", "不良地貌,");
  alltl("BLDM", many.c_str());
  act("ok");
  CLegendDlg dlg;
  run(dlg);
  std::string cut = stored("BLDM");
  EXPECT_LE(cut.size(), 2047u);
  EXPECT_EQ(cut.back(), ',');
  CStringArray back;
  CLegendDlg::ParseLegendList(cut.c_str(), back);
  EXPECT_EQ(static_cast<size_t>(back.GetSize()), names(dlg.m_chosenLandform).size());  // nothing cut in two

  CLegendDlg withComma;
  withComma.m_chosenRock.Add("黏土");
  withComma.m_chosenRock.Add("砂,砾");
  withComma.m_chosenRock.Add("卵石");
  withComma.SaveLegendSettings();
  EXPECT_EQ(stored("TCMC"), "黏土,卵石,");
  auto boxes = s.session().transcript().messageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().text.find("砂,砾"), std::string::npos);
}

}  // namespace
