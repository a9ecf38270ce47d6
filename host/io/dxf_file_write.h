#pragma once
// What the DXF file writer's parts share (host side, not an API).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/db/rawobject.h"
#include "host/io/dxf_file_writer.h"
#include "host/io/dxf_out_filer.h"

namespace host::io::detail {

// The raw objects of a drawing that the writer places by what they belong to.
struct DrawingIndex {
  explicit DrawingIndex(const AcDbDatabase* db);
  std::unordered_map<const host::db::ObjectStub*, const host::db::RawObject*> blockBegin,
      blockEnd, seqEnd;  // by the stub of the block record / the carrier
  std::vector<const host::db::RawObject*> rawTables;  // in the database's order
  // The LAYOUT object of each block record that has one (a layout's block).
  std::unordered_map<const host::db::ObjectStub*, AcDbHandle> layoutOf;

  const host::db::RawObject* rawTable(std::string_view name) const;
};

// The table name of a raw TABLE head (its first group 2).
std::string_view rawTableName(const host::db::RawObject* table);

// The file's filer: a block record's name group is followed by the pointer to its layout.
class FileOutFiler final : public DxfOutFiler {
 public:
  using DxfOutFiler::DxfOutFiler;
  void linkAfterName(AcDbHandle layout) { m_link = layout; }
  Acad::ErrorStatus writeString(AcDb::DxfCode code, const char* value) override;

 private:
  AcDbHandle m_link;
};

struct WriteContext {
  AcDbDatabase* db;
  FileOutFiler& filer;
  const DrawingIndex& index;
  DxfWriteReport& report;
  Acad::ErrorStatus status = Acad::eOk;

  bool fail(Acad::ErrorStatus es, std::string message);
  // One record of an object through its filing (a raw object under its own type).
  bool writeRecord(const AcDbObject* obj);
};

// The DXF type an object is written under; empty when it has none.
std::string dxfTypeOf(const AcDbObject* obj);
// Whether an object is alive: resident, its object there and not erased.
bool isLive(AcDbObjectId id);

bool writeClassesSection(WriteContext& w);
bool writeTablesSection(WriteContext& w);

}  // namespace host::io::detail
