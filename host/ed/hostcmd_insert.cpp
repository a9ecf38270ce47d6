#include "host/ed/hostcmd_insert.h"

#include <filesystem>
#include <string>

#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_request.h"
#include "host/base/transcript.h"
#include "host/win/pathmap.h"

namespace host::ed {
namespace {

void print(const std::string& text) { host::transcript().print(text); }

AcDbObjectId blockNamed(AcDbDatabase* db, const std::string& name) {
  AcDbBlockTable* table = nullptr;
  AcDbObjectId id;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name.c_str(), id);
  table->close();
  return id;
}

// The file of a block: as given, else NAME.dwg, each on the support path.
std::string findBlockFile(const std::string& file) {
  char found[1024];
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  for (const std::string& name : {file, file + ".dwg"})
    if (services->findFile(found, sizeof found, name.c_str()) == Acad::eOk) return found;
  return "";
}

// The block to insert: found in the drawing or read from its file; null (with the reason
// printed) when there is none.
AcDbObjectId blockToInsert(AcDbDatabase* db, const std::string& answer) {
  std::string name = answer, file = answer;
  const size_t eq = answer.find('=');
  if (eq != std::string::npos) {
    name = answer.substr(0, eq);
    file = answer.substr(eq + 1);
  } else {
    AcDbObjectId id = blockNamed(db, name);
    if (!id.isNull()) return id;
    // A path names the block by its file name.
    name = std::filesystem::path(nativePath(answer)).stem().string();
    name = hostPath(name);
  }
  const std::string path = findBlockFile(file);
  if (path.empty()) {
    refuseAnswer("\n\"" + file + ".dwg\": Can't find file in search path.");
    return {};
  }
  AcDbDatabase side(false, true);
  if (side.readDwgFile(path.c_str()) != Acad::eOk) {
    refuseAnswer("\nInvalid drawing file: " + path);
    return {};
  }
  AcDbObjectId id;
  if (db->insert(id, name.c_str(), &side, true) != Acad::eOk) {
    print("\nThe block " + name + " could not be made from " + path + ".");
    return {};
  }
  return id;
}

// A scale factor asked with its default; false when cancelled.
bool askFactor(const std::string& prompt, double fallback, double& value) {
  acedInitGet(RSG_NOZERO, nullptr);
  value = fallback;
  const int rc = acedGetReal(prompt.c_str(), &value);
  if (rc == RTNONE) value = fallback;
  return rc == RTNORM || rc == RTNONE;
}

void insertCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  char typed[kAnswerBufferSize] = "";
  for (;;) {
    if (acedGetString(1, "\nEnter block name or [?]: ", typed) != RTNORM || !*typed) return;
    if (std::string(typed) != "?") break;
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    for (const AcDbObjectId& id : table->recordIds()) {
      AcDbBlockTableRecord* rec = nullptr;
      if (id.isErased() || acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) continue;
      if (rec->name()[0] != '*') print("\n" + std::string(rec->name()));
      rec->close();
    }
    table->close();
  }
  const AcDbObjectId block = blockToInsert(db, typed);
  if (block.isNull()) return;
  ads_point at;
  double x = 1, y = 1, rotation = 0;
  bool scaled = false, rotated = false;
  for (;;) {
    std::string option;
    const int rc = getPointOrOption(nullptr, "\nSpecify insertion point or [Basepoint/Scale/X/Y/Z/Rotate]: ",
                                    "Basepoint Scale X Y Z Rotate", at, option);
    if (rc == RTNORM) break;
    if (rc != RTKWORD) return;
    if (option == "Scale" || option == "X" || option == "Y" || option == "Z") {
      double f = 1;
      if (!askFactor("\nSpecify " + std::string(option == "Scale" ? "scale" : option + " scale") +
                         " factor for block <1>: ", 1, f))
        return;
      if (option == "Scale" || option == "X") x = f;
      if (option == "Scale" || option == "Y") y = f;
      scaled = true;
    } else if (option == "Rotate") {
      if (acedGetAngle(nullptr, "\nSpecify rotation angle for block <0>: ", &rotation) == RTCAN) return;
      rotated = true;
    } else {
      print("\nThe block's own base point is used here.");
    }
  }
  if (!scaled) {
    if (!askFactor("\nEnter X scale factor, specify opposite corner, or [Corner/XYZ] <1>: ", 1, x)) return;
    if (!askFactor("\nEnter Y scale factor <use X scale factor>: ", x, y)) return;
  }
  if (!rotated) {
    const int rc = acedGetAngle(at, "\nSpecify rotation angle <0>: ", &rotation);
    if (rc == RTCAN) return;
    if (rc == RTNONE) rotation = 0;
  }
  auto* ref = new AcDbBlockReference({at[0], at[1], at[2]}, block);
  ref->setDatabaseDefaults();
  ref->setScaleFactors(AcGeScale3d(x, y, 1.0));
  ref->setRotation(rotation);
  appendEntity(currentSpaceId(), ref);
}

}  // namespace

void registerInsertCommand() { registerHostCommand("-INSERT", insertCommand); }

}  // namespace host::ed
