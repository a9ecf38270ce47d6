#include "host/ed/hostcmd_draw.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "host/db/arc.h"
#include "host/db/circle.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_request.h"
#include "host/base/transcript.h"

namespace host::ed {
namespace {

void print(const std::string& text) { host::transcript().print(text); }

AcGePoint3d point3d(const ads_point p) { return {p[0], p[1], p[2]}; }

AcDbObjectId draw(AcDbEntity* ent) {
  ent->setDatabaseDefaults();
  return appendEntity(currentSpaceId(), ent);
}

void eraseEntity(AcDbObjectId id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return;
  ent->erase();
  ent->close();
}

void lineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, "\nSpecify first point: ", first) != RTNORM) return;
  std::vector<AcGePoint3d> points{point3d(first)};
  std::vector<AcDbObjectId> segments;
  for (;;) {
    const AcGePoint3d& last = points.back();
    const ads_point base = {last.x, last.y, last.z};
    const bool closable = segments.size() >= 2;
    ads_point next;
    std::string option;
    const int rc = getPointOrOption(base, closable ? "\nSpecify next point or [Close/Undo]: "
                                                   : "\nSpecify next point or [Undo]: ",
                                    closable ? "Close Undo" : "Undo", next, option);
    if (rc == RTNORM) {
      segments.push_back(draw(new AcDbLine(last, point3d(next))));
      points.push_back(point3d(next));
    } else if (rc == RTKWORD && option == "Undo") {
      if (segments.empty()) {
        print("\nAll segments already undone.");
        continue;
      }
      eraseEntity(segments.back());
      segments.pop_back();
      points.pop_back();
    } else if (rc == RTKWORD) {  // Close
      segments.push_back(draw(new AcDbLine(last, points.front())));
      return;
    } else {
      return;
    }
  }
}

