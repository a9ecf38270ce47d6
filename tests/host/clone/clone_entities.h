#pragma once
// Small entities for the cloning tests, each filing one kind of reference besides the common
// entity data: none (a line), a hard pointer (a text's style, a reference's block), hard
// ownership (a reference's attributes), a soft pointer (a note's target).
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/ge/point3d.h"

// Registers the classes below (once per process).
void registerCloneEntities();

class CloneLine : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CloneLine);
  CloneLine() = default;
  CloneLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}
  AcGePoint3d startPoint() const { assertReadEnabled(); return m_start; }
  AcGePoint3d endPoint() const { assertReadEnabled(); return m_end; }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  AcGePoint3d m_start, m_end;
};

class CloneText : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CloneText);
  CloneText() = default;
  CloneText(const AcGePoint3d& position, const char* text, AcDbObjectId style)
      : m_position(position), m_text(text), m_style(style) {}
  AcGePoint3d position() const { assertReadEnabled(); return m_position; }
  const char* textString() const { assertReadEnabled(); return m_text.c_str(); }
  AcDbObjectId textStyle() const { assertReadEnabled(); return m_style; }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  AcGePoint3d m_position;
  std::string m_text;
  AcDbObjectId m_style;
};

class CloneAttribute : public CloneText {
 public:
  ACRX_DECLARE_MEMBERS(CloneAttribute);
  using CloneText::CloneText;
};

class CloneInsert : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CloneInsert);
  CloneInsert() = default;
  CloneInsert(AcDbObjectId block, const AcGePoint3d& position) : m_block(block), m_position(position) {}
  AcDbObjectId blockTableRecord() const { assertReadEnabled(); return m_block; }
  AcGePoint3d position() const { assertReadEnabled(); return m_position; }
  const std::vector<AcDbObjectId>& attributes() const { assertReadEnabled(); return m_attributes; }
  // The attribute becomes resident in this reference's database, owned by it; it stays open
  // for the caller to close.
  Acad::ErrorStatus appendAttribute(AcDbObjectId& id, CloneAttribute* attribute);
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  AcDbObjectId m_block;
  AcGePoint3d m_position;
  std::vector<AcDbObjectId> m_attributes;
};

class CloneNote : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CloneNote);
  CloneNote() = default;
  explicit CloneNote(AcDbObjectId subject) : m_subject(subject) {}
  AcDbObjectId subject() const { assertReadEnabled(); return m_subject; }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  AcDbObjectId m_subject;
};

// An entity that cannot be transformed (the base class's answer).
class CloneRigid : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(CloneRigid);
  CloneRigid() = default;
};
