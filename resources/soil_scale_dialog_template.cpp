/*
 * Builds the description of a small dialog with one edit box for a scale; the box and OK each
 * start a group, and Cancel stays in OK's group.
 */
#include "resources/soil_scale_dialog_template.h"

#include "resources/template_controls.h"

DialogTemplate soilScaleDialogTemplate() {
  DialogTemplate t;
  t.id = IDD_SOIL_LINETYPE_SCALE;
  t.caption = "修改耕土线型比例";
  t.width = 150;
  t.height = 62;
  t.font = "宋体";
  t.controls.push_back(templateControl(IDC_STATIC, ControlKind::kStatic, " 线型比例:"));
  t.controls.push_back(templateControl(IDC_SOIL_SCALE, ControlKind::kEdit, "", true));
  t.controls.push_back(templateControl(IDOK, ControlKind::kDefButton, "确定", true));
  t.controls.push_back(templateControl(IDCANCEL, ControlKind::kButton, "取消"));
  return t;
}
