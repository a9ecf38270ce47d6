#pragma once
// Attributes: named texts of blocks. A definition (ATTDEF) lives in a block and gives the tag,
// the prompt and the default text (its text string); each reference to the block carries its
// own attributes (ATTRIB), made from the definitions with setAttributeFromBlock and owned by
// the reference.
#include <string>

#include "host/db/text.h"

// The flags both kinds carry, as the drawing format codes them.
namespace host::db {
enum AttributeFlags : Adesk::Int16 {
  kAttInvisible = 1,
  kAttConstant = 2,
  kAttVerify = 4,
  kAttPreset = 8
};
}

class AcDbAttributeDefinition : public AcDbText {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);
  AcDbAttributeDefinition();
  AcDbAttributeDefinition(const AcGePoint3d& position, const char* text, const char* tag,
                          const char* prompt, AcDbObjectId style = AcDbObjectId::kNull);
  ~AcDbAttributeDefinition() override;

  // Copies the caller frees with acutDelString; the *Const forms give the definition's own.
  char* tag() const;
  const char* tagConst() const;
  Acad::ErrorStatus setTag(const char* tag);  // not empty, no blanks
  char* prompt() const;
  const char* promptConst() const;
  Acad::ErrorStatus setPrompt(const char* prompt);
  bool isInvisible() const;
  Acad::ErrorStatus setInvisible(bool value);
  bool isConstant() const;
  Acad::ErrorStatus setConstant(bool value);
  bool isVerifiable() const;
  Acad::ErrorStatus setVerifiable(bool value);
  bool isPreset() const;
  Acad::ErrorStatus setPreset(bool value);
  Adesk::UInt16 fieldLength() const;
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
  Adesk::Int16 flags() const;

  // Standing alone (in the block's own drawing) a definition shows its tag.
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  void list() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Host side: a reference to the block draws a constant definition with its default text.
  Adesk::Boolean drawAsConstant(AcGiWorldDraw* mode) const;

 private:
  Acad::ErrorStatus setFlag(Adesk::Int16 flag, bool value);
  std::string m_tag;
  std::string m_prompt;
  Adesk::Int16 m_flags = 0;
  Adesk::UInt16 m_fieldLength = 0;
};

class AcDbAttribute : public AcDbText {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAttribute);
  AcDbAttribute();
  AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag,
                AcDbObjectId style = AcDbObjectId::kNull);
  ~AcDbAttribute() override;

  char* tag() const;  // a copy the caller frees with acutDelString
  const char* tagConst() const;
  Acad::ErrorStatus setTag(const char* tag);  // not empty, no blanks
  bool isInvisible() const;
  Acad::ErrorStatus setInvisible(bool value);
  bool isConstant() const;
  bool isVerifiable() const;
  bool isPreset() const;
  Adesk::UInt16 fieldLength() const;
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
  Adesk::Int16 flags() const;

  // Takes the definition's text data (position, alignment point, normal, height, rotation,
  // width factor, slant, justification, mirroring, thickness, style), its default text, tag,
  // flags and field length, and puts it where the block transform takes it. The entity
  // properties (layer, colour, linetype) are not copied: setPropertiesFrom does that.
  Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                          const AcGeMatrix3d& blockTransform);

  // Invisible attributes draw nothing.
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  void list() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::string m_tag;
  Adesk::Int16 m_flags = 0;
  Adesk::UInt16 m_fieldLength = 0;
};
