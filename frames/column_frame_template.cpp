#include "frames/column_frame_template.h"

#include <cmath>
#include <memory>
#include <vector>

#include "frames/drawing_numbers.h"
#include "host/base/cmdline.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "host/ed/findfile.h"
#include "host/ge/scale3d.h"
#include "toolkit/hoststrings.h"
#include "toolkit/model_space.h"

namespace {

// The reference markers, in the order their positions are kept.
enum Marker { kSP, kSPTL, kSPPM, kSPZPM, kSPBG, kSPDM, kSPPJ, kEPJY, kEPBG, kEP, kMarkerCount };
const char* const kMarkers[kMarkerCount] = {"[SP]",   "[SPTL]", "[SPPM]", "[SPZPM]", "[SPBG]",
                                            "[SPDM]", "[SPPJ]", "[EPJY]", "[EPBG]",  "[EP]"};

AcDbDatabase* orWorking(AcDbDatabase* db) {
  return db ? db : acdbHostApplicationServices()->workingDatabase();
}

bool startsWithBracket(const char* s) { return s && s[0] == '['; }
bool endsWithBracket(const char* s) {
  std::size_t n = std::strlen(s);
  return n > 0 && s[n - 1] == ']';
}

// Walks a block's entities that are not erased, each opened in mode and closed after f.
template <class F>
void forEachEntity(AcDbBlockTableRecord* block, AcDb::OpenMode mode, F f) {
  AcDbBlockTableRecordIterator* it = nullptr;
  if (block->newIterator(it) != Acad::eOk || !it) return;
  std::unique_ptr<AcDbBlockTableRecordIterator> owned(it);
  for (it->start(); !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    if (it->getEntity(e, mode) != Acad::eOk || !e) continue;
    f(e);
    e->close();
  }
}

// The side database of a drawing file found on the support path; null when it is no drawing.
std::unique_ptr<AcDbDatabase> readTemplateFile(const char* found) {
  auto side = std::make_unique<AcDbDatabase>(false, true);
  if (side->readDwgFile(found, _SH_DENYWR, false, nullptr) != Acad::eOk) return nullptr;
  return side;
}

// Removes a block that a failed load made, so that no half-made block stays in the drawing.
void eraseBlock(AcDbObjectId id) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, id, AcDb::kForWrite) != Acad::eOk || !block) return;
  block->erase();
  block->close();
}

}  // namespace

CString nextTemplateBlockName(const CString& name) {
  int end = name.GetLength();
  int start = end;
  while (start > 0 && name.GetAt(start - 1) >= '0' && name.GetAt(start - 1) <= '9') --start;
  CString digits = name.Mid(start);
  // One more, without the run's leading zeros (the width of "%d").
  CString n = stepNumberText(digits, 1);
  int zeros = 0;
  while (zeros + 1 < n.GetLength() && n.GetAt(zeros) == '0') ++zeros;
  return name.Left(start) + n.Mid(zeros);
}

CColumnFrameTemplate::CColumnFrameTemplate()
    : m_ptOrigin(0, 0, 0), m_dWidth(0), m_dHeight(0), m_boxTable{AcGePoint3d(0, 0, 0), 0, 0},
      m_dSpare(0) {}

CColumnFrameTemplate::~CColumnFrameTemplate() = default;

