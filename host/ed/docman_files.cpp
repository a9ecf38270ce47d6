// Drawing files for the document manager, read by the database's file layer.
#include "host/db/database.h"
#include "host/ed/docman.h"

namespace host::ed {
Acad::ErrorStatus readDrawing(const char* gbPath, std::unique_ptr<AcDbDatabase>& db) {
  auto read = std::make_unique<AcDbDatabase>(false, false);
  Acad::ErrorStatus es = read->readDwgFile(gbPath);
  if (es != Acad::eOk) return es;  // the file layer has noted why
  db = std::move(read);
  return Acad::eOk;
}
}  // namespace host::ed
