#pragma once
// Undo of whole commands, from the current drawing's undo record:
//   U     undoes the latest command and prints its name;
//   UNDO  "Enter the number of operations to undo or [Auto/Control/BEgin/End/Mark/Back] <1>:"
//         a number undoes that many commands; BEgin and End make the commands between them
//         one group; Mark sets a mark that Back undoes to; Auto and Control are taken and
//         change nothing (every command is recorded).
namespace host::ed {
void registerUndoCommands();
}