double distance2d(const ads_point a, const ads_point b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

// The circle through three points of the plane; none when they lie on a line.
struct CircleThrough {
  AcGePoint3d center;
  double radius = 0;
};
std::optional<CircleThrough> circleThrough(const AcGePoint3d& a, const AcGePoint3d& b,
                                           const AcGePoint3d& c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (std::abs(d) < 1e-12) return std::nullopt;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  const AcGePoint3d center((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                           (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z);
  return CircleThrough{center, std::hypot(a.x - center.x, a.y - center.y)};
}

// The radius offered next (CIRCLERAD; 0 before the first circle: none is offered).
double lastRadius() { return editor().sysvars.getReal("CIRCLERAD"); }
void setLastRadius(double r) { editor().sysvars.setReal("CIRCLERAD", r); }

bool threePoints(const char* firstPrompt, ads_point p[3]) {
  if (acedGetPoint(nullptr, firstPrompt, p[0]) != RTNORM) return false;
  if (acedGetPoint(p[0], "\nSpecify second point on circle: ", p[1]) != RTNORM) return false;
  return acedGetPoint(p[1], "\nSpecify third point on circle: ", p[2]) == RTNORM;
}

void circleCommand() {
  ads_point center;
  std::string option;
  int rc = getPointOrOption(nullptr, "\nSpecify center point for circle or [3P/2P/Ttr (tan tan radius)]: ",
                            "3P 2P Ttr", center, option);
  if (rc == RTKWORD && option == "3P") {
    ads_point p[3];
    if (!threePoints("\nSpecify first point on circle: ", p)) return;
    const auto c = circleThrough(point3d(p[0]), point3d(p[1]), point3d(p[2]));
    if (!c) {
      refuseAnswer("\nCircle does not exist.");
      return;
    }
    setLastRadius(c->radius);
    draw(new AcDbCircle(c->center, AcGeVector3d::kZAxis, c->radius));
    return;
  }
  if (rc == RTKWORD && option == "2P") {
    ads_point a, b;
    if (acedGetPoint(nullptr, "\nSpecify first end point of circle's diameter: ", a) != RTNORM ||
        acedGetPoint(a, "\nSpecify second end point of circle's diameter: ", b) != RTNORM)
      return;
    const double r = distance2d(a, b) / 2;
    if (r <= 0) return;
    setLastRadius(r);
    draw(new AcDbCircle({(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, a[2]}, AcGeVector3d::kZAxis, r));
    return;
  }
  if (rc == RTKWORD) {
    print("\nTangent circles need objects to touch; give a center point, 2P or 3P.");
    return;
  }
  if (rc != RTNORM) return;
  double radius = lastRadius();
  const bool offered = radius > 0;
  const std::string radiusPrompt = "\nSpecify radius of circle or [Diameter]" +
                                   (offered ? " <" + numberText(radius) + ">: " : std::string(": "));
  rc = askWithOptions(RSG_NOZERO | RSG_NONEG | (offered ? 0 : RSG_NONULL), "Diameter", "\nRequires numeric distance, second point, or option keyword.",
                      option, [&] { return acedGetDist(center, radiusPrompt.c_str(), &radius); });
  if (rc == RTKWORD) {
    double diameter = 2 * lastRadius();
    const std::string prompt = "\nSpecify diameter of circle" +
                               (offered ? " <" + numberText(diameter) + ">: " : std::string(": "));
    acedInitGet(RSG_NOZERO | RSG_NONEG | (offered ? 0 : RSG_NONULL), nullptr);
    rc = acedGetDist(center, prompt.c_str(), &diameter);
    if (rc == RTNONE) rc = RTNORM;
    radius = diameter / 2;
  } else if (rc == RTNONE) {
    rc = RTNORM;
  }
  if (rc != RTNORM) return;
  setLastRadius(radius);
  draw(new AcDbCircle(point3d(center), AcGeVector3d::kZAxis, radius));
}

void arcCommand() {
  ads_point p[3];
  if (acedGetPoint(nullptr, "\nSpecify start point of arc: ", p[0]) != RTNORM) return;
  if (acedGetPoint(p[0], "\nSpecify second point of arc: ", p[1]) != RTNORM) return;
  if (acedGetPoint(p[1], "\nSpecify end point of arc: ", p[2]) != RTNORM) return;
  const auto c = circleThrough(point3d(p[0]), point3d(p[1]), point3d(p[2]));
  if (!c) {
    refuseAnswer("\nArc does not exist.");
    return;
  }
  auto angle = [&](const ads_point q) { return std::atan2(q[1] - c->center.y, q[0] - c->center.x); };
  // Counter-clockwise from start to end when the second point lies on the left of the chord.
  const double cross = (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]);
  const bool ccw = cross > 0;
  draw(new AcDbArc(c->center, c->radius, ccw ? angle(p[0]) : angle(p[2]), ccw ? angle(p[2]) : angle(p[0])));
}

void textCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  std::string style = "Standard";
  AcDbTextStyleTableRecord* rec = nullptr;
  if (db && acdbOpenObject(rec, db->textstyle(), AcDb::kForRead) == Acad::eOk) {
    style = rec->name();
    rec->close();
  }
  double height = editor().sysvars.getReal("TEXTSIZE");
  print("\nCurrent text style:  \"" + style + "\"  Text height:  " + numberText(height) +
        "  Annotative:  No  Justify:  Left");
  ads_point at;
  std::string option;
  int rc = getPointOrOption(nullptr, "\nSpecify start point of text or [Justify/Style]: ",
                            "Justify Style", at, option);
  if (rc == RTKWORD) {
    print("\nOnly left-justified text in the current style is made here.");
    return;
  }
  if (rc != RTNORM) return;
  const std::string heightPrompt = "\nSpecify height <" + numberText(height) + ">: ";
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  double h = height;
  rc = acedGetDist(at, heightPrompt.c_str(), &h);
  if (rc == RTCAN) return;
  if (rc == RTNORM) editor().sysvars.setReal("TEXTSIZE", height = h);
  double rotation = 0.0;
  rc = acedGetAngle(at, "\nSpecify rotation angle of text <0>: ", &rotation);
  if (rc == RTCAN) return;
  if (rc == RTNONE) rotation = 0.0;
  AcGePoint3d position = point3d(at);
  const AcGeVector3d down(std::sin(rotation) * height * 1.5 * 1, -std::cos(rotation) * height * 1.5, 0);
  for (;;) {
    char text[kAnswerBufferSize] = "";
    if (acedGetString(1, "\nEnter text: ", text) != RTNORM) return;
    if (!*text) return;
    auto* t = new AcDbText(position, text, db ? db->textstyle() : AcDbObjectId(), height, rotation);
    draw(t);
    position += down;  // the next line below this one
  }
}

}  // namespace

void registerDrawCommands() {
  registerHostCommand("LINE", lineCommand);
  registerHostCommand("CIRCLE", circleCommand);
  registerHostCommand("ARC", arcCommand);
  registerHostCommand("TEXT", textCommand);
  registerHostCommand("DTEXT", textCommand);
}

}  // namespace host::ed
