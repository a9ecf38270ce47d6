/*
 * Describes the frame-parameter dialog as an ordered list of controls and paints its three small
 * corner-label pictures in memory. Small helpers make each control and switch it off or hide it
 * before it is pushed. The pictures are handed out separately and tied to the dialog by bitmap id.
 */
#include "resources/frame_dialog_template.h"

#include "resources/template_controls.h"

namespace {
using K = ControlKind;

ControlTemplate ctl(UINT id, K kind, const char* caption, bool group = false) {
  return templateControl(id, kind, caption, group);
}

// Takes the control by value and returns the changed copy, so calls can be nested inside
// push_back.
ControlTemplate disabled(ControlTemplate c) {
  c.enabled = false;
  return c;
}

// Also disables the control, so it is neither seen nor usable, yet its id stays in the template.
ControlTemplate hidden(ControlTemplate c) {
  c.visible = false;
  c.enabled = false;
  return c;
}

// A 126 x 90 picture of a sheet with the corner label at the bottom (0), middle (1) or top (2)
// of its left side.
BitmapResource cornerPicture(UINT id, int where) {
  BitmapResource b;
  b.id = id;
  b.width = 126;
  b.height = 90;
  // Starts all white, one value per pixel, stored row by row.
  b.pixels.assign(126 * 90, 0xFFFFFF);
  auto set = [&](int x, int y, std::uint32_t c) {
    // Points outside the picture are dropped; (121, 85) lands at 85 * 126 + 121 = 10831, inside
    // the 11340 pixels.
    if (x >= 0 && x < 126 && y >= 0 && y < 90) b.pixels[static_cast<size_t>(y * 126 + x)] = c;
  };
  for (int x = 4; x < 122; ++x) set(x, 4, 0), set(x, 85, 0);  // the border
  for (int y = 4; y < 86; ++y) set(4, y, 0), set(121, y, 0);
  // The label is 24 rows high, so it covers rows 60 to 83, 33 to 56 or 6 to 29, each clear of the
  // border at rows 4 and 85.
  int top = where == 0 ? 60 : where == 1 ? 33 : 6;
  for (int y = top; y < top + 24; ++y)
    for (int x = 6; x < 14; ++x) set(x, y, 0x3050C0);  // the label
  return b;
}
}  // namespace

DialogTemplate frameDialogTemplate() {
  DialogTemplate t;
  t.id = IDD_FRAME_PARAMETERS;
  t.caption = "图框参数";
  t.width = 345;
  t.height = 197;
  t.font = "宋体";
  auto& c = t.controls;
  c.push_back(ctl(IDC_STATIC, K::kGroupBox, "图幅选择"));
  const char* sheets[] = {"A0", "A1", "A2", "A3横", "A3竖", "A4横", "A4竖", "自定义 "};
  const UINT sheetIds[] = {IDC_SHEET_A0,           IDC_SHEET_A1,         IDC_SHEET_A2,
                           IDC_SHEET_A3_LANDSCAPE, IDC_SHEET_A3_UPRIGHT, IDC_SHEET_A4_LANDSCAPE,
                           IDC_SHEET_A4_UPRIGHT,   IDC_SHEET_CUSTOM};
  // Captions and ids pair by index, so both arrays must keep the same order; the ids are not
  // consecutive. Only the first radio opens a group, which makes the eight exclude one another.
  for (int i = 0; i < 8; ++i) c.push_back(ctl(sheetIds[i], K::kAutoRadio, sheets[i], i == 0));
  // Opening a new group here ends the run of sheet radios.
  c.push_back(ctl(IDC_AUTO_FRAME, K::kAutoCheckBox, "自动套图框", true));
  c.push_back(ctl(IDC_STATIC, K::kGroupBox, "L方向的加长"));
  const char* steps[] = {"L/8", "L/4", "L/2", "L", "指定值:", "自动加长"};
  const UINT stepIds[] = {IDC_STEP_L8, IDC_STEP_L4,    IDC_STEP_L2,
                          IDC_STEP_L,  IDC_STEP_GIVEN, IDC_STEP_AUTO};
  // A second group of six, so choosing a lengthening step leaves the sheet choice alone.
  for (int i = 0; i < 6; ++i) c.push_back(ctl(stepIds[i], K::kAutoRadio, steps[i], i == 0));
  c.push_back(ctl(IDC_STEP_VALUE, K::kEdit, "", true));
  c.push_back(ctl(IDC_STEP_UNIT, K::kStatic, "mm"));
  c.push_back(ctl(IDC_CUSTOM_SHEET_GROUP, K::kGroupBox, "自定义图幅"));
  const char* labels[] = {"L=", "b=", "a=", "c="};
  const UINT sizeIds[] = {IDC_EDIT_L, IDC_EDIT_B, IDC_EDIT_A, IDC_EDIT_C};
  // Each size is a caption, an edit and its unit; the edits start disabled.
  for (int i = 0; i < 4; ++i) {
    c.push_back(ctl(IDC_STATIC, K::kStatic, labels[i]));
    c.push_back(disabled(ctl(sizeIds[i], K::kEdit, "")));
    c.push_back(ctl(IDC_STATIC, K::kStatic, "mm"));
  }
  c.push_back(ctl(IDC_STATIC, K::kStatic, "图框线宽"));
  c.push_back(ctl(IDC_FRAME_LINE_WIDTH, K::kEdit, ""));
  c.push_back(hidden(ctl(IDC_STATIC, K::kStatic, "图标线宽")));
  c.push_back(hidden(ctl(IDC_TITLE_BAR_LINE_WIDTH, K::kEdit, "")));
  c.push_back(hidden(ctl(IDC_STATIC, K::kStatic, "分格线宽")));
  c.push_back(hidden(ctl(IDC_DIVIDING_LINE_WIDTH, K::kEdit, "")));
  c.push_back(ctl(IDC_TITLE_BAR_CHECK, K::kAutoCheckBox, "标题栏", true));
  ControlTemplate combo = ctl(IDC_TITLE_BAR_COMBO, K::kComboDropDown, "");
  // With CBS_SORT the list orders added strings itself, so an item's index need not match the
  // order of adding.
  combo.style = CBS_SORT | CBS_AUTOHSCROLL;
  c.push_back(combo);
  c.push_back(ctl(IDC_EDIT_TITLE_BAR, K::kButton, "编辑"));
  c.push_back(ctl(IDC_CORNER_LABEL_CHECK, K::kAutoCheckBox, "会签栏"));
  ControlTemplate pos = ctl(IDC_CORNER_LABEL_POS, K::kComboDropList, "");
  // Bottom, middle, top: the same order as cornerPicture's 0, 1 and 2.
  pos.initialStrings = {"位于边框左下", "位于边框左中", "位于边框左上"};
  c.push_back(pos);
  ControlTemplate picture = ctl(IDC_CORNER_LABEL_PICTURE, K::kPicture, "");
  picture.style = SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN;
  // The picture shown at first is the one with the label at the top.
  picture.bitmap = IDB_CORNER_LABEL_TOP;
  c.push_back(picture);
  c.push_back(ctl(IDOK, K::kDefButton, "确定[&O]", true));
  c.push_back(ctl(IDCANCEL, K::kButton, "取消[&C]"));
  return t;
}

std::vector<BitmapResource> frameDialogBitmaps() {
  return {cornerPicture(IDB_CORNER_LABEL_BOTTOM, 0), cornerPicture(IDB_CORNER_LABEL_MIDDLE, 1),
          cornerPicture(IDB_CORNER_LABEL_TOP, 2)};
}
