#pragma once
// The state of one DXF file read, shared by the section readers (host side, not an API).
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/db/rawobject.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/io/dxf_file_reader.h"
#include "host/io/dxf_in_filer.h"
#include "host/io/dxf_tag_reader.h"

class AcDbBlockTableRecord;
class AcDbEntity;
class AcDbSymbolTableRecord;

namespace host::io::detail {

class ReadContext final : public NameResolver {
 public:
  // With a source, the text is read as it goes (see DxfFileText) and given back behind the
  // reader where nothing can come back to it.
  ReadContext(std::string_view text, AcDbDatabase* db, DxfReadReport& report,
              host::dxf::TextSource* source = nullptr)
      : text(text), reader(text, source), db(db), report(report) {}

  std::string_view text;
  host::dxf::TagReader reader;
  AcDbDatabase* db;
  DxfReadReport& report;
  Acad::ErrorStatus status = Acad::eOk;

  // Header values that name records, resolved when everything is read.
  std::string clayer, celtype, textstyle;
  int clayerLine = 0, celtypeLine = 0, textstyleLine = 0;
  bool handseedRead = false;
  bool unicodeText = false;  // a release of UTF-8 text, whatever its $DWGCODEPAGE says
  bool ucsRead = false;
  // Records get their markers put in: an $ACADVER of R12 or older, or none (a file with no
  // header, as small programs write, is read as R12 is) until the header names a later one.
  bool releaseWithoutMarkers = true;
  AcGePoint3d ucsOrigin;
  AcGeVector3d ucsXDir{1, 0, 0}, ucsYDir{0, 1, 0};
  // CLASS entries of the file by DXF name, for the raw records of those types.
  std::map<std::string, std::shared_ptr<const host::db::RawTagList>> classes;
  bool tablesRead = false;
  bool haveNamedObjects = false;
  // Layers whose linetype the LAYER table named before the LTYPE table gave it.
  struct PendingLinetype {
    AcDbObjectId layer;
    std::string name;
    int line;
  };
  std::vector<PendingLinetype> pendingLinetypes;
  std::string unresolvedLinetype;  // set by resolve() while a layer record is read
  int unresolvedLine = 0;
  bool inTables = false;
  // Blocks made because something named them before (or without) their BLOCK.
  std::map<std::string, int> blocksNamedOnly;  // name -> line of the first reference
  // Names already resolved, by kind and folded name: a record, once found, stays the one of
  // its name while the file is read, and a table is walked once per name, not once a use.
  std::unordered_map<std::string, AcDbObjectId> resolvedNames[5];
  std::set<const host::db::ObjectStub*> definedBlocks;  // block records a BLOCK has filled
  // Handles that groups of the file name, from `referencesFrom` in the text on (the file is
  // looked through for them when a POLYLINE's vertices are to go).
  std::unordered_set<unsigned long long> referencedHandles;
  std::size_t referencesFrom = static_cast<std::size_t>(-1);

  // Faults: false, with the status and message kept (the first fault wins).
  bool fail(Acad::ErrorStatus es, std::string message);
  bool failAt(Acad::ErrorStatus es, int line, const std::string& message);
  bool readerFault();  // the tag reader's own fault
  // The file ended where `what` still goes on (a fault already recorded stays).
  bool endsInside(const std::string& what);
  void note(int line, const std::string& message);

  // The next group, comments skipped; false at the end or on a fault (then recorded).
  bool next(host::dxf::Tag& tag);
  // The next group without taking it; false at the end.
  bool peek(host::dxf::Tag& tag);
  // True when the next group is "0 <type>" (taken when `take`).
  bool atRecord(std::string_view type, bool take = false);
  // Fails unless a "0" group follows: the file ends inside `what`, or holds a stray group.
  bool expectRecord(const char* what, host::dxf::Tag& head);
  // The groups up to the next 0 group.
  bool restOfRecord(std::vector<host::dxf::Tag>& groups);

