// Data exchange: what loading shows, what saving accepts, the standard messages for texts that
// are no numbers and for values out of range, and the focus on the refused field.
#include <cfloat>
#include <cmath>

#include "dialog_fixture.h"

namespace dlgtest {
namespace {

using Exchange = DialogTest;

TEST_F(Exchange, OpeningShowsTheMembersAsTheLibraryFormatsThem) {
  watch();
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"cancel"}), IDCANCEL);
  ASSERT_FALSE(states.empty());
  EXPECT_TRUE(control(states[0], kName).focus) << "the first control that takes the focus has it";
  const host::mfc::DialogState s = last();
  EXPECT_FALSE(s.running);
  EXPECT_EQ(s.result, IDCANCEL);
  EXPECT_EQ(s.caption, "样例");
  EXPECT_EQ(control(s, kName).text, "");
  EXPECT_EQ(control(s, kCount).text, "5");
  EXPECT_EQ(control(s, kSize).text, "7");
  EXPECT_EQ(control(s, kTotal).text, "-3");
  EXPECT_EQ(control(s, kWidth).text, "0.35");
  EXPECT_EQ(control(s, kHeight).text, "1189");
  EXPECT_EQ(control(s, kFlag).check, 1);
  EXPECT_EQ(control(s, kModeA).check, 0);
  EXPECT_EQ(control(s, kModeB).check, 1);
  EXPECT_EQ(control(s, kModeC).check, 0);
  EXPECT_TRUE(control(s, kSingle).selected.empty());
  EXPECT_EQ(control(s, kTitle).items, (std::vector<CString>{"TK_a", "tk_b", "tk_c"})) << "sorted, case aside";
  EXPECT_EQ(control(s, kTitle).selected, std::vector<int>{1});
  EXPECT_EQ(control(s, kTitle).text, "tk_b");
  EXPECT_EQ(control(s, kPos).text, "位于边框左下");
  EXPECT_EQ(control(s, kPicture).bitmap, kBitmapLower) << "OnInitDialog replaced the template's picture";
  EXPECT_EQ(dlg.events, std::vector<std::string>{"init"}) << "loading the texts notifies no handler";
  EXPECT_EQ(dlg.m_multi.m_hWnd, nullptr) << "subclassed controls are detached when the dialog closes";
  EXPECT_EQ(dlg.m_multi.GetCount(), LB_ERR);
}

TEST_F(Exchange, NumbersLoadWithTheLibrarysFormats) {
  struct Case {
    double value;
    bool single;
    const char* text;
  } cases[] = {
      {0.35, true, "0.35"},          {1.0 / 3, true, "0.333333"},   {1e7, true, "1e+07"},
      {123456.7, true, "123457"},    {-0.0625, true, "-0.0625"},    {1.0 / 3, false, "0.333333333333333"},
      {0.1, false, "0.1"},           {1e20, false, "1e+20"},        {1189, false, "1189"},
  };
  for (const Case& c : cases) {
    CProbeDlg dlg;
    float f = static_cast<float>(c.value);
    double d = c.value;
    dlg.exchange = [&](CDataExchange* pDX) {
      if (c.single) DDX_Text(pDX, kWidth, f);
      else DDX_Text(pDX, kWidth, d);
    };
    runSample(dlg, {"cancel"});
    EXPECT_EQ(control(last(), kWidth).text, c.text) << c.value;
  }
  CProbeDlg dlg;
  int i = -42;
  UINT u = 4000000000u;
  long l = -123456789L;
  dlg.exchange = [&](CDataExchange* pDX) {
    DDX_Text(pDX, kCount, i);
    DDX_Text(pDX, kSize, u);
    DDX_Text(pDX, kTotal, l);
  };
  runSample(dlg, {"cancel"});
  EXPECT_EQ(control(last(), kCount).text, "-42");
  EXPECT_EQ(control(last(), kSize).text, "4000000000");
  EXPECT_EQ(control(last(), kTotal).text, "-123456789");
}

enum class Type { kInt, kUInt, kLong, kFloat, kDouble, kText };

