#include "host/db/attribute.h"

#include <cstdlib>
#include <cstring>

#include "host/base/cmdline.h"
#include "host/db/filers.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, 0, 0, 0, ATTDEF, ObjectDBX)
ACRX_DXF_DEFINE_MEMBERS(AcDbAttribute, AcDbText, 0, 0, 0, ATTRIB, ObjectDBX)

namespace {
using host::db::kAttConstant;
using host::db::kAttInvisible;
using host::db::kAttPreset;
using host::db::kAttVerify;
constexpr Adesk::Int16 kAllFlags = kAttInvisible | kAttConstant | kAttVerify | kAttPreset;

AcDb::DxfCode dxf(int code) { return static_cast<AcDb::DxfCode>(code); }

bool validTag(const char* tag) {
  return tag && *tag && !std::strchr(tag, ' ') && !std::strchr(tag, '\t');
}

void freeString(resbuf& rb) {
  if (rb.restype != 7) host::db::releaseValue(rb);  // a style comes as an id
}
}  // namespace

// ---- definitions ----

AcDbAttributeDefinition::AcDbAttributeDefinition() = default;

AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const char* text,
                                                 const char* tag, const char* prompt,
                                                 AcDbObjectId style)
    : AcDbText(position, text, style), m_tag(tag ? tag : ""), m_prompt(prompt ? prompt : "") {}

AcDbAttributeDefinition::~AcDbAttributeDefinition() = default;

char* AcDbAttributeDefinition::tag() const {
  assertReadEnabled();
  return acutNewString(m_tag.c_str());
}
const char* AcDbAttributeDefinition::tagConst() const {
  assertReadEnabled();
  return m_tag.c_str();
}
Acad::ErrorStatus AcDbAttributeDefinition::setTag(const char* tag) {
  if (!validTag(tag)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_tag = tag;
  recordGraphicsModified();
  return Acad::eOk;
}

char* AcDbAttributeDefinition::prompt() const {
  assertReadEnabled();
  return acutNewString(m_prompt.c_str());
}
const char* AcDbAttributeDefinition::promptConst() const {
  assertReadEnabled();
  return m_prompt.c_str();
}
Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const char* prompt) {
  if (!prompt) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_prompt = prompt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setFlag(Adesk::Int16 flag, bool value) {
  assertWriteEnabled();
  m_flags = static_cast<Adesk::Int16>(value ? m_flags | flag : m_flags & ~flag);
  recordGraphicsModified();
  return Acad::eOk;
}

bool AcDbAttributeDefinition::isInvisible() const {
  assertReadEnabled();
  return m_flags & kAttInvisible;
}
Acad::ErrorStatus AcDbAttributeDefinition::setInvisible(bool v) {
  return setFlag(kAttInvisible, v);
}
bool AcDbAttributeDefinition::isConstant() const {
  assertReadEnabled();
  return m_flags & kAttConstant;
}
Acad::ErrorStatus AcDbAttributeDefinition::setConstant(bool v) { return setFlag(kAttConstant, v); }
bool AcDbAttributeDefinition::isVerifiable() const {
  assertReadEnabled();
  return m_flags & kAttVerify;
}
Acad::ErrorStatus AcDbAttributeDefinition::setVerifiable(bool v) { return setFlag(kAttVerify, v); }
bool AcDbAttributeDefinition::isPreset() const {
  assertReadEnabled();
  return m_flags & kAttPreset;
}
Acad::ErrorStatus AcDbAttributeDefinition::setPreset(bool v) { return setFlag(kAttPreset, v); }
Adesk::Int16 AcDbAttributeDefinition::flags() const {
  assertReadEnabled();
  return m_flags;
}

Adesk::UInt16 AcDbAttributeDefinition::fieldLength() const {
  assertReadEnabled();
  return m_fieldLength;
}
Acad::ErrorStatus AcDbAttributeDefinition::setFieldLength(Adesk::UInt16 length) {
  assertWriteEnabled();
  m_fieldLength = length;
  return Acad::eOk;
}

Adesk::Boolean AcDbAttributeDefinition::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  return drawString(mode, m_tag);
}

