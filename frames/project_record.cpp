#include "frames/project_record.h"

#include <string_view>

#include "host/files/gbk_scan.h"
#include "toolkit/db_connections.h"

CString CGongChengRec::GetSql(int gcsy) {
  CString sql;
  sql.Format(
      "SELECT TZBH,XMH,GDZFC,BBH,JTYQH,ZJLDXS,CBLDXS,PMTSTART,POUSTART,ZZTSTART,CGBGSTART FROM  x_GongCheng  WHERE GCSY=%d",
      gcsy);
  return sql;
}

int CGongChengRec::OpenRecordset(CString sql, int slot, int updatable) {
  return openRecordsetOnSlot(*this, sql, slot, updatable);
}

HRESULT CGongChengRec::SaveRecord() {
  for (ULONG a = 0; a < GetNumAccessors(); ++a) {
    HRESULT hr = SetData(static_cast<int>(a));
    if (FAILED(hr)) return hr;
  }
  return Update();
}

void setRecordText(char* field, std::size_t size, DBSTATUS& status, const char* value) {
  std::string_view fit = host::io::cutAtChar(value ? value : "", size - 1);
  std::memcpy(field, fit.data(), fit.size());
  std::memset(field + fit.size(), 0, size - fit.size());
  status = DBSTATUS_S_OK;
}
