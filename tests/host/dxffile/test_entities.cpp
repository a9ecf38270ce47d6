#include "test_entities.h"

#include <cstdlib>

#include "host/db/filers.h"
#include "host/gi/worldgeometry.h"
#include "host/io/dxf_file_followers.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(DxfTestLine, AcDbEntity, 25, 0, 1, VESKATESTLINE, VeskaTest)
ACRX_DXF_DEFINE_MEMBERS(DxfTestLabel, AcDbEntity, 25, 0, 0, VESKATESTLABEL, VeskaTest)
ACRX_DXF_DEFINE_MEMBERS(DxfTestTag, AcDbEntity, 25, 0, 0, VESKATESTTAG, VeskaTest)
ACRX_DXF_DEFINE_MEMBERS(DxfTestRef, AcDbEntity, 25, 0, 0, VESKATESTREF, VeskaTest)

namespace {
AcDb::DxfCode dxf(int code) { return static_cast<AcDb::DxfCode>(code); }

// Reads the groups of a subclass until one that is not its own, which goes back.
template <class Take>
Acad::ErrorStatus readGroups(AcDbDxfFiler* filer, Take take) {
  resbuf rb{};
  while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
    if (!take(rb)) {
      if (resbufKind(rb.restype) == ResbufKind::String) std::free(rb.resval.rstring);
      filer->pushBackItem();
      break;
    }
  }
  return filer->filerStatus();
}

std::string takeString(resbuf& rb) {
  std::string s = rb.resval.rstring ? rb.resval.rstring : "";
  std::free(rb.resval.rstring);
  return s;
}

AcGePoint3d pointOf(const resbuf& rb) {
  return AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
}

AcDbObjectId idOf(const resbuf& rb) {
  AcDbObjectId id;
  id.setFromOldId(rb.resval.rlname[0]);
  return id;
}
}  // namespace

Adesk::Boolean DxfTestLine::worldDraw(AcGiWorldDraw* mode) {
  const AcGePoint3d pts[2] = {start, end};
  mode->geometry().polyline(2, pts);
  return Adesk::kTrue;
}

Acad::ErrorStatus DxfTestLine::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "VeskaTestLine");
  filer->writePoint3d(dxf(10), start);
  filer->writePoint3d(dxf(11), end);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestLine::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData("VeskaTestLine")) return filer->filerStatus();
  return readGroups(filer, [&](resbuf& rb) {
    if (rb.restype == 10) start = pointOf(rb);
    else if (rb.restype == 11) end = pointOf(rb);
    else return false;
    return true;
  });
}

Acad::ErrorStatus DxfTestLabel::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbText");
  filer->writePoint3d(dxf(10), position);
  filer->writeString(dxf(1), text.c_str());
  filer->writeObjectId(dxf(7), style);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestLabel::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData("AcDbText")) return filer->filerStatus();
  return readGroups(filer, [&](resbuf& rb) {
    if (rb.restype == 10) position = pointOf(rb);
    else if (rb.restype == 1) text = takeString(rb);
    else if (rb.restype == 7) style = idOf(rb);
    else return false;
    return true;
  });
}

Acad::ErrorStatus DxfTestTag::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "VeskaTestTag");
  filer->writeString(dxf(1), value.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestTag::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData("VeskaTestTag")) return filer->filerStatus();
  return readGroups(filer, [&](resbuf& rb) {
    if (rb.restype != 1) return false;
    value = takeString(rb);
    return true;
  });
}

Acad::ErrorStatus DxfTestRef::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbBlockReference");
  if (!tags.empty()) filer->writeInt16(dxf(66), 1);
  filer->writeObjectId(dxf(2), block);
  filer->writePoint3d(dxf(10), position);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestRef::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData("AcDbBlockReference")) return filer->filerStatus();
  return readGroups(filer, [&](resbuf& rb) {
    if (rb.restype == 2) block = idOf(rb);
    else if (rb.restype == 10) position = pointOf(rb);
    else if (rb.restype != 66) return false;
    return true;
  });
}

Acad::ErrorStatus DxfTestLine::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(start);
  filer->writePoint3d(end);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestLine::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d(&start);
  filer->readPoint3d(&end);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(position);
  filer->writeString(text.c_str());
  filer->writeHardPointerId(style);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestLabel::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d(&position);
  filer->readString(text);
  AcDbHardPointerId id;
  filer->readHardPointerId(&id);
  style = id;
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestTag::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(value.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestTag::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readString(value);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestRef::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeHardPointerId(block);
  filer->writePoint3d(position);
  filer->writeInt32(static_cast<Adesk::Int32>(tags.size()));
  for (const AcDbObjectId& tag : tags) filer->writeHardOwnershipId(tag);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfTestRef::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbHardPointerId id;
  filer->readHardPointerId(&id);
  block = id;
  filer->readPoint3d(&position);
  Adesk::Int32 n = 0;
  filer->readInt32(&n);
  if (n < 0 || n > 1000) return Acad::eFilerError;
  tags.clear();
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId tag;
    filer->readHardOwnershipId(&tag);
    tags.push_back(tag);
  }
  return filer->filerStatus();
}

void registerTestEntities() {
  static const bool done = [] {
    DxfTestLine::rxInit();
    DxfTestLabel::rxInit();
    DxfTestTag::rxInit();
    DxfTestRef::rxInit();
    acrxBuildClassHierarchy();
    host::io::registerFollowers(
        DxfTestRef::desc(),
        [](const AcDbEntity* e) { return static_cast<const DxfTestRef*>(e)->tags; },
        [](AcDbEntity* e, AcDbObjectId tag) {
          if (tag.objectClass() == DxfTestTag::desc()) static_cast<DxfTestRef*>(e)->tags.push_back(tag);
        },
        "VESKATESTTAG");
    return true;
  }();
  (void)done;
}
