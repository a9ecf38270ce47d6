// Controls as the program works them while a dialog runs: list and combo box entries, sorting
// and searching, selections, edits, and window operations.
#include "dialog_fixture.h"

namespace dlgtest {
namespace {

using Controls = DialogTest;

// Runs the probe while the sample dialog is open (then the dialog is cancelled).
template <class Probe>
void whileOpen(Controls& t, Probe probe) {
  CProbeDlg dlg;
  dlg.probe = [&](CProbeDlg& d) { probe(d); };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  (void)t;
}

std::vector<std::string> entries(const CListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString s;
    list.GetText(i, s);
    out.push_back(s.str());
  }
  return out;
}

TEST_F(Controls, SortedListsInsertInOrderAndSearchesIgnoreCase) {
  whileOpen(*this, [](CProbeDlg& d) {
    CListBox& list = d.m_extended;  // sorted: a, B, c
    EXPECT_EQ(entries(list), (std::vector<std::string>{"a", "B", "c"}));
    EXPECT_EQ(list.AddString("b"), 2) << "after the equal entry already there";
    EXPECT_EQ(list.AddString("A0"), 1);
    EXPECT_EQ(list.AddString("岩"), 5) << "double-byte text sorts after ASCII";
    EXPECT_EQ(entries(list), (std::vector<std::string>{"a", "A0", "B", "b", "c", "岩"}));
    EXPECT_EQ(list.InsertString(0, "zz"), 0) << "InsertString does not sort";
    EXPECT_EQ(list.InsertString(-1, "end"), 7);
    EXPECT_EQ(list.InsertString(99, "x"), LB_ERR);
    EXPECT_EQ(list.FindStringExact(-1, "B"), 3);
    EXPECT_EQ(list.FindStringExact(3, "B"), 4) << "after the start: the next equal entry";
    EXPECT_EQ(list.FindStringExact(4, "b"), 3) << "round to the start again";
    EXPECT_EQ(list.FindStringExact(-1, "a0"), 2);
    EXPECT_EQ(list.FindStringExact(-1, "a0x"), LB_ERR);
    EXPECT_EQ(list.FindString(-1, "E"), 7) << "a prefix, case aside";
    EXPECT_EQ(list.FindString(2, "a"), 1) << "round from the end to 'a'";
    EXPECT_EQ(list.FindString(-1, ""), LB_ERR);
    EXPECT_EQ(list.FindString(-1, "岩"), 6);
    EXPECT_EQ(list.GetTextLen(6), 2);
    CString bad = "kept";
    list.GetText(99, bad);
    EXPECT_EQ(bad, "");
    EXPECT_EQ(list.GetTextLen(-1), LB_ERR);
    EXPECT_EQ(list.SetItemData(2, 77), LB_OKAY);
    EXPECT_EQ(list.GetItemData(2), 77u);
    EXPECT_EQ(list.DeleteString(0), 7);
    EXPECT_EQ(list.GetItemData(1), 77u) << "the data stays with its entry";
    EXPECT_EQ(list.DeleteString(7), LB_ERR);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FindStringExact(-1, "a"), LB_ERR);
  });
}

