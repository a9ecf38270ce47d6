/*
 * Moves legend names between the library, the chosen lists and the ini, and keeps a running count
 * of the legends to draw. The chosen list on show exists twice, in its list box and in the array
 * m_pCurrentChosen points to, and the legend buttons change both together. g_CurrentCategory names
 * the category on show; emptying it forces the next ShowCategory to refill the boxes. The count
 * also stands in a dialog field, so a handler that changes m_nCount has to write it out with
 * UpdateData(FALSE) before the next UpdateData(TRUE) reads the field back.
 */
#include "legends/legend_dlg.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/win/profile.h"
#include "legends/legend_records.h"
#include "legends/legend_state.h"
#include "toolkit/ini_values.h"
#include "toolkit/module_state.h"

namespace {

constexpr const char* kSection = "ALLTL";
constexpr int kListLimit = 2047;       // what the dialog reads back of a list
constexpr int kRockListLimit = 20479;  // ... of the rock and soil names
constexpr int kWriteLimit = 20479;     // what one value written may hold

// The key is turned into a std::string so that its characters are compared, not the pointers.
int readLimitOf(const char* key) { return std::string(key) == "TCMC" ? kRockListLimit : kListLimit; }

CString listText(const CListBox& list, int index) {
  CString s;
  list.GetText(index, s);
  return s;
}

// The names of a list as a set, to test "already there" in constant time.
std::unordered_set<std::string> nameSet(const CStringArray& list) {
  std::unordered_set<std::string> set;
  set.reserve(static_cast<size_t>(list.GetSize()));
  for (INT_PTR i = 0; i < list.GetSize(); ++i) set.insert(list[i].str());
  return set;
}

// A lookup map keeps about one entry per bucket as it fills, so that a library of many
// thousand names fills in linear time.
template <class Map, class Value>
void setGrowing(Map& map, const char* key, const Value& value) {
  if (static_cast<UINT>(map.GetCount()) >= map.GetHashTableSize()) map.InitHashTable(map.GetHashTableSize() * 2 + 1);
  map.SetAt(key, value);
}

// Indices in ascending order, which OnRemoveLegend relies on when it deletes from the back.
// GetSelCount gives -1 for a single-selection list box; the clamp turns that into an empty result.
std::vector<int> selectedEntries(const CListBox& list) {
  std::vector<int> items(static_cast<size_t>(std::max(list.GetSelCount(), 0)));
  if (!items.empty()) list.GetSelItems(static_cast<int>(items.size()), items.data());
  std::sort(items.begin(), items.end());
  return items;
}

// Six decimals, so 60 is stored as "60.000000"; presetFromIni reads it back with atof.
CString realText(double v) {
  CString s;
  s.Format("%f", v);
  return s;
}

CString intText(int v) {
  CString s;
  s.Format("%d", v);
  return s;
}

}  // namespace

// The index of a name here also selects its key in kCategoryKeys, its lists in allListOf and
// chosenListOf, and its map in drawCell, so a change of order has to be made in all of them. The
// names themselves are stored under TLLX, so a renamed category is no longer recognised in an
// older ini.
const char* const CLegendDlg::kCategoryNames[7] = {"不良地貌", "地质构造", "钻孔类型", "踏勘符号",
                                                   "地质时代", "地质成因", "岩土名称"};
const char* const CLegendDlg::kCategoryKeys[7] = {"BLDM", "DZGZ", "ZKLX", "TKFH", "DZSD", "DZCY", "TCMC"};

