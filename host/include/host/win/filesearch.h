#pragma once
// File search and file attributes. Patterns and paths are GBK Windows-style texts (see
// host::nativePath); names found are GBK.
#include "host/win/wintypes.h"

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  CHAR cFileName[MAX_PATH];
  CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;

// Starts a search of the pattern's folder for names that match its last component ('*' and
// '?' wildcards, letters without regard to case) and fills data with the first. Answers
// INVALID_HANDLE_VALUE when nothing matches (last error ERROR_FILE_NOT_FOUND) or the folder
// cannot be read (ERROR_PATH_NOT_FOUND). Names come in order, without regard to case.
HANDLE FindFirstFile(LPCSTR pattern, WIN32_FIND_DATA* data);
// The next name; FALSE with ERROR_NO_MORE_FILES after the last.
BOOL FindNextFile(HANDLE search, WIN32_FIND_DATA* data);
BOOL FindClose(HANDLE search);

// FILE_ATTRIBUTE_* bits of a file or folder, or INVALID_FILE_ATTRIBUTES.
DWORD GetFileAttributes(LPCSTR path);
