#pragma once
// A record of a DXF type the host has no class for, kept as the groups the file gave so that
// writing the drawing gives it back unchanged: unknown entities stay in their block, unknown
// objects in the objects section, unknown tables (and their records) in the tables section.
// The file layer also keeps the handles of the records that are not objects of the host
// (a block's BLOCK and ENDBLK, the SEQEND after a block reference's attributes) as raw
// objects without groups ("markers"), so a drawing read and written keeps all its handles.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/db/entity.h"

namespace host::db {

using RawTagList = std::vector<std::pair<int, std::string>>;

class RawObject : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(RawObject);

  enum class Kind : Adesk::Int16 {
    kEntity,       // in a block's entities (ENTITIES or BLOCKS)
    kObject,       // in OBJECTS
    kTable,        // a TABLE head of a table the host does not keep; its records are children
    kTableRecord,  // a record of such a table
    kBlockBegin,   // marker: the BLOCK of a block record (owner: the record)
    kBlockEnd,     // marker: its ENDBLK
    kSeqEnd,       // marker: the SEQEND after an entity's followers (owner: that entity)
  };

  RawObject();
  RawObject(Kind kind, std::string type, const RawTagList& tags = {});

  Kind kind() const { return m_kind; }
  bool isMarker() const { return m_kind >= Kind::kBlockBegin; }
  // The record's type: the value of its 0 group ("ACDBPLACEHOLDER", "TABLE", ...).
  const std::string& type() const { return m_type; }

  std::size_t tagCount() const { return m_codes.size(); }
  int codeAt(std::size_t i) const { return m_codes[i]; }
  std::string_view valueAt(std::size_t i) const;
  const char* valueCStr(std::size_t i) const { return m_text.data() + m_starts[i]; }
  RawTagList tags() const;
  void setTags(const RawTagList& tags);
  // The first value of a group code (in the whole record), or empty.
  std::string_view firstValue(int code) const;

  // The group that carries the handle: 105 in DIMSTYLE records, else 5.
  int handleCode() const { return m_type == "DIMSTYLE" ? 105 : 5; }

  // A raw table's records, in file order.
  const std::vector<AcDbObjectId>& children() const { return m_children; }
  void adoptChild(AcDbObjectId id) { m_children.push_back(id); }

  // The CLASS entry the file declared for this record's type, shared by the records of the
  // type; null for types that need none.
  std::shared_ptr<const RawTagList> classRecord() const { return m_class; }
  void setClassRecord(std::shared_ptr<const RawTagList> record) { m_class = std::move(record); }

  // The groups as read, except that the handle group and the owner group (330) before the
  // first subclass marker give the object's current handle and owner (and are added when the
  // groups have none).
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // Raw records are made from their text by the file reader, not read through a filer.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void list() const override;

 private:
  void clearTags();
  void addTag(int code, std::string_view value);

  Kind m_kind = Kind::kEntity;
  std::string m_type;
  // Groups stored compactly: codes, and values one after another each ended by a NUL.
  std::vector<int> m_codes;
  std::vector<std::uint32_t> m_starts;
  std::string m_text;
  std::vector<AcDbObjectId> m_children;
  std::shared_ptr<const RawTagList> m_class;
};

}  // namespace host::db