// Windows sends LBN_SELCHANGE for the user's own selections but not for SetCurSel, so handlers
// that move the selection in code call ShowCategory themselves.
BEGIN_MESSAGE_MAP(CLegendDlg, CDialog)
ON_BN_CLICKED(IDC_LEGEND_ADD, &CLegendDlg::OnAddLegend)
ON_BN_CLICKED(IDC_LEGEND_ADD_ALL, &CLegendDlg::OnAddAllLegends)
ON_BN_CLICKED(IDC_LEGEND_REMOVE, &CLegendDlg::OnRemoveLegend)
ON_BN_CLICKED(IDC_LEGEND_REMOVE_ALL, &CLegendDlg::OnRemoveAllLegends)
ON_BN_CLICKED(IDC_CATEGORY_ADD, &CLegendDlg::OnAddCategory)
ON_BN_CLICKED(IDC_CATEGORY_ADD_ALL, &CLegendDlg::OnAddAllCategories)
ON_BN_CLICKED(IDC_CATEGORY_REMOVE, &CLegendDlg::OnRemoveCategory)
ON_BN_CLICKED(IDC_CATEGORY_REMOVE_ALL, &CLegendDlg::OnRemoveAllCategories)
ON_BN_CLICKED(IDC_CATEGORY_UP, &CLegendDlg::OnCategoryUp)
ON_BN_CLICKED(IDC_CATEGORY_DOWN, &CLegendDlg::OnCategoryDown)
ON_LBN_DBLCLK(IDC_LEGEND_ALL, &CLegendDlg::OnDblclkAllLegends)
ON_LBN_DBLCLK(IDC_LEGEND_CHOSEN, &CLegendDlg::OnDblclkSelectedLegends)
ON_LBN_DBLCLK(IDC_LEGEND_ALL_CATEGORIES, &CLegendDlg::OnDblclkCategories)
ON_LBN_DBLCLK(IDC_LEGEND_CHOSEN_CATEGORIES, &CLegendDlg::OnDblclkSelectedCategories)
ON_LBN_SELCHANGE(IDC_LEGEND_CHOSEN_CATEGORIES, &CLegendDlg::ShowCategory)
ON_LBN_SELCHANGE(IDC_LEGEND_ALL_CATEGORIES, &CLegendDlg::OnSelchangeCategories)
ON_LBN_SELCHANGE(IDC_LEGEND_ALL, &CLegendDlg::OnSelchangeAllLegends)
ON_LBN_SELCHANGE(IDC_LEGEND_CHOSEN, &CLegendDlg::OnSelchangeSelectedLegends)
ON_WM_CHAR()
END_MESSAGE_MAP()

CLegendDlg::CLegendDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_nCount(0),
      m_nColumns(2),
      m_fCellHeight(10.0f),
      m_fCellWidth(15.0f),
      m_bShowCodes(0),
      m_fRowSpacing(10.0f),
      m_fColumnSpacing(60.0f),
      m_pCurrentChosen(&m_noCategoryChosen) {}

CLegendDlg::~CLegendDlg() = default;

CStringArray* CLegendDlg::allListOf(const CString& category) {
  CStringArray* lists[7] = {&m_allLandform, &m_allStructure, &m_allBorehole, &m_allSurvey,
                            &m_allAge,      &m_allGenesis,   &m_allRock};
  for (int i = 0; i < 7; ++i)
    if (category == kCategoryNames[i]) return lists[i];
  return nullptr;
}

CStringArray* CLegendDlg::chosenListOf(const CString& category) {
  CStringArray* lists[7] = {&m_chosenLandform, &m_chosenStructure, &m_chosenBorehole, &m_chosenSurvey,
                            &m_chosenAge,      &m_chosenGenesis,   &m_chosenRock};
  for (int i = 0; i < 7; ++i)
    if (category == kCategoryNames[i]) return lists[i];
  return nullptr;
}

// Runs in both directions: UpdateData(TRUE) reads the fields into the members, UpdateData(FALSE)
// writes them back. Each range check directly follows the exchange of its field, because MFC puts
// the focus on the control exchanged last when a check fails.
void CLegendDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LEGEND_CHOSEN_CATEGORIES, m_lbChosenCategories);
  DDX_Control(pDX, IDC_LEGEND_ALL_CATEGORIES, m_lbCategories);
  DDX_Control(pDX, IDC_LEGEND_CHOSEN, m_lbChosenLegends);
  DDX_Control(pDX, IDC_LEGEND_ALL, m_lbLegends);
  DDX_Text(pDX, IDC_LEGEND_COUNT, m_nCount);
  DDX_Text(pDX, IDC_LEGEND_COLUMNS, m_nColumns);
  DDV_MinMaxInt(pDX, m_nColumns, 1, 1000);
  DDX_Text(pDX, IDC_LEGEND_CELL_HEIGHT, m_fCellHeight);
  DDV_MinMaxFloat(pDX, m_fCellHeight, 1.0f, 100.0f);
  DDX_Text(pDX, IDC_LEGEND_CELL_WIDTH, m_fCellWidth);
  DDV_MinMaxFloat(pDX, m_fCellWidth, 1.0f, 100.0f);
  DDX_Check(pDX, IDC_LEGEND_SHOW_CODES, m_bShowCodes);
  DDX_Text(pDX, IDC_LEGEND_ROW_SPACING, m_fRowSpacing);
  DDV_MinMaxFloat(pDX, m_fRowSpacing, 1.0f, 10000.0f);
  DDX_Text(pDX, IDC_LEGEND_COLUMN_SPACING, m_fColumnSpacing);
  DDV_MinMaxFloat(pDX, m_fColumnSpacing, 1.0f, 10000.0f);
}

