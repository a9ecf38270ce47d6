#pragma once
// Ini values as the commands read and write them: a value is read into a buffer of a given size
// (a longer value is cut, as the profile functions cut it) and written back as text. The Draw
// forms work on the drawing-parameter ini of the module state.
#include "host/mfc/afx.h"

// The value, or def when the key is missing; at most size - 1 bytes.
CString readIniValue(const CString& file, const char* section, const char* key, const char* def,
                     int size = 15);
// False when the file cannot be written.
bool writeIniValue(const CString& file, const char* section, const char* key, const char* value);

CString readDrawIni(const char* section, const char* key, const char* def, int size = 15);
bool writeDrawIni(const char* section, const char* key, const char* value);
// A number written through a printf format ("%.2f"), and an integer as "%d".
bool writeDrawIniNumber(const char* section, const char* key, const char* format, double value);
bool writeDrawIniInt(const char* section, const char* key, int value);