Adesk::Boolean AcDbAttributeDefinition::drawAsConstant(AcGiWorldDraw* mode) const {
  if (m_flags & kAttInvisible) return Adesk::kTrue;
  return drawString(mode, textStringConst());
}

void AcDbAttributeDefinition::list() const {
  AcDbEntity::list();
  listText();
  acutPrintf("\n                  Tag = %s", m_tag.c_str());
  acutPrintf("\n                  Prompt = %s", m_prompt.c_str());
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbText::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(m_tag.c_str());
  f->writeString(m_prompt.c_str());
  f->writeInt16(m_flags);
  f->writeUInt16(m_fieldLength);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbText::dwgInFields(f);
  if (es != Acad::eOk) return es;
  f->readString(m_tag);
  f->readString(m_prompt);
  f->readInt16(&m_flags);
  f->readUInt16(&m_fieldLength);
  m_flags &= kAllFlags;
  return f->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = dxfOutTextFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, "AcDbAttributeDefinition");
  f->writeString(AcDb::kDxfAttributePrompt, m_prompt.c_str());
  f->writeString(AcDb::kDxfAttributeTag, m_tag.c_str());
  f->writeInt16(dxf(70), m_flags);
  if (m_fieldLength != 0) f->writeInt16(dxf(73), static_cast<Adesk::Int16>(m_fieldLength));
  if (verticalMode() != AcDb::kTextBase)
    f->writeInt16(dxf(74), static_cast<Adesk::Int16>(verticalMode()));
  return f->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = dxfInTextFields(f);
  if (es != Acad::eOk) return es;
  m_tag.clear();
  m_prompt.clear();
  m_flags = 0;
  m_fieldLength = 0;
  if (f->atSubclassData("AcDbAttributeDefinition")) {
    resbuf rb{};
    while (!f->atEndOfObject() && f->readItem(&rb) == Acad::eOk) {
      bool known = true;
      switch (rb.restype) {
        case 3:
          m_prompt = rb.resval.rstring ? rb.resval.rstring : "";
          break;
        case 2:
          m_tag = rb.resval.rstring ? rb.resval.rstring : "";
          break;
        case 70:
          m_flags = static_cast<Adesk::Int16>(rb.resval.rint & kAllFlags);
          break;
        case 73:
          m_fieldLength = static_cast<Adesk::UInt16>(rb.resval.rint);
          break;
        case 74:
          if (rb.resval.rint >= 0 && rb.resval.rint <= 3)
            setVerticalMode(static_cast<AcDb::TextVertMode>(rb.resval.rint));
          break;
        case 280:
          break;  // version, position lock
        default:
          known = readTextGroup(rb);
          break;
      }
      freeString(rb);
      if (!known) {
        f->pushBackItem();
        break;
      }
    }
  }
  finishTextIn();
  return f->filerStatus();
}

// ---- attributes ----

AcDbAttribute::AcDbAttribute() = default;

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag,
                             AcDbObjectId style)
    : AcDbText(position, text, style), m_tag(tag ? tag : "") {}

AcDbAttribute::~AcDbAttribute() = default;

char* AcDbAttribute::tag() const {
  assertReadEnabled();
  return acutNewString(m_tag.c_str());
}
const char* AcDbAttribute::tagConst() const {
  assertReadEnabled();
  return m_tag.c_str();
}
Acad::ErrorStatus AcDbAttribute::setTag(const char* tag) {
  if (!validTag(tag)) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_tag = tag;
  return Acad::eOk;
}

