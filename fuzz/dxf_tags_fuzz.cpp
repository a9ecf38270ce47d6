// libFuzzer target: arbitrary bytes through the DXF tag reader and its typed accessors. The
// reader must end or fail with an error naming a line, never crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/io/dxf_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  host::dxf::detectDrawingFile(text);
  host::dxf::TagReader reader(text);
  host::dxf::Tag tag;
  while (reader.next(tag)) {
    if (tag.value.data() < text.data() || tag.value.data() + tag.value.size() > text.data() + size) {
      std::abort();  // a value must lie inside the buffer
    }
    long i = 0;
    double d = 0;
    switch (host::dxf::groupValueType(tag.code)) {
      case host::dxf::ValueType::Double: reader.asDouble(tag, d); break;
      case host::dxf::ValueType::Int16:
      case host::dxf::ValueType::Int32:
      case host::dxf::ValueType::Int64: reader.asInt(tag, i); break;
      default: break;
    }
    if (reader.failed()) break;
    // Entity readers give a group back at a boundary; it must come back unchanged.
    if (tag.code == 0) {
      reader.pushBack(tag);
      host::dxf::Tag again;
      if (!reader.next(again) || again.line != tag.line || again.value != tag.value) std::abort();
    }
  }
  if (reader.failed() && reader.error().rfind("line ", 0) != 0) std::abort();
  return 0;
}