TEST_F(Controls, SelectionsFollowTheirEntries) {
  whileOpen(*this, [](CProbeDlg& d) {
    auto* single = static_cast<CListBox*>(d.GetDlgItem(kSingle));
    EXPECT_EQ(single->GetCurSel(), LB_ERR);
    EXPECT_EQ(single->SetCurSel(1), 1);
    EXPECT_EQ(single->GetSel(1), 1);
    EXPECT_EQ(single->GetCaretIndex(), 1);
    EXPECT_EQ(single->SetSel(0, TRUE), LB_ERR) << "SetSel is for lists of more selections";
    EXPECT_EQ(single->GetSelCount(), LB_ERR);
    single->InsertString(0, "前");
    EXPECT_EQ(single->GetCurSel(), 2) << "an entry put before the selected one moves it";
    single->DeleteString(2);
    EXPECT_EQ(single->GetCurSel(), LB_ERR) << "deleting the selected entry clears the selection";
    EXPECT_EQ(single->SelectString(-1, "地质"), 2) << "前, 岩土名称, 地质成因";
    EXPECT_EQ(single->SetCurSel(-1), LB_ERR);
    EXPECT_EQ(single->GetCurSel(), LB_ERR);
    EXPECT_EQ(single->SetCurSel(9), LB_ERR);

    CListBox& multi = d.m_multi;
    EXPECT_EQ(multi.SetSel(-1, TRUE), LB_OKAY);
    EXPECT_EQ(multi.GetSelCount(), 6);
    EXPECT_EQ(multi.SetSel(2, FALSE), LB_OKAY);
    EXPECT_EQ(multi.SelItemRange(FALSE, 5, 4), LB_OKAY);
    int items[6] = {};
    EXPECT_EQ(multi.GetSelItems(6, items), 3);
    EXPECT_EQ(std::vector<int>(items, items + 3), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(multi.GetSelItems(2, items), 2) << "no more than asked for";
    EXPECT_EQ(multi.SetCurSel(1), LB_ERR) << "SetCurSel is for lists of one selection";
    EXPECT_EQ(multi.SelectString(-1, "a1"), LB_ERR);
    EXPECT_EQ(multi.SetCaretIndex(3), LB_OKAY);
    EXPECT_EQ(multi.GetCaretIndex(), 3);
    EXPECT_EQ(multi.GetCurSel(), 3) << "in a list of more selections: the caret entry";
    multi.InsertString(0, "new");
    EXPECT_EQ(multi.GetCaretIndex(), 4);
    EXPECT_EQ(multi.GetSel(4), 1) << "the selection moved with its entry";
    EXPECT_EQ(multi.GetSel(0), 0);
    multi.DeleteString(4);
    EXPECT_EQ(multi.GetCaretIndex(), 4) << "the caret goes to the entry that took its place";
    EXPECT_EQ(multi.GetHorizontalExtent(), 1300);
    EXPECT_EQ(d.GetDlgItem(kMulti), &d.m_multi) << "the subclassed member stands for the control";
    EXPECT_NE(dynamic_cast<CListBox*>(d.GetDlgItem(kSingle)), nullptr) << "a temporary of the control's class";
    EXPECT_EQ(d.GetDlgItem(4242), nullptr);
  });
}

TEST_F(Controls, ComboBoxesKeepTheirTextAsTheirKindSays) {
  whileOpen(*this, [](CProbeDlg& d) {
    auto* title = static_cast<CComboBox*>(d.GetDlgItem(kTitle));
    EXPECT_EQ(title->AddString("tk_0"), 0);
    EXPECT_EQ(title->AddString("TK_B"), 3) << "after the equal tk_b";
    EXPECT_EQ(title->FindStringExact(-1, "TK_B"), 2);
    EXPECT_EQ(title->FindStringExact(2, "tk_b"), 3);
    EXPECT_EQ(title->FindString(-1, "tk_"), 0);
    title->SetWindowText("free text");
    CString text;
    title->GetWindowText(text);
    EXPECT_EQ(text, "free text") << "an editable combo box takes any text";
    EXPECT_EQ(title->SetCurSel(4), 4);
    title->GetWindowText(text);
    EXPECT_EQ(text, "tk_c");
    EXPECT_EQ(title->SelectString(-1, "TK_A"), 1);
    EXPECT_EQ(d.GetWindowTextLength(), 4) << "the dialog's caption";
    EXPECT_EQ(title->GetWindowTextLength(), 4);
    EXPECT_EQ(title->SetCurSel(-1), CB_ERR);
    EXPECT_EQ(title->GetWindowTextLength(), 0);
    CString entry;
    title->GetLBText(1, entry);
    EXPECT_EQ(entry, "TK_a");
    char buffer[16];
    EXPECT_EQ(title->GetLBText(1, buffer), 4);
    EXPECT_STREQ(buffer, "TK_a");
    EXPECT_EQ(title->GetLBText(9, buffer), CB_ERR);

    auto* pos = static_cast<CComboBox*>(d.GetDlgItem(kPos));
    pos->SetWindowText("位于边框左中");
    EXPECT_EQ(pos->GetCurSel(), 1) << "a drop-down list selects the entry of that text";
    pos->SetWindowText("nowhere");
    pos->GetWindowText(text);
    EXPECT_EQ(text, "位于边框左中") << "and keeps its selection for another text";
    EXPECT_FALSE(pos->LimitText(3)) << "a drop-down list has no edit to limit";
    EXPECT_EQ(pos->DeleteString(1), 2);
    EXPECT_EQ(pos->GetCurSel(), CB_ERR);
    pos->GetWindowText(text);
    EXPECT_EQ(text, "");
    pos->ResetContent();
    EXPECT_EQ(pos->GetCount(), 0);
  });
}

TEST_F(Controls, EditsAndWindowOperations) {
  whileOpen(*this, [](CProbeDlg& d) {
    auto* name = static_cast<CEdit*>(d.GetDlgItem(kName));
    name->SetWindowText("abcdef");
    name->SetSel(1, 3);
    int start = 0;
    int end = 0;
    name->GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    name->ReplaceSel("XYZ");
    CString text;
    name->GetWindowText(text);
    EXPECT_EQ(text, "aXYZdef");
    EXPECT_EQ(name->GetSel(), MAKELONG(4, 4));
    name->SetSel(0, -1);
    name->ReplaceSel("");
    EXPECT_EQ(d.GetDlgItemText(kName, text), 0);
    char small[4];
    d.SetDlgItemText(kName, "长文字");
    EXPECT_EQ(d.GetDlgItemText(kName, small, 4), 3) << "cut to the buffer";
    EXPECT_EQ(name->GetLimitText(), 8u) << "DDV_MaxChars set it";

    struct IntCase {
      const char* text;
      BOOL isSigned;
      UINT value;
      BOOL translated;
    } ints[] = {
        {"  42", TRUE, 42, TRUE},          {"-17", TRUE, static_cast<UINT>(-17), TRUE},
        {"12ab", TRUE, 12, TRUE},          {"-5", FALSE, 0, FALSE},
        {"abc", TRUE, 0, FALSE},           {"", TRUE, 0, FALSE},
        {"4294967295", FALSE, 4294967295u, TRUE}, {"4294967296", FALSE, 0, FALSE},
        {"2147483648", TRUE, 0, FALSE},    {"-2147483648", TRUE, 0x80000000u, TRUE},
    };
    for (const IntCase& c : ints) {
      d.SetDlgItemText(kCount, c.text);
      BOOL translated = 2;
      EXPECT_EQ(d.GetDlgItemInt(kCount, &translated, c.isSigned), c.value) << c.text;
      EXPECT_EQ(translated, c.translated) << c.text;
    }
    d.SetDlgItemInt(kCount, static_cast<UINT>(-3));
    EXPECT_EQ(d.GetDlgItemText(kCount, text), 2);
    d.SetDlgItemInt(kCount, static_cast<UINT>(-3), FALSE);
    d.GetDlgItemText(kCount, text);
    EXPECT_EQ(text, "4294967293");

    CWnd* off = d.GetDlgItem(kOff);
    EXPECT_FALSE(off->IsWindowEnabled());
    EXPECT_TRUE(off->EnableWindow(TRUE)) << "it was disabled";
    EXPECT_FALSE(off->EnableWindow(FALSE));
    CWnd* hidden = d.GetDlgItem(kHidden);
    EXPECT_FALSE(hidden->IsWindowVisible());
    EXPECT_FALSE(hidden->ShowWindow(SW_SHOW));
    EXPECT_TRUE(hidden->IsWindowVisible());
    EXPECT_EQ(hidden->GetDlgCtrlID(), static_cast<int>(kHidden));
    EXPECT_EQ(hidden->GetParent(), &d);
    EXPECT_EQ(CWnd::GetFocus(), nullptr) << "no control has the focus before OnInitDialog returns";
    d.GetDlgItem(kName)->SetFocus();
    EXPECT_EQ(hidden->SetFocus(), d.GetDlgItem(kName));
    EXPECT_EQ(CWnd::GetFocus(), hidden);
    d.NextDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kExtended)) << "the next control that takes the focus";
    d.NextDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDOK));
    d.PrevDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kExtended));
    EXPECT_EQ(d.GetDefID(), MAKELONG(IDOK, DC_HASDEFID));
    d.SetDefID(kEdit);
    EXPECT_EQ(LOWORD(d.GetDefID()), kEdit);
    d.CheckRadioButton(kModeA, kModeC, kModeC);
    EXPECT_EQ(d.IsDlgButtonChecked(kModeB), 0u);
    EXPECT_EQ(d.IsDlgButtonChecked(kModeC), 1u);
    EXPECT_EQ(d.SendMessage(WM_GETTEXTLENGTH), 4);
    EXPECT_EQ(::SendMessage(d.GetDlgItem(kFlag)->m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(d.GetDlgItem(kMulti)->SendMessage(LB_GETCOUNT), 6);
  });
  EXPECT_EQ(CWnd::GetFocus(), nullptr) << "the focus goes back to where it was";
}

}  // namespace
}  // namespace dlgtest
