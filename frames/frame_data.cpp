#include "frames/frame_data.h"

#include <cstring>

#include "app/module_state.h"
#include "host/win/profile.h"

const char* frameDataSection() {
  char lx[16] = "";
  GetPrivateProfileString("TUKUANG", "LX", "1", lx, 15, g_DrawIniPath);
  if (std::strcmp(lx, "1") == 0) return "TUKUANG_DATA_PMT";
  if (std::strcmp(lx, "2") == 0) return "TUKUANG_DATA_ZZT";
  if (std::strcmp(lx, "3") == 0) return "TUKUANG_DATA";
  return "TUKUANG_DATA_DGX";
}
