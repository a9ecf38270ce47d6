#pragma once
// The HEADER section: the drawing's header values as DXF variables ($ACADVER, $HANDSEED,
// $EXTMIN, ...). Written for release 2004 with GB text ($DWGCODEPAGE ANSI_936).
#include "host/io/dxf_out_filer.h"

namespace host::io {

// "0 SECTION / 2 HEADER", the variables, "0 ENDSEC". Record names ($CLAYER, $CELTYPE,
// $TEXTSTYLE) go out as names; $HANDSEED is the database's next handle.
void writeHeaderSection(const AcDbDatabase* db, DxfOutFiler& filer);

}  // namespace host::io
