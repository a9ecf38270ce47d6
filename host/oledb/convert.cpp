#include "host/oledb/convert.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "host/win/codepage.h"
#include "host/win/gbkchars.h"

namespace host::oledb {
namespace {

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

bool parseInteger(const std::string& text, std::int64_t& out) {
  std::string t = trimmed(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(t.c_str(), &end, 10);
  if (errno || *end) return false;
  out = v;
  return true;
}

bool parseReal(const std::string& text, double& out) {
  std::string t = trimmed(text);
  if (t.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (*end) return false;
  out = v;
  return true;
}

// A number as a real, for the numeric bindings; false when it is none.
bool asReal(const Value& v, double& out) {
  switch (v.kind) {
    case Value::Integer: out = static_cast<double>(v.i); return true;
    case Value::Real: out = v.d; return true;
    case Value::Text: return parseReal(v.text, out);
    default: return false;
  }
}

DBSTATUS asInteger(const Value& v, std::int64_t& out) {
  if (v.kind == Value::Integer) {
    out = v.i;
    return DBSTATUS_S_OK;
  }
  if (v.kind == Value::Text && parseInteger(v.text, out)) return DBSTATUS_S_OK;
  double d = 0;
  if (!asReal(v, d)) return DBSTATUS_E_CANTCONVERTVALUE;
  if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return DBSTATUS_E_DATAOVERFLOW;
  out = std::llround(d);
  return DBSTATUS_S_OK;
}

template <class T>
DBSTATUS storeInteger(const Value& v, void* buffer) {
  std::int64_t n = 0;
  DBSTATUS st = asInteger(v, n);
  if (st != DBSTATUS_S_OK) return st;
  if (std::numeric_limits<T>::min() == 0 && n < 0) return DBSTATUS_E_SIGNMISMATCH;
  if (n < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
    return DBSTATUS_E_DATAOVERFLOW;
  T t = static_cast<T>(n);
  std::memcpy(buffer, &t, sizeof t);
  return DBSTATUS_S_OK;
}

std::string gbText(const Value& v) {
  switch (v.kind) {
    case Value::Text: return host::utf8ToGbk(v.text);
    case Value::Blob: return v.text;
    case Value::Integer: return std::to_string(v.i);
    default: {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.15g", v.d);
      return buf;
    }
  }
}

DBSTATUS storeText(const Value& v, const Binding& b) {
  std::string gb = gbText(v);
  size_t room = b.size - 1;
  DBSTATUS st = DBSTATUS_S_OK;
  size_t n = gb.size();
  if (n > room) {
    // Cut after the last whole character that fits.
    n = 0;
    while (n < gb.size()) {
      size_t len = host::gbkCharLength(gb, n);
      if (n + len > room) break;
      n += len;
    }
    st = DBSTATUS_S_TRUNCATED;
  }
  std::memcpy(b.value, gb.data(), n);
  return st;
}

}  // namespace

DBSTATUS deliverValue(const Value& v, const Binding& b) {
  std::memset(b.value, 0, b.size);
  if (v.kind == Value::Null) return DBSTATUS_S_ISNULL;
  switch (b.type) {
    case DBTYPE_STR: return storeText(v, b);
    case DBTYPE_I2: return storeInteger<std::int16_t>(v, b.value);
    case DBTYPE_I4: return storeInteger<std::int32_t>(v, b.value);
    case DBTYPE_I8: return storeInteger<std::int64_t>(v, b.value);
    case DBTYPE_UI1: return storeInteger<std::uint8_t>(v, b.value);
    case DBTYPE_UI2: return storeInteger<std::uint16_t>(v, b.value);
    case DBTYPE_UI4: return storeInteger<std::uint32_t>(v, b.value);
    case DBTYPE_R4: {
      double d = 0;
      if (!asReal(v, d)) return DBSTATUS_E_CANTCONVERTVALUE;
      if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return DBSTATUS_E_DATAOVERFLOW;
      float f = static_cast<float>(d);
      std::memcpy(b.value, &f, sizeof f);
      return DBSTATUS_S_OK;
    }
    case DBTYPE_R8: {
      double d = 0;
      if (!asReal(v, d)) return DBSTATUS_E_CANTCONVERTVALUE;
      std::memcpy(b.value, &d, sizeof d);
      return DBSTATUS_S_OK;
    }
    default: return DBSTATUS_E_BADACCESSOR;
  }
}

Value valueOfBuffer(const Binding& b) {
  Value v;
  auto integer = [&](auto t) {
    std::memcpy(&t, b.value, sizeof t);
    v.kind = Value::Integer;
    v.i = static_cast<std::int64_t>(t);
  };
  switch (b.type) {
    case DBTYPE_STR:
      v.kind = Value::Text;
      v.text = host::gbkToUtf8({static_cast<const char*>(b.value), ::strnlen(static_cast<const char*>(b.value), b.size)});
      break;
    case DBTYPE_I2: integer(std::int16_t{}); break;
    case DBTYPE_I4: integer(std::int32_t{}); break;
    case DBTYPE_I8: integer(std::int64_t{}); break;
    case DBTYPE_UI1: integer(std::uint8_t{}); break;
    case DBTYPE_UI2: integer(std::uint16_t{}); break;
    case DBTYPE_UI4: integer(std::uint32_t{}); break;
    case DBTYPE_R4: {
      float f;
      std::memcpy(&f, b.value, sizeof f);
      v.kind = Value::Real;
      v.d = f;
      break;
    }
    case DBTYPE_R8:
      std::memcpy(&v.d, b.value, sizeof v.d);
      v.kind = Value::Real;
      break;
    default: break;
  }
  return v;
}

}  // namespace host::oledb
