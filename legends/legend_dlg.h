#pragma once
// The legend dialog (template IDD_LEGEND): the categories and, per category, the legends to
// draw, the cell size, the number of columns and the spacings. It reads the legend library
// into the category lists and the lookup maps, and keeps the choice in section ALLTL of the
// drawing-parameter ini.
#include "host/mfc/afx.h"
#include "host/mfc/controls.h"
#include "host/mfc/dialog.h"
#include "resources/resource_ids.h"

class CLegendDlg : public CDialog {
 public:
  enum { IDD = IDD_LEGEND };
  explicit CLegendDlg(CWnd* pParent = nullptr);
  ~CLegendDlg() override;

  CListBox m_lbChosenCategories;  // 2280
  CListBox m_lbCategories;        // 2279
  CListBox m_lbChosenLegends;     // 2278
  CListBox m_lbLegends;           // 2277
  int m_nCount;                   // chosen legends of the chosen categories
  int m_nColumns;
  float m_fCellHeight;
  float m_fCellWidth;
  int m_bShowCodes;
  float m_fRowSpacing;
  float m_fColumnSpacing;
  CStringArray* m_pCurrentChosen;  // the chosen list of the category shown
  CStringArray m_chosenCategories;  // in the order of 2280 as last saved or loaded
  CStringArray m_allRock, m_chosenRock;
  CStringArray m_allAge, m_chosenAge;
  CStringArray m_allGenesis, m_chosenGenesis;
  CStringArray m_allLandform, m_chosenLandform;
  CStringArray m_allStructure, m_chosenStructure;
  CStringArray m_allBorehole, m_chosenBorehole;
  CStringArray m_allSurvey, m_chosenSurvey;

  // The category names in the order the dialog lists them, and their ini keys.
  static const char* const kCategoryNames[7];
  static const char* const kCategoryKeys[7];
  // A category's lists; null for a name that is none of the seven.
  CStringArray* allListOf(const CString& category);
  CStringArray* chosenListOf(const CString& category);

  // Fills list from an ini value: every name followed by its comma.
  static void ParseLegendList(const CString& text, CStringArray& list);
  // The ini value of a list, at most limit bytes: each name and its comma, up to the last
  // whole name that fits; names holding the separator are left out into leftOut.
  static void FormatLegendList(const CStringArray& list, CString& out, int limit,
                               CStringArray* leftOut = nullptr);
  void SelectCategoryArray(CString category, int add);
  void RemoveLegendName(CString name);
  void SaveLegendSettings();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnAddLegend();
  afx_msg void OnAddAllLegends();
  afx_msg void OnRemoveLegend();
  afx_msg void OnRemoveAllLegends();
  afx_msg void OnAddCategory();
  afx_msg void OnAddAllCategories();
  afx_msg void OnRemoveCategory();
  afx_msg void OnRemoveAllCategories();
  afx_msg void OnCategoryUp();
  afx_msg void OnCategoryDown();
  afx_msg void OnDblclkAllLegends();
  afx_msg void OnDblclkSelectedLegends();
  afx_msg void OnDblclkCategories();
  afx_msg void OnDblclkSelectedCategories();
  afx_msg void ShowCategory();
  afx_msg void OnSelchangeCategories();
  afx_msg void OnSelchangeAllLegends();
  afx_msg void OnSelchangeSelectedLegends();
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  void readLibrary();
  void readStoredChoice();
  void shiftRange(CListBox& list);
  void selectOnly(CListBox& list, int index);
  void showNoCategory();
  CStringArray m_noCategoryChosen;  // what a name of no category shows: always empty
};
