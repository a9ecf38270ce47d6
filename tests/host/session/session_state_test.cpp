// Every layer keeps its state for one session: a session made after another ended, or inside a
// running one, starts clean, and the outer one finds its own state again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/base/session_state.h"
#include "host/db/database.h"
#include "host/db/dbobject.h"
#include "host/db/dictionary.h"
#include "host/db/resbuf.h"
#include "host/db/xrecord.h"
#include "host/ed/pick_state.h"
#include "host/ed/selection.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_state.h"
#include "host/mfc/dialog_state.h"
#include "host/mfc/dialog_windows.h"
#include "host/mfc/wnd.h"
#include "host/session/session.h"

namespace {

constexpr UINT kDialogId = 4711;

// A write to a record opened for read only: one access violation.
void violateAccess() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  ASSERT_EQ(nod->setAt("STATE", x, id), Acad::eOk);
  x->close();
  nod->close();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  resbuf* rb = acutBuildList(1, "x", RTNONE);
  AcDbXrecord::cast(obj)->setFromRbChain(*rb);
  acutRelRb(rb);
  obj->close();
}

// Leaves something in each layer's state of the current session; returns its dialog window.
HWND dirtyEveryLayer() {
  host::transcript().print("typed");
  EXPECT_EQ(acedInitGet(RSG_NONULL, "Yes No"), RTNORM);
  host::ed::userInputState().lastPoint[0] = 5;
  host::ed::pickState().pickTolerance = 9;
  ads_name set;
  EXPECT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
  host::mfc::DialogState closed;
  closed.id = kDialogId;
  host::mfc::recordClosedDialog(closed);
  host::mfc::Window dialog;
  dialog.dialog = true;
  dialog.id = kDialogId;
  HWND h = host::mfc::createWindow(std::move(dialog));
  host::mfc::runningDialogs().push_back(h);
  host::mfc::restoreFocusWindow(h);
  violateAccess();
  return h;
}

struct Seen {
  std::string commandLine;
  int initGetBits = 0;
  double lastX = 0;
  double pickTolerance = 0;
  std::size_t selectionSets = 0;
  bool closedDialog = false;
  std::size_t runningDialogs = 0;
  HWND focus = nullptr;
  int violations = 0;
};

Seen seen() {
  Seen s;
  s.commandLine = host::transcript().commandLine();
  s.initGetBits = host::ed::userInputState().pending.bits;
  s.lastX = host::ed::userInputState().lastPoint[0];
  s.pickTolerance = host::ed::pickState().pickTolerance;
  s.selectionSets = host::ed::openSelectionSets();
  s.closedDialog = host::mfc::lastDialogState(kDialogId).has_value();
  s.runningDialogs = host::mfc::runningDialogs().size();
  s.focus = host::mfc::focusWindow();
  s.violations = host::db::accessViolations();
  return s;
}

void expectClean(const Seen& s) {
  EXPECT_EQ(s.commandLine, "");
  EXPECT_EQ(s.initGetBits, 0);
  EXPECT_EQ(s.lastX, 0);
  EXPECT_EQ(s.pickTolerance, 3.0);
  EXPECT_EQ(s.selectionSets, 0u);
  EXPECT_FALSE(s.closedDialog);
  EXPECT_EQ(s.runningDialogs, 0u);
  EXPECT_EQ(s.focus, nullptr);
  EXPECT_EQ(s.violations, 0);
}

void expectDirty(const Seen& s, HWND dialog) {
  EXPECT_NE(s.commandLine.find("typed"), std::string::npos);
  EXPECT_EQ(s.initGetBits, RSG_NONULL);
  EXPECT_EQ(s.lastX, 5);
  EXPECT_EQ(s.pickTolerance, 9);
  EXPECT_EQ(s.selectionSets, 1u);
  EXPECT_TRUE(s.closedDialog);
  EXPECT_EQ(s.runningDialogs, 1u);
  EXPECT_EQ(s.focus, dialog);
  EXPECT_EQ(s.violations, 1);
}

TEST(SessionState, ASessionAfterAnEndedOneStartsClean) {
  HWND first = nullptr;
  {
    host::Session session{host::Session::Options{}};
    first = dirtyEveryLayer();
    expectDirty(seen(), first);
  }
  host::Session next{host::Session::Options{}};
  expectClean(seen());
  EXPECT_EQ(host::mfc::findWindow(first), nullptr) << "the ended session's windows went with it";
  host::mfc::Window w;
  w.dialog = true;
  EXPECT_NE(host::mfc::createWindow(std::move(w)), first) << "window handles are not reused";
}

TEST(SessionState, ASessionInsideAnotherStartsCleanAndLeavesTheOuterOneItsState) {
  host::Session outer{host::Session::Options{}};
  HWND dialog = dirtyEveryLayer();
  {
    host::Session inner{host::Session::Options{}};
    expectClean(seen());
    EXPECT_EQ(host::mfc::findWindow(dialog), nullptr);
    dirtyEveryLayer();
  }
  expectDirty(seen(), dialog);
  ASSERT_NE(host::mfc::findWindow(dialog), nullptr);
  host::mfc::runningDialogs().clear();
  host::mfc::destroyWindow(dialog);
}

// Slots are made on first use, once, and go in the reverse order they were made.
TEST(SessionState, SlotsLiveAsLongAsTheirState) {
  static std::vector<std::string> gone;
  struct First {
    int value = 0;
    ~First() { gone.push_back("first"); }
  };
  struct Second {
    ~Second() { gone.push_back("second"); }
  };
  gone.clear();
  {
    host::SessionState state;
    state.slot<First>().value = 7;
    state.slot<Second>();
    EXPECT_EQ(state.slot<First>().value, 7);
    EXPECT_TRUE(gone.empty());
  }
  EXPECT_EQ(gone, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
