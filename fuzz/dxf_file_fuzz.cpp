// libFuzzer target: arbitrary bytes read as a DXF drawing into a fresh database. The reader
// must accept the file or refuse it with a message naming a line, never crash; a drawing it
// accepts must be written, read again and written again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/db/database.h"
#include "host/io/dxf_file_reader.h"
#include "host/io/dxf_file_writer.h"

namespace {
[[noreturn]] void broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "dxf_file_fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

std::string written(AcDbDatabase* db) {
  std::string text;
  host::io::DxfWriteReport report;
  if (host::io::writeDxfText(db, text, report) != Acad::eOk) broken("not written", report.error);
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  AcDbDatabase db(false, true);
  host::io::DxfReadReport report;
  if (host::io::readDxfText(text, &db, report) != Acad::eOk) {
    if (report.error.rfind("line ", 0) != 0) broken("a fault without its line", report.error);
    return 0;
  }
  const std::string first = written(&db);
  AcDbDatabase again(false, true);
  host::io::DxfReadReport againReport;
  if (host::io::readDxfText(first, &again, againReport) != Acad::eOk)
    broken("what was written is not read", againReport.error);
  if (written(&again) != first) broken("written again differently", "");
  return 0;
}
