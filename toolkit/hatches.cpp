#include "toolkit/hatches.h"

#include <cmath>

#include "toolkit/hoststrings.h"
#include "toolkit/install_folder.h"
#include "host/db/circle.h"
#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/db/symboltables.h"
#include "host/ed/acedcommand.h"
#include "host/base/cmdline.h"
#include "host/ed/entsel_names.h"
#include "host/ed/selection.h"
#include "host/ed/sysvars.h"
#include "host/ed/userinput.h"
#include "host/rx/rxclass.h"
#include "host/win/filesearch.h"
#include "toolkit/layers.h"
#include "toolkit/model_space.h"

namespace {

AcDbHatch* newHatch(const char* pattern, double scale, double angle) {
  auto* hatch = new AcDbHatch;
  hatch->setNormal(AcGeVector3d::kZAxis);
  hatch->setElevation(0.0);
  hatch->setPattern(AcDbHatch::kPreDefined, toHostChars(pattern ? pattern : ""));
  hatch->setPatternScale(scale);
  hatch->setPatternAngle(angle);
  hatch->setAssociative(true);
  return hatch;
}

// Appends the boundary (closed) to model space; its id, or null when refused.
AcDbObjectId appendBoundary(AcDbPolyline* boundary, AcDbDatabase* db) {
  boundary->setClosed(true);
  AcDbObjectId id;
  if (!addToModelSpace(db, boundary, id)) {
    delete boundary;
    return AcDbObjectId::kNull;
  }
  return id;
}

// The loops are in: evaluate, append, and make the hatch a reactor of its boundary objects.
void appendAssociative(AcDbHatch* hatch, AcDbDatabase* db) {
  hatch->evaluateHatch();
  AcDbObjectIdArray assoc;
  hatch->getAssocObjIds(assoc);
  AcDbObjectId hatchId;
  if (!addToModelSpace(db, hatch, hatchId)) {
    delete hatch;
    return;
  }
  for (int i = 0; i < assoc.length(); ++i) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, assoc[i], AcDb::kForWrite) != Acad::eOk) continue;
    obj->addPersistentReactor(hatchId);
    obj->close();
  }
}

void hatchOnBoundary(AcDbObjectId boundary, AcDbHatch* hatch, const AcDbObjectIdArray& islands,
                     AcDbDatabase* db) {
  AcDbObjectIdArray loop;
  loop.append(boundary);
  hatch->appendLoop(AcDbHatch::kDefault, loop);
  for (int i = 0; i < islands.length(); ++i) {
    AcDbObjectIdArray island;
    island.append(islands[i]);
    hatch->appendLoop(AcDbHatch::kDefault, island);
  }
  appendAssociative(hatch, db);
}

// The boundary of makeHatch: from the third point on, a point within 0.1 in x and y of the
// previous input point is left out.
AcDbPolyline* thinnedBoundary(const AcGeDoubleArray& xs, const AcGeDoubleArray& ys, int n) {
  auto* pl = new AcDbPolyline;
  unsigned int k = 0;
  for (int i = 0; i < n; ++i) {
    if (i >= 2 && std::fabs(xs[i] - xs[i - 1]) < 0.1 && std::fabs(ys[i] - ys[i - 1]) < 0.1)
      continue;
    pl->addVertexAt(k++, AcGePoint2d(xs[i], ys[i]), 0.0, -1.0, -1.0);
  }
  return pl;
}

void hatchThinned(const AcGeDoubleArray& xs, const AcGeDoubleArray& ys, const char* pattern,
                  double scale, double angle, const AcDbObjectIdArray& islands,
                  AcDbObjectId& boundaryId, AcDbDatabase* db) {
  const int n = std::min(xs.length(), ys.length());
  if (n < 3) return;
  boundaryId = appendBoundary(thinnedBoundary(xs, ys, n), db);
  if (boundaryId.isNull()) return;
  hatchOnBoundary(boundaryId, newHatch(pattern, scale, angle), islands, db);
}

void setString(const char* name, const char* value) {
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<char*>(value);
  acedSetVar(name, &rb);
}

void setReal(const char* name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  acedSetVar(name, &rb);
}

void setColour(int colour) {
  CString text;
  text.Format("%d", colour);
  setString("CECOLOR", text);
}

CString currentColour() {
  resbuf rb{};
  CString saved;
  if (acedGetVar("CECOLOR", &rb) == RTNORM && rb.restype == RTSTR) {
    saved = rb.resval.rstring ? rb.resval.rstring : "";
    acutDelString(rb.resval.rstring);
  }
  return saved;
}

// -BHATCH with associativity on, at the internal point.
void runBhatch(double x, double y) {
  ads_point pt = {x, y, 0.0};
  acedCommand(RTSTR, "-bhatch", RTSTR, "a", RTSTR, "a", RTSTR, "y", RTSTR, "x", RTPOINT, pt,
              RTSTR, "", 0);
}

struct LegendHatch {
  CString pattern;
  double angle = 0.0, scale = 1.0;
  Adesk::UInt16 colour = 256;
};

// The first hatch among the entities of the set; false when there is none.
bool firstHatch(const ads_name ss, LegendHatch& found) {
  Adesk::Int32 count = 0;
  acedSSLength(ss, &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name ename;
    AcDbObjectId id;
    if (acedSSName(ss, i, ename) != RTNORM || acdbGetObjectId(id, ename) != Acad::eOk) continue;
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    const AcDbHatch* hatch = AcDbHatch::cast(ent);
    if (hatch && std::string_view(ent->isA()->name()) == "AcDbHatch") {
      found.pattern = fromHostChars(hatch->patternName());
      found.angle = static_cast<float>(hatch->patternAngle());
      found.scale = static_cast<float>(hatch->patternScale());
      found.colour = hatch->colorIndex();
      ent->close();
      return true;
    }
    ent->close();
  }
  return false;
}

