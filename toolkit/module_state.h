#pragma once
// Module-wide settings, written once at start-up and read by every command afterwards.
#include "host/mfc/afx.h"

extern CString g_ProjectIniPath;  // project ini: sections Project and Pelkar
extern CString g_DrawIniPath;     // drawing-parameter ini: a section per command family
extern CString g_OpenDocIniPath;  // document-exchange ini: section OPenDoc
extern int g_RunVer4;             // 1 when RUNVER of section Pelkar is 4
