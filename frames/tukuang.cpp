// The frame entity's data: registration, construction, accessors and filing.
#include "frames/tukuang.h"

#include <cstdlib>

#include "host/db/filers.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdictionary.h"

AcRxClass* CTukuang::gpDesc = nullptr;

AcRxClass* CTukuang::desc() {
  if (!gpDesc) gpDesc = static_cast<AcRxClass*>(acrxClassDictionary->at("CTukuang"));
  return gpDesc;
}

AcRxClass* CTukuang::isA() const { return CTukuang::desc(); }

void CTukuang::rxInit() {
  if (gpDesc) return;
  gpDesc = newAcRxClass("CTukuang", "AcDbEntity", 25, 0, 0xFF,
                        []() -> AcRxObject* { return new CTukuang(); }, "CTukuang", "CTukuang");
}

CTukuang::CTukuang() = default;

CTukuang::CTukuang(AcGePoint3d insertPoint, double b, double L, Adesk::Int16 sheetSize,
                   Adesk::Int16 lengthening, double a, double c, double frameLineWidth,
                   double titleBarLineWidth, double dividingLineWidth,
                   Adesk::Boolean countersignBar, Adesk::Boolean cornerLabelBar,
                   Adesk::Boolean titleBar)
    : m_ptInsert(insertPoint),
      m_fB(b),
      m_fL(L),
      m_fA(a),
      m_fC(c),
      m_fTkxk(frameLineWidth),
      m_fTbxk(titleBarLineWidth),
      m_fFgxk(dividingLineWidth),
      m_bHql(countersignBar),
      m_bJbl(cornerLabelBar),
      m_bTbl(titleBar),
      m_nTf(sheetSize),
      m_nJc(lengthening) {
  updateUpperLeftCorner();
  updateTitleBarCorner();
}

// A copy has no attached blocks and an empty scratch polyline.
CTukuang::CTukuang(const CTukuang& o)
    : AcDbEntity(),
      m_ptInsert(o.m_ptInsert),
      m_ptUpperLeft(o.m_ptUpperLeft),
      m_ptTitleBar(o.m_ptTitleBar),
      m_fB(o.m_fB),
      m_fL(o.m_fL),
      m_fA(o.m_fA),
      m_fC(o.m_fC),
      m_fTkxk(o.m_fTkxk),
      m_fTbxk(o.m_fTbxk),
      m_fFgxk(o.m_fFgxk),
      m_bHql(o.m_bHql),
      m_bJbl(o.m_bJbl),
      m_bTbl(o.m_bTbl),
      m_nTf(o.m_nTf),
      m_nJc(o.m_nJc),
      m_nGrid(o.m_nGrid),
      m_bNativePline(o.m_bNativePline) {}

CTukuang::~CTukuang() = default;

AcRxObject* CTukuang::clone() const {
  assertReadEnabled();
  return new CTukuang(*this);
}

#define VESKA_GETSET(GET, SET, TYPE, MEMBER)   \
  Acad::ErrorStatus CTukuang::GET(TYPE& v) const { \
    assertReadEnabled();                         \
    v = MEMBER;                                  \
    return Acad::eOk;                            \
  }                                              \
  Acad::ErrorStatus CTukuang::SET(TYPE v) {      \
    assertWriteEnabled();                        \
    MEMBER = v;                                  \
    recordGraphicsModified();                    \
    return Acad::eOk;                            \
  }

VESKA_GETSET(getInsertPoint, setInsertPoint, AcGePoint3d, m_ptInsert)
VESKA_GETSET(getHeight, setHeight, double, m_fB)
VESKA_GETSET(getBindingMargin, setBindingMargin, double, m_fA)
VESKA_GETSET(getMargin, setMargin, double, m_fC)
VESKA_GETSET(getLength, setLength, double, m_fL)
VESKA_GETSET(getTitleBarLineWidth, setTitleBarLineWidth, double, m_fTbxk)
VESKA_GETSET(getFrameLineWidth, setFrameLineWidth, double, m_fTkxk)
VESKA_GETSET(getDividingLineWidth, setDividingLineWidth, double, m_fFgxk)
VESKA_GETSET(getShowCountersignBar, setShowCountersignBar, Adesk::Boolean, m_bHql)
VESKA_GETSET(getShowTitleBar, setShowTitleBar, Adesk::Boolean, m_bTbl)
VESKA_GETSET(getShowCornerLabelBar, setShowCornerLabelBar, Adesk::Boolean, m_bJbl)
VESKA_GETSET(getUpperLeftCorner, setUpperLeftCorner, AcGePoint3d, m_ptUpperLeft)
VESKA_GETSET(getTitleBarCorner, setTitleBarCorner, AcGePoint3d, m_ptTitleBar)
#undef VESKA_GETSET

int CTukuang::setSheetSize(Adesk::Int16 index) {
  m_nTf = index;
  return 1;
}

