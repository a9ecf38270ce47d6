#pragma once
// The bridge to the suite: its install folder, its sibling programs, the help file, the
// template drawings and the wipeout frame switches.
#include "host/mfc/afx.h"
#include "host/win/wintypes.h"
#include "toolkit/install_folder.h"

HWND FindTopWindowByTitle(const char* title);
void GoPelkarWindow();
void goPelkarCommand();
void RunMorvik();
void runHelpCommand();
void OpenTemplateDrawing(const char* name);
void wipeoutOnCommand();
void wipeoutOffCommand();
