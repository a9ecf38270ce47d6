#include "app/command_table.h"

#include "app/command_handlers.h"
#include "symbols/symbol_commands.h"

namespace {
constexpr const char* kTool = "TALVO_TOOL";
constexpr const char* kLtype = "LTYPE_CMDS";
constexpr const char* kMain = "TALVOMAIN";
constexpr Adesk::Int32 kSession = ACRX_CMD_SESSION;                       // 0x200000
constexpr Adesk::Int32 kSessionNoStack = ACRX_CMD_SESSION | ACRX_CMD_NONEWSTACK;  // 0x210000
}  // namespace

const CommandRow kCommandTable[] = {
    {kTool, "QXWTSET", nullptr, 0, qxwtSetCommand},
    {kTool, "QXWTROLLBACK", nullptr, 0, qxwtRollbackCommand},
    {kTool, "QXWTMAKE", nullptr, 0, qxwtMakeCommand},
    {kTool, "CREATTUKUANG", "TK", 0, createTukuangCommand},
    {kTool, "EDITTUKUANG", "EDITK", 0, editTukuangCommand},
    {kTool, "WRITETUKUANGDATA", "WTKD", 0, writeTukuangDataCommand},
    {kTool, "CREATETUKUANGFROMDATA", "CTKFD", 0, createTukuangFromDataCommand},
    {kTool, "CXBJ", nullptr, 0, cxbjCommand},
    {kTool, "XGBX", nullptr, 0, xgbxCommand},
    {kTool, "addd", nullptr, 0, adddCommand},
    {kTool, "deld", nullptr, 0, deldCommand},
    {kTool, "GoPelkar", nullptr, 0, goPelkarCommand},
    {kTool, "Morvik", nullptr, 0, RunMorvik},
    {kTool, "RunHelp", nullptr, 0, runHelpCommand},
    {kTool, "ADDFKD", nullptr, 0, addFkdCommand},
    {kTool, "ADDDP", nullptr, 0, addDpCommand},
    {kTool, "ADDGC", nullptr, 0, addGcCommand},
    {kLtype, "DYX", nullptr, 0, dyxCommand},
    {kLtype, "JDBZH", nullptr, 0, jdbzhCommand},
    {kLtype, "NHJDBZH", nullptr, 0, nhjdbzhCommand},
    {kLtype, "PXBZH", nullptr, 0, pxbzhCommand},
    {kLtype, "NHPXBZH", nullptr, 0, nhpxbzhCommand},
    {kLtype, "ZZZX_B", nullptr, 0, zzzxBCommand},
    {kLtype, "ZZZX_X", nullptr, 0, zzzxXCommand},
    {kLtype, "BLDZJX", nullptr, 0, bldzjxCommand},
    {kLtype, "BZHJCX", nullptr, 0, bzhjcxCommand},
    {kLtype, "BZDTX", nullptr, 0, bzdtxCommand},
    {kLtype, "DZLDFJX", nullptr, 0, dzldfjxCommand},
    {kLtype, "YCFHDFJX", nullptr, 0, ycfhdfjxCommand},
    {kLtype, "YCFJX", nullptr, 0, ycfjxCommand},
    {kLtype, "QFHX", nullptr, 0, qfhxCommand},
    {kLtype, "HYX", nullptr, 0, hyxCommand},
    {kLtype, "SOILL", nullptr, 0, soillCommand},
    {kMain, "OpenGKPMTL", nullptr, kSession, openGkpmtlCommand},
    {kMain, "OpenGKTCTL", nullptr, kSession, openGktctlCommand},
    {kMain, "OpenGKYSTL", nullptr, kSession, openGkystlCommand},
    {kMain, "OpenTLPMTL", nullptr, kSession, openTlpmtlCommand},
    {kMain, "OpenTLTCTL", nullptr, kSession, openTltctlCommand},
    {kMain, "OpenTLYSTL", nullptr, kSession, openTlystlCommand},
    {kMain, "OpenGLPMTL", nullptr, kSession, openGlpmtlCommand},
    {kMain, "OpenGLTCTL", nullptr, kSession, openGltctlCommand},
    {kMain, "OpenGLYSTL", nullptr, kSession, openGlystlCommand},
    {kMain, "SCTL", "ALLTL", 0, sctlCommand},
    {kTool, "closedocument", nullptr, kSessionNoStack, closeDocumentCommand},
    {kTool, "opensyncdwg", nullptr, kSession, openSyncDwgCommand},
    {kTool, "WipeoutON", nullptr, 0, wipeoutOnCommand},
    {kTool, "WipeoutOff", nullptr, 0, wipeoutOffCommand},
};
const int kCommandCount = sizeof kCommandTable / sizeof kCommandTable[0];

void registerCommandTable() {
  for (const CommandRow& row : kCommandTable) {
    const char* local = row.localName ? row.localName : row.globalName;
    acedRegCmds->addCommand(row.group, row.globalName, local, row.flags, row.handler, nullptr, -1,
                            nullptr);
  }
}

void removeCommandGroups() {
  acedRegCmds->removeGroup(kTool);
  acedRegCmds->removeGroup(kMain);
  acedRegCmds->removeGroup(kLtype);
}
