#pragma once
// Message boxes. A session has no screen: each box is recorded in the session's transcript,
// which gives its answer (OK).
#include "host/win/wintypes.h"

namespace host {
// The caption of the boxes that AfxMessageBox shows: the application's title.
inline constexpr const char* kAfxMessageBoxCaption = "VESKA";
}  // namespace host

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// A null caption gives the system's default title, "Error".
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
