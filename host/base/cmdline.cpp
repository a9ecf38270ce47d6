#include "host/base/cmdline.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "host/base/transcript.h"

namespace host::ed {

std::string formatReal(double value, int width, int precision, int mode) {
  if (precision < 0) precision = 4;
  if (precision > 16) precision = 16;
  char buf[512];
  if (mode == 1) {
    std::snprintf(buf, sizeof buf, "%.*E", precision, value);
  } else {
    std::snprintf(buf, sizeof buf, "%.*f", precision, value);
    if (std::strchr(buf, '.')) {
      size_t n = std::strlen(buf);
      while (n > 0 && buf[n - 1] == '0') buf[--n] = '\0';
      if (n > 0 && buf[n - 1] == '.') buf[--n] = '\0';
    }
    if (std::strcmp(buf, "-0") == 0) std::strcpy(buf, "0");
  }
  std::string s = buf;
  if (width > 0 && static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string formatCommandLine(const char* fmt, va_list ap) {
  std::string out;
  if (!fmt) return out;
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    // One conversion: flags, width, precision, length, type.
    const char* start = p++;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    int width = -1, precision = -1;
    bool starWidth = false, starPrec = false;
    if (*p == '*') { starWidth = true; ++p; }
    else if (*p >= '0' && *p <= '9') { width = 0; while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0'); }
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') { starPrec = true; ++p; }
      else while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
    }
    std::string length;
    while (*p && std::strchr("hlLjzt", *p)) length += *p++;
    char type = *p ? *p++ : '\0';
    int w = starWidth ? va_arg(ap, int) : width;
    int pr = starPrec ? va_arg(ap, int) : precision;
    if (type == 'q') {
      int mode = 0;
      if (*p >= '0' && *p <= '9') mode = *p++ - '0';
      out += formatReal(va_arg(ap, double), w, pr, mode);
      continue;
    }
    std::string spec(start, static_cast<size_t>(p - start));
    // Stars already taken: give them back as numbers.
    if (starWidth || starPrec) {
      spec = "%";
      const char* f = start + 1;
      while (*f && std::strchr("-+ #0", *f)) spec += *f++;
      if (w >= 0) spec += std::to_string(w);
      if (pr >= 0) spec += "." + std::to_string(pr);
      spec += length;
      spec += type;
    }
    char buf[1024];
    int n = 0;
    bool isLong = length == "l", isLongLong = length == "ll" || length == "j" || length == "z";
    switch (type) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
        if (isLongLong) n = std::snprintf(buf, sizeof buf, spec.c_str(), va_arg(ap, long long));
        else if (isLong) n = std::snprintf(buf, sizeof buf, spec.c_str(), va_arg(ap, long));
        else n = std::snprintf(buf, sizeof buf, spec.c_str(), va_arg(ap, int));
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (length == "L") n = std::snprintf(buf, sizeof buf, spec.c_str(), va_arg(ap, long double));
        else n = std::snprintf(buf, sizeof buf, spec.c_str(), va_arg(ap, double));
        break;
      case 's': {
        const char* s = va_arg(ap, const char*);
        if (!s) s = "(null)";
        // Long texts pass whole, not cut at the scratch buffer.
        std::string one;
        int len = std::snprintf(nullptr, 0, spec.c_str(), s);
        if (len > 0) {
          one.resize(static_cast<size_t>(len) + 1);
          std::snprintf(one.data(), one.size(), spec.c_str(), s);
          one.resize(static_cast<size_t>(len));
        }
        out += one;
        continue;
      }
      case 'p': n = std::snprintf(buf, sizeof buf, spec.c_str(), va_arg(ap, void*)); break;
      default: out += spec; continue;
    }
    if (n > 0) out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
  }
  return out;
}

}  // namespace host::ed

int acutPrintf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string s = host::ed::formatCommandLine(format, ap);
  va_end(ap);
  host::transcript().print(s);
  return static_cast<int>(s.size());
}

int acedPrompt(const char* text) {
  if (text) host::transcript().print(text);
  return 5100;  // RTNORM
}