BOOL CLegendDlg::OnInitDialog() {
  // Comes first because its data exchange attaches the CListBox members to their controls; until
  // then they have no window to fill.
  CDialog::OnInitDialog();
  for (CListBox* list : {&m_lbChosenCategories, &m_lbCategories, &m_lbChosenLegends, &m_lbLegends})
    list->SetHorizontalExtent(1300);
  // Needed before readLibrary, whose queries all depend on the project kind; a missing entry
  // counts as kind 0.
  g_ProjectKind = static_cast<unsigned char>(GetPrivateProfileInt("Project", "GCBZ", 0, g_ProjectIniPath));
  readLibrary();
  readStoredChoice();
  for (const char* name : kCategoryNames) m_lbCategories.AddString(name);
  for (INT_PTR i = 0; i < m_chosenCategories.GetSize(); ++i) {
    m_lbChosenCategories.AddString(m_chosenCategories[i]);
    // Adds up the count from the lists readStoredChoice has just loaded. A stored category that is
    // none of the seven adds 0.
    SelectCategoryArray(m_chosenCategories[i], 1);
  }
  // ShowCategory begins with UpdateData(TRUE); without the count in its field, the 0 written by
  // the first data exchange would be read back over m_nCount.
  SetDlgItemText(IDC_LEGEND_COUNT, intText(m_nCount));
  m_lbChosenCategories.SetCurSel(0);
  ShowCategory();
  return TRUE;
}

// Every lookup map starts empty, the rock and soil maps too, so that a name the library no
// longer holds for this project kind cannot be drawn from an earlier run.
void CLegendDlg::readLibrary() {
  for (CLegendTextMap* map : {&g_MapDZSD, &g_MapDZCY, &g_MapBLDM, &g_MapDZGZ, &g_MapZKLX, &g_MapTKFH,
                              &g_MapYTTL, &g_MapYTDJFH, &g_MapYTDH})
    map->RemoveAll();
  g_MapTLBL.RemoveAll();

  // The dialog changes no row, so it opens its record sets for reading: an updatable one would
  // wait for the library's write lock, which any program editing the library holds.
  constexpr int kReadOnly = 0;
  CYanXingRec rock;
  if (rock.OpenRecordset(rock.GetSql(g_ProjectKind), 1, kReadOnly)) {
    // Any result but S_OK ends the loop, the end of the rows as well as an error.
    for (HRESULT hr = rock.MoveFirst(); hr == S_OK; hr = rock.MoveNext()) {
      setGrowing(g_MapYTTL, rock.YTMC, rock.YTTL);
      setGrowing(g_MapTLBL, rock.YTMC, rock.TLBL);
      // These two columns may be null. Such a name stays out of the map, and DrawLegendHatchCell
      // then leaves out that text.
      if (rock.YTDHStatus == DBSTATUS_S_OK) setGrowing(g_MapYTDH, rock.YTMC, rock.YTDH);
      if (rock.YTDJFHStatus == DBSTATUS_S_OK) setGrowing(g_MapYTDJFH, rock.YTMC, rock.YTDJFH);
      m_allRock.Add(rock.YTMC);
    }
    rock.Close();
  }

  struct Coded {
    const char* item;
    CLegendTextMap* map;
    CStringArray* all;
  };
  CDuiZhaoRec codes;
  for (const Coded& c : {Coded{"TCDZSD", &g_MapDZSD, &m_allAge}, Coded{"TCDZCY", &g_MapDZCY, &m_allGenesis}}) {
    // When a query cannot be opened, its map and list stay empty and the other items are still
    // read. Stored choices from that category then remain in the chosen list, but drawCell finds
    // no value for them.
    if (!codes.OpenRecordset(codes.GetSql(c.item, g_ProjectKind), 1, kReadOnly)) continue;
    CString seen;
    for (HRESULT hr = codes.MoveFirst(); hr == S_OK; hr = codes.MoveNext()) {
      if (c.map->Lookup(codes.DZFJ, seen)) continue;  // the first row of a name holds
      setGrowing(*c.map, codes.DZFJ, codes.DZFJ1);
      c.all->Add(codes.DZFJ);
    }
    codes.Close();
  }

  // Works like the coded names above: the first row of a name counts and later ones are skipped,
  // so the list shows it once. The value kept, DZTKMC, is what DrawLegendBlockCell receives as its
  // drawing name.
  CDiZhiRec symbols;
  for (const Coded& c : {Coded{"BLDM", &g_MapBLDM, &m_allLandform}, Coded{"DZGZ", &g_MapDZGZ, &m_allStructure},
                         Coded{"ZKLX", &g_MapZKLX, &m_allBorehole}, Coded{"TKFH", &g_MapTKFH, &m_allSurvey}}) {
    if (!symbols.OpenRecordset(symbols.GetSql(c.item, g_ProjectKind), 1, kReadOnly)) continue;
    CString seen;
    for (HRESULT hr = symbols.MoveFirst(); hr == S_OK; hr = symbols.MoveNext()) {
      if (c.map->Lookup(symbols.DZFHMC, seen)) continue;
      setGrowing(*c.map, symbols.DZFHMC, symbols.DZTKMC);
      c.all->Add(symbols.DZFHMC);
    }
    symbols.Close();
  }
}

