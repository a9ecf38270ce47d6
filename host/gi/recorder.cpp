#include "host/gi/recorder.h"

#include <utility>

namespace host::gi {

std::vector<Primitive> Recorder::takePrimitives() {
  std::vector<Primitive> taken = std::move(m_primitives);
  m_primitives.clear();
  return taken;
}

void Recorder::clear() {
  m_primitives.clear();
  m_geometry.resetUnexpandedPlines();
}

}  // namespace host::gi
