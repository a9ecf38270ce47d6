/*
 * Builds two dialog descriptions in memory, each by filling a DialogTemplate and pushing its
 * controls one after another. The small helpers in the unnamed namespace supply the kind and style
 * for captions, edit boxes and radio buttons. The order of the pushes matters: a control marked as
 * a group start opens a group that runs until the next mark, so inserting or moving an entry can
 * change which radio buttons belong together.
 */
#include "resources/symbol_dialog_templates.h"

#include "resources/control_templates.h"

namespace {
using K = ControlKind;

// ES_AUTOHSCROLL lets text longer than the box scroll; without it typing stops at the box's edge.
constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_TABSTOP;

ControlTemplate label(const char* caption) { return controlTemplate(IDC_STATIC, K::kStatic, caption); }
ControlTemplate edit(UINT id, bool groupStart = false) {
  return controlTemplate(id, K::kEdit, "", kEditStyle, groupStart);
}
// Only the first button of a set passes first = true; the others join its group, which is what
// makes the choice exclusive.
ControlTemplate radio(UINT id, const char* caption, bool first = false) {
  return controlTemplate(id, K::kAutoRadio, caption, WS_TABSTOP, first);
}
}  // namespace

DialogTemplate cavernDialogTemplate() {
  DialogTemplate t;
  t.id = IDD_CAVERN_SETTINGS;
  t.caption = "地下洞室设置";
  t.width = 180;
  t.height = 150;
  t.font = "宋体";
  auto& c = t.controls;
  c.push_back(controlTemplate(IDC_STATIC, K::kGroupBox, ""));
  c.push_back(controlTemplate(IDC_FKD_AUTO_ELEVATION, K::kAutoCheckBox, "自动定高程", WS_TABSTOP, true));
  c.push_back(label("洞底高程"));
  c.push_back(edit(IDC_FKD_FLOOR_ELEVATION, true));
  c.push_back(label("m"));
  c.push_back(label("底 宽 度"));
  c.push_back(edit(IDC_FKD_FLOOR_WIDTH, true));
  c.push_back(label("m"));
  c.push_back(radio(IDC_FKD_GIVE_HEIGHT, "输入洞高", true));
  c.push_back(radio(IDC_FKD_GIVE_ROOF, "输入洞顶高程"));
  // Spelled out instead of using label(), which can't start a group: the mark here ends the radio
  // group above.
  c.push_back(controlTemplate(IDC_STATIC, K::kStatic, "洞    高", 0, true));
  c.push_back(edit(IDC_FKD_HEIGHT, true));
  c.push_back(label("m"));
  c.push_back(label("洞顶高程"));
  c.push_back(edit(IDC_FKD_ROOF_ELEVATION, true));
  c.push_back(label("m"));
  c.push_back(label("文字高度"));
  c.push_back(edit(IDC_FKD_TEXT_HEIGHT, true));
  c.push_back(controlTemplate(IDOK, K::kDefButton, "确定", WS_TABSTOP, true));
  c.push_back(controlTemplate(IDCANCEL, K::kButton, "取消", WS_TABSTOP));
  return t;
}

DialogTemplate elevationSymbolDialogTemplate() {
  DialogTemplate t;
  t.id = IDD_ELEVATION_SYMBOL;
  t.caption = "高程符号绘制";
  t.width = 220;
  t.height = 200;
  t.font = "宋体";
  auto& c = t.controls;
  c.push_back(controlTemplate(IDC_GC_MODE_GROUP, K::kGroupBox, "高程输入方式"));
  c.push_back(radio(IDC_GC_MODE_AUTO, "自动标高程", true));
  c.push_back(radio(IDC_GC_MODE_RELATIVE, "输入相对标高"));
  c.push_back(radio(IDC_GC_MODE_ABSOLUTE, "输入绝对高程"));
  // The group start closes the set of three mode buttons, as in the cavern dialog.
  c.push_back(controlTemplate(IDC_STATIC, K::kStatic, "±0.000点的高程(m)", 0, true));
  c.push_back(edit(IDC_GC_ZERO_ELEVATION, true));
  c.push_back(label("相对±0.000标高(m)"));
  c.push_back(edit(IDC_GC_RELATIVE, true));
  c.push_back(label("绝  对  高  程 (m)"));
  c.push_back(edit(IDC_GC_ABSOLUTE, true));
  c.push_back(label("高程前缀说明文字"));
  c.push_back(edit(IDC_GC_PREFIX, true));
  c.push_back(controlTemplate(IDC_STATIC, K::kGroupBox, "高程符号设置"));
  c.push_back(label("底线长度(mm)"));
  c.push_back(edit(IDC_GC_BASE_LENGTH, true));
  c.push_back(label("符号高度(mm)"));
  c.push_back(edit(IDC_GC_SYMBOL_HEIGHT, true));
  c.push_back(label("文字高度(mm)"));
  c.push_back(edit(IDC_GC_TEXT_HEIGHT, true));
  c.push_back(label("符号长度(mm)"));
  c.push_back(edit(IDC_GC_SYMBOL_LENGTH, true));
  c.push_back(controlTemplate(IDC_GC_FILL, K::kAutoCheckBox, "填充高程符号", WS_TABSTOP, true));
  c.push_back(controlTemplate(IDOK, K::kDefButton, "确定", WS_TABSTOP, true));
  c.push_back(controlTemplate(IDCANCEL, K::kButton, "取消", WS_TABSTOP));
  return t;
}
