#pragma once
// A drawing file made into a block of the current drawing, each load under a fresh block
// name. Single-line texts whose whole string is a reference marker ("[SP]", "[EP]", ...) give
// their positions and are erased; "[SP]" becomes the block's base point. Other bracketed texts
// are placeholders that the caller fills (a project name, a drawing number) before inserting.
#include "host/db/database.h"
#include "host/ge/point3d.h"
#include "host/mfc/afx.h"

class CColumnFrameTemplate {
 public:
  struct Box {
    AcGePoint3d origin;
    double width;
    double height;
  };

  CColumnFrameTemplate();
  virtual ~CColumnFrameTemplate();

  // 1 when the file (found on the support path) is a block of db; name receives the block
  // name actually used. 0 leaves no block behind.
  int loadTemplate(CString path, CString& name, AcDbDatabase* db);
  // Placeholders replaced by their values, occurrences of a repeated marker in list order; an
  // empty value erases every text of its marker. Lists of different lengths change nothing.
  void fillMarkers(const CStringArray& markers, const CStringArray& values);
  // A reference to the block in model space of db (the working database when null), with an
  // attribute for each variable attribute definition; null when nothing was made.
  AcDbObjectId insertReference(AcGePoint3d position, double rotation, double xScale,
                               double yScale, AcDbDatabase* db);

  int loadAsBlock(CString path, CString name, AcDbDatabase* db);
  bool collectMarkers(CStringArray& markers);
  int eraseMarker(CString marker);
  int setMarkerText(CString marker, CString text);
  void eraseMarkers(const CStringArray& markers);
  AcGePoint3d getOrigin() const { return m_ptOrigin; }
  double getFrameWidth() const { return m_dWidth; }
  double getFrameHeight() const { return m_dHeight; }

  // Tries of the free-name search before a load gives up.
  static constexpr int kMaxNameTries = 1000;

 private:
  CString m_strBlockName;
  AcDbObjectId m_idBlock;
  AcGePoint3d m_ptOrigin;
  double m_dWidth;
  double m_dHeight;
  Box m_boxTable;
  AcGePoint3d m_ptSPTL;
  AcGePoint3d m_ptSPPM;
  AcGePoint3d m_ptSPZPM;
  AcGePoint3d m_ptSPDM;
  AcGePoint3d m_ptSPPJ;
  AcGePoint3d m_ptEPJY;
  double m_dSpare;
  AcGePoint3d m_ptSpare;
};

// The next block name of the free-name search: the run of digits at the end plus one ("TK9"
// gives "TK10", "TK09" "TK10", "TKL" "TKL1"), exact for any length of digits.
CString nextTemplateBlockName(const CString& name);
