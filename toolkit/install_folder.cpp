#include "toolkit/install_folder.h"

#include "host/suite/suite.h"
#include "host/win/wintypes.h"

int GetInstallFolder(CString& folder) {
  char buf[MAX_PATH] = "";
  if (queryInstallFolder(buf) != 1) return 0;
  folder = buf;
  return 1;
}

bool isPlainFileName(const char* name) {
  const CString s(name ? name : "");
  // CString searches by characters of the code page, as the platform's MBCS build does.
  if (s.FindOneOf("\\/:") >= 0) return false;
  return s != "." && s.Left(2) != "..";
}
