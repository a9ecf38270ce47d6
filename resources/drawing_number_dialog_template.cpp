/*
 * Describes the drawing-number dialog as data: a size, a font and a flat list of controls. No
 * control gets a position here, so the push order is the only arrangement this code states.
 */
#include "resources/drawing_number_dialog_template.h"

#include "resources/template_controls.h"

DialogTemplate drawingNumberDialogTemplate() {
  using K = ControlKind;
  DialogTemplate t;
  t.id = IDD_DRAWING_NUMBER_SETTINGS;
  t.caption = "图档编号设置";
  t.width = 236;
  t.height = 214;
  t.font = "宋体";
  // Adds a caption and its edit as a pair, caption first. Captions share IDC_STATIC, while each
  // edit has an id of its own by which dialog code can reach it.
  auto field = [&](UINT edit, const char* label) {
    t.controls.push_back(templateControl(IDC_STATIC, K::kStatic, label));
    t.controls.push_back(templateControl(edit, K::kEdit, "", true));
  };
  // The counters in the first box, the project's facts in the second; neither box has a title.
  t.controls.push_back(templateControl(IDC_STATIC, K::kGroupBox, ""));
  field(IDC_PLAN_START, "平面图起始号");
  field(IDC_SECTION_START, "剖面图起始号");
  field(IDC_COLUMN_START, "柱状图起始号");
  field(IDC_TABLE_START, "成果表格起始号");
  t.controls.push_back(templateControl(IDC_STATIC, K::kGroupBox, ""));
  field(IDC_PROJECT_NO, "项目号");
  field(IDC_FIXED_STRING, "固定字符串      (文件号)");
  field(IDC_VERSION, "版本号");
  field(IDC_INSTRUMENT, "静探仪器号");
  field(IDC_CONE_FACTOR, "锥尖率定系数");
  field(IDC_SLEEVE_FACTOR, "侧壁率定系数");
  t.controls.push_back(templateControl(IDOK, K::kDefButton, "确定", true));
  t.controls.push_back(templateControl(IDCANCEL, K::kButton, "取消"));
  return t;
}