int CColumnFrameTemplate::loadTemplate(CString path, CString& name, AcDbDatabase* db) {
  db = orWorking(db);
  char found[MAX_PATH];
  if (acedFindFile(toHostString(path), found) != RTNORM) {
    AfxMessageBox(CString("找不到综合柱状图图框模板文件") + path, MB_OK);
    return 0;
  }
  if (!db) return 0;
  std::unique_ptr<AcDbDatabase> side = readTemplateFile(found);
  if (!side) return 0;

  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  CString unique = name;
  int tries = 0;
  while (table->has(toHostString(unique)) && tries < kMaxNameTries) {
    unique = nextTemplateBlockName(unique);
    ++tries;
  }
  bool free = !table->has(toHostString(unique));
  table->close();
  if (!free) {
    acutPrintf("\n%s: 没有可用的块名。\n", static_cast<const char*>(name));
    return 0;
  }
  name = unique;

  AcDbObjectId blockId;
  if (db->insert(blockId, toHostString(unique), side.get(), true) != Acad::eOk || blockId.isNull())
    return 0;
  side.reset();

  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk || !block) {
    eraseBlock(blockId);
    return 0;
  }
  m_strBlockName = unique;
  m_idBlock = blockId;
  AcGePoint3d at[kMarkerCount];
  for (auto& p : at) p = AcGePoint3d(0, 0, 0);
  forEachEntity(block, AcDb::kForWrite, [&](AcDbEntity* e) {
    AcDbText* text = AcDbText::cast(e);
    if (!text) return;
    for (int m = 0; m < kMarkerCount; ++m) {
      if (std::strcmp(text->textStringConst(), kMarkers[m]) != 0) continue;
      at[m] = text->position();
      text->erase();
      break;
    }
  });
  m_dWidth = std::fabs(at[kSP].x - at[kEP].x);
  m_dHeight = std::fabs(at[kSP].y - at[kEP].y);
  m_ptOrigin = at[kSP];
  block->setOrigin(at[kSP]);
  block->close();
  m_boxTable = {at[kSPBG], std::fabs(at[kSPBG].x - at[kEPBG].x), std::fabs(at[kSPBG].y - at[kEPBG].y)};
  m_ptSPTL = at[kSPTL];
  m_ptSPPM = at[kSPPM];
  m_ptSPZPM = at[kSPZPM];
  m_ptSPDM = at[kSPDM];
  m_ptSPPJ = at[kSPPJ];
  m_ptEPJY = at[kEPJY];
  return 1;
}

void CColumnFrameTemplate::fillMarkers(const CStringArray& markers, const CStringArray& values) {
  if (markers.GetSize() == 0 || values.GetSize() == 0 || markers.GetSize() != values.GetSize())
    return;
  AcDbBlockTableRecord* block = nullptr;
  if (m_idBlock.isNull() || acdbOpenObject(block, m_idBlock, AcDb::kForWrite) != Acad::eOk) return;
  std::vector<bool> used(static_cast<std::size_t>(markers.GetSize()), false);
  forEachEntity(block, AcDb::kForWrite, [&](AcDbEntity* e) {
    AcDbText* text = AcDbText::cast(e);
    if (!text || !startsWithBracket(text->textStringConst())) return;
    for (INT_PTR k = 0; k < markers.GetSize(); ++k) {
      if (used[static_cast<std::size_t>(k)] || markers[k] != text->textStringConst()) continue;
      if (values[k].IsEmpty()) {
        text->erase();
      } else {
        text->setTextString(toHostString(values[k]));
        used[static_cast<std::size_t>(k)] = true;
      }
      break;
    }
  });
  block->close();
}

AcDbObjectId CColumnFrameTemplate::insertReference(AcGePoint3d position, double rotation,
                                                   double xScale, double yScale, AcDbDatabase* db) {
  AcDbBlockTableRecord* block = nullptr;
  if (m_idBlock.isNull() || acdbOpenObject(block, m_idBlock, AcDb::kForRead) != Acad::eOk) return {};
  auto* ref = new AcDbBlockReference();
  ref->setBlockTableRecord(m_idBlock);
  ref->setPosition(position);
  ref->setRotation(rotation);
  ref->setScaleFactors(AcGeScale3d(xScale, yScale, 1.0));
  AcDbObjectId refId;
  if (appendToModelSpaceOf(orWorking(db), ref, refId, nullptr, true) != Acad::eOk) {
    delete ref;
    block->close();
    return {};
  }
  AcGeMatrix3d xform = ref->blockTransform();
  forEachEntity(block, AcDb::kForRead, [&](AcDbEntity* e) {
    AcDbAttributeDefinition* def = AcDbAttributeDefinition::cast(e);
    if (!def || def->isConstant()) return;
    auto* att = new AcDbAttribute();
    att->setPropertiesFrom(def);
    att->setAttributeFromBlock(def, xform);
    att->setTag(def->tagConst());
    att->setFieldLength(def->fieldLength());
    att->setNormal(AcGeVector3d(0, 0, 1));
    att->setTextStyle(def->textStyle());
    if (ref->appendAttribute(att) == Acad::eOk)
      att->close();
    else
      delete att;
  });
  block->close();
  ref->close();
  return refId;
}

