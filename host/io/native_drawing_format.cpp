// The host's own drawing file in the database's registry of drawing files: written for names
// ending in ".dwg", recognised by its SQLite header.
#include <string>
#include <string_view>

#include "host/db/drawing_formats.h"
#include "host/io/native_drawing.h"

namespace {

using host::db::DrawingFileReport;
using host::db::Recognition;

Recognition recogniseNative(std::string_view head) {
  if (!host::io::looksLikeNativeDrawing(head)) return {};
  return {Recognition::Kind::kMine, Acad::eOk, {}};
}

Acad::ErrorStatus readNative(std::string_view bytes, AcDbDatabase* into, DrawingFileReport& report) {
  host::io::NativeReport native;
  const Acad::ErrorStatus es = host::io::readNativeDrawing(bytes, into, native);
  report.error = std::move(native.error);
  report.notes = std::move(native.notes);
  return es;
}

// Every real is kept whole: the precision is for text formats.
Acad::ErrorStatus writeNative(AcDbDatabase* db, std::string& bytes, int, DrawingFileReport& report) {
  host::io::NativeReport native;
  const Acad::ErrorStatus es = host::io::writeNativeDrawing(db, bytes, native);
  report.error = std::move(native.error);
  report.notes = std::move(native.notes);
  return es;
}

// Registered after DXF (this file links after the DXF format's), which stays the format of
// names no format claims.
const bool g_registered = [] {
  host::db::registerDrawingFormat(
      {"VESKA drawing", {".dwg"}, recogniseNative, readNative, writeNative});
  return true;
}();

}  // namespace
