#include "toolkit/hoststrings.h"

CString toHostString(const CString& text) { return text; }
const char* toHostChars(const char* text) { return text; }
CString fromHostString(const CString& text) { return text; }
const char* fromHostChars(const char* text) { return text; }
