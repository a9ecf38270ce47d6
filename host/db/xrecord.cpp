#include "host/db/xrecord.h"

#include <cstdlib>
#include <cstring>

#include "host/db/filers.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0, 0, 0, XRECORD, ObjectDBX)

resbuf* acutCopyRbChain(const resbuf* rb) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (; rb; rb = rb->rbnext) {
    resbuf* copy = acutNewRb(rb->restype);
    copy->resval = rb->resval;
    switch (resbufKind(rb->restype)) {
      case ResbufKind::String: copy->resval.rstring = acutNewString(rb->resval.rstring); break;
      case ResbufKind::Binary: {
        short n = rb->resval.rbinary.clen;
        copy->resval.rbinary.buf = nullptr;
        if (n > 0 && rb->resval.rbinary.buf) {
          copy->resval.rbinary.buf = static_cast<char*>(std::malloc(n));
          std::memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, n);
        }
        break;
      }
      default: break;
    }
    *tail = copy;
    tail = &copy->rbnext;
  }
  return head;
}

AcDbXrecord::AcDbXrecord() = default;
AcDbXrecord::~AcDbXrecord() { acutRelRb(m_data); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb, AcDbDatabase*) const {
  assertReadEnabled();
  if (!ppRb) return Acad::eInvalidInput;
  *ppRb = acutCopyRbChain(m_data);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& pRb, AcDbDatabase*) {
  return setFromRbChain(&pRb);
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf* pRb) {
  assertWriteEnabled();
  resbuf* copy = acutCopyRbChain(pRb);
  acutRelRb(m_data);
  m_data = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  for (const resbuf* rb = m_data; rb; rb = rb->rbnext) ++n;
  filer->writeInt32(n);
  for (const resbuf* rb = m_data; rb; rb = rb->rbnext) {
    filer->writeInt16(rb->restype);
    const ads_u_val& v = rb->resval;
    switch (resbufKind(rb->restype)) {
      case ResbufKind::Real: filer->writeDouble(v.rreal); break;
      case ResbufKind::Point:
        for (double d : v.rpoint) filer->writeDouble(d);
        break;
      case ResbufKind::Short: filer->writeInt16(v.rint); break;
      case ResbufKind::Long: filer->writeInt32(v.rlong); break;
      case ResbufKind::Int64: filer->writeInt64(v.mnInt64); break;
      case ResbufKind::String: filer->writeString(v.rstring ? v.rstring : ""); break;
      case ResbufKind::Name: {
        AcDbObjectId id;
        id.setFromOldId(v.rlname[0]);
        filer->writeHardPointerId(id);
        break;
      }
      case ResbufKind::Binary: filer->writeBChunk(v.rbinary); break;
      case ResbufKind::Handle: case ResbufKind::None: break;
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  filer->readInt32(&n);
  if (n < 0 || filer->filerStatus() != Acad::eOk) return Acad::eFilerError;
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::Int16 type = 0;
    filer->readInt16(&type);
    resbuf* rb = acutNewRb(type);
    ads_u_val& v = rb->resval;
    switch (resbufKind(type)) {
      case ResbufKind::Real: filer->readDouble(&v.rreal); break;
      case ResbufKind::Point:
        for (double& d : v.rpoint) filer->readDouble(&d);
        break;
      case ResbufKind::Short: filer->readInt16(&v.rint); break;
      case ResbufKind::Long: filer->readInt32(&v.rlong); break;
      case ResbufKind::Int64: filer->readInt64(&v.mnInt64); break;
      case ResbufKind::String: filer->readString(&v.rstring); break;
      case ResbufKind::Name: {
        AcDbHardPointerId id;
        filer->readHardPointerId(&id);
        v.rlname[0] = id.asOldId();
        v.rlname[1] = 0;
        break;
      }
      case ResbufKind::Binary: filer->readBChunk(&v.rbinary); break;
      case ResbufKind::Handle: case ResbufKind::None: break;
    }
    *tail = rb;
    tail = &rb->rbnext;
  }
  acutRelRb(m_data);
  m_data = head;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, "AcDbXrecord");
  filer->writeInt16(static_cast<AcDb::DxfCode>(280), 1);
  for (const resbuf* rb = m_data; rb; rb = rb->rbnext) filer->writeItem(*rb);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData("AcDbXrecord")) return filer->filerStatus();
  resbuf* head = nullptr;
  resbuf** tail = &head;
  bool first = true;
  while (!filer->atEndOfObject()) {
    resbuf* rb = acutNewRb(RTNONE);
    if (filer->readItem(rb) != Acad::eOk) {
      acutRelRb(rb);
      break;
    }
    if (first && rb->restype == 280) {  // the cloning flag, not data
      acutRelRb(rb);
      first = false;
      continue;
    }
    first = false;
    *tail = rb;
    tail = &rb->rbnext;
  }
  acutRelRb(m_data);
  m_data = head;
  return filer->filerStatus();
}

static host::rx::HostClassRegistrar g_registrar([] { AcDbXrecord::rxInit(); });
