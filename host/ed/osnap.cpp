#include "host/ed/osnap.h"

#include <cctype>
#include <limits>

#include "host/db/curve_support.h"
#include "host/db/entity.h"
#include "host/db/polyline.h"
#include "host/ed/editor.h"
#include "host/ed/pick_scene.h"
#include "host/ed/userinput_parse.h"

namespace host::ed {
namespace {

constexpr int kOsnapOff = 16384;

struct ModeName {
  const char* shortName;
  const char* longName;
  int bit;
  AcDb::OsnapMode mode;
};
constexpr ModeName kModes[] = {
    {"END", "ENDPOINT", 1, AcDb::kOsModeEnd},      {"MID", "MIDPOINT", 2, AcDb::kOsModeMid},
    {"CEN", "CENTER", 4, AcDb::kOsModeCen},        {"NOD", "NODE", 8, AcDb::kOsModeNode},
    {"QUA", "QUADRANT", 16, AcDb::kOsModeQuad},    {"INS", "INSERT", 64, AcDb::kOsModeIns},
    {"PER", "PERPENDICULAR", 128, AcDb::kOsModePerp}, {"TAN", "TANGENT", 256, AcDb::kOsModeTan},
    {"NEA", "NEAREST", 512, AcDb::kOsModeNear},
};

int runningModes() {
  const SystemVariables& vars = editor().sysvars;
  if (vars.getShort("OSNAPCOORD") == 1) return 0;
  const int modes = vars.getShort("OSMODE");
  return (modes & kOsnapOff) ? 0 : modes;
}

// The selection marker of the pick: for a polyline the nearest line or arc segment, its index
// plus 1, as the platform's display marks a polyline's segments; 0 for other entities.
Adesk::GsMarker pickedMarker(const AcDbEntity* ent, const AcGePoint3d& pick) {
  const AcDbPolyline* pline = AcDbPolyline::cast(ent);
  if (!pline) return 0;
  Adesk::GsMarker marker = 0;
  double best = std::numeric_limits<double>::infinity();
  for (unsigned i = 0; i < pline->numSegments(); ++i) {
    const AcDbPolyline::SegType type = pline->segType(i);
    if (type != AcDbPolyline::kLine && type != AcDbPolyline::kArc) continue;
    double f = 0.0;
    const double d = pline->segmentAt(i).closestPoint(pick, f).distanceTo(pick);
    if (d < best) best = d, marker = static_cast<Adesk::GsMarker>(i) + 1;
  }
  return marker;
}

// The snap point of the modes nearest the pick, among the entities in the aperture.
bool snap(int modes, const AcGePoint3d& pick, const AcGePoint3d& last, AcGePoint3d& out) {
  const PickBox aperture = PickBox::around(pick, pickTolerance());
  double best = std::numeric_limits<double>::infinity();
  for (const AcDbObjectId& id : entitiesCrossing(aperture)) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    const Adesk::GsMarker marker = pickedMarker(ent, pick);
    for (const ModeName& m : kModes) {
      if (!(modes & m.bit)) continue;
      AcGePoint3dArray points;
      AcDbIntArray geomIds;
      if (ent->getOsnapPoints(m.mode, marker, pick, last, AcGeMatrix3d::kIdentity, points,
                              geomIds) !=
          Acad::eOk)
        continue;
      for (int i = 0; i < points.length(); ++i) {
        const double d = points[i].distanceTo(pick);
        if (d < best) best = d, out = points[i];
      }
    }
    ent->close();
  }
  return best < std::numeric_limits<double>::infinity();
}

}  // namespace

bool osnapOverride(const std::string& text, int& modes) {
  std::string word = text;
  if (!word.empty() && word[0] == '_') word.erase(0, 1);
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (word.size() < 3) return false;
  for (const ModeName& m : kModes) {
    const std::string longName = m.longName;
    if (word == m.shortName || longName.compare(0, word.size(), word) == 0) {
      modes = m.bit;
      return true;
    }
  }
  return false;
}

SnapAnswer snappedPoint(const std::string& text, int overrideModes, const double last[3],
                        double out[3]) {
  double typed[3];
  if (!parsePointAnswer(text, last, typed)) return SnapAnswer::kNotAPoint;
  for (int i = 0; i < 3; ++i) out[i] = typed[i];
  const int modes = overrideModes ? overrideModes : runningModes();
  if (!modes) return SnapAnswer::kPoint;
  AcGePoint3d found;
  if (snap(modes, {typed[0], typed[1], typed[2]}, {last[0], last[1], last[2]}, found)) {
    out[0] = found.x, out[1] = found.y, out[2] = found.z;
    return SnapAnswer::kPoint;
  }
  return overrideModes ? SnapAnswer::kNoSnapPoint : SnapAnswer::kPoint;
}

}  // namespace host::ed