  // A handle no object of the file uses: the handseed, made safe for files without one.
  AcDbHandle freshHandle();
  // Raises the handseed above every handle of the file before the reader makes objects.
  void reserveFileHandles();
  // Gives back the text behind the reader that nothing can read again: not before the
  // handles of the whole file are known (a scan for them reads it all), nor from a section
  // read again later (blocks or entities before the tables).
  void releaseRead() {
    if (reader.source() && (handseedRead || m_handlesReserved))
      reader.release(std::min(reader.offset(), keepFrom));
  }
  std::size_t keepFrom = static_cast<std::size_t>(-1);
  // Where the second pass over the sections starts: the first section left for it.
  host::dxf::TagReader::Mark secondPass;
  int secondPassOrdinal = 0;

  // Keeps a text alive for a group made by the reader (a handle the file left out).
  std::string_view keep(std::string text);

  // NameResolver: records of the tables by name, with the rules for names the drawing lacks.
  AcDbObjectId resolve(NameKind kind, std::string_view name, int line) override;
  bool find(NameKind kind, std::string_view name, AcDbObjectId& id) override;

 private:
  std::deque<std::string> m_kept;
  bool m_handlesReserved = false;
};

// Section readers: each starts after "0 SECTION / 2 <name>" and ends after "0 ENDSEC".
bool readHeaderSection(ReadContext& ctx);
bool readClassesSection(ReadContext& ctx);
bool readTablesSection(ReadContext& ctx);
bool readBlocksSection(ReadContext& ctx);
bool readEntitiesSection(ReadContext& ctx);
bool readObjectsSection(ReadContext& ctx);
bool skipSection(ReadContext& ctx, std::string_view name, int line);

// The standard tables and records every drawing has, made where the file lacks them.
void completeTables(ReadContext& ctx);
// After the last section: header names, the named objects dictionary, references to nothing.
void finishDrawing(ReadContext& ctx);

// One record at the reader's position ("0 <type>"), made through its class or kept raw.
// Entities: `block` adopts it (and its followers); null for table records and objects.
struct ReadRecord {
  AcDbObject* object = nullptr;  // the made or raw object, resident; null when dropped
  std::string type;
  int line = 0;
  bool paperSpace = false;  // of a release without owners, marked for paper space (67 = 1)
};
bool readRecord(ReadContext& ctx, host::db::RawObject::Kind kind, ReadRecord& out);
// A simple 2D POLYLINE at the reader's position, with its VERTEX records and SEQEND, made a
// lightweight polyline: true with `out` set, the reader after the SEQEND; true with
// out.object null, the reader where it was, when it stays as it is (read it then as any
// record); false on a fault.
bool readPolylineAsLightweight(ReadContext& ctx, ReadRecord& out);
// An entity record with its followers, adopted by the block (ENTITIES: by its owner's block).
bool readEntity(ReadContext& ctx, AcDbBlockTableRecord* block);
// Gives an object's slot back: the handle stays known, the object is gone.
void dropObject(AcDbObject* obj);
// A marker (BLOCK, ENDBLK, SEQEND) under the handle of its groups, owned by `owner`.
bool makeMarker(ReadContext& ctx, host::db::RawObject::Kind kind, const char* type,
                const std::vector<host::dxf::Tag>& groups, int line, AcDbObjectId owner);
// A new record of a table (made resident and closed); null when the name is refused.
AcDbObjectId addTableRecord(AcDbObjectId tableId, AcDbSymbolTableRecord* record,
                            const std::string& name);
// The handle of a group, checked: false (fault recorded) when it is not one the host keeps.
bool handleOf(ReadContext& ctx, const host::dxf::Tag& group, unsigned long long& handle);
// "group code N" or "0 <type>" of a group, for messages.
std::string describe(const host::dxf::Tag& tag);

}  // namespace host::io::detail
