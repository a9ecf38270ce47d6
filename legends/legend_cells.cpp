#include "legends/legend_cells.h"

#include <cmath>
#include <memory>

#include "host/db/database.h"
#include "host/win/filesearch.h"
#include "legends/legend_state.h"
#include "legends/legend_text_cell.h"
#include "toolkit/block_import.h"
#include "toolkit/hatches.h"
#include "toolkit/hoststrings.h"
#include "toolkit/install_folder.h"
#include "toolkit/texts.h"

namespace {
constexpr Adesk::UInt16 kWhite = 7;

bool isFile(const CString& path) {
  const DWORD attributes = GetFileAttributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The first of the symbol's drawing files that reads, into side; its path, or empty. Names
// that are no file are passed over quietly: most symbols have only one of the three. A name
// that would reach outside Support\Block is a symbol without a drawing.
CString readSymbolDrawing(const CString& blockName, AcDbDatabase& side) {
  if (!isPlainFileName(blockName)) return CString();
  CString folder;
  GetInstallFolder(folder);
  for (const char* suffix : {"", "0", "1"}) {
    CString path = folder + "\\Support\\Block\\" + blockName + suffix + ".dwg";
    if (isFile(path) && side.readDwgFile(toHostString(path), _SH_DENYWR) == Acad::eOk) return path;
  }
  return CString();
}

// Along one axis: the scale and where the extents' low end goes in a cell from low to
// low + size.
void placeAxis(double extent, double size, double low, float& scale, double& at) {
  if (extent > size) {
    scale = static_cast<float>(size / extent);
    at = low;
  } else {
    at = low + (size - extent) / 2.0;
  }
}
}  // namespace

LegendSymbolPlacement placeLegendSymbol(const AcGePoint3d& lo, const AcGePoint3d& hi,
                                        const AcGePoint3d& base, double x, double y, double w,
                                        double h) {
  const bool empty = lo.x > hi.x || lo.y > hi.y;
  const AcGePoint3d low = empty ? base : lo;
  const double dx = empty ? 0.0 : std::abs(hi.x - lo.x);
  const double dy = empty ? 0.0 : std::abs(hi.y - lo.y);
  LegendSymbolPlacement p;
  double tx = 0.0, ty = 0.0;
  placeAxis(dx, w, x, p.sx, tx);
  placeAxis(dy, h, y - h, p.sy, ty);
  p.ix = tx - (low.x - base.x) * p.sx;
  p.iy = ty - (low.y - base.y) * p.sy;
  return p;
}

void DrawLegendBlockCell(CString name, CString blockName, double x, double y, double w, double h) {
  DrawLegendCellFrame(x, y, w, h);
  CString path;
  LegendSymbolPlacement at;
  {
    auto side = std::make_unique<AcDbDatabase>(false, true);
    path = readSymbolDrawing(blockName, *side);
    if (path.IsEmpty()) return;
    at = placeLegendSymbol(side->extmin(), side->extmax(), side->insbase(), x, y, w, h);
  }
  insertBlockFromDwg(path, at.ix, at.iy, 0.0, at.sx, at.sy, 1.0, nullptr);
  DrawLegendCaption(name, x, y, w, h);
}

void DrawLegendHatchCell(CString name, CString pattern, double x, double y, double w, double h,
                         int showCodes) {
  double xs[4] = {x, x + w, x + w, x};
  double ys[4] = {y, y, y - h, y - h};
  float scale = 1.0f;
  if (!g_MapTLBL.Lookup(name, scale)) scale = 1.0f;
  makeHatchFromPatFile(xs, ys, 4, pattern, scale, 0.0, kWhite, nullptr);
  DrawLegendCaption(name, x, y, w, h);
  const float th = static_cast<float>(0.4 * h);
  CString text;
  if (g_MapYTDJFH.Lookup(name, text)) {
    const double tw = measureTextWidth(text, g_LegendTextStyleId, th);
    appendText(x + w / 2.0 - tw / 2.0, y - 0.7 * h, text, th, 0.0, kWhite, nullptr);
  }
  CString code;
  if (showCodes && g_MapYTDH.Lookup(name, code)) {
    const double tw = measureTextWidth(code, g_LegendTextStyleId, th);
    appendText(x - tw - 1.0, y - 0.8 * h, code, th, 0.0, kWhite, nullptr);
  }
}
