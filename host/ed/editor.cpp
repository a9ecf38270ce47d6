#include "host/ed/editor.h"

#include <cctype>
#include <exception>
#include <optional>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/db/undo.h"
#include "host/ed/docman.h"
#include "host/ed/entity_names.h"
#include "host/rx/rxclass.h"

namespace host::ed {
namespace {
Editor* g_editor = nullptr;

std::string upper(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

AcDbDatabase* workingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// Undo records a command's changes as one group of the drawing it started in.
class UndoGroup {
 public:
  explicit UndoGroup(const std::string& name, bool keepUnchanged = true)
      : m_db(workingDrawing()), m_keepUnchanged(keepUnchanged) {
    if (m_db) m_db->undoHistory().begin(name);
  }
  ~UndoGroup() { close(); }
  UndoGroup(const UndoGroup&) = delete;
  UndoGroup& operator=(const UndoGroup&) = delete;
  // Ends the group; with rollBack, what it changed is undone (outermost groups only).
  void close(bool rollBack = false) {
    if (!m_db || !isLiveDatabase(m_db)) return;
    host::db::UndoHistory& history = m_db->undoHistory();
    const std::size_t before = history.groups();
    history.end(m_keepUnchanged);
    std::string name;
    if (rollBack && !history.recording() && history.groups() == before) history.undoLast(name);
    m_db = nullptr;
  }

 private:
  AcDbDatabase* m_db;
  bool m_keepUnchanged;
};

// Commands that work on the undo record itself, or on whole drawings, are not recorded.
bool recordsUndo(const std::string& name) {
  for (const char* n : {"UNDO", "U", "OPEN", "NEW", "SAVEAS", "SAVE", "QSAVE", "CLOSE"})
    if (name == n) return false;
  return true;
}

// An object left open by a command is a bug of the command: name it.
void reportOpenObjects(const std::string& command) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  for (AcDbObject* obj : db->openObjects()) {
    if (obj->isNewObject() && obj->ownerId().isNull()) continue;  // still being built
    AcRxClass* cls = obj->isA();
    host::transcript().note("command " + command + " left " + (cls ? cls->name() : "an object") +
                            " " + obj->handle().str() + " open");
  }
}
bool drawingOpen() { return acDocManager->curDocument() != nullptr; }

// A command the user typed that is not run: the message, kept as the input's refusal.
bool notRun(const std::string& message) {
  host::transcript().print("\n" + message + "\n");
  if (editor().running.empty()) editor().input.recordRefusal(message);
  return false;
}

bool refuseWithoutDrawing(const std::string& command) {
  return notRun("No drawing is open: " + command + " needs one.");
}

// The callbacks queued for the application context, in order, in that context; one may queue
// more, which run after it.
void runApplicationCallbacks(Editor& ed) {
  while (!ed.applicationCallbacks.empty()) {
    auto [proc, data] = ed.applicationCallbacks.front();
    ed.applicationCallbacks.erase(ed.applicationCallbacks.begin());
    bool was = ed.applicationContext;
    ed.applicationContext = true;
    proc(data);
    ed.applicationContext = was;
  }
}
}  // namespace

Editor& editor() {
  static Editor fallback;
  return g_editor ? *g_editor : fallback;
}

void setEditor(Editor* ed) { g_editor = ed; }

void registerHostCommand(const std::string& name, HostCommand fn, bool needsDrawing) {
  Editor& ed = editor();
  ed.hostCommands[upper(name)] = std::move(fn);
  if (needsDrawing) ed.hostCommandsWithoutDrawing.erase(upper(name));
  else ed.hostCommandsWithoutDrawing.insert(upper(name));
}

bool runCommand(const std::string& typed) {
  Editor& ed = editor();
  host::transcript().commandStarted(typed);
  std::string name = typed;
  // "_", "." and "'" prefixes (global name, built-in, transparent) in any mix.
  bool global = false;
  while (!name.empty() && (name[0] == '.' || name[0] == '\'' || name[0] == '_')) {
    global = global || name[0] == '_';
    name.erase(0, 1);
  }
  if (global) name = "_" + name;
  const std::string key = upper(global ? name.substr(1) : name);
  if (AcEdCommand* cmd = ed.commands.lookupCmd(name.c_str())) {
    bool session = (cmd->commandFlags() & ACRX_CMD_SESSION) != 0;
    if (!session && !drawingOpen()) return refuseWithoutDrawing(key);
    bool wasApp = ed.applicationContext;
    ed.applicationContext = session;
    ed.running.push_back(cmd->globalName());
    UndoGroup group(cmd->globalName());
    // A fault of a command (a bad index, say) ends that command, not the host.
    try {
      cmd->functionAddr()();
    } catch (const std::exception& e) {
      host::transcript().note(std::string("command ") + cmd->globalName() + " failed: " + e.what());
    }
    ed.running.pop_back();
    ed.applicationContext = wasApp;
    reportOpenObjects(cmd->globalName());
    group.close();
    if (ed.running.empty()) runApplicationCallbacks(ed);
    return true;
  }
  auto it = ed.hostCommands.find(key);
  if (it != ed.hostCommands.end()) {
    if (!ed.hostCommandsWithoutDrawing.count(key) && !drawingOpen()) return refuseWithoutDrawing(key);
    const HostCommand fn = it->second;  // a command may register others
    runHostAction(key, fn);
    if (ed.running.empty()) runApplicationCallbacks(ed);
    return true;
  }
  return notRun("Unknown command \"" + upper(name) + "\".  Press F1 for help.");
}

bool runHostAction(const std::string& name, const HostCommand& fn, bool stepWhenUnchanged) {
  Editor& ed = editor();
  const int cancelsBefore = ed.cancels;
  ed.running.push_back(name);
  std::optional<UndoGroup> group;
  if (recordsUndo(name)) group.emplace(name, stepWhenUnchanged);
  fn();
  ed.running.pop_back();
  const bool cancelled = ed.cancels != cancelsBefore;
  reportOpenObjects(name);
  if (group) group->close(cancelled);
  return !cancelled;
}

InputItem nextInput(const char* what, bool wholeLine) {
  Editor& ed = editor();
  if (ed.input.empty()) {
    std::string cmd = ed.running.empty() ? std::string("the command line") : ed.running.back();
    host::transcript().note(std::string("no input left where ") + cmd + " asks for " + what +
                            ": answered Esc");
    // A script that ends inside a command cancels it, and a cancelled host command takes back
    // what it drew: that is no success.
    if (!ed.running.empty())
      ed.input.recordRefusal("the script ended where " + cmd + " asks for " + what +
                             " (answered Esc)");
    ++ed.cancels;
    return {InputItem::Kind::kEscape, {}};
  }
  InputItem item = ed.input.popAnswer(wholeLine);
  if (item.kind == InputItem::Kind::kEscape) ++ed.cancels;
  return item;
}

}  // namespace host::ed
