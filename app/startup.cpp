#include "app/startup.h"

#include "app/command_table.h"
#include "app/entity_classes.h"
#include "toolkit/module_state.h"
#include "host/ed/mainwindow.h"
#include "host/suite/suite.h"
#include "host/win/topwindows.h"
#include "toolkit/settings_readers.h"

namespace {
// Each path query gets its own buffer, empty when the query fails.
CString askPath(int (*query)(char*)) {
  char buf[MAX_PATH + 1] = "";
  query(buf);
  return CString(buf);
}
}  // namespace

void InitApplication() {
  g_ProjectIniPath = askPath(getProjectIniPath);
  g_DrawIniPath = askPath(getDrawIniPath);
  g_OpenDocIniPath = askPath(getOpenDocIniPath);
  registerEntityClasses();
  g_RunVer4 = isRunVersion4();
  SetWindowText(adsw_acadMainWnd(), "岩勘绘图8(AutoCAD)");
  registerCommandTable();
}

void UnloadApplication() {
  unregisterEntityClasses();
  removeCommandGroups();
}
