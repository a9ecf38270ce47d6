#include "host/ed/selection_filter.h"

#include "host/db/database.h"
#include "host/db/symboltable.h"
#include "host/rx/rxclass.h"
#include "host/win/gbkchars.h"

namespace host::ed {
namespace {

// One character of GB text: a single byte or a double-byte pair, compared by this number.
using Unit = unsigned;

Unit foldCase(Unit u) { return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u; }

std::vector<Unit> unitsOf(std::string_view text) {
  std::vector<Unit> units;
  for (size_t i = 0; i < text.size();) {
    const size_t len = host::gbkCharLength(text, i);
    Unit u = static_cast<unsigned char>(text[i]);
    if (len == 2) u = (u << 8) | static_cast<unsigned char>(text[i + 1]);
    units.push_back(u);
    i += len;
  }
  return units;
}

bool isDigit(Unit u) { return u >= '0' && u <= '9'; }
bool isAlpha(Unit u) { return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'); }

struct Token {
  enum Kind { Literal, Any, Digit, Alpha, NonAlnum, Set, Star } kind = Literal;
  Unit unit = 0;
  bool negated = false;
  std::vector<std::pair<Unit, Unit>> ranges;  // of a set, folded

  bool matches(Unit u) const {
    switch (kind) {
      case Literal: return foldCase(unit) == foldCase(u);
      case Any: return true;
      case Digit: return isDigit(u);
      case Alpha: return isAlpha(u);
      case NonAlnum: return !isDigit(u) && !isAlpha(u);
      case Set: {
        const Unit f = foldCase(u);
        bool in = false;
        for (const auto& [lo, hi] : ranges) in = in || (f >= lo && f <= hi);
        return in != negated;
      }
      case Star: return false;
    }
    return false;
  }
};

// The set that starts after '[' at position i; false when it is never closed.
bool parseSet(const std::vector<Unit>& p, size_t& i, Token& tok) {
  size_t j = i;
  tok.kind = Token::Set;
  if (j < p.size() && p[j] == '~') {
    tok.negated = true;
    ++j;
  }
  std::vector<Unit> members;
  std::vector<bool> escaped;
  for (; j < p.size() && (p[j] != ']' || members.empty()); ++j) {
    const bool esc = p[j] == '`' && j + 1 < p.size();
    if (esc) ++j;
    members.push_back(p[j]);
    escaped.push_back(esc);
  }
  if (j >= p.size()) return false;
  for (size_t k = 0; k < members.size(); ++k) {
    if (k + 2 < members.size() && members[k + 1] == '-' && !escaped[k + 1]) {
      tok.ranges.emplace_back(foldCase(members[k]), foldCase(members[k + 2]));
      k += 2;
    } else {
      tok.ranges.emplace_back(foldCase(members[k]), foldCase(members[k]));
    }
  }
  i = j + 1;
  return true;
}

std::vector<Token> compile(const std::vector<Unit>& p, bool& negated) {
  std::vector<Token> toks;
  size_t i = 0;
  negated = !p.empty() && p[0] == '~';
  if (negated) i = 1;
  while (i < p.size()) {
    Token tok;
    const Unit u = p[i++];
    switch (u) {
      case '*': tok.kind = Token::Star; break;
      case '?': tok.kind = Token::Any; break;
      case '#': tok.kind = Token::Digit; break;
      case '@': tok.kind = Token::Alpha; break;
      case '.': tok.kind = Token::NonAlnum; break;
      case '`': tok.unit = i < p.size() ? p[i++] : u; break;
      case '[': {
        size_t j = i;
        if (parseSet(p, j, tok)) {
          i = j;
        } else {
          tok = Token{};
          tok.unit = u;
        }
        break;
      }
      default: tok.unit = u; break;
    }
    toks.push_back(std::move(tok));
  }
  return toks;
}

bool matchTokens(const std::vector<Token>& toks, const std::vector<Unit>& text) {
  size_t ti = 0, pi = 0, star = std::string::npos, mark = 0;
  while (ti < text.size()) {
    if (pi < toks.size() && toks[pi].kind == Token::Star) {
      star = pi++;
      mark = ti;
    } else if (pi < toks.size() && toks[pi].matches(text[ti])) {
      ++pi;
      ++ti;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < toks.size() && toks[pi].kind == Token::Star) ++pi;
  return pi == toks.size();
}

// The patterns of a comma list; commas inside brackets or after '`' belong to a pattern.
std::vector<std::vector<Unit>> splitPatterns(const std::vector<Unit>& all) {
  std::vector<std::vector<Unit>> out(1);
  bool inSet = false;
  for (size_t i = 0; i < all.size(); ++i) {
    const Unit u = all[i];
    if (u == '`' && i + 1 < all.size()) {
      out.back().push_back(u);
      out.back().push_back(all[++i]);
      continue;
    }
    if (u == ',' && !inSet) {
      out.emplace_back();
      continue;
    }
    if (u == '[') inSet = true;
    else if (u == ']') inSet = false;
    out.back().push_back(u);
  }
  return out;
}

const char* recordName(AcDbObjectId id) {
  const host::db::ObjectStub* stub = id.stub();
  auto* rec = stub ? AcDbSymbolTableRecord::cast(stub->object) : nullptr;
  return rec ? rec->name() : "";
}

}  // namespace

bool matchesWildcards(std::string_view patterns, std::string_view name) {
  const std::vector<Unit> text = unitsOf(name);
  for (const std::vector<Unit>& pattern : splitPatterns(unitsOf(patterns))) {
    bool negated = false;
    const std::vector<Token> toks = compile(pattern, negated);
    if (matchTokens(toks, text) != negated) return true;
  }
  return false;
}

std::string dxfTypeName(const AcDbEntity* entity) {
  for (AcRxClass* cls = entity ? entity->isA() : nullptr; cls; cls = cls->myParent())
    if (cls->dxfName() && *cls->dxfName()) return cls->dxfName();
  return {};
}

SelectionFilter::SelectionFilter(const resbuf* filter) {
  for (const resbuf* rb = filter; rb; rb = rb->rbnext) {
    const int code = rb->restype == RTDXF0 ? 0 : rb->restype;
    switch (code) {
      case 0: case 6: case 8:
        if (!rb->resval.rstring) {
          m_error = "filter group " + std::to_string(code) + " has no text";
          return;
        }
        m_groups.push_back({code, rb->resval.rstring});
        break;
      case 62: case 67:
        m_groups.push_back({code, {}, rb->resval.rint});
        break;
      default:
        m_error = "filter group " + std::to_string(rb->restype) + " is not supported";
        return;
    }
  }
}

bool SelectionFilter::matches(const AcDbEntity* entity) const {
  if (!entity || !valid()) return false;
  AcDbObject::HostAccess access(entity);
  for (const Group& g : m_groups) {
    bool ok = true;
    switch (g.code) {
      case 0: ok = matchesWildcards(g.text, dxfTypeName(entity)); break;
      case 8: ok = matchesWildcards(g.text, recordName(entity->layerId())); break;
      case 6: ok = matchesWildcards(g.text, recordName(entity->linetypeId())); break;
      case 62: ok = entity->colorIndex() == g.number; break;
      case 67: {
        const AcDbDatabase* db = entity->database();
        const bool model = db && entity->ownerId() == db->modelSpaceId();
        ok = (g.number == 0) == model;
        break;
      }
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace host::ed
