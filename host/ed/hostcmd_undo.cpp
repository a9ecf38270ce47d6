#include "host/ed/hostcmd_undo.h"

#include <string>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/db/undo.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/userinput.h"

namespace host::ed {
namespace {

void print(const std::string& text) { host::transcript().print(text); }

host::db::UndoHistory* history() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db ? &db->undoHistory() : nullptr;
}

// Undoes up to n commands, naming each; false when nothing was left to undo.
bool undoSome(int n) {
  host::db::UndoHistory* h = history();
  for (int i = 0; i < n; ++i) {
    std::string name;
    if (!h || !h->undoLast(name)) {
      print("\nEverything has been undone");
      return false;
    }
    print((i ? " " : "\n") + name);
  }
  return true;
}

void uCommand() { undoSome(1); }

void undoBack() {
  host::db::UndoHistory* h = history();
  const bool marked = h && h->hasMark();
  std::string name;
  while (h && h->undoLast(name)) {
    if (name == "Mark" && marked) {
      print("\nMark encountered");
      return;
    }
    print("\n" + name);
  }
  print("\nEverything has been undone");
}

void undoCommand() {
  print("\nCurrent settings: Auto = On, Control = All, Combine = Yes, Layer = Yes");
  for (;;) {
    std::string option;
    int n = 1;
    const int rc = askWithOptions(
        RSG_NOZERO | RSG_NONEG, "Auto Control BEgin End Mark Back", "\nInvalid option keyword.",
        option, [&] {
          return acedGetInt(
              "\nEnter the number of operations to undo or [Auto/Control/BEgin/End/Mark/Back] <1>: ",
              &n);
        });
    if (rc == RTCAN) return;
    if (rc == RTNONE) n = 1;
    if (rc == RTNORM || rc == RTNONE) {
      undoSome(n);
      return;
    }
    host::db::UndoHistory* h = history();
    if (!h) return;
    if (option == "BEgin") {
      h->begin("GROUP");
    } else if (option == "End") {
      if (h->recording()) h->end();
    } else if (option == "Mark") {
      h->mark();
    } else if (option == "Back") {
      undoBack();
    } else {
      std::string ignored;
      getOption(option == "Auto" ? "\nEnter UNDO Auto mode [ON/OFF] <On>: "
                                 : "\nEnter an UNDO control option [All/None/One/Combine/Layer] <All>: ",
                option == "Auto" ? "ON OFF" : "All None One Combine Layer", ignored);
    }
    return;
  }
}

}  // namespace

void registerUndoCommands() {
  registerHostCommand("U", uCommand);
  registerHostCommand("UNDO", undoCommand);
}

}  // namespace host::ed
