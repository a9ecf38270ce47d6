// Hit tests of recorded primitives against pick boxes and windows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/ed/pick_hit.h"
#include "host/gi/recorder.h"

namespace {

using host::ed::PickBox;
constexpr double kPi = std::numbers::pi;

AcGePoint3d P(double x, double y) { return {x, y, 0}; }

void polyline(AcGiWorldDraw& w, std::vector<AcGePoint3d> pts) {
  w.geometry().polyline(static_cast<Adesk::UInt32>(pts.size()), pts.data());
}
void polygon(AcGiWorldDraw& w, std::vector<AcGePoint3d> pts, bool fill) {
  w.subEntityTraits().setFillType(fill ? kAcGiFillAlways : kAcGiFillNever);
  w.geometry().polygon(static_cast<Adesk::UInt32>(pts.size()), pts.data());
}
const std::vector<AcGePoint3d> kSquare = {P(0, 0), P(10, 0), P(10, 10), P(0, 10)};

// The shapes of the table: each draws one primitive.
void line(AcGiWorldDraw& w) { polyline(w, {P(0, 0), P(10, 0)}); }
void diagonal(AcGiWorldDraw& w) { polyline(w, {P(0, 0), P(10, 10)}); }
void openSquare(AcGiWorldDraw& w) { polyline(w, kSquare); }
void outlineSquare(AcGiWorldDraw& w) { polygon(w, kSquare, false); }
void filledSquare(AcGiWorldDraw& w) { polygon(w, kSquare, true); }
void circle(AcGiWorldDraw& w) { w.geometry().circle(P(0, 0), 5, AcGeVector3d::kZAxis); }
void disk(AcGiWorldDraw& w) {
  w.subEntityTraits().setFillType(kAcGiFillAlways);
  circle(w);
}
void tilted(AcGiWorldDraw& w) { w.geometry().circle(P(0, 0), 5, AcGeVector3d::kXAxis); }
void arc(AcGiWorldDraw& w, AcGeVector3d normal, AcGeVector3d start,
         AcGiArcType type = kAcGiArcSimple) {
  w.geometry().circularArc(P(0, 0), 5, normal, start, kPi / 2, type);
}
const AcGeVector3d kZ = AcGeVector3d::kZAxis, kX = AcGeVector3d::kXAxis;
// A quarter from +x to +y; the same about -z (from +x to -y seen from above); a quarter
// through +x; the first quarter closed as a sector and as a chord.
void quarter(AcGiWorldDraw& w) { arc(w, kZ, kX); }
void clockwise(AcGiWorldDraw& w) { arc(w, -kZ, kX); }
void throughX(AcGiWorldDraw& w) { arc(w, kZ, AcGeVector3d(1, -1, 0)); }
void sector(AcGiWorldDraw& w) { arc(w, kZ, kX, kAcGiArcSector); }
void chord(AcGiWorldDraw& w) { arc(w, kZ, kX, kAcGiArcChord); }
// "ABCD" at height 2 with the fixed metrics: a box 4.8 wide and 2 high.
void text(AcGiWorldDraw& w) {
  w.geometry().text(P(0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2, 1, 0, "ABCD");
}

struct HitCase {
  const char* what;
  void (*draw)(AcGiWorldDraw&);
  AcGePoint3d pick;
  double half;
  bool hit;
};

bool anyTouches(const std::vector<host::gi::Primitive>& prims, const PickBox& box) {
  for (const auto& p : prims)
    if (host::ed::touches(p, box)) return true;
  return false;
}

TEST(PickBoxHits, FollowTheDrawnShapeNotItsExtents) {
  const HitCase cases[] = {
      {"line: within the box height", line, P(5, 0.9), 1, true},
      {"line: just beyond", line, P(5, 1.1), 1, false},
      {"line: past its end, the box reaches it", line, P(11, 0), 1, true},
      {"line: past its end", line, P(11.1, 0), 1, false},
      {"diagonal: the box corner reaches it", diagonal, P(5, 6.9), 1, true},
      {"diagonal: as near in y, missed", diagonal, P(5, 7.1), 1, false},
      {"open run: no closing edge", openSquare, P(0, 5), 1, false},
      {"outline: its closing edge", outlineSquare, P(0, 5), 1, true},
      {"outline: hollow inside", outlineSquare, P(5, 5), 1, false},
      {"filled: inside", filledSquare, P(5, 5), 1, true},
      {"filled: outside", filledSquare, P(12, 5), 1, false},
      {"circle: on the curve", circle, P(5, 0), 1, true},
      {"circle: at 45 degrees", circle, P(3.6, 3.6), 1, true},
      {"circle: box outside", circle, P(4.6, 4.6), 1, false},
      {"circle: box inside the disk", circle, P(0, 0), 1, false},
      {"disk: inside", disk, P(0, 0), 1, true},
      {"arc: its end", quarter, P(0, 5), 1, true},
      {"arc: outside its sweep", quarter, P(0, -5), 1, false},
      {"arc: crossing the box, both ends outside", throughX, P(5, 0), 1, true},
      {"arc clockwise seen from above", clockwise, P(0, -5), 1, true},
      {"arc clockwise: not the other side", clockwise, P(0, 5), 1, false},
      {"sector: its radius", sector, P(0, 2.5), 0.5, true},
      {"chord: its chord", chord, P(2.5, 2.5), 0.5, true},
      {"tilted circle seen edge-on", tilted, P(0, 0), 0.5, true},
      {"tilted circle: beside it", tilted, P(3, 0), 0.5, false},
      {"text: inside its box", text, P(2.4, 1), 0.5, true},
      {"text: touching its top", text, P(2.4, 2.4), 0.5, true},
      {"text: above it", text, P(2.4, 2.6), 0.5, false},
      {"no box at all: exactly on the line", line, P(3, 0), 0, true},
      {"no box at all: beside the line", line, P(3, 1e-6), 0, false},
      {"no box at all: on the circle", circle, P(0, -5), 0, true},
  };
  for (const HitCase& c : cases) {
    host::gi::Recorder rec;
    c.draw(rec);
    ASSERT_FALSE(rec.primitives().empty()) << c.what;
    EXPECT_EQ(anyTouches(rec.primitives(), PickBox::around(c.pick, c.half)), c.hit) << c.what;
  }
}

TEST(PickBoxHits, WindowsCrossOrHoldWhatTheyCover) {
  host::gi::Recorder rec;
  polyline(rec, {P(0, 0), P(10, 0)});
  rec.geometry().circularArc(P(20, 0), 5, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi);
  const auto& line = rec.primitives()[0];
  const auto& arc = rec.primitives()[1];
  // The spanning box takes its corners in any order.
  const PickBox crossing = PickBox::spanning(P(6, 1), P(4, -1));
  EXPECT_TRUE(host::ed::touches(line, crossing));
  EXPECT_FALSE(host::ed::liesWithin(line, crossing));
  EXPECT_TRUE(host::ed::liesWithin(line, PickBox::spanning(P(-1, -1), P(11, 1))));
  EXPECT_FALSE(host::ed::liesWithin(line, PickBox::spanning(P(1, -1), P(11, 1))));
  // The upper half circle reaches y 5 but not below its chord.
  EXPECT_TRUE(host::ed::liesWithin(arc, PickBox::spanning(P(15, 0), P(25, 5))));
  EXPECT_FALSE(host::ed::liesWithin(arc, PickBox::spanning(P(15, 0), P(25, 4.9))));
  EXPECT_FALSE(host::ed::touches(arc, PickBox::spanning(P(14, -1), P(26, -0.1))));
}

TEST(PickBoxHits, DegenerateShapes) {
  // A run of one point is hit where the point is; an empty text never.
  host::gi::Recorder rec;
  const AcGePoint3d one[] = {P(3, 3)};
  rec.geometry().polyline(1, one);
  rec.geometry().text(P(0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2, 1, 0, "");
  ASSERT_EQ(rec.primitives().size(), 2u);
  EXPECT_TRUE(host::ed::touches(rec.primitives()[0], PickBox::around(P(3.5, 3.5), 1)));
  EXPECT_FALSE(host::ed::touches(rec.primitives()[0], PickBox::around(P(5, 5), 1)));
  EXPECT_FALSE(host::ed::touches(rec.primitives()[1], PickBox::around(P(0, 0), 5)));
  EXPECT_FALSE(host::ed::liesWithin(rec.primitives()[1], PickBox::around(P(0, 0), 5)));
}

}  // namespace
