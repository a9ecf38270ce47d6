#include "toolkit/install_folder.h"

#include "host/suite/suite.h"
#include "host/win/wintypes.h"

int GetInstallFolder(CString& folder) {
  char buf[MAX_PATH] = "";
  if (queryInstallFolder(buf) != 1) return 0;
  folder = buf;
  return 1;
}
