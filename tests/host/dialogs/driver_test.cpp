// The dialog driver: queued actions as a user's clicks and typing, the notifications the
// dialog's message map hears of them, refusals, nesting, results, and running out of actions.
#include <algorithm>

#include "dialog_fixture.h"

namespace dlgtest {
namespace {

using Driver = DialogTest;
using Events = std::vector<std::string>;

TEST_F(Driver, AnEditHearsItLostTheFocusWhenTheNextActionGoesElsewhere) {
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"set 1001 12", "set 1001 13", "click 1006", "set 1001 14", "set 1000 ab", "ok"}), IDOK);
  EXPECT_EQ(dlg.events, (Events{"init", "killfocus count 13", "flag 0", "killfocus count 14", "change name ab"}))
      << "the handler runs when the focus leaves, before the next control's notification";
  EXPECT_EQ(dlg.m_count, 14);

  CSampleDlg toOk;
  EXPECT_EQ(runSample(toOk, {"set 1001 20", "ok"}), IDOK);
  EXPECT_EQ(toOk.events, (Events{"init", "killfocus count 20"})) << "clicking OK takes the focus too";
}

TEST_F(Driver, ActionsOnDisabledOrHiddenControlsAreRefused) {
  CSampleDlg dlg;
  const INT_PTR result = runSample(dlg, {"click 1031", "set 1050 x", "click 4242", "set 1006 x", "click", "fly 1006",
                                         "click 1020", "radio 1006", "check 1006 7", "select 1020 9", "ok"});
  EXPECT_EQ(result, IDOK) << "each refusal lets the next action apply";
  const char* notes[] = {
      "[host] [dialog 900] control 1031 is disabled: 'click 1031' refused",
      "[host] [dialog 900] control 1050 is hidden: 'set 1050 x' refused",
      "[host] [dialog 900] no control 4242: 'click 4242' refused",
      "[host] [dialog 900] control 1006 takes no text: 'set 1006 x' refused",
      "[host] [dialog 900] no control named: 'click' refused",
      "[host] [dialog 900] unknown action 'fly 1006'",
      "[host] [dialog 900] control 1020 is no button: 'click 1020' refused",
      "[host] [dialog 900] control 1006 is no radio button: 'radio 1006' refused",
      "[host] [dialog 900] a check needs 0 or 1: 'check 1006 7' refused",
      "[host] [dialog 900] control 1020 has no entry 9: 'select 1020 9' refused",
  };
  for (const char* n : notes) EXPECT_TRUE(saw(n)) << n << "\n" << transcript();
  EXPECT_EQ(dlg.m_flag, 1) << "no refused action clicked the box";
}

TEST_F(Driver, AControlIsNamedByItsCaptionAsWellAsByItsId) {
  CSampleDlg dlg;
  const INT_PTR result =
      runSample(dlg, {"click 标志", "radio B", "click 关", "click 无此", "click 确定"});
  EXPECT_EQ(result, IDOK) << "\"确定\" is the caption of \"确定[&O]\" as the user reads it";
  EXPECT_EQ(dlg.m_flag, 0) << "the click by caption unchecked the box";
  EXPECT_NE(std::find(dlg.events.begin(), dlg.events.end(), "mode B"), dlg.events.end());
  EXPECT_TRUE(saw("[dialog 900] control 关 is disabled: 'click 关' refused")) << transcript();
  EXPECT_TRUE(saw("[dialog 900] no control 无此: 'click 无此' refused")) << transcript();

  actions(kCountsId, {"check 同名 1", "check 2003 1", "set 2000 1", "set 2001 2", "ok"});
  watch();
  CCountsDlg counts;
  EXPECT_EQ(counts.DoModal(), IDOK);
  EXPECT_TRUE(saw("[dialog 902] the caption 同名 is shared by controls 2002, 2003: name one by "
                  "its id: 'check 同名 1' refused"))
      << transcript();
  EXPECT_EQ(control(states.back(), 2002).check, 0);
  EXPECT_EQ(control(states.back(), 2003).check, 1);
}

