#pragma once
// The four points where a text passes between the module and the host. Both sides use the
// GB code page, so each returns its argument unchanged; keeping the calls marks the crossings.
#include "host/mfc/afx.h"

CString toHostString(const CString& text);
const char* toHostChars(const char* text);
CString fromHostString(const CString& text);
const char* fromHostChars(const char* text);
