#pragma once
// Reading typed answers as the command line reads them: reals, integers, points and the
// keywords of an acedInitGet list. Pure functions over GB text; the input functions use them.
#include <string>
#include <string_view>
#include <vector>

namespace host::ed {

// A real as typed: optional sign, digits with an optional point ("1.5", ".5", "5."), an
// optional exponent ("1e3", "2.5E-2"). Nothing else: no blanks, hex, "inf" or "nan".
bool parseRealAnswer(std::string_view text, double& value);

enum class IntAnswer { kOk, kNotInteger, kOutOfRange };
// An integer as typed (optional sign, digits) in the platform's range -32768..32767.
IntAnswer parseIntAnswer(std::string_view text, int& value);

// A point as typed, in the current coordinate system:
//   "x,y" and "x,y,z"        absolute (a 2-D point lies at z 0)
//   "@dx,dy" and "@dx,dy,dz" relative to the last point ("@" alone is the last point)
//   "d<a" and "@d<a"         polar: distance and angle in degrees, from the origin or the
//                            last point, in the XY plane
bool parsePointAnswer(std::string_view text, const double last[3], double out[3]);

// One keyword of an acedInitGet list. Its abbreviation is given by capital letters
// ("LType": "lt", "lty", ... "ltype"; "eXit": "x" or "exit") or after a comma ("LTYPE,LT").
struct Keyword {
  std::string name;         // the keyword as listed, returned to the caller
  std::size_t minPrefix = 0;  // bytes of name a typed prefix must cover; 0 when none
  std::string shortForm;    // an abbreviation that is not a prefix of the name ("X" of "eXit")
};

class KeywordList {
 public:
  KeywordList() = default;
  // Keywords separated by blanks; the global part after a lone "_" is not used.
  explicit KeywordList(const char* list);
  bool empty() const { return m_keywords.empty(); }
  const std::vector<Keyword>& keywords() const { return m_keywords; }
  // The keyword the typed text selects, or null. A full name wins over an abbreviation
  // of an earlier keyword; letters match without regard to ASCII case.
  const std::string* match(std::string_view typed) const;

 private:
  std::vector<Keyword> m_keywords;
};

}  // namespace host::ed