// Parsing appends, so this relies on the chosen lists of a new dialog still being empty. A second
// call would double every name and with it the count.
void CLegendDlg::readStoredChoice() {
  for (int i = 0; i < 7; ++i) {
    const char* key = kCategoryKeys[i];
    CString value = readDrawIni(kSection, key, "", readLimitOf(key) + 1);
    ParseLegendList(value, *chosenListOf(kCategoryNames[i]));
  }
  ParseLegendList(readDrawIni(kSection, "TLLX", "", kListLimit + 1), m_chosenCategories);
}

// The extra comma ends the scan: "a,b," becomes "a,b,,", which yields a and b and stops at the
// last comma. A tail without its own comma is dropped: "a,b" yields only a, so a name cut off at
// the end of a value is not taken for a whole one. Empty text adds nothing.
void CLegendDlg::ParseLegendList(const CString& text, CStringArray& list) {
  // A comma is never the trail byte of a double-byte character, so a byte scan is safe.
  const std::string s = text.str() + ",";
  size_t start = 0;
  for (;;) {
    size_t comma = s.find(',', start);
    if (comma == std::string::npos || comma + 1 >= s.size()) break;
    list.Add(CString(s.substr(start, comma - start)));
    start = comma + 1;
  }
}

void CLegendDlg::FormatLegendList(const CStringArray& list, CString& out, int limit, CStringArray* leftOut) {
  std::string text;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const std::string& name = list[i].str();
    if (name.find(',') != std::string::npos) {
      if (leftOut) leftOut->Add(list[i]);
      continue;
    }
    // The 1 is the name's comma. With limit 10 and the names abc, defg and hi, the text grows to 4
    // and then 9 bytes; hi would need 12, so the result is "abc,defg,".
    if (text.size() + name.size() + 1 > static_cast<size_t>(limit)) break;  // stop at a whole name
    text += name;
    text += ',';
  }
  out = CString(text);
}

// Changes only the count, by the size of the category's chosen list. The list itself survives the
// removal of its category, so adding the category again brings back its legends.
void CLegendDlg::SelectCategoryArray(CString category, int add) {
  CStringArray* chosen = chosenListOf(category);
  int size = chosen ? static_cast<int>(chosen->GetSize()) : 0;
  m_nCount += add ? size : -size;
}

// Removes the first entry with this name from the array only; the caller deletes the list box
// entry. A name that is not there changes nothing.
void CLegendDlg::RemoveLegendName(CString name) {
  for (INT_PTR i = 0; i < m_pCurrentChosen->GetSize(); ++i)
    if ((*m_pCurrentChosen)[i] == name) {
      m_pCurrentChosen->RemoveAt(i);
      return;
    }
}

