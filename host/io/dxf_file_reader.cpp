// The DXF file reader's driver: sections in file order, blocks and entities after the tables.
#include "host/io/dxf_file_reader.h"

#include <algorithm>

#include "host/db/database.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_context.h"
#include "host/win/codepage.h"

namespace host::io {

using host::dxf::Tag;
using host::dxf::TagReader;

namespace detail {

bool ReadContext::fail(Acad::ErrorStatus es, std::string message) {
  if (status == Acad::eOk) {
    status = es == Acad::eOk ? Acad::eDxfReadAborted : es;
    report.error = std::move(message);
  }
  return false;
}

bool ReadContext::failAt(Acad::ErrorStatus es, int line, const std::string& message) {
  return fail(es, "line " + std::to_string(line) + ": " + message);
}

bool ReadContext::readerFault() { return fail(Acad::eDxfReadAborted, reader.error()); }

bool ReadContext::endsInside(const std::string& what) {
  if (status != Acad::eOk) return false;
  return failAt(Acad::eDxfReadAborted, reader.line(), "file ends inside " + what);
}

void ReadContext::note(int line, const std::string& message) {
  report.notes.push_back(line > 0 ? "line " + std::to_string(line) + ": " + message : message);
}

bool ReadContext::next(Tag& tag) {
  if (status != Acad::eOk) return false;
  while (reader.next(tag)) {
    if (tag.code == 999) continue;
    tag.value = tag.value.substr(0, tag.value.find('\0'));  // texts end at a zero byte
    return true;
  }
  if (reader.failed()) readerFault();
  return false;
}

bool ReadContext::peek(Tag& tag) {
  if (!next(tag)) return false;
  reader.pushBack(tag);
  return true;
}

bool ReadContext::atRecord(std::string_view type, bool take) {
  Tag tag;
  if (!peek(tag) || tag.code != 0 || trimBlanks(tag.value) != type) return false;
  if (take) next(tag);
  return true;
}

bool ReadContext::expectRecord(const char* what, Tag& head) {
  if (!next(head)) return endsInside(what);
  if (head.code != 0) {
    return failAt(Acad::eBadDxfSequence, head.line,
                  std::string("record (group code 0) expected in ") + what + ", found " +
                      describe(head));
  }
  return true;
}

bool ReadContext::restOfRecord(std::vector<Tag>& groups) {
  Tag tag;
  while (next(tag)) {
    if (tag.code == 0) {
      reader.pushBack(tag);
      return true;
    }
    groups.push_back(tag);
  }
  return status == Acad::eOk;
}

std::string_view ReadContext::keep(std::string text) {
  m_kept.push_back(std::move(text));
  return m_kept.back();
}

void ReadContext::reserveFileHandles() {
  if (m_handlesReserved) return;
  m_handlesReserved = true;
  if (handseedRead) return;
  // $HANDSEED not read yet: past the largest handle the file gives (and its $HANDSEED, if it
  // comes later), found before anything new is made.
  TagReader scan(text);
  Tag tag;
  unsigned long long next = 1, h = 0;
  bool seed = false;
  while (scan.next(tag)) {
    const bool handle = tag.code == 5 || tag.code == 105;
    if (handle && parseHex(tag.value, h) && h <= kMaxFileHandle) next = std::max(next, seed ? h : h + 1);
    seed = tag.code == 9 && trimBlanks(tag.value) == "$HANDSEED";
  }
  db->setHandseed(AcDbHandle(next));
}

AcDbHandle ReadContext::freshHandle() {
  reserveFileHandles();
  return db->handseed();
}

std::string describe(const Tag& tag) {
  if (tag.code == 0) return "0 " + std::string(trimBlanks(tag.value));
  return "group code " + std::to_string(tag.code);
}

bool handleOf(ReadContext& ctx, const Tag& group, unsigned long long& handle) {
  if (!ctx.reader.asHandle(group, handle)) return ctx.readerFault();
  if (handle > kMaxFileHandle) {
    return ctx.failAt(Acad::eDxfReadAborted, group.line,
                      "handle " + std::string(trimBlanks(group.value)) + " out of range");
  }
  return true;
}

bool skipSection(ReadContext& ctx, std::string_view name, int line) {
  const std::string what = "the " + std::string(name) + " section of line " +
                           std::to_string(line) + " (ENDSEC missing)";
  Tag tag;
  while (ctx.next(tag)) {
    if (tag.code != 0) continue;
    const std::string_view v = trimBlanks(tag.value);
    if (v == "ENDSEC") return true;
    if (v == "EOF" || v == "SECTION") {
      return ctx.failAt(Acad::eBadDxfSequence, tag.line,
                        std::string(v) + " inside " + what);
    }
  }
  return ctx.endsInside(what);
}

}  // namespace detail

namespace {

using detail::ReadContext;

bool readSection(ReadContext& ctx, std::string_view name, int line) {
  if (name == "HEADER") return detail::readHeaderSection(ctx);
  if (name == "CLASSES") return detail::readClassesSection(ctx);
  if (name == "TABLES") return detail::readTablesSection(ctx);
  if (name == "BLOCKS") return detail::readBlocksSection(ctx);
  if (name == "ENTITIES") return detail::readEntitiesSection(ctx);
  if (name == "OBJECTS") return detail::readObjectsSection(ctx);
  if (name != "THUMBNAILIMAGE" && name != "ACDSDATA")
    ctx.note(line, "section " + std::string(name) + " is not read");
  return detail::skipSection(ctx, name, line);
}

// One pass over the sections. The first reads all but the blocks and entities that come
// before the tables (their sections' ordinals go into `deferred`); the second reads those.
bool readPass(ReadContext& ctx, bool first, std::vector<int>& deferred) {
  int ordinal = 0;
  Tag tag;
  for (;;) {
    if (!ctx.next(tag)) {
      if (ctx.status != Acad::eOk) return false;
      if (ordinal == 0 && first)
        return ctx.failAt(Acad::eDxfReadAborted, ctx.reader.line(), "no SECTION in the file");
      if (first) ctx.note(ctx.reader.line(), "file ends without EOF");
      return true;
    }
    const std::string_view v = trimBlanks(tag.value);
    if (tag.code == 0 && v == "EOF") return true;  // what follows EOF is not the drawing's
    if (tag.code != 0 || v != "SECTION")
      return ctx.failAt(Acad::eBadDxfSequence, tag.line, "SECTION expected, found " +
                                                             detail::describe(tag));
    Tag name;
    if (!ctx.next(name)) return ctx.endsInside("the SECTION of line " + std::to_string(tag.line));
    if (name.code != 2)
      return ctx.failAt(Acad::eMissingDxfField, name.line,
                        "section name (group code 2) expected, found " + detail::describe(name));
    ++ordinal;
    const std::string_view section = trimBlanks(name.value);
    bool read;
    if (first) {
      read = ctx.tablesRead || (section != "BLOCKS" && section != "ENTITIES");
      if (!read) deferred.push_back(ordinal);
    } else {
      read = std::find(deferred.begin(), deferred.end(), ordinal) != deferred.end();
    }
    if (!(read ? readSection(ctx, section, tag.line) : detail::skipSection(ctx, section, tag.line)))
      return false;
  }
}

// Release 2007 and later files hold UTF-8 text.
bool isUnicodeRelease(std::string_view text) {
  const std::size_t at = text.substr(0, 1 << 16).find("$ACADVER");
  if (at == std::string_view::npos) return false;
  const std::size_t ver = text.substr(at, 64).find("AC10");
  if (ver == std::string_view::npos) return false;
  const std::string_view release = text.substr(at + ver, 6);
  return release.size() == 6 && release >= "AC1021";
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string utf8Of(unsigned cp) {
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

// Characters a file wrote as \U+XXXX (outside its code page) as GB text where GBK has them.
std::string decodeUnicodeEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (host::isGbkLeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
      out.push_back(c);
      out.push_back(text[++i]);  // a trail byte may be '\\'
      continue;
    }
    unsigned cp = 0;
    bool escape = c == '\\' && i + 6 < text.size() && text.substr(i + 1, 2) == "U+";
    for (std::size_t k = 0; escape && k < 4; ++k) {
      const int v = hexValue(text[i + 3 + k]);
      escape = v >= 0;
      cp = cp * 16 + static_cast<unsigned>(v < 0 ? 0 : v);
    }
    if (escape && cp >= 0x20) {
      const std::string gb = host::utf8ToGbk(utf8Of(cp));
      if (gb != "?" || cp == '?') {
        out += gb;
        i += 6;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

Acad::ErrorStatus readDxfText(std::string_view text, AcDbDatabase* db, DxfReadReport& report) {
  if (!db) return Acad::eNoDatabase;
  std::string converted;
  if (isUnicodeRelease(text)) {
    converted = host::utf8ToGbk(text);
    text = converted;
  }
  std::string decoded;
  if (text.find("\\U+") != std::string_view::npos) {
    decoded = decodeUnicodeEscapes(text);
    text = decoded;
  }
  ReadContext ctx(text, db, report);
  std::vector<int> deferred;
  if (!readPass(ctx, true, deferred)) return ctx.status;
  detail::completeTables(ctx);
  ctx.tablesRead = true;
  if (!deferred.empty()) {
    ctx.reader = TagReader(text);
    if (!readPass(ctx, false, deferred)) return ctx.status;
  }
  detail::finishDrawing(ctx);
  return ctx.status;
}

}  // namespace host::io
