// A simple 2D POLYLINE of a DXF file (its VERTEX records and SEQEND) read as the host's
// lightweight polyline, as CAD programs convert older drawings' polylines when they open
// them: same handle, properties, elevation, thickness, normal, closed and linetype
// generation flags, and each vertex's point, bulge and widths. Anything the lightweight form
// cannot hold (3D polylines, meshes, fitted curves, a vertex with properties of its own,
// a vertex someone refers to) leaves the records as they are: read raw, written as given.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "host/db/database.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_context.h"

namespace host::io::detail {

using host::db::RawObject;
using host::dxf::Tag;
using host::dxf::TagReader;

namespace {

// The groups every entity may have (as the AcDbEntity section reads them).
bool isEntityCode(int code) {
  static constexpr int kCodes[] = {6,   8,   48,  60,  62,  67,  92,  160, 284,
                                   310, 347, 370, 390, 410, 420, 430, 440};
  return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

// Groups that name another object by its handle.
bool isReference(int code) {
  return (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 ||
         code == 481 || code == 1005;
}

bool number(const Tag& g, double& v) {
  return parseDouble(trimBlanks(g.value), v) && std::isfinite(v);
}

bool integer(const Tag& g, long long& v) { return parseInteger(trimBlanks(g.value), v); }

bool zero(const Tag& g) {
  double v = 0.0;
  return number(g, v) && v == 0.0;
}

bool width(const Tag& g) {
  double v = 0.0;
  return number(g, v) && v >= 0.0;
}

struct Vertex {
  const Tag* x = nullptr;
  const Tag* y = nullptr;
  const Tag* start = nullptr;
  const Tag* end = nullptr;
  const Tag* bulge = nullptr;
  const Tag* id = nullptr;  // the vertex identifier of later releases
};

// What a POLYLINE and its followers hold, as far as a lightweight polyline can hold it.
struct Shape {
  unsigned long long handle = 0, owner = 0;
  std::vector<Tag> head;    // handle, owner, application groups
  std::vector<Tag> entity;  // the common entity groups
  std::vector<Tag> plane;   // elevation, thickness
  std::vector<Tag> normal;
  std::vector<Tag> xdata;
  const Tag* startWidth = nullptr;
  const Tag* endWidth = nullptr;
  double elevation = 0.0;
  long long flags = 0;
  // The groups of the followers (kept while the shape is used) and their vertices.
  std::vector<std::vector<Tag>> followers;
  std::vector<Vertex> vertices;
  std::vector<unsigned long long> goneHandles;  // of the VERTEX and SEQEND records
};

bool readPolylineGroups(const std::vector<Tag>& groups, Shape& s) {
  constexpr long long kClosed = 1, kPlinegen = 128;
  const Tag* z = nullptr;
  const Tag* elevation = nullptr;
  bool inBraces = false;
  for (auto g = groups.begin(); g != groups.end(); ++g) {
    if (inBraces || g->code == 102) {
      if (g->code == 102) inBraces = !inBraces;
      s.head.push_back(*g);
      continue;
    }
    if (g->code >= 1000) {
      if (g->code != 1001) return false;
      s.xdata.assign(g, groups.end());
      break;
    }
    long long i = 0;
    double d = 0.0;
    switch (g->code) {
      case 5:
        if (!parseHex(trimBlanks(g->value), s.handle)) return false;
        s.head.push_back(*g);
        break;
      case 330:
        if (!parseHex(trimBlanks(g->value), s.owner)) return false;
        s.head.push_back(*g);
        break;
      case 100:
        if (trimBlanks(g->value) != "AcDbEntity" && trimBlanks(g->value) != "AcDb2dPolyline")
          return false;
        break;
      case 66:
        if (!integer(*g, i)) return false;
        break;
      case 10: case 20:  // the x and y of the polyline's point mean nothing
        if (!zero(*g)) return false;
        break;
      case 30: z = &*g; break;
      case 38: elevation = &*g; break;
      case 39:
        if (!number(*g, d)) return false;
        s.plane.push_back(*g);
        break;
      case 40: s.startWidth = &*g; if (!width(*g)) return false; break;
      case 41: s.endWidth = &*g; if (!width(*g)) return false; break;
      case 70:
        if (!integer(*g, s.flags) || (s.flags & ~(kClosed | kPlinegen)) != 0) return false;
        break;
      case 71: case 72: case 73: case 74: case 75:  // mesh counts, surface densities, curve type
        if (!integer(*g, i) || i != 0) return false;
        break;
      case 210: case 220: case 230:
        if (!number(*g, d)) return false;
        s.normal.push_back(*g);
        break;
      default:
        if (!isEntityCode(g->code)) return false;
        s.entity.push_back(*g);
    }
  }
  // The elevation: the z of the point, or the older group 38; both given, they must agree.
  double zv = 0.0, ev = 0.0;
  if ((z && !number(*z, zv)) || (elevation && !number(*elevation, ev))) return false;
  if (z && elevation && zv != 0.0 && ev != 0.0 && zv != ev) return false;
  const Tag* chosen = zv != 0.0 ? z : elevation ? elevation : z;
  s.elevation = zv != 0.0 ? zv : ev;
  if (chosen && s.elevation != 0.0) s.plane.insert(s.plane.begin(), Tag{38, chosen->value, chosen->line});
  return s.normal.empty() || s.normal.size() == 3;
}

// A follower's group that the polyline holds already: the owner, a marker, a property the
// polyline has too.
bool sameAsPolyline(const Tag& g, const Shape& s, std::initializer_list<std::string_view> markers) {
  if (g.code == 330) {
    unsigned long long h = 0;
    return parseHex(trimBlanks(g.value), h) && h != 0 && (h == s.handle || h == s.owner);
  }
  if (g.code == 100)
    return std::find(markers.begin(), markers.end(), trimBlanks(g.value)) != markers.end();
  if (!isEntityCode(g.code)) return false;
  return std::any_of(s.entity.begin(), s.entity.end(), [&](const Tag& e) {
    return e.code == g.code && trimBlanks(e.value) == trimBlanks(g.value);
  });
}

bool followerHandle(const Tag& g, Shape& s) {
  unsigned long long h = 0;
  if (!parseHex(trimBlanks(g.value), h) || h == 0) return false;
  s.goneHandles.push_back(h);
  return true;
}

bool readVertexGroups(const std::vector<Tag>& groups, Shape& s) {
  Vertex v;
  for (const Tag& g : groups) {
    long long i = 0;
    double d = 0.0;
    switch (g.code) {
      case 5:
        if (!followerHandle(g, s)) return false;
        break;
      case 10: v.x = &g; if (!number(g, d)) return false; break;
      case 20: v.y = &g; if (!number(g, d)) return false; break;
      case 30:  // the vertex lies in the polyline's plane
        if (!number(g, d) || (d != 0.0 && d != s.elevation)) return false;
        break;
      case 40: v.start = &g; if (!width(g)) return false; break;
      case 41: v.end = &g; if (!width(g)) return false; break;
      case 42: v.bulge = &g; if (!number(g, d)) return false; break;
      case 70:  // any flag: a fitted, 3D or mesh vertex
        if (!integer(g, i) || i != 0) return false;
        break;
      case 91: v.id = &g; if (!integer(g, i)) return false; break;
      default:
        if (!sameAsPolyline(g, s, {"AcDbEntity", "AcDbVertex", "AcDb2dVertex"})) return false;
    }
  }
  if (!v.x || !v.y) return false;
  s.vertices.push_back(v);
  return true;
}

bool readSeqendGroups(const std::vector<Tag>& groups, Shape& s) {
  for (const Tag& g : groups) {
    if (g.code == 5 ? !followerHandle(g, s) : !sameAsPolyline(g, s, {"AcDbEntity"})) return false;
  }
  return true;
}

// The handles named from `from` up to `upTo` (or the end of the drawing), read by the file's
// own reader, which is then put back where it was.
void collectReferences(ReadContext& ctx, const TagReader::Mark& from, std::size_t upTo) {
  const TagReader::Mark back = ctx.reader.mark();
  ctx.reader.rewind(from);
  Tag tag;
  unsigned long long h = 0;
  while (ctx.reader.offset() < upTo && ctx.reader.next(tag)) {
    if (tag.code == 0 && trimBlanks(tag.value) == "EOF") break;  // what follows is no drawing
    if (isReference(tag.code) && parseHex(trimBlanks(tag.value), h)) ctx.referencedHandles.insert(h);
  }
  ctx.reader.rewind(back);
}

// Whether anything of the file may name one of the handles: an object read already (its
// reference made the handle known), or a group that names it anywhere from here on. The
// file's text from here is looked through once (and what lies before, read again later,
// when the blocks or entities come before the tables).
bool nothingRefersTo(ReadContext& ctx, const std::vector<unsigned long long>& handles,
                     const TagReader::Mark& here, std::size_t hereOffset) {
  if (handles.empty()) return true;
  if (hereOffset < ctx.referencesFrom) {
    if (ctx.referencesFrom == std::numeric_limits<std::size_t>::max()) {
      // What was read before: raw records and extended data keep their references as text.
      unsigned long long h = 0;
      const auto take = [&](int code, std::string_view value) {
        if (isReference(code) && parseHex(trimBlanks(value), h)) ctx.referencedHandles.insert(h);
      };
      for (const host::db::ObjectStub& stub : ctx.db->stubs()) {
        if (const RawObject* raw = stub.object ? RawObject::cast(stub.object) : nullptr)
          for (const auto& [code, value] : raw->tags()) take(code, value);
        if (const host::db::ObjectExtras* extras = ctx.db->extrasOf(&stub))
          for (const auto& [code, value] : extras->xdata) take(code, value);
      }
    }
    collectReferences(ctx, here, ctx.referencesFrom);
    ctx.referencesFrom = hereOffset;
  }
  return std::none_of(handles.begin(), handles.end(), [&](unsigned long long h) {
    return ctx.referencedHandles.count(h) != 0 || ctx.db->stubForHandle(AcDbHandle(h), false);
  });
}

// The LWPOLYLINE record of the shape, given back to the reader to read next.
void pushLightweight(ReadContext& ctx, const Shape& s, int line) {
  std::vector<Tag> t;
  t.reserve(s.head.size() + s.entity.size() + s.vertices.size() * 5 + 16);
  t.push_back(Tag{0, "LWPOLYLINE", line});
  t.insert(t.end(), s.head.begin(), s.head.end());
  t.push_back(Tag{100, "AcDbEntity", line});
  t.insert(t.end(), s.entity.begin(), s.entity.end());
  t.push_back(Tag{100, "AcDbPolyline", line});
  t.push_back(Tag{90, ctx.keep(std::to_string(s.vertices.size())), line});
  t.push_back(Tag{70, ctx.keep(std::to_string(s.flags)), line});
  t.insert(t.end(), s.plane.begin(), s.plane.end());
  for (const Vertex& v : s.vertices) {
    t.push_back(*v.x);
    t.push_back(Tag{20, v.y->value, v.y->line});
    // A vertex without widths of its own takes the polyline's.
    const Tag* start = v.start ? v.start : s.startWidth;
    const Tag* end = v.end ? v.end : s.endWidth;
    if ((start && !zero(*start)) || (end && !zero(*end))) {
      t.push_back(start ? Tag{40, start->value, start->line} : Tag{40, "0", line});
      t.push_back(end ? Tag{41, end->value, end->line} : Tag{41, "0", line});
    }
    if (v.bulge && !zero(*v.bulge)) t.push_back(*v.bulge);
    if (v.id) t.push_back(*v.id);
  }
  t.insert(t.end(), s.normal.begin(), s.normal.end());
  t.insert(t.end(), s.xdata.begin(), s.xdata.end());
  for (auto g = t.rbegin(); g != t.rend(); ++g) ctx.reader.pushBack(*g);
}

}  // namespace

bool readPolylineAsLightweight(ReadContext& ctx, ReadRecord& out) {
  out = ReadRecord{};
  const TagReader::Mark start = ctx.reader.mark();
  const std::size_t startOffset = ctx.reader.offset();
  Tag head;
  if (!ctx.next(head)) return ctx.status == Acad::eOk;
  std::vector<Tag> groups;
  if (!ctx.restOfRecord(groups)) return false;
  Shape s;
  bool ok = readPolylineGroups(groups, s);
  while (ok) {
    Tag tag;
    if (!ctx.peek(tag)) {
      if (ctx.status != Acad::eOk) return false;
      ok = false;  // the file ends inside: told as the records are read as they are
      break;
    }
    const std::string_view type = trimBlanks(tag.value);
    if (tag.code != 0 || (type != "VERTEX" && type != "SEQEND")) {
      ok = false;
      break;
    }
    ctx.next(tag);
    std::vector<Tag>& follower = s.followers.emplace_back();
    if (!ctx.restOfRecord(follower)) return false;
    if (type == "SEQEND") {
      ok = readSeqendGroups(follower, s);
      break;
    }
    ok = readVertexGroups(follower, s);
  }
  // One vertex or none draws nothing; such a polyline stays as it is.
  ok = ok && s.vertices.size() >= 2 &&
       nothingRefersTo(ctx, s.goneHandles, start, startOffset);
  if (ok) {
    const std::size_t notes = ctx.report.notes.size();
    pushLightweight(ctx, s, head.line);
    if (readRecord(ctx, RawObject::Kind::kEntity, out) && out.object &&
        !RawObject::cast(out.object)) {
      out.type = "POLYLINE";
      out.paperSpace = ctx.releaseWithoutMarkers &&
          std::any_of(s.entity.begin(), s.entity.end(), [](const Tag& g) {
            return g.code == 67 && trimBlanks(g.value) == "1";
          });
      return true;
    }
    // Refused by the class after all: read as it is, as if never tried.
    if (out.object) dropObject(out.object);
    out = ReadRecord{};
    ctx.status = Acad::eOk;
    ctx.report.error.clear();
    ctx.report.notes.resize(notes);
  }
  ctx.reader.rewind(start);
  return true;
}

}  // namespace host::io::detail
