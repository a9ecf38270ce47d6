#include "toolkit/block_import.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "toolkit/hoststrings.h"
#include "host/db/blockreference.h"
#include "host/db/symboltables.h"
#include "host/ed/findfile.h"
#include "host/ge/scale3d.h"
#include "toolkit/model_space.h"
#include "toolkit/working_database.h"

namespace {
bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Index of the last backslash, scanning by characters so that a trail byte is no separator.
int lastBackslash(const CString& s) {
  int last = -1;
  for (int i = 0; i < s.GetLength(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (isLeadByte(c) && i + 1 < s.GetLength()) {
      ++i;
      continue;
    }
    if (c == '\\') last = i;
  }
  return last;
}

std::unique_ptr<AcDbDatabase> readSide(const char* path) {
  auto side = std::make_unique<AcDbDatabase>(false, true);
  if (side->readDwgFile(toHostChars(path), _SH_DENYWR) != Acad::eOk) return nullptr;
  return side;
}

// A reference to the block appended to model space of db and closed; deleted when the append
// fails.
void appendReference(AcDbDatabase* db, AcDbObjectId block, AcGePoint3d position, double rotation,
                     double sx, double sy, double sz) {
  auto ref = std::make_unique<AcDbBlockReference>();
  ref->setBlockTableRecord(block);
  ref->setPosition(position);
  ref->setRotation(rotation);
  ref->setScaleFactors(AcGeScale3d(sx, sy, sz));
  AcDbObjectId id;
  appendOwnedToModelSpace(std::move(ref), id, db);
}
}  // namespace

CString blockNameOfPath(const char* path) {
  CString p(path);
  CString file = p.Mid(lastBackslash(p) + 1);
  return file.Left(file.GetLength() - 4);
}

AcDbObjectId insertBlockFromDwg(const char* path, double x, double y, double rotation, double sx,
                                double sy, double sz, AcDbDatabase* db) {
  db = orWorkingDatabase(db);
  if (!db || !path) return AcDbObjectId();
  CString name = blockNameOfPath(path);
  // "*Model_Space" and the other special blocks are no names a drawing file may give.
  if (name.IsEmpty() || name[0] == '*') return AcDbObjectId();
  AcDbObjectId blockId;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  bool known = table->getAt(toHostString(name), blockId) == Acad::eOk;
  table->close();
  if (!known) {
    std::unique_ptr<AcDbDatabase> side = readSide(path);
    if (!side || db->insert(blockId, toHostString(name), side.get(), true) != Acad::eOk)
      return AcDbObjectId();
  }
  appendReference(db, blockId, AcGePoint3d(x, y, 0), rotation, sx, sy, sz);
  return blockId;
}

void insertDwgAnchored(const char* path, double x, double y, double rotation, double sx, double sy,
                       double sz, AcDbDatabase* db, int anchor) {
  db = orWorkingDatabase(db);
  if (!db || !path) return;
  std::unique_ptr<AcDbDatabase> side = readSide(path);
  if (!side) return;
  double w = side->extmax().x - side->extmin().x;
  double h = std::abs(side->extmax().y - side->extmin().y);
  AcDbObjectId blockId;
  if (db->insert(blockId, toHostChars(path), side.get(), true) != Acad::eOk) return;
  AcGePoint3d at;
  switch (anchor) {
    case 0: case 2: at.set(x, y, 0); break;
    case 1: at.set(x - w / 2, y, 0); break;
    case 3: at.set(x - w, y - h, 0); break;
    default: at.set(0, 0, 0); break;
  }
  appendReference(db, blockId, at, rotation, sx, sy, sz);
}

void fileBaseNameUpper(CString path, char** name) {
  int start = lastBackslash(path) + 1;
  CString rest = path.Mid(start);
  int dot = rest.ReverseFind('.');
  CString base = dot >= 0 ? rest.Left(dot) : rest;
  base.MakeUpper();
  *name = static_cast<char*>(std::malloc(static_cast<size_t>(base.GetLength()) + 1));
  std::memcpy(*name, (const char*)base, static_cast<size_t>(base.GetLength()) + 1);
}

void getDrawingCentre(const char* path, double* cx, double* cy, double* cz) {
  char* base = nullptr;
  fileBaseNameUpper(path, &base);
  std::unique_ptr<AcDbDatabase> side = readSide(path);
  if (!side) {
    CString name;
    name.Format("%s.dwg", base);
    char found[MAX_PATH];
    if (acedFindFile(toHostString(name), found) == RTNORM) side = readSide(found);
  }
  if (side) {
    *cx = (side->extmin().x + side->extmax().x) / 2 + 0.00025;
    *cy = (side->extmin().y + side->extmax().y) / 2 + 0.00025;
    *cz = 0;
  }
  std::free(base);
}
