// Drawing files for the document manager. Until the file layer reads drawings, opening one
// is refused with a note.
#include "host/db/database.h"
#include "host/ed/docman.h"
#include "host/session/transcript.h"

namespace host::ed {
Acad::ErrorStatus readDrawing(const char* gbPath, std::unique_ptr<AcDbDatabase>& db) {
  (void)db;
  host::transcript().note(std::string("cannot open ") + gbPath + ": drawing files are not read yet");
  return Acad::eNotImplementedYet;
}
}  // namespace host::ed
