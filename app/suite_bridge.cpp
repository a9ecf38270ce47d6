#include "app/suite_bridge.h"

#include <cstring>

#include "app/command_handlers.h"
#include "app/document_exchange.h"
#include "toolkit/hoststrings.h"
#include "host/ed/acedcommand.h"
#include "host/base/cmdline.h"
#include "host/ed/docman.h"
#include "host/ed/sysvars.h"
#include "host/win/process.h"
#include "host/win/topwindows.h"
#include "toolkit/install_folder.h"

namespace {
const char* const kPelkarTitle = "岩勘绘图8(TALVO8)";
constexpr int kMaxTitle = 51;  // bytes of a searched title

struct TitleSearch {
  const char* title;
  int length;
  HWND found;
};

BOOL CALLBACK matchTitle(HWND wnd, LPARAM param) {
  auto* search = reinterpret_cast<TitleSearch*>(param);
  char text[kMaxTitle + 1] = "";
  // Only as many characters as the searched title has: a longer title that begins with it
  // matches too.
  GetWindowText(wnd, text, search->length + 1);
  if (std::strcmp(text, search->title) == 0) {
    search->found = wnd;
    return FALSE;
  }
  return TRUE;
}

// Starts a program of the install folder, its path in quotes; nothing without a folder.
void runFromInstallFolder(const char* program, const char* argument) {
  CString folder;
  if (!GetInstallFolder(folder)) return;
  CString cmd;
  if (argument)
    cmd.Format("%s \"%s\\%s\"", program, (const char*)folder, argument);
  else
    cmd.Format("\"%s\\%s\"", (const char*)folder, program);
  WinExec(cmd, SW_SHOW);
}

void wipeoutFrames(const char* state) { acedCommand(RTSTR, "WIPEOUT", RTSTR, "F", RTSTR, state, RTNONE); }
}  // namespace

HWND FindTopWindowByTitle(const char* title) {
  if (!title) return nullptr;
  int length = static_cast<int>(std::strlen(title));
  if (length > kMaxTitle) length = kMaxTitle;
  TitleSearch search{title, length, nullptr};
  EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void GoPelkarWindow() {
  if (HWND wnd = FindTopWindowByTitle(kPelkarTitle)) {
    if (IsIconic(wnd)) ShowWindow(wnd, SW_RESTORE);
    SetForegroundWindow(wnd);
    return;
  }
  runFromInstallFolder("Pelkar.exe", nullptr);
}

void goPelkarCommand() { GoPelkarWindow(); }
void RunMorvik() { runFromInstallFolder("Morvik.exe", nullptr); }
void runHelpCommand() { runFromInstallFolder("hh", "Help\\TALVO8.chm"); }

void OpenTemplateDrawing(const char* name) {
  CString folder;
  if (!GetInstallFolder(folder)) {
    acutPrintf("系统配置错误，无法找到文件路径!");
    return;
  }
  CString path;
  path.Format("%s\\Support\\Block\\%s.dwg", (const char*)folder, name);
  resbuf sdi{};
  if (acedGetVar("SDI", &sdi) == RTNORM && sdi.resval.rint == 0) {
    openDrawingViaAppContext(path, 1);
    return;
  }
  if (acedSyncFileOpen(toHostString(path)) == Acad::eOk)
    acedCommand(RTSTR, "ZOOM", RTSTR, "a", RTNONE);
}

void openGkpmtlCommand() { OpenTemplateDrawing("gkpmtl"); }
void openGktctlCommand() { OpenTemplateDrawing("gktctl"); }
void openGkystlCommand() { OpenTemplateDrawing("gkystl"); }
void openTlpmtlCommand() { OpenTemplateDrawing("tlpmtl"); }
void openTltctlCommand() { OpenTemplateDrawing("tltctl"); }
void openTlystlCommand() { OpenTemplateDrawing("tlystl"); }
void openGlpmtlCommand() { OpenTemplateDrawing("glpmtl"); }
void openGltctlCommand() { OpenTemplateDrawing("gltctl"); }
void openGlystlCommand() { OpenTemplateDrawing("glystl"); }

void wipeoutOnCommand() { wipeoutFrames("ON"); }
void wipeoutOffCommand() { wipeoutFrames("OFF"); }
