// Commands whose drawing work is not in this build yet: each says so on the command line, so
// that the command table stays whole and scripts see a clear answer.
#include "app/command_handlers.h"
#include "host/ed/cmdline.h"

namespace {
void notYet(const char* name) { acutPrintf("\n%s: not available in this build.\n", name); }
}  // namespace

void qxwtSetCommand() { notYet("qxwtSetCommand"); }
void qxwtRollbackCommand() { notYet("qxwtRollbackCommand"); }
void qxwtMakeCommand() { notYet("qxwtMakeCommand"); }
void createTukuangCommand() { notYet("createTukuangCommand"); }
void editTukuangCommand() { notYet("editTukuangCommand"); }
void writeTukuangDataCommand() { notYet("writeTukuangDataCommand"); }
void createTukuangFromDataCommand() { notYet("createTukuangFromDataCommand"); }
void cxbjCommand() { notYet("cxbjCommand"); }
void xgbxCommand() { notYet("xgbxCommand"); }
void adddCommand() { notYet("adddCommand"); }
void deldCommand() { notYet("deldCommand"); }
void goPelkarCommand() { notYet("goPelkarCommand"); }
void RunMorvik() { notYet("RunMorvik"); }
void runHelpCommand() { notYet("runHelpCommand"); }
void addFkdCommand() { notYet("addFkdCommand"); }
void addDpCommand() { notYet("addDpCommand"); }
void addGcCommand() { notYet("addGcCommand"); }
void dyxCommand() { notYet("dyxCommand"); }
void jdbzhCommand() { notYet("jdbzhCommand"); }
void nhjdbzhCommand() { notYet("nhjdbzhCommand"); }
void pxbzhCommand() { notYet("pxbzhCommand"); }
void nhpxbzhCommand() { notYet("nhpxbzhCommand"); }
void zzzxBCommand() { notYet("zzzxBCommand"); }
void zzzxXCommand() { notYet("zzzxXCommand"); }
void bldzjxCommand() { notYet("bldzjxCommand"); }
void bzhjcxCommand() { notYet("bzhjcxCommand"); }
void bzdtxCommand() { notYet("bzdtxCommand"); }
void dzldfjxCommand() { notYet("dzldfjxCommand"); }
void ycfhdfjxCommand() { notYet("ycfhdfjxCommand"); }
void ycfjxCommand() { notYet("ycfjxCommand"); }
void qfhxCommand() { notYet("qfhxCommand"); }
void hyxCommand() { notYet("hyxCommand"); }
void soillCommand() { notYet("soillCommand"); }
void openGkpmtlCommand() { notYet("openGkpmtlCommand"); }
void openGktctlCommand() { notYet("openGktctlCommand"); }
void openGkystlCommand() { notYet("openGkystlCommand"); }
void openTlpmtlCommand() { notYet("openTlpmtlCommand"); }
void openTltctlCommand() { notYet("openTltctlCommand"); }
void openTlystlCommand() { notYet("openTlystlCommand"); }
void openGlpmtlCommand() { notYet("openGlpmtlCommand"); }
void openGltctlCommand() { notYet("openGltctlCommand"); }
void openGlystlCommand() { notYet("openGlystlCommand"); }
void sctlCommand() { notYet("sctlCommand"); }
void closeDocumentCommand() { notYet("closeDocumentCommand"); }
void openSyncDwgCommand() { notYet("openSyncDwgCommand"); }
void wipeoutOnCommand() { notYet("wipeoutOnCommand"); }
void wipeoutOffCommand() { notYet("wipeoutOffCommand"); }
