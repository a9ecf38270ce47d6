/*
 * Draws a lightweight polyline from points and keywords, held as a list of vertices until the
 * input ends. The run loop calls the line or the arc step, whichever mode is on, and each step
 * adds, undoes or closes segments or changes the widths. A step returns RTNORM to go on; any other
 * code ends the loop, after which finish builds the entity. The arc code and the closing segment
 * rely on direction, which works out the end tangent from the last stored segment.
 */
#include "host/ed/hostcmd_pline.h"

#include <cmath>
#include <string>
#include <vector>

#include "host/db/polyline.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/userinput.h"
#include "host/base/transcript.h"

namespace host::ed {
namespace {

void print(const std::string& text) { host::transcript().print(text); }

struct Vertex {
  AcGePoint2d point;
  // The bulge is the tangent of a quarter of the arc's angle, positive for a counterclockwise
  // turn: 0 is a straight line, 1 a half circle.
  double bulge = 0, startWidth = 0, endWidth = 0;  // of the segment that starts here
};

class PlineDrawing {
 public:
  explicit PlineDrawing(const ads_point start) {
    m_vertices.push_back({{start[0], start[1]}});
    // The height of the start point holds for the whole polyline; the z of later points is not
    // used.
    m_elevation = start[2];
    m_start = m_end = editor().sysvars.getReal("PLINEWID");
  }

  void run() {
    print("\nCurrent line-width is " + numberText(m_start));
    for (;;) {
      const int rc = m_arcMode ? arcStep() : lineStep();
      // Esc ends the loop just as Enter does, so the segments drawn so far are still made into a
      // polyline.
      if (rc != RTNORM) break;
    }
    finish();
  }

 private:
  // The list is never empty: the constructor adds the start point and undo stops at one vertex.
  AcGePoint2d last() const { return m_vertices.back().point; }
  void lastPoint(ads_point p) const { p[0] = last().x, p[1] = last().y, p[2] = m_elevation; }

  // The direction in which the polyline leaves its last vertex: the end tangent of the last
  // segment, or east before the first.
  double direction() const {
    if (m_vertices.size() < 2) return 0.0;
    const Vertex& v = m_vertices[m_vertices.size() - 2];
    const AcGeVector2d chord = last() - v.point;
    // Twice the arctangent of the bulge is half the arc's angle, which is how far the end tangent
    // turns from the chord. From 0,0 to 2,0 with bulge 1 the chord points east and the arc ends
    // heading north.
    return std::atan2(chord.y, chord.x) + 2 * std::atan(v.bulge);
  }

  void addSegment(const AcGePoint2d& to, double bulge) {
    // This reference must be finished with before push_back, which may move the vertices in
    // memory.
    Vertex& from = m_vertices.back();
    from.bulge = bulge;
    from.startWidth = m_start;
    from.endWidth = m_end;
    m_vertices.push_back({to});
    // After a segment that tapers from 1 to 3, the next one is 3 wide at both ends unless new
    // widths are given.
    m_start = m_end;  // the ending width goes on
  }

  // Widths or half widths: false when cancelled.
  bool askWidths(bool half) {
    // Members hold full widths, and k converts for the prompts: a width of 4 is shown as
    // half-width 2, and an answer of 3 is stored as 6.
    const double k = half ? 0.5 : 1.0;
    double start = m_start * k, end;
    std::string prompt = std::string(half ? "\nSpecify starting half-width <" : "\nSpecify starting width <") +
                         numberText(start) + ">: ";
    acedInitGet(RSG_NONEG, nullptr);
    int rc = acedGetDist(nullptr, prompt.c_str(), &start);
    if (rc == RTNONE) start = m_start * k;
    else if (rc != RTNORM) return false;
    end = start;
    prompt = std::string(half ? "\nSpecify ending half-width <" : "\nSpecify ending width <") +
             numberText(start) + ">: ";
    acedInitGet(RSG_NONEG, nullptr);
    rc = acedGetDist(nullptr, prompt.c_str(), &end);
    if (rc == RTNONE) end = start;
    else if (rc != RTNORM) return false;
    // The widths are stored only after both answers, so a cancel at either question leaves them
    // unchanged.
    m_start = start / k;
    m_end = end / k;
    editor().sysvars.setReal("PLINEWID", m_end);
    return true;
  }

