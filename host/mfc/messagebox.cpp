#include "host/mfc/messagebox.h"

#include "host/base/transcript.h"

namespace {
const char* orEmpty(const char* s) { return s ? s : ""; }
}  // namespace

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/) {
  return host::transcript().messageBox(orEmpty(text), host::kAfxMessageBoxCaption, type);
}

int MessageBox(HWND /*owner*/, const char* text, const char* caption, UINT type) {
  return host::transcript().messageBox(orEmpty(text), caption ? caption : "Error", type);
}
