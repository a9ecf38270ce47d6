/*
 * Describes the legend dialog as an ordered list of controls: a pair of lists for categories, a
 * pair for legends, then the cell sizes, counts and spacings. The buttons between each pair of
 * lists carry separate ids, since their captions repeat. Styles are given per control, and two
 * shared constants keep the list boxes alike.
 */
#include "resources/legend_dialog_template.h"

#include "resources/control_templates.h"

namespace {
using K = ControlKind;

// Leaves out the group-start argument, so no control of this dialog opens a group.
ControlTemplate ctl(UINT id, K kind, const char* caption, DWORD style = 0) {
  return controlTemplate(id, kind, caption, style);
}

// LBS_MULTIPLESEL lets each click toggle one entry without clearing the others; LBS_NOTIFY tells
// the dialog about clicks and double-clicks.
constexpr DWORD kMultiList = LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
constexpr DWORD kSingleList = LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
}  // namespace

DialogTemplate legendDialogTemplate() {
  DialogTemplate t;
  t.id = IDD_LEGEND;
  t.caption = "生成图例";
  t.width = 400;
  t.height = 300;
  t.font = "宋体";
  auto& c = t.controls;
  c.push_back(ctl(IDC_STATIC, K::kStatic, "图例类型"));
  c.push_back(ctl(IDC_LEGEND_ALL_CATEGORIES, K::kListBox, "", kMultiList));
  c.push_back(ctl(IDC_CATEGORY_ADD, K::kButton, "添加>"));
  c.push_back(ctl(IDC_CATEGORY_ADD_ALL, K::kButton, "全添>>"));
  c.push_back(ctl(IDC_CATEGORY_REMOVE, K::kButton, "<删除"));
  c.push_back(ctl(IDC_CATEGORY_REMOVE_ALL, K::kButton, "<<全删"));
  c.push_back(ctl(IDC_CATEGORY_UP, K::kButton, "上移"));
  c.push_back(ctl(IDC_CATEGORY_DOWN, K::kButton, "下移"));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "已选类型"));
  // The one list with single selection, so there is at most one current category in it.
  c.push_back(ctl(IDC_LEGEND_CHOSEN_CATEGORIES, K::kListBox, "", kSingleList));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "所有图例"));
  c.push_back(ctl(IDC_LEGEND_ALL, K::kListBox, "", kMultiList));
  c.push_back(ctl(IDC_LEGEND_ADD, K::kButton, "添加>"));
  c.push_back(ctl(IDC_LEGEND_ADD_ALL, K::kButton, "全添>>"));
  c.push_back(ctl(IDC_LEGEND_REMOVE, K::kButton, "<删除"));
  c.push_back(ctl(IDC_LEGEND_REMOVE_ALL, K::kButton, "<<全删"));
  // Both buttons stay in the template under their ids but are not shown.
  c.push_back(hiddenControl(ctl(IDC_LEGEND_UP, K::kButton, "上移")));
  c.push_back(hiddenControl(ctl(IDC_LEGEND_DOWN, K::kButton, "下移")));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "已选图例"));
  c.push_back(ctl(IDC_LEGEND_CHOSEN, K::kListBox, "", kMultiList));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "图例宽度(mm)"));
  // ES_AUTOHSCROLL lets the typed text run past the width of the box.
  c.push_back(ctl(IDC_LEGEND_CELL_WIDTH, K::kEdit, "", ES_AUTOHSCROLL | WS_TABSTOP));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "图例高度(mm)"));
  c.push_back(ctl(IDC_LEGEND_CELL_HEIGHT, K::kEdit, "", ES_AUTOHSCROLL | WS_TABSTOP));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "已选图例个数"));
  // Disabled and without a tab stop: the user can read the number of chosen legends but not type
  // it.
  c.push_back(disabledControl(ctl(IDC_LEGEND_COUNT, K::kEdit, "", ES_AUTOHSCROLL)));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "生成图例列数"));
  c.push_back(ctl(IDC_LEGEND_COLUMNS, K::kEdit, "", ES_AUTOHSCROLL | WS_TABSTOP));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "图例行距(mm)"));
  c.push_back(ctl(IDC_LEGEND_ROW_SPACING, K::kEdit, "", ES_AUTOHSCROLL | WS_TABSTOP));
  c.push_back(ctl(IDC_STATIC, K::kStatic, "图例列距(mm)"));
  c.push_back(ctl(IDC_LEGEND_COLUMN_SPACING, K::kEdit, "", ES_AUTOHSCROLL | WS_TABSTOP));
  c.push_back(ctl(IDC_LEGEND_SHOW_CODES, K::kAutoCheckBox, "是否显示岩土代号", WS_TABSTOP));
  c.push_back(ctl(IDOK, K::kDefButton, "确定[&O]", WS_TABSTOP));
  c.push_back(ctl(IDCANCEL, K::kButton, "取消[&C]", WS_TABSTOP));
  return t;
}
