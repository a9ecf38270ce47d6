#include "toolkit/module_state.h"

CString g_ProjectIniPath;
CString g_DrawIniPath;
CString g_OpenDocIniPath;
int g_RunVer4 = 0;