void CLegendDlg::SaveLegendSettings() {
  CStringArray leftOut;
  // All seven lists are written, also those of categories not chosen now, so their legends are
  // there again next time. Each is cut to what readStoredChoice can read back.
  for (int i = 0; i < 7; ++i) {
    CString value;
    FormatLegendList(*chosenListOf(kCategoryNames[i]), value, std::min(kWriteLimit, readLimitOf(kCategoryKeys[i])),
                     &leftOut);
    writeDrawIni(kSection, kCategoryKeys[i], value);
  }
  writeDrawIni(kSection, "HJ", realText(m_fRowSpacing));
  writeDrawIni(kSection, "LJ", realText(m_fColumnSpacing));
  writeDrawIni(kSection, "COL", intText(m_nColumns));
  // Adding, removing and moving categories changes only the list box. The array is rebuilt here,
  // while the window still exists, because drawCells reads the categories and their order from it
  // after the dialog has closed.
  m_chosenCategories.RemoveAll();
  for (int i = 0; i < m_lbChosenCategories.GetCount(); ++i) m_chosenCategories.Add(listText(m_lbChosenCategories, i));
  CString categories;
  FormatLegendList(m_chosenCategories, categories, kListLimit, &leftOut);
  writeDrawIni(kSection, "TLLX", categories);
  if (leftOut.GetSize() > 0) {
    CString message = "下列图例名称含有逗号,未能保存:";
    for (INT_PTR i = 0; i < leftOut.GetSize(); ++i) message += "\n" + leftOut[i];
    AfxMessageBox(message);
  }
}

// Makes the selected category the current one and fills both legend lists from its arrays. Without
// a selection it leaves the lists as they are.
void CLegendDlg::ShowCategory() {
  UpdateData(TRUE);
  int sel = m_lbChosenCategories.GetCurSel();
  if (sel < 0) return;
  CString name = listText(m_lbChosenCategories, sel);
  CStringArray* chosen = chosenListOf(name);
  if (!chosen) {
    m_noCategoryChosen.RemoveAll();
    chosen = &m_noCategoryChosen;
  }
  m_pCurrentChosen = chosen;
  // The same category is already on show, for instance after it was moved up or down; returning
  // here keeps the selection and scroll position of the legend lists.
  if (name == g_CurrentCategory) return;
  g_CurrentCategory = name;
  m_lbLegends.ResetContent();
  m_lbChosenLegends.ResetContent();
  if (CStringArray* all = allListOf(name))
    for (INT_PTR i = 0; i < all->GetSize(); ++i) m_lbLegends.AddString((*all)[i]);
  for (INT_PTR i = 0; i < chosen->GetSize(); ++i) m_lbChosenLegends.AddString((*chosen)[i]);
}

// The legend lists show nothing, and no category's chosen list is the current one, so that
// the legend buttons cannot change a list that is not shown.
void CLegendDlg::showNoCategory() {
  m_lbLegends.ResetContent();
  m_lbChosenLegends.ResetContent();
  g_CurrentCategory.Empty();
  m_noCategoryChosen.RemoveAll();
  m_pCurrentChosen = &m_noCategoryChosen;
}

void CLegendDlg::OnAddLegend() {
  // Takes in what the user has typed into the other fields, which UpdateData(FALSE) at the end
  // would otherwise overwrite with old values.
  UpdateData(TRUE);
  std::unordered_set<std::string> chosen = nameSet(*m_pCurrentChosen);
  for (int index : selectedEntries(m_lbLegends)) {
    CString name = listText(m_lbLegends, index);
    // Skips names already chosen, and also a name that occurs twice within this selection, since
    // each insert extends the set.
    if (!chosen.insert(name.str()).second) continue;
    int count = m_lbChosenLegends.GetCount();
    int caret = m_lbChosenLegends.GetCaretIndex();
    // New names go below the caret, or to the end if the caret is missing or on the last entry:
    // with 4 entries, caret 1 gives position 2 and caret 3 gives position 4. The array receives
    // the name at the same position, so that box and array keep one order.
    int at = count == 0 || caret < 0 || caret >= count - 1 ? count : caret + 1;
    m_lbChosenLegends.InsertString(at, name);
    m_pCurrentChosen->InsertAt(at, name);
    // The caret follows the entry put in, so that a batch keeps the order of its source.
    m_lbChosenLegends.SetCaretIndex(at);
    ++m_nCount;
  }
  m_lbLegends.SetSel(-1, FALSE);
  UpdateData(FALSE);
}

