#include "host/mfc/cstringarray.h"

template class CArray<CString, const CString&>;
template class CList<CString, const CString&>;
