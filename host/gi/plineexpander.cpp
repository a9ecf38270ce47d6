#include "host/gi/plineexpander.h"

namespace host::gi {
namespace {
PlineExpander gExpander = nullptr;
}

PlineExpander setPlineExpander(PlineExpander expander) {
  const PlineExpander previous = gExpander;
  gExpander = expander;
  return previous;
}

PlineExpander plineExpander() { return gExpander; }

}  // namespace host::gi
