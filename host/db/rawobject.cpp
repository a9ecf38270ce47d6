#include "host/db/rawobject.h"

#include "host/base/cmdline.h"
#include "host/db/filers.h"
#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

namespace host::db {

ACRX_DEFINE_MEMBERS_WITH_PROPERTIES(RawObject, AcDbEntity, 0, 0, 0, nullptr, "ObjectDBX",
                                    []() -> AcRxObject* { return new RawObject(); })

RawObject::RawObject() = default;

RawObject::RawObject(Kind kind, std::string type, const RawTagList& tags)
    : m_kind(kind), m_type(std::move(type)) {
  setTags(tags);
}

std::string_view RawObject::valueAt(std::size_t i) const {
  const std::uint32_t end = i + 1 < m_starts.size() ? m_starts[i + 1] - 1
                                                    : static_cast<std::uint32_t>(m_text.size()) - 1;
  return std::string_view(m_text.data() + m_starts[i], end - m_starts[i]);
}

RawTagList RawObject::tags() const {
  RawTagList out;
  out.reserve(m_codes.size());
  for (std::size_t i = 0; i < m_codes.size(); ++i) out.emplace_back(m_codes[i], valueAt(i));
  return out;
}

void RawObject::clearTags() {
  m_codes.clear();
  m_starts.clear();
  m_text.clear();
}

void RawObject::addTag(int code, std::string_view value) {
  value = value.substr(0, value.find('\0'));  // texts of the host end at a zero byte
  m_codes.push_back(code);
  m_starts.push_back(static_cast<std::uint32_t>(m_text.size()));
  m_text.append(value);
  m_text.push_back('\0');
}

void RawObject::setTags(const RawTagList& tags) {
  assertWriteEnabled();
  clearTags();
  std::size_t bytes = 0;
  for (const auto& t : tags) bytes += t.second.size() + 1;
  m_codes.reserve(tags.size());
  m_starts.reserve(tags.size());
  m_text.reserve(bytes);
  for (const auto& [code, value] : tags) addTag(code, value);
}

std::string_view RawObject::firstValue(int code) const {
  for (std::size_t i = 0; i < m_codes.size(); ++i)
    if (m_codes[i] == code) return valueAt(i);
  return {};
}

Acad::ErrorStatus RawObject::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const int handleCode = this->handleCode();
  const auto code = [](int c) { return static_cast<AcDb::DxfCode>(c); };
  // Where the handle and owner stand: in the head, before the first subclass marker.
  std::size_t head = 0;
  bool hasHandle = false, hasOwner = false;
  for (; head < m_codes.size() && m_codes[head] != 100; ++head) {
    hasHandle = hasHandle || m_codes[head] == handleCode;
    hasOwner = hasOwner || m_codes[head] == 330;
  }
  std::size_t i = 0;
  if (m_kind == Kind::kTable && !m_codes.empty() && m_codes[0] == 2) {
    filer->writeString(code(2), valueCStr(0));  // a table head names its table first
    i = 1;
  }
  if (!hasHandle) filer->writeAcDbHandle(code(handleCode), handle());
  bool handlePending = hasHandle, ownerPending = true;
  for (; i < m_codes.size(); ++i) {
    const int c = m_codes[i];
    if (i == head && ownerPending && !hasOwner) {
      filer->writeObjectId(code(330), ownerId());
      ownerPending = false;
    }
    if (i < head && c == handleCode && handlePending) {
      filer->writeAcDbHandle(code(c), handle());
      handlePending = false;
    } else if (i < head && c == 330 && ownerPending) {
      filer->writeObjectId(code(c), ownerId());
      ownerPending = false;
    } else {
      filer->writeString(code(c), valueCStr(i));
    }
  }
  if (ownerPending) filer->writeObjectId(code(330), ownerId());
  return filer->filerStatus();
}

Acad::ErrorStatus RawObject::dxfInFields(AcDbDxfFiler*) { return Acad::eNotApplicable; }

Acad::ErrorStatus RawObject::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(static_cast<Adesk::Int16>(m_kind));
  filer->writeString(m_type.c_str());
  filer->writeInt32(static_cast<Adesk::Int32>(m_codes.size()));
  for (std::size_t i = 0; i < m_codes.size(); ++i) {
    filer->writeInt32(m_codes[i]);
    filer->writeString(valueCStr(i));
  }
  filer->writeInt32(static_cast<Adesk::Int32>(m_children.size()));
  for (const AcDbObjectId& id : m_children) filer->writeSoftOwnershipId(id);
  const RawTagList none;
  const RawTagList& cls = m_class ? *m_class : none;
  filer->writeBoolean(m_class != nullptr);
  filer->writeInt32(static_cast<Adesk::Int32>(cls.size()));
  for (const auto& [c, v] : cls) {
    filer->writeInt32(c);
    filer->writeString(v.c_str());
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RawObject::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  constexpr Adesk::Int32 kMaxGroups = 1 << 24;
  Adesk::Int16 kind = 0;
  filer->readInt16(&kind);
  if (kind < 0 || kind > static_cast<Adesk::Int16>(Kind::kSeqEnd)) return Acad::eFilerError;
  std::string type;
  filer->readString(type);
  const auto readTags = [&](RawTagList& out) {
    Adesk::Int32 n = 0;
    filer->readInt32(&n);
    if (n < 0 || n > kMaxGroups) return false;
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
      Adesk::Int32 c = 0;
      std::string v;
      filer->readInt32(&c);
      filer->readString(v);
      out.emplace_back(c, std::move(v));
    }
    return filer->filerStatus() == Acad::eOk;
  };
  RawTagList tags;
  if (!readTags(tags)) return Acad::eFilerError;
  Adesk::Int32 children = 0;
  filer->readInt32(&children);
  if (children < 0 || children > kMaxGroups) return Acad::eFilerError;
  std::vector<AcDbObjectId> ids;
  for (Adesk::Int32 i = 0; i < children && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftOwnershipId id;
    filer->readSoftOwnershipId(&id);
    ids.push_back(id);
  }
  Adesk::Boolean hasClass = false;
  filer->readBoolean(&hasClass);
  RawTagList cls;
  if (!readTags(cls)) return Acad::eFilerError;
  m_kind = static_cast<Kind>(kind);
  m_type = std::move(type);
  setTags(tags);
  m_children = std::move(ids);
  m_class = hasClass ? std::make_shared<const RawTagList>(std::move(cls)) : nullptr;
  return filer->filerStatus();
}

void RawObject::list() const {
  assertReadEnabled();
  acutPrintf("\n%16s  (kept as read)", m_type.c_str());
  acutPrintf("\n                  Handle = %s", handle().str().c_str());
}

}  // namespace host::db

static host::rx::HostClassRegistrar g_registrar([] { host::db::RawObject::rxInit(); });