struct SaveCase {
  Type type;
  const char* text;
  double value;         // when accepted
  const char* message;  // when refused
};

TEST_F(Exchange, SavingTakesWholeNumbersAndRefusesTheRest) {
  const char* kInt = host::mfc::kParseIntMessage;
  const char* kReal = host::mfc::kParseRealMessage;
  const SaveCase cases[] = {
      {Type::kInt, " 42 ", 42, nullptr},
      {Type::kInt, "-7", -7, nullptr},
      {Type::kInt, "+3", 3, nullptr},
      {Type::kInt, "\t12\t", 12, nullptr},
      {Type::kInt, "12a", 0, kInt},
      {Type::kInt, "", 0, kInt},
      {Type::kInt, "1.5", 0, kInt},
      {Type::kInt, "1 2", 0, kInt},
      {Type::kInt, "99999999999", 0, kInt},
      {Type::kUInt, "4000000000", 4000000000.0, nullptr},
      {Type::kUInt, "-1", 0, host::mfc::kParseUIntMessage},
      {Type::kLong, "-123456", -123456, nullptr},
      {Type::kLong, "0x10", 0, kInt},
      {Type::kFloat, "0.5", 0.5, nullptr},
      {Type::kFloat, " 1e3 ", 1000, nullptr},
      {Type::kFloat, ".5", 0.5, nullptr},
      {Type::kFloat, "5.", 5, nullptr},
      {Type::kFloat, "-2.5E-1", -0.25, nullptr},
      {Type::kFloat, "abc", 0, kReal},
      {Type::kFloat, "1e", 0, kReal},
      {Type::kFloat, ".", 0, kReal},
      {Type::kFloat, "0x10", 0, kReal},
      {Type::kFloat, "inf", 0, kReal},
      {Type::kFloat, "1e39", 0, kReal},
      {Type::kFloat, "", 0, kReal},
      {Type::kFloat, "1,5", 0, kReal},
      {Type::kDouble, "1e300", 1e300, nullptr},
      {Type::kDouble, "1e400", 0, kReal},
      {Type::kText, " a  b ", 0, nullptr},
  };
  for (const SaveCase& c : cases) {
    session.transcript().clear();
    states.clear();
    watch();
    CProbeDlg dlg;
    int i = 0;
    UINT u = 0;
    long l = 0;
    float f = 0;
    double d = 0;
    CString text;
    dlg.exchange = [&](CDataExchange* pDX) {
      switch (c.type) {
        case Type::kInt: DDX_Text(pDX, kWidth, i); break;
        case Type::kUInt: DDX_Text(pDX, kWidth, u); break;
        case Type::kLong: DDX_Text(pDX, kWidth, l); break;
        case Type::kFloat: DDX_Text(pDX, kWidth, f); break;
        case Type::kDouble: DDX_Text(pDX, kWidth, d); break;
        case Type::kText: DDX_Text(pDX, kWidth, text); break;
      }
      DDX_Check(pDX, kFlag, dlg.m_flag);  // after the number: not reached when it is refused
    };
    const INT_PTR result = runSample(dlg, {"click 1006", "set 1004 " + std::string(c.text), "ok", "cancel"});
    const std::string what = c.text;
    if (!c.message) {
      EXPECT_EQ(result, IDOK) << what;
      EXPECT_EQ(session.input().size(), 1u) << what << ": the cancel is left";
      session.input().clear();
      EXPECT_TRUE(boxes().empty()) << what;
      EXPECT_EQ(dlg.m_flag, 0) << what;
      switch (c.type) {
        case Type::kInt: EXPECT_EQ(i, c.value) << what; break;
        case Type::kUInt: EXPECT_EQ(u, c.value) << what; break;
        case Type::kLong: EXPECT_EQ(l, c.value) << what; break;
        case Type::kFloat: EXPECT_FLOAT_EQ(f, static_cast<float>(c.value)) << what; break;
        case Type::kDouble: EXPECT_DOUBLE_EQ(d, c.value) << what; break;
        case Type::kText: EXPECT_EQ(text, c.text) << what; break;
      }
      continue;
    }
    EXPECT_EQ(result, IDCANCEL) << what << ": OK refused, the dialog stayed open";
    EXPECT_EQ(boxes(), std::vector<std::string>{c.message}) << what;
    ASSERT_EQ(states.size(), 5u) << what;
    EXPECT_TRUE(states[3].running);
    EXPECT_TRUE(control(states[3], kWidth).focus) << what << ": the focus on the refused field";
    EXPECT_EQ(dlg.m_flag, 1) << what << ": the fields after it are not saved";
  }
}

