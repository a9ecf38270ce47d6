// Loading linetypes from a .lin file into a drawing.
#include <fstream>
#include <sstream>

#include "host/db/database.h"
#include "host/db/names.h"
#include "host/db/symboltables.h"
#include "host/files/linfile.h"
#include "host/win/pathmap.h"

namespace {

bool readFile(const char* gbPath, std::string& text) {
  std::ifstream in(host::nativePath(gbPath), std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

AcDbObjectId styleNamed(AcDbDatabase* db, const std::string& name) {
  AcDbObjectId id;
  AcDbTextStyleTable* styles = nullptr;
  if (name.empty() || db->getTextStyleTable(styles, AcDb::kForRead) != Acad::eOk) return id;
  styles->getAt(name.c_str(), id);
  styles->close();
  return id;
}

Acad::ErrorStatus addLinetype(AcDbDatabase* db, AcDbLinetypeTable* table,
                              const host::io::LinetypeDef& def) {
  if (table->has(def.name.c_str())) return Acad::eDuplicateRecordName;
  auto* rec = new AcDbLinetypeTableRecord;
  rec->setName(def.name.c_str());
  rec->setComments(def.description.c_str());
  rec->setNumDashes(static_cast<int>(std::min<size_t>(def.dashes.size(), 12)));
  for (size_t i = 0; i < def.dashes.size() && i < 12; ++i)
    rec->setDashLengthAt(static_cast<int>(i), def.dashes[i]);
  rec->setPatternLength(def.patternLength);
  std::vector<LinetypeElement> elements;
  for (const host::io::ComplexElement& c : def.complex) {
    LinetypeElement e;
    e.dashIndex = c.dashIndex;
    e.isText = c.kind == host::io::ComplexKind::Text;
    e.text = c.text;
    e.style = e.isText ? styleNamed(db, c.style) : AcDbObjectId();
    e.scale = c.scale;
    e.rotation = c.rotation;
    e.offsetX = c.xOffset;
    e.offsetY = c.yOffset;
    e.absoluteRotation = c.rotationMode == host::io::RotationMode::Absolute;
    elements.push_back(e);
  }
  rec->setElements(std::move(elements));
  Acad::ErrorStatus es = table->add(rec);
  if (es != Acad::eOk) {
    delete rec;
    return es;
  }
  rec->close();
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const char* ltName, const char* fileName) {
  if (!ltName || !*ltName || !fileName || !*fileName) return Acad::eInvalidInput;
  char found[1024];
  if (acdbHostApplicationServices()->findFile(found, sizeof found, fileName, this) != Acad::eOk)
    return Acad::eFileNotFound;
  std::string text;
  if (!readFile(found, text)) return Acad::eFileAccessErr;
  host::io::LinFile file = host::io::parseLinFile(text);
  if (file.linetypes.empty() && !file.ok()) return Acad::eInvalidLineTypeFile;
  AcDbLinetypeTable* table = nullptr;
  Acad::ErrorStatus es = getLinetypeTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (std::string(ltName) == "*") {
    for (const host::io::LinetypeDef& def : file.linetypes) addLinetype(this, table, def);
    table->close();
    return Acad::eOk;
  }
  const host::io::LinetypeDef* def = file.find(ltName);
  es = def ? addLinetype(this, table, *def) : Acad::eUndefinedLineType;
  table->close();
  return es;
}