void CLegendDlg::OnAddAllLegends() {
  UpdateData(TRUE);
  std::unordered_set<std::string> chosen = nameSet(*m_pCurrentChosen);
  const int n = m_lbLegends.GetCount();
  for (int i = 0; i < n; ++i) {
    CString name = listText(m_lbLegends, i);
    if (!chosen.insert(name.str()).second) continue;
    m_lbChosenLegends.AddString(name);
    m_pCurrentChosen->Add(name);
    ++m_nCount;
  }
  m_lbLegends.SetSel(-1, FALSE);
  UpdateData(FALSE);
}

void CLegendDlg::OnRemoveLegend() {
  UpdateData(TRUE);
  std::vector<int> selected = selectedEntries(m_lbChosenLegends);
  // From the highest index down: with 1 and 3 selected, deleting 1 first would shift entry 3 to 2,
  // and the wrong legend would go next.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    CString name = listText(m_lbChosenLegends, *it);
    m_lbChosenLegends.DeleteString(static_cast<UINT>(*it));
    --m_nCount;
    RemoveLegendName(name);
  }
  UpdateData(FALSE);
}

void CLegendDlg::OnRemoveAllLegends() {
  UpdateData(TRUE);
  // Has to read the list box before it is emptied below.
  m_nCount -= m_lbChosenLegends.GetCount();
  m_lbChosenLegends.ResetContent();
  m_pCurrentChosen->RemoveAll();
  UpdateData(FALSE);
}

void CLegendDlg::OnAddCategory() {
  UpdateData(TRUE);
  for (int index : selectedEntries(m_lbCategories)) {
    CString name = listText(m_lbCategories, index);
    if (m_lbChosenCategories.FindStringExact(-1, name) < 0) {
      int count = m_lbChosenCategories.GetCount();
      int sel = m_lbChosenCategories.GetCurSel();
      // Below the selected category: with 3 chosen, selection 0 gives position 1 and selection 2
      // gives 3, the end. Without a selection it goes to the top. The new entry is then selected,
      // so several added at once follow one another.
      int at = sel < 0 ? 0 : sel >= count - 1 ? count : sel + 1;
      m_lbChosenCategories.InsertString(at, name);
      SelectCategoryArray(name, 1);
      m_lbChosenCategories.SetCurSel(at);
    }
    // Writes the new count to its field before ShowCategory reads the fields again.
    UpdateData(FALSE);
    ShowCategory();
  }
  m_lbCategories.SetSel(-1, FALSE);
}

void CLegendDlg::OnAddAllCategories() {
  UpdateData(TRUE);
  for (const char* name : kCategoryNames) {
    if (m_lbChosenCategories.FindStringExact(-1, name) >= 0) continue;
    m_lbChosenCategories.AddString(name);
    SelectCategoryArray(name, 1);
  }
  UpdateData(FALSE);
  m_lbCategories.SetSel(-1, FALSE);
  m_lbChosenCategories.SetCurSel(0);
  ShowCategory();
}

void CLegendDlg::OnRemoveCategory() {
  UpdateData(TRUE);
  int sel = m_lbChosenCategories.GetCurSel();
  if (sel < 0) return;
  CString name = listText(m_lbChosenCategories, sel);
  m_lbChosenCategories.DeleteString(static_cast<UINT>(sel));
  SelectCategoryArray(name, 0);
  showNoCategory();
  // The entry that followed now has index sel and is shown next. If the last one was removed,
  // nothing is selected and the legend lists stay empty.
  if (sel < m_lbChosenCategories.GetCount()) {
    m_lbChosenCategories.SetCurSel(sel);
    UpdateData(FALSE);
    ShowCategory();
  }
  UpdateData(FALSE);
}

