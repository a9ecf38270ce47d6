#pragma once
// Arrays and lists of CString, as the class library names them.
#include "host/mfc/carray.h"
#include "host/mfc/clist.h"
#include "host/mfc/cstring.h"

extern template class CArray<CString, const CString&>;
extern template class CList<CString, const CString&>;

class CStringArray : public CArray<CString, const CString&> {};

class CStringList : public CList<CString, const CString&> {};
