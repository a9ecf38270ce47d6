#pragma once
// Wide text: the conversions between the GB code page (or UTF-8) and wide characters. A wide
// character holds one code point.
#include "host/win/wintypes.h"

using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;

constexpr UINT CP_ACP = 0;  // the system's multibyte code page: GBK
constexpr UINT CP_UTF8 = 65001;

// Both answer the characters written (or, with a zero destination length, the room needed),
// the terminating zero counted when the source length is -1; 0 on failure with the last
// error set (a destination too small: ERROR_INSUFFICIENT_BUFFER).
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLength, LPWSTR dst,
                        int dstLength);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLength, LPSTR dst,
                        int dstLength, LPCSTR defaultChar, BOOL* usedDefaultChar);