TEST_F(Exchange, RangesAreCheckedWithTheStandardMessages) {
  struct Case {
    UINT field;
    const char* text;
    const char* message;
  } cases[] = {
      {kCount, "0", "Please enter an integer between 1 and 1000."},
      {kCount, "1001", "Please enter an integer between 1 and 1000."},
      {kSize, "101", "Please enter an integer between 1 and 100."},
      {kTotal, "-11", "Please enter an integer between -10 and 10."},
      {kWidth, "10.5", "Please enter a number between 0 and 10."},
      {kWidth, "-0.001", "Please enter a number between 0 and 10."},
      {kHeight, "0.5", "Please enter a number between 1 and 10000."},
      {kName, "123456789", "Please enter no more than 8 characters."},
  };
  for (const Case& c : cases) {
    session.transcript().clear();
    states.clear();
    watch();
    CProbeDlg dlg;
    // A name longer than the limit that DDV_MaxChars sets for typing comes from the program.
    const bool name = c.field == kName;
    dlg.probe = [&](CProbeDlg& d) {
      if (name) d.SetDlgItemText(kName, c.text);
    };
    const std::string set = "set " + std::to_string(c.field) + " " + c.text;
    const INT_PTR result = runSample(dlg, {name ? "dump" : "set 1000 ab", name ? "dump" : set, "ok", "cancel"});
    EXPECT_EQ(result, IDCANCEL) << c.text;
    EXPECT_EQ(boxes(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_EQ(session.transcript().messageBoxes().at(0).type, MB_ICONEXCLAMATION);
    EXPECT_TRUE(control(states.at(3), c.field).focus) << c.text;
    // The fields before the refused one are saved, and the refused one itself when it is text.
    EXPECT_EQ(dlg.m_name, name ? c.text : "ab") << c.text;
  }
  // Values on the bounds are accepted.
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"set 1001 1000", "set 1002 1", "set 1003 -10", "set 1004 10", "set 1005 10000", "ok"}),
            IDOK);
  EXPECT_EQ(dlg.m_count, 1000);
  EXPECT_FLOAT_EQ(dlg.m_width, 10.0f);
}

TEST_F(Exchange, MaxCharsLimitsWhatTheUserTypes) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"123456789012", "12345678"},
      {"岩土名称a", "岩土名称"},
      {"a岩土名称", "a岩土名"},  // a double-byte character is not cut in two
      {"短", "短"},
  };
  for (const Case& c : cases) {
    CSampleDlg dlg;
    EXPECT_EQ(runSample(dlg, {"set 1000 " + std::string(c.typed), "ok"}), IDOK) << c.typed;
    EXPECT_EQ(dlg.m_name, c.kept) << c.typed;
  }
}

TEST_F(Exchange, ChecksAndRadioGroups) {
  CSampleDlg dlg;
  dlg.m_mode = 2;
  EXPECT_EQ(runSample(dlg, {"click 1006", "radio 1010", "ok"}), IDOK);
  EXPECT_EQ(dlg.m_flag, 0);
  EXPECT_EQ(dlg.m_mode, 0);
  const host::mfc::DialogState s = last();
  EXPECT_EQ(control(s, kModeA).check, 1);
  EXPECT_EQ(control(s, kModeC).check, 0) << "an auto radio clears the rest of its group";

  CSampleDlg none;
  none.m_mode = -1;
  none.m_flag = 5;  // no check state: loads as unchecked
  EXPECT_EQ(runSample(none, {"check 1006 0", "ok"}), IDOK);
  EXPECT_EQ(none.m_mode, -1) << "no radio checked";
  EXPECT_EQ(none.m_flag, 0);
  EXPECT_EQ(none.events, std::vector<std::string>{"init"}) << "the box showed 0 already: no click";

  CSampleDlg past;
  past.m_mode = 3;  // the group has three radios: the label after them starts the next group
  EXPECT_EQ(runSample(past, {"click 1011", "ok"}), IDOK);
  EXPECT_EQ(past.m_mode, 1);
  EXPECT_EQ(past.events, (std::vector<std::string>{"init", "mode B"}));

  CSampleDlg plain;
  EXPECT_EQ(runSample(plain, {"click 1014", "click 1014", "click 1014", "check 1006 1", "ok"}), IDOK);
  EXPECT_EQ(plain.events, (std::vector<std::string>{"init", "plain 1", "plain 0", "plain 1"}))
      << "the program checks its own check box; the auto box showed 1 already";
  EXPECT_EQ(control(last(), kPlain).check, 1);
}

