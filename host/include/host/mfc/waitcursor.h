#pragma once
// The class library's wait cursor. There is no screen: the host only counts the wait cursors
// that are showing, so that a test can see one was shown and taken down again.

namespace host {
int waitCursorDepth();  // wait cursors alive now
}  // namespace host

class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  // Shows the wait cursor again after something (a message box) replaced it.
  void Restore() {}
};
