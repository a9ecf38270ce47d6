#include <gtest/gtest.h>

#include <cstring>

#include "app/command_table.h"
#include "host/ed/commandstack.h"
#include "support/session_fixture.h"

namespace {

// The table as users know it: group, global name, local name, flags.
struct Expected {
  const char* group;
  const char* global;
  const char* local;
  int flags;
};

const Expected kRows[] = {
    {"TALVO_TOOL", "QXWTSET", "QXWTSET", 0}, {"TALVO_TOOL", "QXWTROLLBACK", "QXWTROLLBACK", 0},
    {"TALVO_TOOL", "QXWTMAKE", "QXWTMAKE", 0}, {"TALVO_TOOL", "CREATTUKUANG", "TK", 0},
    {"TALVO_TOOL", "EDITTUKUANG", "EDITK", 0}, {"TALVO_TOOL", "WRITETUKUANGDATA", "WTKD", 0},
    {"TALVO_TOOL", "CREATETUKUANGFROMDATA", "CTKFD", 0}, {"TALVO_TOOL", "CXBJ", "CXBJ", 0},
    {"TALVO_TOOL", "XGBX", "XGBX", 0}, {"TALVO_TOOL", "addd", "addd", 0},
    {"TALVO_TOOL", "deld", "deld", 0}, {"TALVO_TOOL", "GoPelkar", "GoPelkar", 0},
    {"TALVO_TOOL", "Morvik", "Morvik", 0}, {"TALVO_TOOL", "RunHelp", "RunHelp", 0},
    {"TALVO_TOOL", "ADDFKD", "ADDFKD", 0}, {"TALVO_TOOL", "ADDDP", "ADDDP", 0},
    {"TALVO_TOOL", "ADDGC", "ADDGC", 0}, {"LTYPE_CMDS", "DYX", "DYX", 0},
    {"LTYPE_CMDS", "JDBZH", "JDBZH", 0}, {"LTYPE_CMDS", "NHJDBZH", "NHJDBZH", 0},
    {"LTYPE_CMDS", "PXBZH", "PXBZH", 0}, {"LTYPE_CMDS", "NHPXBZH", "NHPXBZH", 0},
    {"LTYPE_CMDS", "ZZZX_B", "ZZZX_B", 0}, {"LTYPE_CMDS", "ZZZX_X", "ZZZX_X", 0},
    {"LTYPE_CMDS", "BLDZJX", "BLDZJX", 0}, {"LTYPE_CMDS", "BZHJCX", "BZHJCX", 0},
    {"LTYPE_CMDS", "BZDTX", "BZDTX", 0}, {"LTYPE_CMDS", "DZLDFJX", "DZLDFJX", 0},
    {"LTYPE_CMDS", "YCFHDFJX", "YCFHDFJX", 0}, {"LTYPE_CMDS", "YCFJX", "YCFJX", 0},
    {"LTYPE_CMDS", "QFHX", "QFHX", 0}, {"LTYPE_CMDS", "HYX", "HYX", 0},
    {"LTYPE_CMDS", "SOILL", "SOILL", 0}, {"TALVOMAIN", "OpenGKPMTL", "OpenGKPMTL", 0x200000},
    {"TALVOMAIN", "OpenGKTCTL", "OpenGKTCTL", 0x200000},
    {"TALVOMAIN", "OpenGKYSTL", "OpenGKYSTL", 0x200000},
    {"TALVOMAIN", "OpenTLPMTL", "OpenTLPMTL", 0x200000},
    {"TALVOMAIN", "OpenTLTCTL", "OpenTLTCTL", 0x200000},
    {"TALVOMAIN", "OpenTLYSTL", "OpenTLYSTL", 0x200000},
    {"TALVOMAIN", "OpenGLPMTL", "OpenGLPMTL", 0x200000},
    {"TALVOMAIN", "OpenGLTCTL", "OpenGLTCTL", 0x200000},
    {"TALVOMAIN", "OpenGLYSTL", "OpenGLYSTL", 0x200000}, {"TALVOMAIN", "SCTL", "ALLTL", 0},
    {"TALVO_TOOL", "closedocument", "closedocument", 0x210000},
    {"TALVO_TOOL", "opensyncdwg", "opensyncdwg", 0x200000},
    {"TALVO_TOOL", "WipeoutON", "WipeoutON", 0}, {"TALVO_TOOL", "WipeoutOff", "WipeoutOff", 0},
};

TEST(CommandTable, RegistersEveryCommandOnceInTableOrder) {
  testsupport::ModuleSession s;
  auto commands = acedRegCmds->commands();
  ASSERT_EQ(commands.size(), std::size(kRows));
  ASSERT_EQ(kCommandCount, static_cast<int>(std::size(kRows)));
  for (size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(kRows[i].global);
    EXPECT_STREQ(commands[i]->groupName(), kRows[i].group);
    EXPECT_STREQ(commands[i]->globalName(), kRows[i].global);
    EXPECT_STREQ(commands[i]->localName(), kRows[i].local);
    EXPECT_EQ(commands[i]->commandFlags(), kRows[i].flags);
    EXPECT_EQ(commands[i]->functionCode(), -1);
  }
}

TEST(CommandTable, LocalAndGlobalNamesReachOneHandlerInAnyCase) {
  testsupport::ModuleSession s;
  for (auto [global, local] : {std::pair{"CREATTUKUANG", "tk"}, std::pair{"SCTL", "alltl"},
                               std::pair{"EDITTUKUANG", "Editk"}}) {
    AcEdCommand* byGlobal = acedRegCmds->lookupCmd(global);
    AcEdCommand* byLocal = acedRegCmds->lookupCmd(local);
    ASSERT_NE(byGlobal, nullptr) << global;
    EXPECT_EQ(byGlobal, byLocal) << local;
    EXPECT_EQ(byGlobal->functionAddr(), acedRegCmds->lookupLocalCmd(local)->functionAddr());
  }
  EXPECT_EQ(acedRegCmds->lookupCmd("CLOSEDOCUMENT"), acedRegCmds->lookupCmd("closedocument"));
}

TEST(CommandTable, UnloadRemovesTheThreeGroupsAndReloadRegistersAgain) {
  testsupport::ModuleSession s;
  ASSERT_TRUE(s.unloadModule());
  EXPECT_TRUE(acedRegCmds->commands().empty());
  EXPECT_EQ(acedRegCmds->lookupCmd("TK"), nullptr);
  ASSERT_TRUE(s.loadModule());
  EXPECT_EQ(acedRegCmds->commands().size(), std::size(kRows));
  EXPECT_EQ(s.commandLine().find("registered already"), std::string::npos);
}

}  // namespace
