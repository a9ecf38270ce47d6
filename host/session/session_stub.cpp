#include "host/session/transcript.h"

namespace host {
Transcript& transcript() {
  static Transcript t;
  return t;
}
}  // namespace host
