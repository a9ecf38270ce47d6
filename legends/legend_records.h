#pragma once
// Record classes of the legend library (database slot 1): rock and soil names with their
// hatch patterns (g_YanXing), coded lists of ages and genesis per item code (g_DuiZhao) and
// map symbols per item code (g_DiZhi). Columns are bound by their place in the select list
// of the class's SQL text: text and column map belong together.
#include <cstring>

#include "host/mfc/afx.h"
#include "host/oledb/oledb.h"

class CYanXingRecAccessor {
 public:
  CYanXingRecAccessor() { std::memset(this, 0, sizeof *this); }

  SHORT GCBZ;          // project kind of the row
  LONG XH;             // sort order
  char YTDJFH[51];     // text in the middle of the hatched cell
  char YTLB[51];
  char YTMC[51];       // rock or soil name
  char YTTL[51];       // hatch pattern file, without ".pat"
  char YTDH[21];       // rock or soil code
  BYTE YTQYS;
  BYTE YTBYS;
  char YTXMDH[13];
  DBSTATUS YTQYSStatus;
  DBSTATUS YTBYSStatus;
  DBSTATUS YTDJFHStatus;
  DBSTATUS YTDHStatus;
  float TLBL;          // hatch pattern scale

  BEGIN_COLUMN_MAP(CYanXingRecAccessor)
    COLUMN_ENTRY(1, GCBZ)
    COLUMN_ENTRY(2, YTXMDH)
    COLUMN_ENTRY(3, XH)
    COLUMN_ENTRY(4, YTMC)
    COLUMN_ENTRY(5, YTLB)
    COLUMN_ENTRY(6, YTTL)
    COLUMN_ENTRY_STATUS(7, YTQYS, YTQYSStatus)
    COLUMN_ENTRY_STATUS(8, YTBYS, YTBYSStatus)
    COLUMN_ENTRY_STATUS(9, YTDJFH, YTDJFHStatus)
    COLUMN_ENTRY(10, TLBL)
    COLUMN_ENTRY_STATUS(11, YTDH, YTDHStatus)
  END_COLUMN_MAP()
};

class CYanXingRec : public CCommand<CAccessor<CYanXingRecAccessor>> {
 public:
  // The rows of one project kind that are shown, in their order.
  CString GetSql(int projectKind);
  int OpenRecordset(CString sql, int slot, int updatable);
};

class CDuiZhaoRecAccessor {
 public:
  CDuiZhaoRecAccessor() { std::memset(this, 0, sizeof *this); }

  char DZFJ[81];   // entry name
  char DZFJ1[51];  // the entry's code text, in the legend's marker language
  char DZMC[51];
  char XMDH[9];    // item code of the list

  BEGIN_COLUMN_MAP(CDuiZhaoRecAccessor)
    COLUMN_ENTRY(1, XMDH)
    COLUMN_ENTRY(2, DZMC)
    COLUMN_ENTRY(3, DZFJ)
    COLUMN_ENTRY(4, DZFJ1)
  END_COLUMN_MAP()
};

class CDuiZhaoRec : public CCommand<CAccessor<CDuiZhaoRecAccessor>> {
 public:
  // The shown entries of one list for a project kind and for every kind, in their order.
  CString GetSql(CString itemCode, int projectKind);
  int OpenRecordset(CString sql, int slot, int updatable);
};

class CDiZhiRecAccessor {
 public:
  CDiZhiRecAccessor() { std::memset(this, 0, sizeof *this); }

  char DZFHMC[50];  // symbol name
  char DZTKMC[50];  // the symbol's block drawing, without ".dwg"
  char DZLB[50];

  BEGIN_COLUMN_MAP(CDiZhiRecAccessor)
    COLUMN_ENTRY(1, DZFHMC)
    COLUMN_ENTRY(2, DZTKMC)
    COLUMN_ENTRY(3, DZLB)
  END_COLUMN_MAP()
};

class CDiZhiRec : public CCommand<CAccessor<CDiZhiRecAccessor>> {
 public:
  // The shown symbols of one item code for a project kind and for every kind, in order.
  CString GetSql(CString itemCode, int projectKind);
  int OpenRecordset(CString sql, int slot, int updatable);
};
