#include "frames/frame_data.h"

#include "toolkit/ini_values.h"

const char* frameDataSection() {
  CString lx = readDrawIni("TUKUANG", "LX", "1");
  if (lx == "1") return "TUKUANG_DATA_PMT";
  if (lx == "2") return "TUKUANG_DATA_ZZT";
  if (lx == "3") return "TUKUANG_DATA";
  return "TUKUANG_DATA_DGX";
}
