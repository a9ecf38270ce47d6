#include "resources/soil_scale_dialog_template.h"

namespace {
ControlTemplate ctl(UINT id, ControlKind kind, const char* caption, bool group = false) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.caption = caption;
  c.groupStart = group;
  return c;
}
}  // namespace

DialogTemplate soilScaleDialogTemplate() {
  DialogTemplate t;
  t.id = IDD_SOIL_LINETYPE_SCALE;
  t.caption = "修改耕土线型比例";
  t.width = 150;
  t.height = 62;
  t.font = "宋体";
  t.controls.push_back(ctl(IDC_STATIC, ControlKind::kStatic, " 线型比例:"));
  t.controls.push_back(ctl(IDC_SOIL_SCALE, ControlKind::kEdit, "", true));
  t.controls.push_back(ctl(IDOK, ControlKind::kDefButton, "确定", true));
  t.controls.push_back(ctl(IDCANCEL, ControlKind::kButton, "取消"));
  return t;
}