int CColumnFrameTemplate::loadAsBlock(CString path, CString name, AcDbDatabase* db) {
  db = orWorking(db);
  char found[MAX_PATH];
  if (acedFindFile(toHostString(path), found) != RTNORM) {
    AfxMessageBox(CString("找不到文件") + path, MB_OK);
    return 0;
  }
  if (!db) return 0;
  std::unique_ptr<AcDbDatabase> side = readTemplateFile(found);
  if (!side) return 0;
  AcDbDatabase* copy = nullptr;
  if (side->wblock(copy) != Acad::eOk || !copy) return 0;
  std::unique_ptr<AcDbDatabase> owned(copy);
  AcDbObjectId blockId;
  db->insert(blockId, toHostString(name), copy, true);
  owned.reset();
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  bool has = table->has(toHostString(name));
  table->close();
  return has ? 1 : 0;
}

bool CColumnFrameTemplate::collectMarkers(CStringArray& markers) {
  markers.RemoveAll();
  AcDbBlockTableRecord* block = nullptr;
  if (m_idBlock.isNull() || acdbOpenObject(block, m_idBlock, AcDb::kForRead) != Acad::eOk) return false;
  forEachEntity(block, AcDb::kForRead, [&](AcDbEntity* e) {
    AcDbText* text = AcDbText::cast(e);
    if (!text) return;
    const char* s = text->textStringConst();
    if (startsWithBracket(s) && endsWithBracket(s)) markers.Add(fromHostString(s));
  });
  block->close();
  return markers.GetSize() > 0;
}

namespace {
// The first text of the block whose string starts with "[" and equals marker, open for write
// while act runs on it; 1 when there was one.
template <class F>
int actOnFirstMarker(AcDbObjectId blockId, const CString& marker, F act) {
  AcDbBlockTableRecord* block = nullptr;
  if (blockId.isNull() || acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return 0;
  int found = 0;
  forEachEntity(block, AcDb::kForWrite, [&](AcDbEntity* e) {
    AcDbText* text = AcDbText::cast(e);
    if (found || !text || !startsWithBracket(text->textStringConst())) return;
    if (marker != text->textStringConst()) return;
    act(text);
    found = 1;
  });
  block->close();
  return found;
}
}  // namespace

int CColumnFrameTemplate::eraseMarker(CString marker) {
  return actOnFirstMarker(m_idBlock, marker, [](AcDbText* t) { t->erase(); });
}

int CColumnFrameTemplate::setMarkerText(CString marker, CString text) {
  return actOnFirstMarker(m_idBlock, marker,
                          [&](AcDbText* t) { t->setTextString(toHostString(text)); });
}

void CColumnFrameTemplate::eraseMarkers(const CStringArray& markers) {
  AcDbBlockTableRecord* block = nullptr;
  if (m_idBlock.isNull() || acdbOpenObject(block, m_idBlock, AcDb::kForWrite) != Acad::eOk) return;
  std::vector<bool> used(static_cast<std::size_t>(markers.GetSize()), false);
  forEachEntity(block, AcDb::kForWrite, [&](AcDbEntity* e) {
    AcDbText* text = AcDbText::cast(e);
    if (!text) return;
    for (INT_PTR k = 0; k < markers.GetSize(); ++k) {
      if (markers[k] != text->textStringConst()) continue;
      // Only the first entry equal to the text counts, and each entry erases one text.
      if (!used[static_cast<std::size_t>(k)]) {
        text->erase();
        used[static_cast<std::size_t>(k)] = true;
      }
      break;
    }
  });
  block->close();
}