  bool undo() {
    if (m_vertices.size() < 2) {
      print("\nAll segments already undone.");
      return true;
    }
    m_vertices.pop_back();
    // The widths go back to those the removed segment was drawn with, so that it can be drawn
    // again in the same way.
    m_start = m_vertices.back().startWidth;
    m_end = m_vertices.back().endWidth;
    // A line-mode close does not write the bulge, so an old value left here would bend the closing
    // segment.
    m_vertices.back().bulge = 0;
    return true;
  }

  int lineStep() {
    ads_point base, next;
    lastPoint(base);
    std::string option;
    // Two vertices would only close a straight line back onto itself, so Close is offered from the
    // third.
    const bool closable = m_vertices.size() >= 3;
    const int rc = getPointOrOption(base, closable ? "\nSpecify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: "
                                                   : "\nSpecify next point or [Arc/Halfwidth/Length/Undo/Width]: ",
                                    closable ? "Arc Close Halfwidth Length Undo Width" : "Arc Halfwidth Length Undo Width",
                                    next, option);
    if (rc == RTNORM) {
      addSegment({next[0], next[1]}, 0.0);
      return RTNORM;
    }
    if (rc != RTKWORD) return rc;
    if (option == "Arc") {
      m_arcMode = true;
    } else if (option == "Close") {
      return close();
    } else if (option == "Width" || option == "Halfwidth") {
      // A cancelled width question ends the whole command, but the segments already drawn are
      // kept.
      if (!askWidths(option == "Halfwidth")) return RTCAN;
    } else if (option == "Length") {
      double length = 0;
      const int r = acedGetDist(base, "\nSpecify length of line: ", &length);
      if (r == RTCAN) return RTCAN;
      // Enter adds nothing and returns to the prompt. After a half circle that ends heading north,
      // a length of 5 runs 5 units straight up.
      if (r == RTNORM) {
        const double a = direction();
        addSegment({last().x + length * std::cos(a), last().y + length * std::sin(a)}, 0.0);
      }
    } else if (option == "Undo") {
      undo();
    }
    return RTNORM;
  }

  int arcStep() {
    ads_point base, next;
    lastPoint(base);
    std::string option;
    const int rc = getPointOrOption(
        base,
        "\nSpecify endpoint of arc or\n[Angle/CEnter/CLose/Direction/Halfwidth/Line/Radius/Second pt/Undo/Width]: ",
        "Angle CEnter CLose Direction Halfwidth Line Radius Second Undo Width", next, option);
    if (rc == RTNORM) {
      addTangentArc({next[0], next[1]});
      return RTNORM;
    }
    if (rc != RTKWORD) return rc;
    if (option == "Line") {
      m_arcMode = false;
    } else if (option == "CLose") {
      // In arc mode two vertices are enough, since an arc can lead back to the start along another
      // path.
      if (m_vertices.size() < 2) {
        print("\nA polyline needs a segment before it can close.");
        return RTNORM;
      }
      return close();
    } else if (option == "Second") {
      ads_point second, end;
      if (acedGetPoint(base, "\nSpecify second point on arc: ", second) != RTNORM) return RTCAN;
      if (acedGetPoint(second, "\nSpecify end point of arc: ", end) != RTNORM) return RTCAN;
      // The bulge of the arc through the three points: tan of a quarter of its angle, which
      // is twice the angle at the second point subtracted from pi, signed by the turn.
      const AcGePoint2d a = last(), m(second[0], second[1]), b(end[0], end[1]);
      const double turn = (m.x - a.x) * (b.y - a.y) - (m.y - a.y) * (b.x - a.x);
      const AcGeVector2d ma = a - m, mb = b - m;
      const double at = std::atan2(std::abs(ma.x * mb.y - ma.y * mb.x), ma.x * mb.x + ma.y * mb.y);
      const double included = 2 * (std::acos(-1.0) - at);
      // For 0,0, then 1,-1, then 2,0 the turn is 2, the angle at the middle point is pi/2 and the
      // included angle is pi, so the bulge is 1. A middle point on the straight line between the
      // ends gives an angle of pi and a bulge of 0.
      addSegment(b, (turn > 0 ? 1 : -1) * std::tan(included / 4));
    } else if (option == "Width" || option == "Halfwidth") {
      if (!askWidths(option == "Halfwidth")) return RTCAN;
    } else if (option == "Undo") {
      undo();
    } else {
      print("\nOnly endpoints, Second pt, Line, CLose, widths and Undo are taken here.");
    }
    return RTNORM;
  }

