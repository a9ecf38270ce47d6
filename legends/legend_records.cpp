/*
 * Builds the SELECT texts for the three legend tables and opens their recordsets through one
 * shared helper. A caller takes the text from GetSql and passes it to OpenRecordset of the same
 * class.
 */
#include "legends/legend_records.h"

#include "toolkit/db_connections.h"

namespace {
// An item code as an SQL string literal's content: a quote is doubled, so no code can end
// the literal. The program's own codes hold none and pass unchanged.
CString quotedLiteralText(const CString& text) {
  CString out;
  // Works byte by byte: a'b becomes a''b. The second byte of a GB character is never the quote's
  // byte, so no character is split.
  for (int i = 0; i < text.GetLength(); ++i) {
    char c = text.GetAt(i);
    if (c == '\'') out += '\'';
    out += c;
  }
  return out;
}
}  // namespace

CString CYanXingRec::GetSql(int projectKind) {
  CString sql;
  // The eleven columns stand in the order of the accessor's entries 1 to 11; move one only
  // together with its entry.
  sql.Format(
      "Select GCBZ,YTXMDH,XH,YTMC,YTLB,YTTL,YTQYS,YTBYS,YTDJFH,TLBL,YTDH From g_YanXing WHERE GCBZ = %d AND TLXS = 1 ORDER BY XH",
      projectKind);
  return sql;
}

int CYanXingRec::OpenRecordset(CString sql, int slot, int updatable) {
  return openRecordsetOnSlot(*this, sql, slot, updatable);
}

CString CDuiZhaoRec::GetSql(CString itemCode, int projectKind) {
  CString sql;
  // Format is variadic, so the cast hands %s a plain pointer; the temporary behind it lives until
  // the call ends.
  sql.Format(
      "SELECT XMDH,DZMC,DZFJ,DZFJ1 FROM g_DuiZhao WHERE XMDH = '%s' AND (GCBZ = -1 OR GCBZ = %d) AND TLXS = 1 ORDER BY DZBH",
      static_cast<const char*>(quotedLiteralText(itemCode)), projectKind);
  return sql;
}

int CDuiZhaoRec::OpenRecordset(CString sql, int slot, int updatable) {
  return openRecordsetOnSlot(*this, sql, slot, updatable);
}

CString CDiZhiRec::GetSql(CString itemCode, int projectKind) {
  CString sql;
  // XMDH only filters here and is not selected, so the accessor binds three columns.
  sql.Format(
      "SELECT DZFHMC,DZTKMC, DZLB FROM g_DiZhi WHERE XMDH = '%s' AND (GCBZ = -1 OR GCBZ = %d) AND TLXS = 1 ORDER BY XH",
      static_cast<const char*>(quotedLiteralText(itemCode)), projectKind);
  return sql;
}

int CDiZhiRec::OpenRecordset(CString sql, int slot, int updatable) {
  return openRecordsetOnSlot(*this, sql, slot, updatable);
}
