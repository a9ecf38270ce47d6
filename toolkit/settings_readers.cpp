#include "toolkit/settings_readers.h"

#include <cstdlib>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/xrecord.h"
#include "host/ed/acedcommand.h"
#include "host/rx/rxdictionary.h"
#include "host/win/folders.h"
#include "host/win/profile.h"
#include "toolkit/hoststrings.h"
#include "toolkit/ini_values.h"
#include "toolkit/messages.h"
#include "toolkit/module_state.h"

int isRunVersion4() {
  return GetPrivateProfileInt("Pelkar", "RUNVER", -1, g_ProjectIniPath) == 4 ? 1 : 0;
}

float readZeroElevation() {
  return static_cast<float>(std::atof(readDrawIni("BASE", "ZEROGAOCHENG", "0", 50)));
}

namespace {
// The first two values of an xrecord of the dictionary, by position. The suite writes shorts
// for the scales and reals for the elevations; the value is taken as it is stored.
bool firstTwoValues(AcDbDictionary* dict, const char* name, double out[2]) {
  AcDbXrecord* rec = nullptr;
  AcDbObject* obj = nullptr;
  if (dict->getAt(toHostChars(name), obj, AcDb::kForRead) != Acad::eOk) return false;
  rec = AcDbXrecord::cast(obj);
  if (!rec) {
    obj->close();
    return false;
  }
  resbuf* chain = nullptr;
  rec->rbChain(&chain);
  rec->close();
  int n = 0;
  for (resbuf* rb = chain; rb && n < 2; rb = rb->rbnext) {
    switch (resbufKind(rb->restype)) {
      case ResbufKind::Short: out[n++] = rb->resval.rint; break;
      case ResbufKind::Long: out[n++] = rb->resval.rlong; break;
      case ResbufKind::Real: out[n++] = rb->resval.rreal; break;
      default: n = 3; break;  // not a number: the value is missing
    }
  }
  acutRelRb(chain);
  return n == 2;
}
}  // namespace

bool readScaleAndElevation(int& s1, int& s2, double& e1, double& e2) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return false;
  AcDbDictionary* nod = nullptr;
  if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = nod->getAt(toHostChars("KR_DICT"), obj, AcDb::kForRead);
  nod->close();
  if (es != Acad::eOk) return false;
  AcDbDictionary* kr = AcDbDictionary::cast(obj);
  if (!kr) {
    obj->close();
    return false;
  }
  double scale[2], level[2];
  bool ok = firstTwoValues(kr, "Scale", scale) && firstTwoValues(kr, "GaoCheng", level);
  kr->close();
  if (!ok) return false;
  // Scales are 16-bit integers widened to int. A scale that no short holds, or one of zero or
  // below (every elevation would divide by it), counts as missing. Reals are cut toward zero.
  for (double v : scale)
    if (!(v > 0 && v < 32768.0) || static_cast<short>(v) <= 0) return false;
  s1 = static_cast<short>(scale[0]);
  s2 = static_cast<short>(scale[1]);
  e1 = level[0];
  e2 = level[1];
  return true;
}

int makeFolder(CString path) {
  if (SetCurrentDirectory(path)) return 1;
  if (!CreateDirectory(path, nullptr)) {
    showModuleMessage("不能新建目录.");
    return 0;
  }
  return 1;
}

void writeTitleBlockPoint(AcGePoint3d point, AcDbDatabase* db) {
  CString x, y;
  x.Format("%.2f", point.x);
  y.Format("%.2f", point.y);
  writeDrawIni("TUKUANG_DATA", "PT_X", x);
  writeDrawIni("TUKUANG_DATA", "PT_Y", y);
  if (AcRxDictionary* services = acrxServiceDictionary) services->atPut("TALVO_DB", db);
  acedCommand(RTSTR, "CTKFD", RTNONE);
}
