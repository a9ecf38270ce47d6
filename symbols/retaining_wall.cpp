// ADDDP: a retaining wall where the ground line crosses a picked rectangle: the area between
// the ground line and the horizontal through the lower crossing, masked by a wipeout and
// hatched.
#include <algorithm>
#include <memory>
#include <vector>

#include "host/base/cmdline.h"
#include "host/db/polyline.h"
#include "host/ed/acedcommand.h"
#include "host/ed/entsel_names.h"
#include "host/ed/selection.h"
#include "host/ed/userinput.h"
#include "host/mfc/waitcursor.h"
#include "symbols/section_symbol_geometry.h"
#include "symbols/symbol_commands.h"
#include "toolkit/drag_move.h"
#include "toolkit/hatches.h"
#include "toolkit/hoststrings.h"
#include "toolkit/messages.h"
#include "toolkit/model_space.h"

namespace {
constexpr short kPickOsmode = 675;  // endpoint, midpoint, intersection, perpendicular, nearest
constexpr const char* kGroundLayer = "TALVO_DIMIANXIAN";
constexpr const char* kPattern = "2209";
constexpr double kHatchScale = 0.5;
constexpr int kEdgeParts = 8;

bool pickCorners(ads_point p1, ads_point p2) {
  const short saved = static_cast<short>(setOsmode(kPickOsmode));
  // The second corner is not asked for when the first is cancelled. Both prompts sit in one
  // expression so that the snap mode is restored below whichever way it ends.
  bool picked = acedGetPoint(nullptr, "\n请输入围成挡土墙的矩形框第一点", p1) == RTNORM &&
                acedGetCorner(p1, "\n请输入围成挡土墙的矩形框第二点\n", p2) == RTNORM;
  setOsmode(saved);
  return picked;
}

// The ground-line entity the crossing window finds first; false (after the message) when
// there is none.
bool firstGroundEntity(const ads_point p1, const ads_point p2, ads_name set, AcDbObjectId& id) {
  resbuf filter{};
  // Group code 8 is the layer name, so the selection takes entities on the ground-line layer and
  // passes over others inside the window.
  filter.restype = 8;
  filter.resval.rstring = const_cast<char*>(toHostChars(kGroundLayer));
  if (acedSSGet("C", p1, p2, &filter, set) != RTNORM) {
    acutPrintf("请选择在地面线附近。");
    return false;
  }
  ads_name ent;
  // On success the selection set stays allocated, and the caller has to free it.
  return acedSSName(set, 0, ent) == RTNORM && acdbGetObjectId(id, ent) == Acad::eOk;
}

std::vector<AcGePoint2d> verticesOf(const AcDbPolyline* pl) {
  std::vector<AcGePoint2d> v;
  for (unsigned i = 0; i < pl->numVerts(); ++i) {
    AcGePoint2d p;
    pl->getPointAt(i, p);
    v.push_back(p);
  }
  return v;
}

std::unique_ptr<AcDbPolyline> closedPolyline(const std::vector<AcGePoint2d>& points) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (unsigned i = 0; i < points.size(); ++i) pl->addVertexAt(i, points[i]);
  pl->setClosed(Adesk::kTrue);
  return pl;
}

// The wall's outline for the ground line, or an empty list after the message when it crosses
// the rectangle's border fewer than twice.
std::vector<AcGePoint2d> wallOutline(const AcDbPolyline* ground, const WallRect& r) {
  // The border is a temporary polyline that never enters the drawing; the unique_ptr frees it on
  // both ways out.
  auto border = closedPolyline({{r.xmin, r.ymin}, {r.xmax, r.ymin}, {r.xmax, r.ymax}, {r.xmin, r.ymax}});
  AcGePoint3dArray crossings;
  // Neither operand is extended, so a ground line that ends inside the rectangle gives one
  // crossing and is refused below.
  ground->intersectWith(border.get(), AcDb::kOnBothOperands, crossings);
  if (crossings.length() < 2) {
    showModuleMessage("交点数小于2,请重新选择!");
    return {};
  }
  // Two crossings define the wall. If the line crosses the border more often, the later ones are
  // ignored.
  const AcGePoint2d first(crossings[0].x, crossings[0].y), second(crossings[1].x, crossings[1].y);
  return retainingWallOutline(verticesOf(ground), ground->isClosed(), r, first, second);
}

void maskAndHatch(const std::vector<AcGePoint2d>& points) {
  AcDbObjectId outlineId;
  // The wipeout command takes its polyline by entity name, so the outline has to be in the drawing
  // before the command runs.
  if (appendOwnedToModelSpace(closedPolyline(points), outlineId) != Acad::eOk) return;
  ads_name outline;
  acdbGetAdsName(outline, outlineId);
  acedCommand(RTSTR, "_.wipeout", RTSTR, "p", RTENAME, outline, RTSTR, "_yes", RTNONE);
  // The frame setting belongs to the whole drawing: the frames of its other wipeouts disappear as
  // well.
  acedCommand(RTSTR, "_.wipeout", RTSTR, "_frame", RTSTR, "off", RTNONE);
  AcGeDoubleArray xs, ys;
  for (const AcGePoint2d& p : points) {
    xs.append(p.x);
    ys.append(p.y);
  }
  AcDbObjectId boundary;
  // The hatch is made after the wipeout because newer entities draw above older ones by default;
  // in the opposite order the mask would cover it.
  makeHatch(xs, ys, kPattern, kHatchScale, 0.0, boundary, nullptr);
  AcDbEntity* left = nullptr;
  // The _yes above tells the command to erase the polyline. When it has done so this open fails
  // and nothing is left to do; otherwise the outline is removed here.
  if (acdbOpenObject(left, outlineId, AcDb::kForWrite) == Acad::eOk) eraseEntity(left);
}
}  // namespace

void addDpCommand() {
  ads_point p1, p2;
  if (!pickCorners(p1, p2)) return;
  acutPrintf("\r\n正在绘制挡土墙...\n");
  CWaitCursor wait;
  // The corners may be picked in any order: (8, 1) and (2, 5) give xmin 2, ymin 1, xmax 8, ymax 5.
  const WallRect rect{std::min(p1[0], p2[0]), std::min(p1[1], p2[1]), std::max(p1[0], p2[0]),
                      std::max(p1[1], p2[1])};
  ads_name set;
  AcDbObjectId groundId;
  if (!firstGroundEntity(p1, p2, set, groundId)) return;
  AcDbPolyline* ground = nullptr;
  // An entity on the ground layer that is not a lightweight polyline fails this typed open and
  // ends in the message.
  if (acdbOpenObject(ground, groundId, AcDb::kForRead) != Acad::eOk) {
    showModuleMessage("未选中多义线!");
    acedSSFree(set);
    return;
  }
  const std::vector<AcGePoint2d> corners = wallOutline(ground, rect);
  // The outline holds copies of the points, so the ground line can be closed before the commands
  // in maskAndHatch run.
  ground->close();
  if (!corners.empty()) maskAndHatch(subdivideOutline(corners, kEdgeParts));
  acedSSFree(set);
}