TEST_F(Exchange, ComboAndListSelections) {
  CSampleDlg prefix;
  prefix.m_title = "tk";
  prefix.m_pos = 2;
  EXPECT_EQ(runSample(prefix, {"cancel"}), IDCANCEL);
  EXPECT_EQ(control(last(), kTitle).text, "TK_a") << "loading selects the first entry it begins";
  EXPECT_EQ(control(last(), kPos).text, "位于边框左上");
  EXPECT_EQ(control(last(), kPicture).bitmap, kBitmapUpper);

  CSampleDlg other;
  other.m_title = "none";
  EXPECT_EQ(runSample(other, {"ok"}), IDOK);
  EXPECT_EQ(other.m_title, "none") << "no entry begins with it: the edit takes it";

  CSampleDlg chosen;
  EXPECT_EQ(runSample(chosen, {"set 1022 tk_C", "select 1023 1", "select 1020 地质时代", "ok"}), IDOK);
  EXPECT_EQ(chosen.m_title, "tk_C");
  EXPECT_EQ(chosen.m_pos, 1);
  EXPECT_EQ(chosen.m_single, 1);
  EXPECT_EQ(control(last(), kTitle).selected, std::vector<int>{2}) << "the typed text names entry 2, case aside";
  EXPECT_EQ(control(last(), kPicture).bitmap, kBitmapMiddle) << "the selection handler loaded the picture";
  EXPECT_EQ(chosen.events, (std::vector<std::string>{"init", "title edit", "pos 1", "single 1"}));

  CSampleDlg list;
  EXPECT_EQ(runSample(list, {"set 1023 位于边框左上", "set 1023 elsewhere", "ok"}), IDOK);
  EXPECT_EQ(list.m_pos, 2);
  EXPECT_TRUE(saw("[dialog 900] control 1023 has no entry \"elsewhere\": 'set 1023 elsewhere' refused"))
      << transcript();
}

TEST_F(Exchange, TheExchangeIsDeafToTheNotificationsItCauses) {
  CProbeDlg dlg;
  BOOL saved = TRUE;
  dlg.probe = [&](CProbeDlg& d) {
    d.GetDlgItem(kCount)->SetFocus();
    d.SetDlgItemText(kWidth, "abc");
    saved = d.UpdateData(TRUE);  // refused: the focus goes from kCount to kWidth unheard
    d.GetDlgItem(kCount)->SetFocus();
    d.GetDlgItem(kName)->SetFocus();  // heard
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(saved);
  EXPECT_EQ(boxes(), std::vector<std::string>{host::mfc::kParseRealMessage});
  EXPECT_EQ(dlg.events, (std::vector<std::string>{"init", "killfocus count 5"}));
}

TEST_F(Exchange, AControlThatIsNotThereEndsTheDialogAsItOpens) {
  CProbeDlg dlg;
  CString text;
  dlg.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, 4242, text); };
  actions(kSampleId, {"ok"});
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(saw("[dialog 900] data exchange: no control 4242")) << transcript();
  EXPECT_TRUE(saw("[dialog 900] data exchange failed while the dialog opened: ended with -1"));
  EXPECT_EQ(session.input().size(), 1u);
}

}  // namespace
}  // namespace dlgtest
