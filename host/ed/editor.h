#pragma once
// The editor state of one session: command stack, system variables, input queue, the
// commands being run and the host's own commands.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/ed/commandstack.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"

namespace host::ed {

class Documents;

// A command of the host itself (ZOOM, REGEN, ...): it takes its answers from the input queue.
using HostCommand = std::function<void()>;

struct Editor {
  AcEdCommandStack commands;
  SystemVariables sysvars;
  InputQueue input;
  std::map<std::string, HostCommand> hostCommands;  // upper-case names
  std::set<std::string> hostCommandsWithoutDrawing;  // of those, the ones that need no drawing
  std::vector<std::string> running;                  // names of the commands in progress
  bool applicationContext = false;                   // a session command is running
  // executeInApplicationContext queues its callback, as the platform does, instead of running
  // it at once; the queue runs when the outermost command has ended.
  bool deferApplicationContext = false;
  std::vector<std::pair<void (*)(void*), void*>> applicationCallbacks;
  int cancels = 0;                                   // Esc answers taken so far
  Documents* documents = nullptr;                    // the session's; null outside one
};

// The editor of the current session (a default one when no session is running).
Editor& editor();
void setEditor(Editor* ed);

// Runs a command by name, as typed on the command line: a module command (global or local
// name, any case) or a host command. With no drawing open only the commands that need none
// run (session commands, host commands registered so). False when nothing ran: an unknown
// name or a command that needs a drawing; the command line says which.
bool runCommand(const std::string& name);
void registerHostCommand(const std::string& name, HostCommand fn, bool needsDrawing = true);
// Runs fn as the host command of that name: recorded for undo as one, and undone at once
// when the user cancels it (an Esc answer), so a cancelled command leaves the drawing as it
// was. True when it ran to its end without a cancel. An action that changed nothing is a
// step of U only when stepWhenUnchanged (a command is; a grip edit left by eXit is not).
bool runHostAction(const std::string& name, const HostCommand& fn, bool stepWhenUnchanged = true);

// Takes the next answer for a command that asks. An empty queue answers Esc, and the
// transcript says so once per command.
InputItem nextInput(const char* what, bool wholeLine = false);

}  // namespace host::ed
