#include "toolkit/linetypes_styles.h"

#include <cstring>
#include <memory>

#include "host/db/symboltables.h"
#include "host/base/cmdline.h"
#include "host/ed/findfile.h"
#include "host/ed/sysvars.h"
#include "host/ed/userinput.h"
#include "host/win/folders.h"
#include "toolkit/hoststrings.h"
#include "toolkit/messages.h"
#include "toolkit/working_database.h"

namespace {
AcDbDatabase* orWorking(AcDbDatabase* db) { return orWorkingDatabase(db); }

// Looks the linetype up (erased records not counted) and makes it current when found.
bool makeCurrentIfFound(AcDbDatabase* db, const char* name) {
  AcDbLinetypeTable* table = nullptr;
  if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId id;
  bool found = table->getAt(toHostChars(name), id) == Acad::eOk;
  if (found) db->setCeltype(id);
  table->close();
  return found;
}

// The style found by name, or a new record that make fills, becomes the current text style;
// 1 then. 0, with the current style untouched, when there is no database, the table does not
// open or the new record is refused.
template <class Make>
int useTextStyle(AcDbDatabase* db, const char* name, AcDbObjectId& id, Make make) {
  if (!db) return 0;
  AcDbTextStyleTable* table = nullptr;
  if (db->getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
  AcDbObjectId found;
  Acad::ErrorStatus es = table->getAt(toHostChars(name), found);
  if (es == Acad::eKeyNotFound) {
    auto rec = std::make_unique<AcDbTextStyleTableRecord>();
    rec->setName(toHostChars(name));
    make(rec.get());
    es = table->add(found, rec.get());
    if (es == Acad::eOk) rec.release()->close();
  }
  if (es == Acad::eOk) {
    id = found;
    db->setTextstyle(id);
  }
  table->close();
  return es == Acad::eOk ? 1 : 0;
}

bool hasLinetype(AcDbDatabase* db, const char* name) {
  AcDbLinetypeTable* table = nullptr;
  if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return false;
  bool found = table->has(toHostChars(name));
  table->close();
  return found;
}
}  // namespace

Acad::ErrorStatus getLinetypeId(const char* name, AcDbObjectId& id, AcDbDatabase* db) {
  db = orWorking(db);
  if (!db) return Acad::eNoDatabase;
  AcDbLinetypeTable* table = nullptr;
  Acad::ErrorStatus es = db->getLinetypeTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  es = table->getAt(toHostChars(name), id, true);
  table->close();
  return es;
}

int setCurrentLinetype(const char* name, AcDbDatabase* db) {
  db = orWorking(db);
  if (!db) return 0;
  if (makeCurrentIfFound(db, name)) return 1;
  if (db->loadLineTypeFile(toHostChars(name), toHostChars("acad.lin")) != Acad::eOk) {
    acutPrintf("未找到线型");
    return 0;
  }
  makeCurrentIfFound(db, name);
  return 1;
}

int loadLinetypeFromAcadLin(const char* name, AcDbDatabase* db) {
  db = orWorking(db);
  if (!db) return 0;
  if (hasLinetype(db, name)) return 1;
  Acad::ErrorStatus es = db->loadLineTypeFile(toHostChars(name), toHostChars("acad.lin"));
  return es == Acad::eUndefinedLineType ? 0 : 1;
}

int makeTextStyle(const char* styleName, const char* fontFile, AcDbDatabase* db) {
  char windows[MAX_PATH] = "";
  GetWindowsDirectory(windows, MAX_PATH);
  CString path;
  path.Format("%s\\fonts\\%s", windows, fontFile);
  char found[MAX_PATH];
  if (acedFindFile(toHostString(path), found) == RTERROR) {
    CString message;
    message.Format("未找到字体文件%s", fontFile);
    showModuleMessage(message);
    return 0;
  }
  AcDbObjectId id;
  return useTextStyle(orWorking(db), styleName, id, [&](AcDbTextStyleTableRecord* rec) {
    rec->setFileName(toHostChars(fontFile));
  });
}

int createTextStyle(const char* styleName, CString fontFile, CString bigFontFile, AcDbDatabase* db,
                    AcDbObjectId& id) {
  for (const CString* file : {&fontFile, &bigFontFile}) {
    if (file->IsEmpty()) continue;
    char found[MAX_PATH];
    if (acedFindFile(toHostString(*file), found) == RTERROR) {
      CString message;
      message.Format("未找到形文件%s", (const char*)*file);
      showModuleMessage(message);
      return 0;
    }
  }
  return useTextStyle(orWorking(db), styleName, id, [&](AcDbTextStyleTableRecord* rec) {
    rec->setFileName(toHostString(fontFile));
    rec->setBigFontFileName(toHostString(bigFontFile));
    rec->setXScale(0.7);
  });
}

Acad::ErrorStatus getTextStyleId(const char* name, AcDbDatabase* db, AcDbObjectId& id) {
  db = orWorking(db);
  if (!db) return Acad::eNoDatabase;
  AcDbTextStyleTable* table = nullptr;
  Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  es = table->getAt(toHostChars(name), id);
  table->close();
  return es;
}

Acad::ErrorStatus setTextStyleFonts(AcGiTextStyle& style, AcDbObjectId textStyle) {
  AcDbTextStyleTableRecord* rec = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(rec, textStyle, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  const char* file = nullptr;
  const char* bigFont = nullptr;
  es = rec->fileName(file);
  if (es == Acad::eOk) es = rec->bigFontFileName(bigFont);
  if (es != Acad::eOk) {
    rec->close();
    return es;
  }
  style.setFileName(file);
  style.setBigFontFileName(bigFont);
  style.setTextSize(rec->textSize());
  style.setXScale(rec->xScale());
  style.setObliquingAngle(rec->obliquingAngle());
  rec->close();
  style.loadStyleRec();
  return Acad::eOk;
}

void setPlineWidth(double width) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = width;
  acedSetVar("PLINEWID", &rb);
}

CString promptStringWithDefault(const char* prompt, CString defaultText, int* ok) {
  *ok = 1;
  acedInitGet(0, nullptr);
  char buf[133] = "";
  int rc = acedGetString(0, prompt, buf);
  if (rc <= RTERROR) {
    *ok = 0;
    return defaultText;
  }
  if (rc == RTNONE || buf[0] == '\0') return defaultText;
  return CString(buf);
}
