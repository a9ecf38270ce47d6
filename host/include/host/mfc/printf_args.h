#pragma once
// printf-style formatting for class-library strings: the arguments are turned into what the C
// formatter reads (string objects become their const char*), and a format that is a literal is
// checked against the argument types while compiling, as the compiler's format attribute would.
#include <cstddef>
#include <string>
#include <type_traits>

class CString;

namespace host::printf_args {

enum class Kind { Int32, Int64, Double, LongDouble, String, Pointer, Unsupported };

template <class C>
consteval bool isCharType() {
  using U = std::remove_cv_t<C>;
  return std::is_same_v<U, char> || std::is_same_v<U, signed char> || std::is_same_v<U, unsigned char>;
}

template <class T>
consteval Kind kindOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, CString> || std::is_same_v<U, std::string>) {
    return Kind::String;
  } else if constexpr (std::is_array_v<U>) {
    return isCharType<std::remove_extent_t<U>>() ? Kind::String : Kind::Pointer;
  } else if constexpr (std::is_pointer_v<U>) {
    return isCharType<std::remove_pointer_t<U>>() ? Kind::String : Kind::Pointer;
  } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return Kind::Pointer;
  } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
    return sizeof(U) <= sizeof(int) ? Kind::Int32 : Kind::Int64;
  } else if constexpr (std::is_same_v<U, long double>) {
    return Kind::LongDouble;
  } else if constexpr (std::is_floating_point_v<U>) {
    return Kind::Double;
  } else {
    return Kind::Unsupported;
  }
}

// The value handed to the C formatter for one argument.
template <class T>
auto pass(const T& v) {
  if constexpr (std::is_same_v<T, CString>) {
    return v.GetString();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v.c_str();
  } else if constexpr (std::is_array_v<T>) {
    return static_cast<const std::remove_extent_t<T>*>(v);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return static_cast<const void*>(nullptr);
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T>,
                  "a printf argument is a number, a pointer or a string");
    return v;
  }
}

// Why a format does not fit its arguments.
enum class Misfit { None, TooFewArguments, TooManyArguments, TypeNotPrintable, TypeDoesNotMatch,
                    PositionalArgument, UnfinishedConversion, UnknownConversion };

// Reached only while compiling a format that does not fit its arguments: not being constexpr,
// each stops the compiler with a message that names it, and so the reason.
inline void format_has_too_few_arguments() {}
inline void format_has_too_many_arguments() {}
inline void format_argument_type_is_not_printable() {}
inline void format_argument_type_does_not_match_its_conversion() {}
inline void format_uses_positional_arguments() {}
inline void format_ends_inside_a_conversion() {}
inline void format_has_an_unknown_or_unsupported_conversion() {}

constexpr void reject(Misfit why) {
  switch (why) {
    case Misfit::None: return;
    case Misfit::TooFewArguments: format_has_too_few_arguments(); return;
    case Misfit::TooManyArguments: format_has_too_many_arguments(); return;
    case Misfit::TypeNotPrintable: format_argument_type_is_not_printable(); return;
    case Misfit::TypeDoesNotMatch: format_argument_type_does_not_match_its_conversion(); return;
    case Misfit::PositionalArgument: format_uses_positional_arguments(); return;
    case Misfit::UnfinishedConversion: format_ends_inside_a_conversion(); return;
    case Misfit::UnknownConversion: format_has_an_unknown_or_unsupported_conversion(); return;
  }
}

// Walks a printf format and checks each conversion against the next argument kinds.
constexpr Misfit mismatch(const char* f, const Kind* kinds, std::size_t count) {
  std::size_t next = 0;
  auto take = [&](bool ok) {
    if (next >= count) return Misfit::TooFewArguments;
    if (kinds[next] == Kind::Unsupported) return Misfit::TypeNotPrintable;
    if (!ok) return Misfit::TypeDoesNotMatch;
    ++next;
    return Misfit::None;
  };
  auto isInt32 = [&] { return next < count && kinds[next] == Kind::Int32; };
  for (; *f; ++f) {
    if (*f != '%') continue;
    ++f;
    if (*f == '%') continue;
    while (*f == '-' || *f == '+' || *f == ' ' || *f == '#' || *f == '0' || *f == '\'') ++f;
    if (*f == '*') {
      if (const Misfit why = take(isInt32()); why != Misfit::None) return why;
      ++f;
    }
    while (*f >= '0' && *f <= '9') ++f;
    if (*f == '$') return Misfit::PositionalArgument;
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        if (const Misfit why = take(isInt32()); why != Misfit::None) return why;
        ++f;
      }
      while (*f >= '0' && *f <= '9') ++f;
    }
    int longs = 0;
    bool shortOrChar = false, longDouble = false, sized = false;
    for (;; ++f) {
      if (*f == 'l') ++longs;
      else if (*f == 'h') shortOrChar = true;
      else if (*f == 'L') longDouble = true;
      else if (*f == 'j' || *f == 'z' || *f == 't' || *f == 'q') sized = true;
      else break;
    }
    const Kind k = next < count ? kinds[next] : Kind::Unsupported;
    Misfit why = Misfit::None;
    switch (*f) {
      case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
        why = take(k == ((longs > 0 || sized || longDouble) ? Kind::Int64 : Kind::Int32));
        break;
      case 'c':
        why = take(longs == 0 && k == Kind::Int32);
        break;
      case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
        why = take(!shortOrChar && k == (longDouble ? Kind::LongDouble : Kind::Double));
        break;
      case 's':
        why = take(longs == 0 && k == Kind::String);
        break;
      case 'p':
        why = take(k == Kind::Pointer || k == Kind::String);
        break;
      case '\0':
        return Misfit::UnfinishedConversion;
      default:
        return Misfit::UnknownConversion;
    }
    if (why != Misfit::None) return why;
  }
  return next == count ? Misfit::None : Misfit::TooManyArguments;
}

// A format known while compiling, checked against the argument types Args.
template <class... Args>
struct CheckedFormat {
  template <std::size_t N>
  consteval CheckedFormat(const char (&s)[N]) : text(s) {
    constexpr Kind kinds[sizeof...(Args) + 1] = {kindOf<Args>()..., Kind::Unsupported};
    reject(mismatch(s, kinds, sizeof...(Args)));
  }
  const char* text;
};

// A format only known at run time: a pointer to char, a string object or a char array that is
// not const; never a literal (F as deduced by a forwarding reference).
template <class F>
concept RuntimeFormat =
    std::is_same_v<std::remove_cvref_t<F>, const char*> || std::is_same_v<std::remove_cvref_t<F>, char*> ||
    std::is_same_v<std::remove_cvref_t<F>, CString> ||
    (std::is_array_v<std::remove_reference_t<F>> &&
     std::is_same_v<std::remove_extent_t<std::remove_reference_t<F>>, char>);

template <class F>
const char* formatText(const F& f) {
  if constexpr (std::is_same_v<std::remove_cv_t<F>, CString>) {
    return f.GetString();
  } else {
    return f;
  }
}

}  // namespace host::printf_args
