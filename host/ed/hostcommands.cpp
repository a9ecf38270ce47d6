#include "host/ed/hostcommands.h"

#include <cstdio>
#include <string>

#include "host/base/transcript.h"
#include "host/ed/docman.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_bhatch.h"
#include "host/ed/hostcmd_draw.h"
#include "host/ed/hostcmd_explode.h"
#include "host/ed/hostcmd_files.h"
#include "host/ed/hostcmd_insert.h"
#include "host/ed/hostcmd_layer.h"
#include "host/ed/hostcmd_modify.h"
#include "host/ed/hostcmd_pline.h"
#include "host/ed/hostcmd_setvar.h"
#include "host/ed/hostcmd_stretch.h"
#include "host/ed/hostcmd_undo.h"
#include "host/ed/hostcmd_wipeout.h"
#include "host/ed/userinput.h"

namespace host::ed {
namespace {

void logView(const std::string& entry) {
  if (AcApDocument* doc = acDocManager->curDocument()) doc->viewLog().push_back(entry);
}

std::string viewPointText(const ads_point p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.6g,%.6g", p[0], p[1]);
  return buf;
}

void zoomWindow(const ads_point first) {
  ads_point second;
  if (acedGetCorner(first, "\nSpecify opposite corner: ", second) != RTNORM) return;
  logView("W " + viewPointText(first) + " " + viewPointText(second));
}

void zoomCommand() {
  acedInitGet(0, "All Center Dynamic Extents Previous Scale Window");
  ads_point p;
  int rc = acedGetPoint(nullptr,
                        "\nSpecify corner of window, enter a scale factor (nX or nXP), or\n"
                        "[All/Center/Dynamic/Extents/Previous/Scale/Window] <real time>: ",
                        p);
  if (rc == RTNORM) return zoomWindow(p);
  if (rc != RTKWORD) return;  // Enter or Esc: nothing
  char kw[64] = "";
  acedGetInput(kw);
  std::string k = kw;
  if (k == "All") {
    logView("A");
  } else if (k == "Extents") {
    logView("E");
  } else if (k == "Window") {
    ads_point first;
    if (acedGetPoint(nullptr, "\nSpecify first corner: ", first) == RTNORM) zoomWindow(first);
  } else {
    logView(k.substr(0, 1));
  }
}

void regenCommand() {
  host::transcript().print("\nRegenerating model.");
  logView("REGEN");
}

}  // namespace

void registerStandardCommands() {
  registerHostCommand("ZOOM", zoomCommand);
  registerHostCommand("REGEN", regenCommand);
  registerWipeoutCommand();
  registerBhatchCommand();
  registerModifyCommands();
  registerStretchCommand();
  registerExplodeCommands();
  registerUndoCommands();
  registerDrawCommands();
  registerPlineCommand();
  registerLayerCommands();
  registerSetvarCommands();
  registerInsertCommand();
  registerFileCommands();
}

}  // namespace host::ed
