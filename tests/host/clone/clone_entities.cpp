#include "clone_entities.h"

#include "host/db/database.h"
#include "host/db/filers.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(CloneLine, AcDbEntity, 0, 0, 0, CLONE_LINE, CloneTests)
ACRX_DXF_DEFINE_MEMBERS(CloneText, AcDbEntity, 0, 0, 0, CLONE_TEXT, CloneTests)
ACRX_DXF_DEFINE_MEMBERS(CloneAttribute, CloneText, 0, 0, 0, CLONE_ATTRIB, CloneTests)
ACRX_DXF_DEFINE_MEMBERS(CloneInsert, AcDbEntity, 0, 0, 0, CLONE_INSERT, CloneTests)
ACRX_DXF_DEFINE_MEMBERS(CloneNote, AcDbEntity, 0, 0, 0, CLONE_NOTE, CloneTests)
ACRX_DXF_DEFINE_MEMBERS(CloneRigid, AcDbEntity, 0, 0, 0, CLONE_RIGID, CloneTests)

void registerCloneEntities() {
  CloneLine::rxInit();
  CloneText::rxInit();
  CloneAttribute::rxInit();
  CloneInsert::rxInit();
  CloneNote::rxInit();
  CloneRigid::rxInit();
}

Acad::ErrorStatus CloneLine::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_start.transformBy(xform);
  m_end.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus CloneLine::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(m_start);
  filer->writePoint3d(m_end);
  return filer->filerStatus();
}

Acad::ErrorStatus CloneLine::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d(&m_start);
  filer->readPoint3d(&m_end);
  return filer->filerStatus();
}

Acad::ErrorStatus CloneText::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_position.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus CloneText::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(m_position);
  filer->writeString(m_text.c_str());
  filer->writeHardPointerId(m_style);
  return filer->filerStatus();
}

Acad::ErrorStatus CloneText::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbHardPointerId style;
  filer->readPoint3d(&m_position);
  filer->readString(m_text);
  filer->readHardPointerId(&style);
  m_style = style;
  return filer->filerStatus();
}

Acad::ErrorStatus CloneInsert::appendAttribute(AcDbObjectId& id, CloneAttribute* attribute) {
  assertWriteEnabled();
  if (!database()) return Acad::eNoDatabase;
  Acad::ErrorStatus es = database()->addAcDbObject(id, attribute);
  if (es != Acad::eOk) return es;
  attribute->setOwnerId(objectId());
  m_attributes.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus CloneInsert::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_position.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus CloneInsert::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeHardPointerId(m_block);
  filer->writePoint3d(m_position);
  filer->writeInt32(static_cast<Adesk::Int32>(m_attributes.size()));
  for (const AcDbObjectId& id : m_attributes) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus CloneInsert::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbHardPointerId block;
  Adesk::Int32 n = 0;
  filer->readHardPointerId(&block);
  filer->readPoint3d(&m_position);
  filer->readInt32(&n);
  if (filer->filerStatus() != Acad::eOk || n < 0) return Acad::eFilerError;
  m_block = block;
  m_attributes.clear();
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcDbHardOwnershipId id;
    filer->readHardOwnershipId(&id);
    m_attributes.push_back(id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CloneNote::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSoftPointerId(m_subject);
  return filer->filerStatus();
}

Acad::ErrorStatus CloneNote::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbSoftPointerId subject;
  filer->readSoftPointerId(&subject);
  m_subject = subject;
  return filer->filerStatus();
}
