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

// Reached only while compiling a format that does not fit its arguments: not being constexpr,
// it stops the compiler, whose message names it and the reason.
inline void formatDoesNotMatchArguments(const char*) {}

// Walks a printf format and checks each conversion against the next argument kinds; answers
// why they do not fit, or null when they do.
constexpr const char* mismatch(const char* f, const Kind* kinds, std::size_t count) {
  std::size_t next = 0;
  auto take = [&](bool ok) -> const char* {
    if (next >= count) return "too few arguments for the format";
    if (kinds[next] == Kind::Unsupported) return "argument type not printable";
    if (!ok) return "argument type does not match its conversion";
    ++next;
    return nullptr;
  };
  auto isInt32 = [&] { return next < count && kinds[next] == Kind::Int32; };
  for (; *f; ++f) {
    if (*f != '%') continue;
    ++f;
    if (*f == '%') continue;
    while (*f == '-' || *f == '+' || *f == ' ' || *f == '#' || *f == '0' || *f == '\'') ++f;
    if (*f == '*') {
      if (const char* why = take(isInt32())) return why;
      ++f;
    }
    while (*f >= '0' && *f <= '9') ++f;
    if (*f == '$') return "positional arguments are not supported";
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        if (const char* why = take(isInt32())) return why;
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
    const char* why = nullptr;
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
        return "the format ends inside a conversion";
      default:
        return "unknown or unsupported conversion";
    }
    if (why) return why;
  }
  return next == count ? nullptr : "more arguments than the format uses";
}

// A format known while compiling, checked against the argument types Args.
template <class... Args>
struct CheckedFormat {
  template <std::size_t N>
  consteval CheckedFormat(const char (&s)[N]) : text(s) {
    constexpr Kind kinds[sizeof...(Args) + 1] = {kindOf<Args>()..., Kind::Unsupported};
    if (const char* why = mismatch(s, kinds, sizeof...(Args))) formatDoesNotMatchArguments(why);
  }
  const char* text;
};

// A format only known at run time: a pointer to char or a string object, never a literal.
template <class F>
concept RuntimeFormat = (std::is_same_v<F, const char*> || std::is_same_v<F, char*> ||
                         std::is_same_v<F, CString> ||
                         (std::is_array_v<F> && std::is_same_v<std::remove_extent_t<F>, char>));

template <class F>
const char* formatText(const F& f) {
  if constexpr (std::is_same_v<F, CString>) {
    return f.GetString();
  } else {
    return f;
  }
}

}  // namespace host::printf_args
