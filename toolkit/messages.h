#pragma once
// Message boxes of the module: shown with the module's resource handle current (an OK button
// only), as every message box of the toolkit is.
#include "host/mfc/afx.h"

int showModuleMessage(const char* text);