// Every layer on again and the work layer off.
void restoreLayers(AcDbObjectId temp) {
  setAllLayersOff(false);
  setLayerOff(true, temp);
}

}  // namespace

void makeHatchFromPatFile(double x[], double y[], int n, const char* pattern, double scale,
                          double angle, int colour, AcDbDatabase* db) {
  // A name that would reach outside support\pat is taken as a pattern without a file.
  if (!isPlainFileName(pattern)) return;
  CString folder, path;
  GetInstallFolder(folder);
  path.Format("%s\\support\\pat\\%s.pat", folder.GetString(), pattern ? pattern : "");
  const DWORD attributes = GetFileAttributes(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  AcDbHatch* hatch = newHatch(pattern, scale, angle);
  if (colour > 0) hatch->setColorIndex(static_cast<Adesk::UInt16>(colour));
  auto* boundary = new AcDbPolyline;
  for (int i = 0; i < n; ++i) boundary->addVertexAt(i, AcGePoint2d(x[i], y[i]), 0.0, -1.0, -1.0);
  const AcDbObjectId boundaryId = appendBoundary(boundary, db);
  if (boundaryId.isNull()) {
    delete hatch;
    return;
  }
  hatchOnBoundary(boundaryId, hatch, AcDbObjectIdArray(), db);
}

void makeHatch(AcGeDoubleArray xs, AcGeDoubleArray ys, const char* pattern, double scale,
               double angle, AcDbObjectId& boundaryId, AcDbDatabase* db) {
  hatchThinned(xs, ys, pattern, scale, angle, AcDbObjectIdArray(), boundaryId, db);
}

void makeHatchWithIslands(AcGeDoubleArray xs, AcGeDoubleArray ys, const char* pattern,
                          double scale, double angle, AcDbObjectIdArray islands,
                          AcDbDatabase* db) {
  AcDbObjectId boundaryId;
  hatchThinned(xs, ys, pattern, scale, angle, islands, boundaryId, db);
}

void makeFilledCircle(double cx, double cy, double radius, Adesk::UInt16 colour,
                      AcDbDatabase* db) {
  auto* circle = new AcDbCircle(AcGePoint3d(cx, cy, 0.0), AcGeVector3d::kZAxis, radius);
  circle->setColorIndex(colour);
  AcDbObjectId circleId;
  if (!addToModelSpace(db, circle, circleId)) {
    delete circle;
    return;
  }
  AcDbHatch* hatch = newHatch("SOLID", 1.0, 0.0);
  hatch->setColorIndex(colour);
  hatchOnBoundary(circleId, hatch, AcDbObjectIdArray(), db);
}

int hatchByCommand(double x, double y, float scale, float angle, CString pattern, int colour,
                   int fillColour) {
  if (pattern.IsEmpty()) return 0;
  const CString saved = currentColour();
  if (fillColour >= 1 && fillColour <= 255) {
    setString("HPNAME", "SOLID");
    setColour(fillColour);
    runBhatch(x, y);
  }
  setReal("HPSCALE", scale);
  setReal("HPANG", angle);
  setString("HPNAME", toHostChars(pattern));
  setColour(colour < 0 || colour > 255 ? 7 : colour);
  runBhatch(x, y);
  setString("CECOLOR", saved);
  return 1;
}

void hatchSectionLegend() {
  AcDbObjectId temp, user, hatchLayer;
  if (getLayerId("Talvo_temp", temp, nullptr) != Acad::eOk) {
    acutPrintf("此功能仅对剖(断)面图适用!");
    return;
  }
  setAllLayersOff(true);
  setLayerOff(false, temp);
  if (getLayerId("Talvo_user", user, nullptr) == Acad::eOk) setLayerOff(false, user);
  if (getLayerId("Talvo_hatch", hatchLayer, nullptr) == Acad::eOk) {
    setLayerOff(false, hatchLayer);
    acdbHostApplicationServices()->workingDatabase()->setClayer(hatchLayer);
  }
  ads_point picked;
  LegendHatch legend;
  for (;;) {
    if (acedGetPoint(nullptr, "\r\n请选择已存在的图例.", picked) != RTNORM) {
      restoreLayers(temp);
      return;
    }
    ads_point a = {picked[0] - 3, picked[1] - 3, 0.0}, b = {picked[0] + 3, picked[1] + 3, 0.0};
    ads_name ss;
    if (acedSSGet("C", a, b, nullptr, ss) != RTNORM) continue;
    const bool found = firstHatch(ss, legend);
    acedSSFree(ss);
    if (found) break;
    acutPrintf("\r\n未选中图例.\r\n");
  }
  acutPrintf("\r\n选中图例.");
  setReal("HPSCALE", legend.scale);
  setReal("HPANG", legend.angle);
  setString("HPNAME", toHostChars(legend.pattern));
  setColour(legend.colour);
  ads_point inner = {picked[0], picked[1], 0.0};
  if (acedGetPoint(nullptr, "\r\n请指定填充点.\r\n", inner) != RTNORM) {
    inner[0] = picked[0];
    inner[1] = picked[1];
  }
  runBhatch(inner[0], inner[1]);
  restoreLayers(temp);
}
