#pragma once
// The module's command table: every command, its group, names and flags, in the order the
// commands are registered.
#include "host/ed/commandstack.h"

struct CommandRow {
  const char* group;
  const char* globalName;
  const char* localName;  // null: the same as the global name
  Adesk::Int32 flags;
  AcRxFunctionPtr handler;
};

extern const CommandRow kCommandTable[];
extern const int kCommandCount;

// Registers each row in order; a registration the host refuses is skipped.
void registerCommandTable();
// Removes the groups TALVO_TOOL, TALVOMAIN and LTYPE_CMDS, in this order.
void removeCommandGroups();
