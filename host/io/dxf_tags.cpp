#include "host/io/dxf_tag.h"

#include "host/files/number_text.h"

namespace host::dxf {

namespace {
struct CodeRange {
  int first;
  int last;
  ValueType type;
};

// The DXF reference's table of group code ranges; codes between the ranges have no type.
constexpr CodeRange kRanges[] = {
    {0, 9, ValueType::String},        {10, 59, ValueType::Double},
    {60, 79, ValueType::Int16},       {90, 99, ValueType::Int32},
    {100, 102, ValueType::String},    {105, 105, ValueType::Handle},
    {110, 149, ValueType::Double},    {160, 169, ValueType::Int64},
    {170, 179, ValueType::Int16},     {210, 239, ValueType::Double},
    {270, 289, ValueType::Int16},     {290, 299, ValueType::Bool},
    {300, 309, ValueType::String},    {310, 319, ValueType::Binary},
    {320, 369, ValueType::Handle},    {370, 389, ValueType::Int16},
    {390, 399, ValueType::Handle},    {400, 409, ValueType::Int16},
    {410, 419, ValueType::String},    {420, 429, ValueType::Int32},
    {430, 439, ValueType::String},    {440, 449, ValueType::Int32},
    {450, 459, ValueType::Int32},  // the reference's "long", 32 bits in the file format
    {460, 469, ValueType::Double},    {470, 479, ValueType::String},
    {480, 481, ValueType::Handle},    {999, 999, ValueType::Comment},
    {1000, 1003, ValueType::String},  {1004, 1004, ValueType::Binary},
    {1005, 1009, ValueType::String},  {1010, 1059, ValueType::Double},
    {1060, 1070, ValueType::Int16},   {1071, 1071, ValueType::Int32},
};

std::string_view firstLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  std::string_view line = end == std::string_view::npos ? text : text.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}
}  // namespace

ValueType groupValueType(int code) {
  for (const CodeRange& r : kRanges) {
    if (code < r.first) break;
    if (code <= r.last) return r.type;
  }
  return ValueType::Unknown;
}

const char* valueTypeName(ValueType type) {
  switch (type) {
    case ValueType::String: return "string";
    case ValueType::Double: return "real";
    case ValueType::Int16: return "16-bit integer";
    case ValueType::Int32: return "32-bit integer";
    case ValueType::Int64: return "64-bit integer";
    case ValueType::Bool: return "boolean";
    case ValueType::Handle: return "handle";
    case ValueType::Binary: return "binary chunk";
    case ValueType::Comment: return "comment";
    case ValueType::Unknown: break;
  }
  return "unknown";
}

FileKind detectDrawingFile(std::string_view head) {
  if (head.starts_with("AutoCAD Binary DXF")) return FileKind::BinaryDxf;
  if (head.starts_with("AC10")) return FileKind::Dwg;
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  long long code = -1;
  if (io::parseInteger(firstLine(head), code) && (code == 0 || code == 999)) {
    return FileKind::AsciiDxf;
  }
  return FileKind::Unknown;
}

}  // namespace host::dxf
