#pragma once
// Selection filters: the (group code . value) lists that acedSSGet takes, and the wildcard
// patterns of their names.
#include <string>
#include <string_view>

#include "host/db/entity.h"
#include "host/db/resbuf.h"

namespace host::ed {

// Wildcard patterns as the platform matches names, letters without regard to case, one
// GB character (one or two bytes) per position:
//   *  any run of characters       ?  any one character
//   #  a digit                     @  a letter
//   .  a character that is neither a letter nor a digit
//   [...] one of the characters, ranges "a-z" allowed; [~...] none of them
//   `  takes the next character as it stands
//   ~  at the start of a pattern: every name the rest does not match
// Patterns separated by commas: a name matches when any one of them does.
bool matchesWildcards(std::string_view patterns, std::string_view name);

// A compiled filter list. Groups understood: 0 (or RTDXF0) the entity's DXF type name, 8 the
// layer name, 6 the linetype name (BYLAYER and BYBLOCK by those names), 62 the colour index,
// 67 the space (0 model space). Every group must match. Other groups make the filter invalid.
class SelectionFilter {
 public:
  explicit SelectionFilter(const resbuf* filter);
  bool valid() const { return m_error.empty(); }
  // Why the filter is refused, for the transcript.
  const std::string& error() const { return m_error; }
  bool matches(const AcDbEntity* entity) const;

 private:
  struct Group {
    int code;
    std::string text;
    int number = 0;
  };
  std::vector<Group> m_groups;
  std::string m_error;
};

// The DXF type name of an entity's class ("LINE", "LWPOLYLINE"); a class without one takes
// its nearest parent's.
std::string dxfTypeName(const AcDbEntity* entity);

}  // namespace host::ed
