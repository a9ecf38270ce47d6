// Drawing files of a database: reading by content (ASCII DXF or the host's own file), saving
// through a temporary file, as the host's own file for a ".dwg" name and as DXF otherwise.
#include <cerrno>
#include <cctype>
#include <cstring>
#include <string>

#include "host/db/database.h"
#include "host/io/dxf_file_reader.h"
#include "host/io/dxf_file_writer.h"
#include "host/io/dxf_tag.h"
#include "host/io/native_drawing.h"
#include "host/session/transcript.h"
#include "host/win/atomic_file.h"
#include "host/win/pathmap.h"

namespace {

constexpr std::size_t kMaxDrawingBytes = std::size_t(1) << 31;

void noteFor(const char* fileName, const std::string& message) {
  host::transcript().note(std::string(fileName) + ": " + message);
}

// The file's bytes, or the status that tells why there are none (noted). native: the file is
// the host's own drawing file, else ASCII DXF.
Acad::ErrorStatus readDrawingBytes(const char* fileName, std::string& bytes, bool& native) {
  switch (host::readWholeFile(host::nativePath(fileName), kMaxDrawingBytes, bytes)) {
    case host::FileReadResult::kOk: break;
    case host::FileReadResult::kMissing:
      noteFor(fileName, "no such file");
      return Acad::eFileNotFound;
    case host::FileReadResult::kTooLarge:
      noteFor(fileName, "too large for a drawing");
      return Acad::eFileAccessErr;
    case host::FileReadResult::kFailed:
      noteFor(fileName, std::string("cannot be read: ") + std::strerror(errno));
      return Acad::eFileAccessErr;
  }
  native = host::io::looksLikeNativeDrawing(bytes);
  if (native) return Acad::eOk;
  switch (host::dxf::detectDrawingFile(std::string_view(bytes).substr(0, 512))) {
    case host::dxf::FileKind::AsciiDxf: return Acad::eOk;
    case host::dxf::FileKind::Dwg:
      noteFor(fileName, "a binary DWG drawing (" + bytes.substr(0, 6) +
                            "); the host reads drawings saved as ASCII DXF");
      return Acad::eDwgFormatNotSupported;
    case host::dxf::FileKind::BinaryDxf:
      noteFor(fileName, "a binary DXF drawing; the host reads ASCII DXF");
      return Acad::eDwgFormatNotSupported;
    case host::dxf::FileKind::Unknown: break;
  }
  noteFor(fileName, "not a drawing file");
  return Acad::eNotADrawingFile;
}

// A name ending in ".dwg" (letters in any case) takes the host's own drawing file.
bool namesNativeFile(std::string_view fileName) {
  if (fileName.size() < 4) return false;
  std::string ext(fileName.substr(fileName.size() - 4));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".dwg";
}

template <class Report>
Acad::ErrorStatus reported(const char* fileName, Acad::ErrorStatus es, const Report& report,
                           const char* failed) {
  for (const std::string& note : report.notes) noteFor(fileName, note);
  if (es != Acad::eOk) noteFor(fileName, failed + report.error);
  return es;
}

Acad::ErrorStatus writeDrawing(AcDbDatabase* db, const char* fileName, int precision, bool native) {
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  db->updateExt();
  std::string text;
  Acad::ErrorStatus es;
  if (native) {
    host::io::NativeReport report;
    es = reported(fileName, host::io::writeNativeDrawing(db, text, report), report, "not saved: ");
  } else {
    host::io::DxfWriteReport report;
    es = reported(fileName, host::io::writeDxfText(db, text, report, precision), report,
                  "not saved: ");
  }
  if (es != Acad::eOk) return es;
  if (!host::writeFileAtomically(host::nativePath(fileName), text)) {
    const int err = errno;
    noteFor(fileName, std::string("not saved: ") + std::strerror(err));
    return err == ENOSPC ? Acad::eOutOfDisk : Acad::eFileAccessErr;
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::readDwgFile(const char* fileName, int, bool, const char*) {
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  if (!openObjects().empty()) {
    noteFor(fileName, "not read: objects of the drawing it would replace are open");
    return Acad::eInvalidOpenState;
  }
  std::string bytes;
  bool native = false;
  Acad::ErrorStatus es = readDrawingBytes(fileName, bytes, native);
  if (es != Acad::eOk) return es;
  // Read into a scratch database: a refused file leaves this one as it was.
  AcDbDatabase read(false, m_noDocument);
  if (native) {
    host::io::NativeReport report;
    es = reported(fileName, host::io::readNativeDrawing(bytes, &read, report), report, "not read: ");
  } else {
    host::io::DxfReadReport report;
    es = reported(fileName, host::io::readDxfText(bytes, &read, report), report, "not read: ");
  }
  if (es != Acad::eOk) return es;
  // The file's content becomes this database's; the old content goes with the scratch one.
  std::swap(m_stubs, read.m_stubs);
  std::swap(m_byHandle, read.m_byHandle);
  std::swap(m_nextHandle, read.m_nextHandle);
  std::swap(m_namedObjects, read.m_namedObjects);
  std::swap(m_blockTable, read.m_blockTable);
  std::swap(m_layerTable, read.m_layerTable);
  std::swap(m_linetypeTable, read.m_linetypeTable);
  std::swap(m_textStyleTable, read.m_textStyleTable);
  std::swap(m_modelSpace, read.m_modelSpace);
  std::swap(m_paperSpace, read.m_paperSpace);
  std::swap(m_byLayerLt, read.m_byLayerLt);
  std::swap(m_byBlockLt, read.m_byBlockLt);
  std::swap(m_continuousLt, read.m_continuousLt);
  std::swap(m_clayer, read.m_clayer);
  std::swap(m_celtype, read.m_celtype);
  std::swap(m_textstyle, read.m_textstyle);
  std::swap(m_ltscale, read.m_ltscale);
  std::swap(m_celtscale, read.m_celtscale);
  std::swap(m_orthomode, read.m_orthomode);
  std::swap(m_extmin, read.m_extmin);
  std::swap(m_extmax, read.m_extmax);
  std::swap(m_ucsorg, read.m_ucsorg);
  std::swap(m_ucsxdir, read.m_ucsxdir);
  std::swap(m_ucsydir, read.m_ucsydir);
  std::swap(m_insunits, read.m_insunits);
  std::swap(m_insbase, read.m_insbase);
  for (host::db::ObjectStub& stub : m_stubs) stub.database = this;
  for (host::db::ObjectStub& stub : read.m_stubs) stub.database = &read;
  m_originalFileName = fileName;
  // A file without extents (other writers leave the "none" marker) gets those of what it holds.
  if (m_extmin.x > m_extmax.x || m_extmin.y > m_extmax.y) updateExt();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const char* fileName, const char*) {
  return readDwgFile(fileName);
}

Acad::ErrorStatus AcDbDatabase::saveAs(const char* fileName, bool, AcDb::AcDbDwgVersion,
                                       const void*) {
  const Acad::ErrorStatus es =
      writeDrawing(this, fileName, -1, fileName && namesNativeFile(fileName));
  if (es == Acad::eOk) m_originalFileName = fileName;
  return es;
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const char* fileName, int precision, AcDb::AcDbDwgVersion,
                                       bool) {
  if (precision < 0 || precision > 16) return Acad::eInvalidInput;
  const Acad::ErrorStatus es =
      writeDrawing(this, fileName, precision == 16 ? -1 : precision, false);
  if (es == Acad::eOk) m_originalFileName = fileName;
  return es;
}
