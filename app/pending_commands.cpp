// Commands whose drawing work is not in this build yet: each says so on the command line, so
// that the command table stays whole and scripts see a clear answer.
#include "app/command_handlers.h"
#include "symbols/symbol_commands.h"
#include "host/base/cmdline.h"

namespace {
void notYet(const char* name) { acutPrintf("\n%s: not available in this build.\n", name); }
}  // namespace

void createTukuangFromDataCommand() { notYet("CREATETUKUANGFROMDATA"); }