  // An arc from the last vertex to the point that leaves in the current direction.
  void addTangentArc(const AcGePoint2d& to) {
    const AcGeVector2d chord = to - last();
    // An endpoint on the last vertex gives no chord direction, so no segment is added.
    if (chord.length() == 0) return;
    // The arc turns by twice the angle between the tangent and the chord.
    double half = std::atan2(chord.y, chord.x) - direction();
    while (half > std::acos(-1.0)) half -= 2 * std::acos(-1.0);
    while (half < -std::acos(-1.0)) half += 2 * std::acos(-1.0);
    // Half of this angle is a quarter of the arc's. Heading east to a point at 45 degrees makes a
    // 90 degree arc with a bulge of about 0.414.
    addSegment(to, std::tan(half / 2));
  }

  int close() {
    m_closed = true;
    // Closing adds no vertex: the last one starts the segment back to the first and so takes the
    // current widths.
    Vertex& v = m_vertices.back();
    v.startWidth = m_start;
    v.endWidth = m_end;
    if (m_arcMode) {
      const AcGePoint2d first = m_vertices.front().point;
      const AcGeVector2d chord = first - last();
      double half = std::atan2(chord.y, chord.x) - direction();
      while (half > std::acos(-1.0)) half -= 2 * std::acos(-1.0);
      while (half < -std::acos(-1.0)) half += 2 * std::acos(-1.0);
      v.bulge = std::tan(half / 2);
    }
    // RTNONE is returned to end the loop in run, not to report a failure.
    return RTNONE;
  }

  void finish() {
    // A lone start point leaves nothing in the drawing.
    if (m_vertices.size() < 2) return;
    auto* pline = new AcDbPolyline;
    for (size_t i = 0; i < m_vertices.size(); ++i) {
      const Vertex& v = m_vertices[i];
      // The last vertex of an open polyline starts no segment, so it gets no bulge and the current
      // starting width.
      const bool lastOpen = i + 1 == m_vertices.size() && !m_closed;
      pline->addVertexAt(static_cast<unsigned>(i), v.point, lastOpen ? 0.0 : v.bulge,
                         lastOpen ? m_start : v.startWidth, lastOpen ? m_start : v.endWidth);
    }
    pline->setClosed(m_closed);
    pline->setElevation(m_elevation);
    pline->setDatabaseDefaults();
    // appendEntity closes or deletes the polyline, so the pointer must not be used after this
    // call.
    appendEntity(currentSpaceId(), pline);
  }

  std::vector<Vertex> m_vertices;
  double m_elevation = 0;
  double m_start = 0, m_end = 0;
  bool m_arcMode = false;
  bool m_closed = false;
};

void plineCommand() {
  ads_point start;
  if (acedGetPoint(nullptr, "\nSpecify start point: ", start) != RTNORM) return;
  PlineDrawing(start).run();
}

}  // namespace

void registerPlineCommand() { registerHostCommand("PLINE", plineCommand); }

}  // namespace host::ed
