#include "host/io/dxf_old_release.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "host/files/number_text.h"

namespace host::io::detail {

using host::dxf::Tag;

namespace {

// One subclass section of a record: its marker and its group codes (x codes of points stand
// for their y and z). The section without codes takes every code no other section takes.
struct Section {
  std::string_view marker;
  std::initializer_list<int> codes;
  bool rest = false;
};

struct Rule {
  std::string_view type;
  std::initializer_list<Section> sections;
};

// What AcDbEntity reads: the groups every entity may have.
constexpr std::initializer_list<int> kEntityCodes = {6,   8,   48,  60,  62,  67,  92,  160, 284,
                                                     310, 347, 370, 390, 410, 420, 430, 440};
// The text part of attributes and their definitions.
constexpr std::initializer_list<int> kTextCodes = {1,  7,  10, 11, 39, 40, 41,
                                                   50, 51, 71, 72, 210};
constexpr std::initializer_list<int> kNone = {};

const Section kEntity{"AcDbEntity", kEntityCodes};
const Section kSymbolRecord{"AcDbSymbolTableRecord", kNone};

const Rule kRules[] = {
    {"LINE", {kEntity, {"AcDbLine", kNone, true}}},
    {"CIRCLE", {kEntity, {"AcDbCircle", kNone, true}}},
    {"ARC", {kEntity, {"AcDbCircle", kNone, true}, {"AcDbArc", {50, 51}}}},
    {"TEXT", {kEntity, {"AcDbText", kNone, true}, {"AcDbText", {73}}}},
    {"ATTRIB", {kEntity, {"AcDbText", kTextCodes}, {"AcDbAttribute", kNone, true}}},
    {"ATTDEF", {kEntity, {"AcDbText", kTextCodes}, {"AcDbAttributeDefinition", kNone, true}}},
    {"INSERT", {kEntity, {"AcDbBlockReference", kNone, true}}},
    {"SOLID", {kEntity, {"AcDbTrace", kNone, true}}},
    {"POINT", {kEntity, {"AcDbPoint", kNone, true}}},
    {"LAYER", {kSymbolRecord, {"AcDbLayerTableRecord", kNone, true}}},
    {"LTYPE", {kSymbolRecord, {"AcDbLinetypeTableRecord", kNone, true}}},
    {"STYLE", {kSymbolRecord, {"AcDbTextStyleTableRecord", kNone, true}}},
};

// The code a group is sorted by: the y and z of a point go with its x (38 and 39, elevation
// and thickness, are no coordinates).
int pointBase(int code) {
  const int unit = code % 100;
  if (code >= 300 || code < 20) return code;
  if (unit >= 20 && unit < 30) return code - 10;
  if (unit >= 30 && unit < 38) return code - 20;
  return code;
}

bool isObjectGroup(int code) {
  return code == 5 || code == 105 || code == 330 || code == 360 || code == 999;
}

// The x codes of the points of each entity type the host reads through a class.
struct Points {
  std::string_view type;
  std::initializer_list<int> x;
};
const Points kPoints[] = {{"LINE", {10, 11}},   {"CIRCLE", {10}},  {"ARC", {10}},
                          {"TEXT", {10, 11}},   {"ATTRIB", {10, 11}}, {"ATTDEF", {10, 11}},
                          {"INSERT", {10}},     {"SOLID", {10, 11, 12, 13}},
                          {"POINT", {10}}};

}  // namespace

bool withElevationFolded(std::string_view type, const std::vector<Tag>& groups,
                         std::vector<Tag>& out) {
  const Points* points = std::find_if(std::begin(kPoints), std::end(kPoints),
                                      [&](const Points& p) { return p.type == type; });
  if (points == std::end(kPoints)) return false;
  const auto xdata = std::find_if(groups.begin(), groups.end(),
                                  [](const Tag& g) { return g.code == 1001; });
  const auto elevation = std::find_if(groups.begin(), xdata, [](const Tag& g) { return g.code == 38; });
  double value = 0.0;
  if (elevation == xdata || !parseDouble(trimBlanks(elevation->value), value)) return false;
  const auto isPoint = [&](int x) {
    return std::find(points->x.begin(), points->x.end(), x) != points->x.end();
  };
  std::vector<Tag> result;
  result.reserve(groups.size() + points->x.size());
  for (auto g = groups.begin(); g != xdata; ++g) {
    if (g == elevation) continue;
    double z = 0.0;
    const bool flatZ = g->code >= 30 && g->code < 38 && isPoint(g->code - 20) &&
                       parseDouble(trimBlanks(g->value), z) && z == 0.0;
    result.push_back(flatZ ? Tag{g->code, elevation->value, g->line} : *g);
    // A point given without its z: the elevation is its z.
    if (g->code >= 20 && g->code < 28 && isPoint(g->code - 10) &&
        (std::next(g) == xdata || std::next(g)->code != g->code + 10))
      result.push_back(Tag{g->code + 10, elevation->value, g->line});
  }
  result.insert(result.end(), xdata, groups.end());
  out = std::move(result);
  return true;
}

bool isReleaseWithoutMarkers(std::string_view acadver) {
  acadver = trimBlanks(acadver);
  // AC1012 (R13) brought the markers; AC1009 is R11 and R12, lower numbers older releases.
  return acadver.size() == 6 && acadver.starts_with("AC") && acadver < "AC1012";
}

bool withSubclassMarkers(std::string_view type, const std::vector<Tag>& groups,
                         std::vector<Tag>& out) {
  const Rule* rule = std::find_if(std::begin(kRules), std::end(kRules),
                                  [&](const Rule& r) { return r.type == type; });
  if (rule == std::end(kRules)) return false;
  if (std::any_of(groups.begin(), groups.end(), [](const Tag& g) { return g.code == 100; }))
    return false;
  const auto xdata = std::find_if(groups.begin(), groups.end(),
                                  [](const Tag& g) { return g.code == 1001; });
  // The object's own groups first: handle, owner, and whatever stands in 102 braces.
  std::vector<Tag> result;
  std::vector<bool> placed(static_cast<std::size_t>(xdata - groups.begin()), false);
  bool inBraces = false;
  for (auto g = groups.begin(); g != xdata; ++g) {
    const bool object = inBraces || g->code == 102 || isObjectGroup(g->code);
    if (g->code == 102) inBraces = !inBraces;
    if (!object) continue;
    result.push_back(*g);
    placed[static_cast<std::size_t>(g - groups.begin())] = true;
  }
  const auto takes = [&](const Section& section, int code) {
    if (section.rest) {
      for (const Section& other : rule->sections)
        if (!other.rest && std::find(other.codes.begin(), other.codes.end(), code) != other.codes.end())
          return false;
      return true;
    }
    return std::find(section.codes.begin(), section.codes.end(), code) != section.codes.end();
  };
  for (const Section& section : rule->sections) {
    // A marker stands at the line of the group before it, for what is told of the record.
    const int line = result.empty() ? (groups.empty() ? 0 : groups.front().line) : result.back().line;
    result.push_back(Tag{100, section.marker, line});
    for (auto g = groups.begin(); g != xdata; ++g) {
      const auto at = static_cast<std::size_t>(g - groups.begin());
      if (placed[at] || !takes(section, pointBase(g->code))) continue;
      result.push_back(*g);
      placed[at] = true;
    }
  }
  result.insert(result.end(), xdata, groups.end());
  out = std::move(result);
  return true;
}

}  // namespace host::io::detail
