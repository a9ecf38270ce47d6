// PXBZH and JDBZH draw a bar or a dot pattern line with its jig; NHPXBZH and NHJDBZH replace a
// picked one by a copy smoothed along a spline through its vertices.
#include <cmath>
#include <cstring>
#include <memory>

#include "host/base/cmdline.h"
#include "host/db/database.h"
#include "host/db/spline.h"
#include "host/ed/findfile.h"
#include "host/ed/userinput.h"
#include "host/rx/rxclass.h"
#include "symbols/pattern_jigs.h"
#include "symbols/pattern_record.h"
#include "symbols/symbol_commands.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/model_space.h"
#include "toolkit/picks.h"

namespace {

AcGeVector3d ucsNormal() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db->ucsxdir().crossProduct(db->ucsydir()).normal();
}

template <class Jig>
void drawPatternLine() {
  setCurrentLinetype("BYLAYER", nullptr);
  ads_point picked;
  if (acedGetPoint(nullptr, "\n第一点:  ", picked) != RTNORM) return;
  resbuf ucs{}, world{};
  ucs.restype = world.restype = RTSHORT;
  ucs.resval.rint = 1;
  world.resval.rint = 0;
  ads_point start;
  acedTrans(picked, &ucs, &world, 0, start);
  auto jig = std::make_unique<Jig>(AcGePoint3d(start[0], start[1], start[2]), ucsNormal());
  jig->doIt();
}

struct SmoothRule {
  const char* className;
  const char* wrongClass;
  const char* eraseFailed;
  bool keepPickedBulge;  // a marked copy takes the picked line's bulge, else the left marker
};

// The copy's vertices: the spline through the picked line's vertices sampled at equal steps
// (at most 26 of them), and the end point when the last sample misses it.
template <class Line>
void sampleAlongSpline(const AcDbPolyline& picked, Line& copy, double sw, double ew) {
  const unsigned int n = picked.numVerts();
  AcGePoint3dArray fit;
  double length = 0.0;
  for (unsigned int i = 0; i < n; ++i) {
    AcGePoint3d p;
    picked.getPointAt(i, p);
    if (i > 0) length += std::hypot(p.x - fit.last().x, p.y - fit.last().y);
    fit.append(p);
  }
  AcDbSpline spline(fit, 4, 0.0);
  const double step = length / 25.0 >= 0.5 ? length / 25.0 : 0.5;
  const long samples = static_cast<long>(length / step);
  AcGePoint3d last;
  bool any = false;
  unsigned int index = 0;
  for (long j = 0; j <= samples; ++j) {
    AcGePoint3d p;
    if (spline.getPointAtDist(static_cast<double>(j) * step, p) != Acad::eOk) continue;
    copy.addVertexAt(index++, AcGePoint2d(p.x, p.y), 0.0, sw, ew);
    last = p;
    any = true;
  }
  AcGePoint3d end;
  picked.getEndPoint(end);
  if (!any || last != end) copy.addVertexAt(index, AcGePoint2d(end.x, end.y), 0.0, sw, ew);
}

template <class Line>
void smoothPatternLine(const SmoothRule& rule) {
  AcDbEntity* picked = pickEntity();
  if (!picked) return;
  if (std::strcmp(picked->isA()->name(), rule.className) != 0) {
    picked->close();
    acutPrintf(rule.wrongClass);
    return;
  }
  const AcDbPolyline* pl = AcDbPolyline::cast(picked);
  // No spline goes through fewer than two vertices: such a line is left as it is.
  if (pl->numVerts() < 2) {
    picked->close();
    return;
  }
  auto* copy = new Line(ucsNormal());
  double bulge = 0.0, sw = 0.0, ew = 0.0;
  pl->getBulgeAt(0, bulge);
  pl->getWidthsAt(0, sw, ew);
  const bool marked = bulge != 0.0;
  sampleAlongSpline(*pl, *copy, sw, ew);
  if (marked) copy->setBulgeAt(0, rule.keepPickedBulge ? bulge : kLeftSideBulge);
  appendToModelSpace(copy);
  picked->close();
  if (eraseEntity(picked) != 0) acutPrintf(rule.eraseFailed);
}

}  // namespace

void pxbzhCommand() { drawPatternLine<CLinePolylineJig>(); }

void jdbzhCommand() { drawPatternLine<CDotPolylineJig>(); }

void nhpxbzhCommand() {
  smoothPatternLine<CLinePolyline>(
      {"CLinePolyline", "\n选择错误.", "\n不能删除旧的曲线。", false});
}

void nhjdbzhCommand() {
  smoothPatternLine<CDotPolyline>({"CDotPolyline", "\n选择错误。", "不能删除旧的曲线。", true});
}
