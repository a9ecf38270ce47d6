#include "host/mfc/waitcursor.h"

namespace host {
namespace {
int& depth() {
  static int d = 0;
  return d;
}
}  // namespace

int waitCursorDepth() { return depth(); }
}  // namespace host

CWaitCursor::CWaitCursor() { ++host::depth(); }

CWaitCursor::~CWaitCursor() { --host::depth(); }
