// Loads the real module file, as the host does at start-up: this program does not link it.
#include <gtest/gtest.h>

#include "host/ed/commandstack.h"
#include "host/ed/mainwindow.h"
#include "host/rx/dynlinker.h"
#include "host/session/session.h"
#include "host/win/topwindows.h"
#include "support/paths.h"

namespace {

std::string modulePath() { return (testsupport::binDir() / "VESKA.arx").string(); }

TEST(DynamicLinker, LoadsUnloadsAndLoadsTheModuleAgain) {
  host::Session session({testsupport::sampleInstall(), {}, {}, false});
  std::string path = modulePath();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(session.loadModule(path));
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(path.c_str()));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(path.c_str()));
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(path.c_str()));
    EXPECT_EQ(acedRegCmds->commands().size(), 47u);
    EXPECT_NE(acedRegCmds->lookupCmd("TK"), nullptr);
    ASSERT_TRUE(session.unloadModule(path));
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(path.c_str()));
    EXPECT_TRUE(acedRegCmds->commands().empty());
  }
  EXPECT_EQ(session.transcript().commandLine().find("[host]"), std::string::npos)
      << session.transcript().commandLine();
}

TEST(DynamicLinker, RefusesFilesThatAreNoModules) {
  host::Session session({});
  EXPECT_FALSE(session.loadModule("/nonexistent/VESKA.arx"));
  EXPECT_FALSE(session.loadModule((testsupport::binDir() / "libveskahost.so").string()));
  const std::string& out = session.transcript().commandLine();
  EXPECT_NE(out.find("cannot load /nonexistent/VESKA.arx"), std::string::npos);
  EXPECT_NE(out.find("is no application module"), std::string::npos);
}

TEST(DynamicLinker, TheSessionUnloadsItsModulesWhenItEnds) {
  std::string path = modulePath();
  {
    host::Session session({testsupport::sampleInstall(), {}, {}, false});
    ASSERT_TRUE(session.loadModule(path));
  }
  EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(path.c_str()));
}

}  // namespace