void CLegendDlg::OnRemoveAllCategories() {
  UpdateData(TRUE);
  const int n = m_lbChosenCategories.GetCount();
  // The names come from the list box, so the count is reduced before the box is emptied.
  for (int i = 0; i < n; ++i) SelectCategoryArray(listText(m_lbChosenCategories, i), 0);
  m_lbChosenCategories.ResetContent();
  if (n > 0) showNoCategory();
  UpdateData(FALSE);
}

void CLegendDlg::OnCategoryUp() {
  UpdateData(TRUE);
  int sel = m_lbChosenCategories.GetCurSel();
  if (sel <= 0) return;
  CString name = listText(m_lbChosenCategories, sel);
  m_lbChosenCategories.DeleteString(static_cast<UINT>(sel));
  m_lbChosenCategories.InsertString(sel - 1, name);
  m_lbChosenCategories.SetCurSel(sel - 1);
  ShowCategory();
}

void CLegendDlg::OnCategoryDown() {
  UpdateData(TRUE);
  int sel = m_lbChosenCategories.GetCurSel();
  if (sel < 0 || sel >= m_lbChosenCategories.GetCount() - 1) return;
  CString name = listText(m_lbChosenCategories, sel);
  m_lbChosenCategories.DeleteString(static_cast<UINT>(sel));
  // The count is already one lower here. With 3 entries and sel 1, 2 remain, so sel + 1 = 2
  // becomes -1, which appends; InsertString returns the real index, 2, for the selection.
  int at = sel + 1 >= m_lbChosenCategories.GetCount() ? -1 : sel + 1;
  at = m_lbChosenCategories.InsertString(at, name);
  m_lbChosenCategories.SetCurSel(at);
  ShowCategory();
}

// Index -1 addresses every entry of a multiple-selection list box. The double-click handlers use
// this so that only the entry under the caret is moved, not others still selected.
void CLegendDlg::selectOnly(CListBox& list, int index) {
  list.SetSel(-1, FALSE);
  if (index >= 0) list.SetSel(index, TRUE);
}

void CLegendDlg::OnDblclkAllLegends() {
  selectOnly(m_lbLegends, m_lbLegends.GetCaretIndex());
  OnAddLegend();
}

void CLegendDlg::OnDblclkSelectedLegends() {
  selectOnly(m_lbChosenLegends, m_lbChosenLegends.GetCaretIndex());
  OnRemoveLegend();
}

void CLegendDlg::OnDblclkCategories() {
  selectOnly(m_lbCategories, m_lbCategories.GetCaretIndex());
  OnAddCategory();
}

void CLegendDlg::OnDblclkSelectedCategories() { OnRemoveCategory(); }

void CLegendDlg::OnSelchangeCategories() {}

// Selects a range by Shift-click: a click without Shift stores the anchor, the next one with Shift
// selects everything between, so clicks at 6 and then 2 select 2 to 6. GetKeyState is negative
// while the key is down. Both legend lists share the anchor, so it is checked against the count of
// the list at hand, and it is used up by one range.
void CLegendDlg::shiftRange(CListBox& list) {
  int caret = list.GetCaretIndex();
  if (GetKeyState(VK_SHIFT) >= 0) {
    g_ShiftAnchor = caret;
    return;
  }
  if (g_ShiftAnchor < 0 || g_ShiftAnchor >= list.GetCount() || caret < 0) return;
  list.SelItemRange(TRUE, std::min(caret, g_ShiftAnchor), std::max(caret, g_ShiftAnchor));
  g_ShiftAnchor = -1;
}

void CLegendDlg::OnSelchangeAllLegends() { shiftRange(m_lbLegends); }
void CLegendDlg::OnSelchangeSelectedLegends() { shiftRange(m_lbChosenLegends); }

void CLegendDlg::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { CDialog::OnChar(nChar, nRepCnt, nFlags); }

void CLegendDlg::OnOK() {
  if (!UpdateData(TRUE)) return;  // the framework has shown why; nothing is written
  // Must run before EndDialog, because it reads the chosen categories from their list box.
  SaveLegendSettings();
  // This global outlives the dialog. If it kept its name, the next dialog opening on the same
  // category would return early from ShowCategory and leave its legend lists empty.
  g_CurrentCategory.Empty();
  EndDialog(IDOK);
}

void CLegendDlg::OnCancel() {
  g_CurrentCategory.Empty();
  CDialog::OnCancel();
}
