#include "host/io/dxf_header.h"

#include <strings.h>

#include "host/db/database.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_context.h"
#include "host/io/dxf_old_release.h"

namespace host::io {

using host::dxf::Tag;

namespace {
AcDb::DxfCode dxf(int code) { return static_cast<AcDb::DxfCode>(code); }

void variable(DxfOutFiler& f, const char* name) { f.writeString(dxf(9), name); }

void point(DxfOutFiler& f, const char* name, const AcGePoint3d& p) {
  variable(f, name);
  f.writePoint3d(dxf(10), p);
}

void vector(DxfOutFiler& f, const char* name, const AcGeVector3d& v) {
  variable(f, name);
  f.writeVector3d(dxf(10), v);
}
}  // namespace

void writeHeaderSection(const AcDbDatabase* db, DxfOutFiler& f) {
  f.writeString(dxf(0), "SECTION");
  f.writeString(dxf(2), "HEADER");
  variable(f, "$ACADVER");
  f.writeString(dxf(1), "AC1018");
  variable(f, "$ACADMAINTVER");
  f.writeInt16(dxf(70), 0);
  variable(f, "$DWGCODEPAGE");
  f.writeString(dxf(3), "ANSI_936");
  point(f, "$INSBASE", AcGePoint3d());
  point(f, "$EXTMIN", db->extmin());
  point(f, "$EXTMAX", db->extmax());
  variable(f, "$ORTHOMODE");
  f.writeInt16(dxf(70), db->orthomode() ? 1 : 0);
  variable(f, "$LTSCALE");
  f.writeDouble(dxf(40), db->ltscale());
  variable(f, "$TEXTSTYLE");
  f.writeObjectId(dxf(7), db->textstyle());
  variable(f, "$CLAYER");
  f.writeObjectId(dxf(8), db->clayer());
  variable(f, "$CELTYPE");
  if (db->celtype().isNull()) f.writeString(dxf(6), "ByLayer");
  else f.writeObjectId(dxf(6), db->celtype());
  variable(f, "$CELTSCALE");
  f.writeDouble(dxf(40), db->celtscale());
  variable(f, "$HANDSEED");
  f.writeAcDbHandle(dxf(5), db->handseed());
  point(f, "$UCSORG", db->ucsorg());
  vector(f, "$UCSXDIR", db->ucsxdir());
  vector(f, "$UCSYDIR", db->ucsydir());
  variable(f, "$INSUNITS");
  f.writeInt16(dxf(70), static_cast<Adesk::Int16>(db->insunits()));
  variable(f, "$MEASUREMENT");
  f.writeInt16(dxf(70), 1);  // metric
  f.writeString(dxf(0), "ENDSEC");
}

namespace detail {

namespace {

const Tag* group(const std::vector<Tag>& values, int code) {
  for (const Tag& t : values)
    if (t.code == code) return &t;
  return nullptr;
}

// A value the variable needs is missing: the variable is passed over, with a note.
bool missing(ReadContext& ctx, std::string_view var, int line, int code) {
  ctx.note(line, std::string(var) + " has no group " + std::to_string(code) + "; not read");
  return false;
}

bool real(ReadContext& ctx, const std::vector<Tag>& values, std::string_view var, int line,
          int code, double& out) {
  const Tag* t = group(values, code);
  if (!t) return missing(ctx, var, line, code);
  return ctx.reader.asDouble(*t, out) || ctx.readerFault();
}

bool integer(ReadContext& ctx, const std::vector<Tag>& values, std::string_view var, int line,
             int code, long& out) {
  const Tag* t = group(values, code);
  if (!t) return missing(ctx, var, line, code);
  return ctx.reader.asInt(*t, out) || ctx.readerFault();
}

bool triple(ReadContext& ctx, const std::vector<Tag>& values, std::string_view var, int line,
            double xyz[3]) {
  xyz[2] = 0.0;
  if (!real(ctx, values, var, line, 10, xyz[0]) || !real(ctx, values, var, line, 20, xyz[1]))
    return false;
  return !group(values, 30) || real(ctx, values, var, line, 30, xyz[2]);
}

bool name(ReadContext& ctx, const std::vector<Tag>& values, std::string_view var, int line,
          int code, std::string& out, int& outLine) {
  const Tag* t = group(values, code);
  if (!t) return missing(ctx, var, line, code);
  out = std::string(t->value);  // names keep their blanks, as the records do
  outLine = t->line;
  return true;
}

void refused(ReadContext& ctx, Acad::ErrorStatus es, std::string_view var, int line) {
  if (es != Acad::eOk) ctx.note(line, "the value of " + std::string(var) + " is refused");
}

// Applies one variable; false only on a fault of the file (a malformed number).
bool apply(ReadContext& ctx, std::string_view var, const std::vector<Tag>& values, int line) {
  AcDbDatabase* db = ctx.db;
  double xyz[3];
  double d = 0;
  long n = 0;
  const bool before = ctx.status == Acad::eOk;
  if (var == "$ACADVER") {
    if (const Tag* t = group(values, 1)) ctx.releaseWithoutMarkers = isReleaseWithoutMarkers(t->value);
  } else if (var == "$HANDSEED") {
    const Tag* t = group(values, 5);
    unsigned long long h = 0;
    if (!t) {
      missing(ctx, var, line, 5);
    } else if (handleOf(ctx, *t, h)) {
      db->setHandseed(AcDbHandle(h));
      ctx.handseedRead = true;
    }
  } else if (var == "$EXTMIN" || var == "$EXTMAX") {
    if (triple(ctx, values, var, line, xyz)) {
      const AcGePoint3d p(xyz[0], xyz[1], xyz[2]);
      var == "$EXTMIN" ? db->setExtmin(p) : db->setExtmax(p);
    }
  } else if (var == "$UCSORG" || var == "$UCSXDIR" || var == "$UCSYDIR") {
    if (triple(ctx, values, var, line, xyz)) {
      ctx.ucsRead = true;
      if (var == "$UCSORG") ctx.ucsOrigin.set(xyz[0], xyz[1], xyz[2]);
      else if (var == "$UCSXDIR") ctx.ucsXDir.set(xyz[0], xyz[1], xyz[2]);
      else ctx.ucsYDir.set(xyz[0], xyz[1], xyz[2]);
    }
  } else if (var == "$LTSCALE" || var == "$CELTSCALE") {
    if (real(ctx, values, var, line, 40, d))
      refused(ctx, var == "$LTSCALE" ? db->setLtscale(d) : db->setCeltscale(d), var, line);
  } else if (var == "$ORTHOMODE") {
    if (integer(ctx, values, var, line, 70, n)) db->setOrthomode(n != 0);
  } else if (var == "$INSUNITS") {
    if (integer(ctx, values, var, line, 70, n))
      refused(ctx, n >= 0 && n <= 24 ? db->setInsunits(static_cast<int>(n)) : Acad::eInvalidInput,
              var, line);
  } else if (var == "$CLAYER") {
    name(ctx, values, var, line, 8, ctx.clayer, ctx.clayerLine);
  } else if (var == "$CELTYPE") {
    name(ctx, values, var, line, 6, ctx.celtype, ctx.celtypeLine);
  } else if (var == "$TEXTSTYLE") {
    name(ctx, values, var, line, 7, ctx.textstyle, ctx.textstyleLine);
  } else if (var == "$DWGCODEPAGE") {
    const Tag* t = group(values, 3);
    if (t && !ctx.unicodeText && strcasecmp(std::string(trimBlanks(t->value)).c_str(), "ANSI_936") != 0)
      ctx.note(t->line, "code page " + std::string(trimBlanks(t->value)) +
                            " of the file; its texts are taken as GB text");
  }
  return !before || ctx.status == Acad::eOk;
}

}  // namespace

bool readHeaderSection(ReadContext& ctx) {
  Tag tag;
  for (;;) {
    if (!ctx.next(tag)) return ctx.endsInside("the HEADER section (ENDSEC missing)");
    if (tag.code == 0) {
      if (trimBlanks(tag.value) == "ENDSEC") return true;
      return ctx.failAt(Acad::eBadDxfSequence, tag.line,
                        "ENDSEC of the HEADER section expected, found " + describe(tag));
    }
    if (tag.code != 9) continue;  // a stray group outside a variable
    const std::string var(trimBlanks(tag.value));
    std::vector<Tag> values;
    Tag value;
    while (ctx.peek(value) && value.code != 9 && value.code != 0) {
      ctx.next(value);
      values.push_back(value);
    }
    if (ctx.status != Acad::eOk || !apply(ctx, var, values, tag.line)) return false;
  }
}

}  // namespace detail
}  // namespace host::io