TEST_F(Driver, AControlDisabledByAHandlerRefusesTheNextAction) {
  CProbeDlg dlg;
  dlg.probe = [](CProbeDlg& d) { d.GetDlgItem(kFlag)->EnableWindow(FALSE); };
  EXPECT_EQ(runSample(dlg, {"click 1006", "ok"}), IDOK);
  EXPECT_TRUE(saw("[dialog 900] control 1006 is disabled: 'click 1006' refused"));
  EXPECT_EQ(dlg.m_flag, 1);
  EXPECT_FALSE(control(last(), kFlag).enabled);
}

TEST_F(Driver, RefusedOkKeepsTheDialogOpenForTheNextAction) {
  actions(kCountsId, {"set 2000 12a", "ok", "set 2000 12", "set 2001 0x", "ok", "set 2001 7", "ok"});
  watch();
  CCountsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"第一个编号应该为数字格式", "第二个编号应该为数字格式"}));
  ASSERT_EQ(states.size(), 8u);
  EXPECT_TRUE(control(states[2], 2000).focus) << "the refusing OnOK put the focus on the field";
  EXPECT_TRUE(control(states[5], 2001).focus);
  EXPECT_EQ(dlg.m_first, "12");
  EXPECT_EQ(dlg.m_second, "7");
  EXPECT_TRUE(session.input().empty());
}

TEST_F(Driver, ANestedDialogMayEndItsOwner) {
  for (bool withParent : {true, false}) {
    CSampleDlg dlg;
    dlg.innerWithParent = withParent;
    actions(kSampleId, {"click 1032"});
    actions(kInnerId, {"set 1100 x", "click 1101"});
    actions(kSampleId, {"ok"});
    EXPECT_EQ(dlg.DoModal(), 8) << "the inner dialog ended its owner with 8";
    EXPECT_EQ(dlg.innerResult, 7);
    EXPECT_EQ(dlg.innerOwner, &dlg) << withParent;
    EXPECT_EQ(dlg.innerParent, &dlg) << withParent;
    EXPECT_EQ(dlg.events, (Events{"init", "nested 7"}));
    EXPECT_EQ(session.input().size(), 1u) << "the outer dialog ended before its OK";
    session.input().clear();
    EXPECT_EQ(last(kInnerId).result, 7);
    EXPECT_EQ(control(last(kInnerId), kInnerText).text, "x");
  }
}

TEST_F(Driver, ANestedDialogWithoutActionsIsCancelledAndTheOwnerGoesOn) {
  watch();
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"click 1032", "dump", "cancel"}), IDCANCEL);
  EXPECT_TRUE(saw("[host] no action left for dialog 901: cancelled")) << transcript();
  EXPECT_EQ(dlg.innerResult, IDCANCEL);
  EXPECT_EQ(dlg.events, (Events{"init", "nested 2"}));
  EXPECT_FALSE(saw("no action left for dialog 900"));
  // The inner dialog's states come first; the owner's focus came back to its button.
  ASSERT_GE(states.size(), 3u);
  const host::mfc::DialogState& afterNested = states[states.size() - 3];
  EXPECT_EQ(afterNested.id, kSampleId);
  EXPECT_TRUE(control(afterNested, kNested).focus);
  EXPECT_TRUE(saw("[host] [dialog 900] control 1032: button \"内\" focus")) << transcript();
}

TEST_F(Driver, EndDialogGivesAnyResult) {
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"click 1030"}), 42857);
  EXPECT_EQ(last().result, 42857);
  EXPECT_FALSE(last().running);

  CSampleDlg empty;
  empty.m_title = "";
  EXPECT_EQ(runSample(empty, {"click 1030", "cancel"}), IDCANCEL) << "an empty title does nothing";
}

