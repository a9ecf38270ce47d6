#include "toolkit/ini_values.h"

#include <vector>

#include "host/win/profile.h"
#include "toolkit/module_state.h"

CString readIniValue(const CString& file, const char* section, const char* key, const char* def,
                     int size) {
  if (size < 1) size = 1;
  std::vector<char> buf(static_cast<size_t>(size), '\0');
  GetPrivateProfileString(section, key, def, buf.data(), static_cast<DWORD>(size), file);
  return CString(buf.data());
}

bool writeIniValue(const CString& file, const char* section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, file) != FALSE;
}

CString readDrawIni(const char* section, const char* key, const char* def, int size) {
  return readIniValue(g_DrawIniPath, section, key, def, size);
}

bool writeDrawIni(const char* section, const char* key, const char* value) {
  return writeIniValue(g_DrawIniPath, section, key, value);
}

bool writeDrawIniNumber(const char* section, const char* key, const char* format, double value) {
  CString text;
  text.Format(format, value);
  return writeDrawIni(section, key, text);
}

bool writeDrawIniInt(const char* section, const char* key, int value) {
  CString text;
  text.Format("%d", value);
  return writeDrawIni(section, key, text);
}
