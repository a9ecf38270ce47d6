#pragma once
// The project record: the row of table x_GongCheng (project database, slot 0) of the open
// project, with the drawing-number prefix and counters, the project's numbers and the two
// calibration factors. Columns are bound by their place in the select list of GetSql.
#include <cstring>

#include "host/mfc/afx.h"
#include "host/oledb/oledb.h"

class CGongChengRecAccessor {
 public:
  CGongChengRecAccessor() { std::memset(this, 0, sizeof *this); }

  char TZBH[51];  // drawing number shown in the title bar
  DBSTATUS TZBHStatus;
  char XMH[51];  // project number
  DBSTATUS XMHStatus;
  char GDZFC[51];  // fixed prefix of a file number
  DBSTATUS GDZFCStatus;
  char BBH[51];  // version number
  DBSTATUS BBHStatus;
  char JTYQH[51];  // cone penetration instrument number
  DBSTATUS JTYQHStatus;
  double ZJLDXS;  // cone tip calibration factor
  DBSTATUS ZJLDXSStatus;
  double CBLDXS;  // sleeve calibration factor
  DBSTATUS CBLDXSStatus;
  char PMTSTART[50];  // next numbers of plans, sections, columnar sections, result tables
  DBSTATUS PMTSTARTStatus;
  char POUSTART[50];
  DBSTATUS POUSTARTStatus;
  char ZZTSTART[50];
  DBSTATUS ZZTSTARTStatus;
  char CGBGSTART[50];
  DBSTATUS CGBGSTARTStatus;

  BEGIN_COLUMN_MAP(CGongChengRecAccessor)
    COLUMN_ENTRY_STATUS(1, TZBH, TZBHStatus)
    COLUMN_ENTRY_STATUS(2, XMH, XMHStatus)
    COLUMN_ENTRY_STATUS(3, GDZFC, GDZFCStatus)
    COLUMN_ENTRY_STATUS(4, BBH, BBHStatus)
    COLUMN_ENTRY_STATUS(5, JTYQH, JTYQHStatus)
    COLUMN_ENTRY_STATUS(6, ZJLDXS, ZJLDXSStatus)
    COLUMN_ENTRY_STATUS(7, CBLDXS, CBLDXSStatus)
    COLUMN_ENTRY_STATUS(8, PMTSTART, PMTSTARTStatus)
    COLUMN_ENTRY_STATUS(9, POUSTART, POUSTARTStatus)
    COLUMN_ENTRY_STATUS(10, ZZTSTART, ZZTSTARTStatus)
    COLUMN_ENTRY_STATUS(11, CGBGSTART, CGBGSTARTStatus)
  END_COLUMN_MAP()
};

class CGongChengRec : public CCommand<CAccessor<CGongChengRecAccessor>> {
 public:
  // The row of one project number (an integer, never user text).
  CString GetSql(int gcsy);
  int OpenRecordset(CString sql, int slot, int updatable);
  // Writes the record into the current row and commits it: the first failing result, or S_OK.
  HRESULT SaveRecord();
};

// A text field as the record holds it: empty unless its status is OK.
template <std::size_t N>
CString recordText(const char (&field)[N], DBSTATUS status) {
  if (status != DBSTATUS_S_OK) return CString();
  return CString(field, static_cast<int>(strnlen(field, N)));
}

// Sets a text field with status OK. A value longer than the field is cut at the last whole
// GB character that fits, never inside a double-byte character.
void setRecordText(char* field, std::size_t size, DBSTATUS& status, const char* value);
template <std::size_t N>
void setRecordText(char (&field)[N], DBSTATUS& status, const char* value) {
  setRecordText(field, N, status, value);
}
