#pragma once
// The handlers of the module's commands. Each takes no arguments and returns nothing. A feature
// folder declares its own handlers; this header gathers them for the command table and declares
// those of app/ and the commands not built yet.
#include "frames/drawing_numbers.h"
#include "frames/frame_commands.h"
#include "frames/frame_from_data.h"
#include "legends/legend_command.h"
#include "symbols/symbol_commands.h"

// Suite programs and help.
void goPelkarCommand();
void RunMorvik();
void runHelpCommand();
// Template drawings: each opens its drawing of the block folder.
void openGkpmtlCommand();
void openGktctlCommand();
void openGkystlCommand();
void openTlpmtlCommand();
void openTltctlCommand();
void openTlystlCommand();
void openGlpmtlCommand();
void openGltctlCommand();
void openGlystlCommand();
// Document exchange and wipeouts.
void closeDocumentCommand();
void openSyncDwgCommand();
void wipeoutOnCommand();
void wipeoutOffCommand();