TEST_F(Driver, RunningOutOfActionsCancelsWithANote) {
  session.input().pushText("LINE 1");
  actions(kInnerId, {"ok"});
  CSampleDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(saw("[host] no action left for dialog 900: cancelled")) << transcript();
  EXPECT_EQ(session.input().size(), 2u) << "what is not for the dialog stays queued";
  EXPECT_EQ(session.input().front().text, "LINE 1");

  session.input().clear();
  session.transcript().clear();
  CProbeDlg stubborn;
  stubborn.refuseCancel = true;
  EXPECT_EQ(stubborn.DoModal(), IDCANCEL);
  EXPECT_TRUE(saw("[host] dialog 900 stayed open on Cancel: closed")) << transcript();

  session.transcript().clear();
  CProbeDlg escaped;
  escaped.refuseCancel = true;
  EXPECT_EQ(runSample(escaped, {"cancel", "ok"}), IDOK) << "a Cancel the dialog refuses keeps it open";
}

TEST_F(Driver, MessageMapEntriesOfEveryKind) {
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"click 1041", "click 1042", "set 1000 ab", "char 1000 99", "char 1000 8",
                            "char 1000 13", "select 1020 2", "dblclick 1020 0", "set 1022 tk_x", "ok"}),
            IDOK);
  EXPECT_EQ(dlg.events, (Events{"init", "range 1041", "range 1042", "change name ab", "char 99", "change name abc",
                                "char 8", "change name ab", "char 13", "single 2", "single 0", "dblclk single",
                                "title edit"}));
  EXPECT_EQ(dlg.m_name, "ab");
  EXPECT_EQ(dlg.m_single, 0);
  EXPECT_EQ(dlg.m_title, "tk_x");
}

TEST_F(Driver, ShiftExtendsTheSelectionOfAListOfMoreSelections) {
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"select 1021 1", "shiftselect 1021 4", "select 1021 1", "deselect 1021 2",
                            "deselect 1021 0", "shiftselect 1021 5", "ok"}),
            IDOK);
  EXPECT_EQ(control(last(), kMulti).selected, (std::vector<int>{1, 2, 3, 4, 5}))
      << "1 to 4 by Shift; 2 clicked away, which sets the anchor; 2 to 5 by Shift";
  EXPECT_TRUE(saw("[dialog 900] entry 1 of control 1021 is selected already: nothing to do"));
  EXPECT_TRUE(saw("[dialog 900] entry 0 of control 1021 is not selected: nothing to do"));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "Shift is up again";
  EXPECT_EQ(control(last(), kMulti).caret, 5);
}

TEST_F(Driver, ExtendedListsSelectRangesThemselves) {
  CSampleDlg dlg;
  watch();
  EXPECT_EQ(runSample(dlg, {"select 1060 0", "shiftselect 1060 c", "dump", "select 1060 b", "deselect 1060 1", "ok"}),
            IDOK);
  ASSERT_EQ(states.size(), 7u) << "open, then after each action";
  EXPECT_EQ(control(states[1], kExtended).selected, std::vector<int>{0});
  EXPECT_EQ(control(states[2], kExtended).selected, (std::vector<int>{0, 1, 2})) << "entry c by its text";
  EXPECT_EQ(control(states[4], kExtended).selected, std::vector<int>{1}) << "a plain click selects only it";
  EXPECT_TRUE(control(states[5], kExtended).selected.empty());
  EXPECT_TRUE(saw("[dialog 900] control 1060: list box \"\" entries [\"a\", \"B\", \"c\"] selected [0,1,2]"))
      << transcript();
  EXPECT_EQ(dlg.events, Events{"init"}) << "a list without LBS_NOTIFY tells nothing";
}

TEST_F(Driver, TheInspectorSeesTheRunningDialog) {
  std::vector<bool> running;
  host::mfc::setDialogInspector([&](const host::mfc::DialogState& s) {
    running.push_back(s.running);
    const auto now = host::mfc::lastDialogState(kSampleId);
    ASSERT_TRUE(now.has_value());
    EXPECT_TRUE(now->running);
    EXPECT_EQ(host::mfc::runningDialogState()->id, kSampleId);
  });
  CSampleDlg dlg;
  EXPECT_EQ(runSample(dlg, {"set 1000 x", "ok"}), IDOK);
  EXPECT_EQ(running, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(host::mfc::runningDialogState().has_value());
  EXPECT_FALSE(host::mfc::lastDialogState(kInnerId).has_value()) << "never ran";
}

}  // namespace
}  // namespace dlgtest