Acad::ErrorStatus CTukuang::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble(m_dReserved);
  if (filer->filerType() == AcDb::kWblockCloneFiler) filer->writeHardPointerId(ownerId());
  filer->writeDouble(m_fA);
  filer->writeDouble(m_fB);
  filer->writePoint3d(m_ptInsert);
  filer->writeDouble(m_fC);
  filer->writeDouble(m_fFgxk);
  filer->writeBoolean(m_bHql);
  filer->writeBoolean(m_bJbl);
  filer->writeDouble(m_fL);
  filer->writeDouble(m_fTbxk);
  filer->writeDouble(m_fTkxk);
  filer->writeInt16(m_nTf);
  filer->writeInt16(m_nJc);
  filer->writeBoolean(m_bTbl);
  filer->writePoint3d(m_ptUpperLeft);
  filer->writePoint3d(m_ptTitleBar);
  filer->writeHardPointerId(m_idJbl);
  filer->writeHardPointerId(m_idTbl);
  filer->writeInt16(m_nReserved);
  return filer->filerStatus();
}

Acad::ErrorStatus CTukuang::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readDouble(&m_dReserved);
  if (filer->filerType() == AcDb::kWblockCloneFiler) {
    AcDbHardPointerId owner;
    filer->readHardPointerId(&owner);
  }
  filer->readDouble(&m_fA);
  filer->readDouble(&m_fB);
  filer->readPoint3d(&m_ptInsert);
  filer->readDouble(&m_fC);
  filer->readDouble(&m_fFgxk);
  filer->readBoolean(&m_bHql);
  filer->readBoolean(&m_bJbl);
  filer->readDouble(&m_fL);
  filer->readDouble(&m_fTbxk);
  filer->readDouble(&m_fTkxk);
  filer->readInt16(&m_nTf);
  filer->readInt16(&m_nJc);
  filer->readBoolean(&m_bTbl);
  filer->readPoint3d(&m_ptUpperLeft);
  filer->readPoint3d(&m_ptTitleBar);
  filer->readHardPointerId(&m_idJbl);
  filer->readHardPointerId(&m_idTbl);
  filer->readInt16(&m_nReserved);
  return filer->filerStatus();
}

Acad::ErrorStatus CTukuang::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "CTukuang");
  filer->writeDouble(AcDb::kDxfReal, m_fA);
  filer->writeDouble(AcDb::kDxfReal, m_fB);
  filer->writePoint3d(AcDb::kDxfXCoord, m_ptInsert);
  filer->writeDouble(AcDb::kDxfReal, m_fC);
  filer->writeDouble(AcDb::kDxfReal, m_fFgxk);
  filer->writeBoolean(AcDb::kDxfInt16, m_bHql);
  filer->writeBoolean(AcDb::kDxfInt16, m_bJbl);
  filer->writeDouble(AcDb::kDxfReal, m_fL);
  filer->writeDouble(AcDb::kDxfReal, m_fTbxk);
  filer->writeDouble(AcDb::kDxfReal, m_fTkxk);
  filer->writeInt16(AcDb::kDxfInt16, m_nTf);
  filer->writeInt16(AcDb::kDxfInt16, m_nJc);
  filer->writeBoolean(AcDb::kDxfInt16, m_bTbl);
  filer->writePoint3d(AcDb::kDxfXCoord, m_ptUpperLeft);
  filer->writePoint3d(AcDb::kDxfXCoord, m_ptTitleBar);
  return filer->filerStatus();
}

namespace {
// One group of the frame's record: its code, and where its value goes.
enum class Slot { kDouble, kPoint, kFlag, kInt16 };
struct Group {
  int code;
  Slot slot;
};
}  // namespace

Acad::ErrorStatus CTukuang::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData("CTukuang")) return filer->filerStatus();
  // The codes repeat, so the order is the only key.
  struct Target {
    Group group;
    void* member;
  };
  const Target targets[] = {
      {{40, Slot::kDouble}, &m_fA},        {{40, Slot::kDouble}, &m_fB},
      {{10, Slot::kPoint}, &m_ptInsert},   {{40, Slot::kDouble}, &m_fC},
      {{40, Slot::kDouble}, &m_fFgxk},     {{70, Slot::kFlag}, &m_bHql},
      {{70, Slot::kFlag}, &m_bJbl},        {{40, Slot::kDouble}, &m_fL},
      {{40, Slot::kDouble}, &m_fTbxk},     {{40, Slot::kDouble}, &m_fTkxk},
      {{70, Slot::kInt16}, &m_nTf},        {{70, Slot::kInt16}, &m_nJc},
      {{70, Slot::kFlag}, &m_bTbl},        {{10, Slot::kPoint}, &m_ptUpperLeft},
      {{10, Slot::kPoint}, &m_ptTitleBar},
  };
  for (const Target& t : targets) {
    resbuf rb{};
    if (filer->readItem(&rb) != Acad::eOk) return filer->filerStatus();
    if (rb.restype != t.group.code) {
      if (resbufKind(rb.restype) == ResbufKind::String) std::free(rb.resval.rstring);
      filer->pushBackItem();
      return filer->filerStatus();
    }
    switch (t.group.slot) {
      case Slot::kDouble: *static_cast<double*>(t.member) = rb.resval.rreal; break;
      case Slot::kPoint:
        static_cast<AcGePoint3d*>(t.member)->set(rb.resval.rpoint[0], rb.resval.rpoint[1],
                                                 rb.resval.rpoint[2]);
        break;
      case Slot::kFlag: *static_cast<Adesk::Boolean*>(t.member) = rb.resval.rint != 0; break;
      case Slot::kInt16: *static_cast<Adesk::Int16*>(t.member) = rb.resval.rint; break;
    }
  }
  return filer->filerStatus();
}