bool AcDbAttribute::isInvisible() const {
  assertReadEnabled();
  return m_flags & kAttInvisible;
}
Acad::ErrorStatus AcDbAttribute::setInvisible(bool v) {
  assertWriteEnabled();
  m_flags = static_cast<Adesk::Int16>(v ? m_flags | kAttInvisible : m_flags & ~kAttInvisible);
  recordGraphicsModified();
  return Acad::eOk;
}
bool AcDbAttribute::isConstant() const {
  assertReadEnabled();
  return m_flags & kAttConstant;
}
bool AcDbAttribute::isVerifiable() const {
  assertReadEnabled();
  return m_flags & kAttVerify;
}
bool AcDbAttribute::isPreset() const {
  assertReadEnabled();
  return m_flags & kAttPreset;
}
Adesk::Int16 AcDbAttribute::flags() const {
  assertReadEnabled();
  return m_flags;
}

Adesk::UInt16 AcDbAttribute::fieldLength() const {
  assertReadEnabled();
  return m_fieldLength;
}
Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::UInt16 length) {
  assertWriteEnabled();
  m_fieldLength = length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* def,
                                                       const AcGeMatrix3d& blockTransform) {
  if (!def) return Acad::eNullObjectPointer;
  // A definition that takes its style's height keeps that height once it is scaled.
  const double height = def->effectiveHeight();
  copyTextData(*def);
  if (height > 0.0) setHeight(height);
  m_tag = def->tagConst();
  m_flags = def->flags();
  m_fieldLength = def->fieldLength();
  return transformBy(blockTransform);
}

Adesk::Boolean AcDbAttribute::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (m_flags & kAttInvisible) return Adesk::kTrue;
  return drawString(mode, textStringConst());
}

void AcDbAttribute::list() const {
  AcDbEntity::list();
  listText();
  acutPrintf("\n                  Tag = %s", m_tag.c_str());
}

Acad::ErrorStatus AcDbAttribute::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbText::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(m_tag.c_str());
  f->writeInt16(m_flags);
  f->writeUInt16(m_fieldLength);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbText::dwgInFields(f);
  if (es != Acad::eOk) return es;
  f->readString(m_tag);
  f->readInt16(&m_flags);
  f->readUInt16(&m_fieldLength);
  m_flags &= kAllFlags;
  return f->filerStatus();
}

// The text part as TEXT writes its first subclass, then the attribute's own groups.
Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = dxfOutTextFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, "AcDbAttribute");
  f->writeString(AcDb::kDxfAttributeTag, m_tag.c_str());
  f->writeInt16(dxf(70), m_flags);
  if (m_fieldLength != 0) f->writeInt16(dxf(73), static_cast<Adesk::Int16>(m_fieldLength));
  if (verticalMode() != AcDb::kTextBase)
    f->writeInt16(dxf(74), static_cast<Adesk::Int16>(verticalMode()));
  return f->filerStatus();
}

// The reference lists the text groups after the tag; they are taken there as well.
Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = dxfInTextFields(f);
  if (es != Acad::eOk) return es;
  m_tag.clear();
  m_flags = 0;
  m_fieldLength = 0;
  if (f->atSubclassData("AcDbAttribute")) {
    resbuf rb{};
    while (!f->atEndOfObject() && f->readItem(&rb) == Acad::eOk) {
      bool known = true;
      switch (rb.restype) {
        case 2:
          m_tag = rb.resval.rstring ? rb.resval.rstring : "";
          break;
        case 70:
          m_flags = static_cast<Adesk::Int16>(rb.resval.rint & kAllFlags);
          break;
        case 73:
          m_fieldLength = static_cast<Adesk::UInt16>(rb.resval.rint);
          break;
        case 74:
          if (rb.resval.rint >= 0 && rb.resval.rint <= 3)
            setVerticalMode(static_cast<AcDb::TextVertMode>(rb.resval.rint));
          break;
        case 280:
          break;  // version, position lock
        default:
          known = readTextGroup(rb);
          break;
      }
      freeString(rb);
      if (!known) {
        f->pushBackItem();
        break;
      }
    }
  }
  finishTextIn();
  return f->filerStatus();
}

static host::rx::HostClassRegistrar g_registrar([] {
  AcDbAttributeDefinition::rxInit();
  AcDbAttribute::rxInit();
});
