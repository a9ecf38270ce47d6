#pragma once
// A list of single-line texts placed one by one and then created in a drawing together: how a
// typeset legend code (a base text with its scripts) reaches model space.
#include "host/acarray.h"
#include "host/db/database.h"
#include "host/ge/point3d.h"
#include "host/mfc/afx.h"
#include "host/mfc/cstringarray.h"

class CTextList {
 public:
  // An item's text that is never drawn.
  static constexpr const char* kNoText = "null";

  CTextList();
  // n items, each "null" at the origin, height 2.0, rotation 0.
  explicit CTextList(const short& n);
  virtual ~CTextList();

  // Stores item index, its position moved by (0.1, 0.1); an index outside the list is ignored.
  void SetItem(int index, CString text, const AcGePoint3d& position, double height,
               double rotation, CString second);
  // One more item, "null" at the origin; the list holds at most 32767.
  void AddItem();
  void SetColor(const int& colour) { m_colour = colour; }
  int GetColor() const { return m_colour; }
  void SetTextStyle(AcDbObjectId style) { m_style = style; }
  void SetTag(CString tag) { m_tag = tag; }
  void SetFlag(const int& flag) { m_flag = flag; }
  void SetMode(int) {}
  bool IsValid(int) const { return true; }

  // Appends every item but the "null" ones to model space of db (the working database when
  // null), narrow, in the list's colour and style, on the current layer. 1, or 0 when an append
  // fails: the items after it are not created.
  int CreateTexts(AcDbDatabase* db);

  short count() const { return m_count; }
  const CString& text(int i) const { return m_texts[i]; }
  const AcGePoint3d& position(int i) const { return m_positions[i]; }
  double height(int i) const { return m_heights[i]; }

 private:
  CString m_version;
  short m_count;
  CStringArray m_texts;
  AcGePoint3dArray m_positions;
  AcGeDoubleArray m_heights;
  AcGeDoubleArray m_rotations;  // kept; texts are created upright
  int m_colour;
  int m_flag;
  CStringArray m_seconds;
  AcDbObjectId m_style;  // null: the database's current text style
  CString m_tag;
};
