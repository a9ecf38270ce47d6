// Bar and dot pattern lines: the pattern on the side coded in segment 0, its rhythm along the
// path, the offset paths' corners, grips, and the file record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "host/db/memfiler.h"
#include "host/gi/recorder.h"
#include "host/rx/rxclass.h"
#include "support/session_fixture.h"
#include "symbols/dot_polyline.h"
#include "symbols/line_polyline.h"
#include "symbols/pattern_draw.h"
#include "symbols/pattern_path.h"
#include "symbols/pattern_record.h"

namespace {

using host::gi::Primitive;

// All vertices get the same start and end width and no bulge. The side is marked last, since
// setBulgeAt needs vertex 0 to exist.
template <class Line>
std::unique_ptr<Line> patternLine(std::initializer_list<AcGePoint2d> points, double width,
                                  bool left) {
  auto line = std::make_unique<Line>();
  unsigned i = 0;
  for (const AcGePoint2d& p : points) line->addVertexAt(i++, p, 0.0, width, width);
  if (left) line->setBulgeAt(0, kLeftSideBulge);
  return line;
}

// The primitives of the pattern: everything the line draws after the base polyline.
template <class Line>
std::vector<Primitive> patternOf(Line& line) {
  host::gi::Recorder rec;
  // Drawing does more than record primitives: it also fills the line's own point list. The record
  // tests call this function for that effect and ignore the result.
  line.worldDraw(&rec);
  std::vector<Primitive> prims = rec.takePrimitives();
  std::vector<Primitive> out;
  for (Primitive& p : prims)
    if (p.kind == Primitive::Polygon || p.kind == Primitive::Circle) out.push_back(p);
  // The fill is the first primitive only when the line has a width. On a thin line the first entry
  // is already part of the pattern and has to stay.
  if (line.hasWidth() && !out.empty()) out.erase(out.begin());  // the wide base polyline's fill
  return out;
}

// The box of a polygon.
struct Box {
  double x0, y0, x1, y1;
};
Box boxOf(const Primitive& p) {
  // The box starts inside out, so the first point sets all four sides. A polygon without points
  // would keep these values.
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const AcGePoint3d& q : p.points) {
    b.x0 = std::min(b.x0, q.x);
    b.y0 = std::min(b.y0, q.y);
    b.x1 = std::max(b.x1, q.x);
    b.y1 = std::max(b.y1, q.y);
  }
  return b;
}

// The session is a fixture member, so it exists before the test body starts and outlives the lines
// made there. The PatternPaths tests do without it, as they only call functions on arrays.
class PatternLines : public testing::Test {
 protected:
  testsupport::ModuleSession session;
};

// A wide line has bars of 2 and gaps of 3, a period of 5, so a path of 30 holds six: bar 0 covers
// x 0 to 2, bar 5 covers 25 to 27. The path runs along +x, which puts its right side at negative
// y.
TEST_F(PatternLines, FilledBarsOnTheRightOfAWideLine) {
  auto line = patternLine<CLinePolyline>({{0, 0}, {30, 0}}, 1.0, false);
  host::gi::Recorder rec;
  line->worldDraw(&rec);
  std::vector<Primitive> bars;
  // Marker 2 separates the bars from the fill of the base polyline, which is a polygon as well.
  for (const Primitive& p : rec.primitives())
    if (p.kind == Primitive::Polygon && p.marker == 2) bars.push_back(p);
  ASSERT_EQ(bars.size(), 6u);
  for (int j = 0; j < 6; ++j) {
    const Box b = boxOf(bars[j]);
    EXPECT_NEAR(b.x0, 5.0 * j, 1e-9) << j;
    EXPECT_NEAR(b.x1, 5.0 * j + 2, 1e-9) << j;
    EXPECT_NEAR(b.y0, -5.0, 1e-9);
    EXPECT_NEAR(b.y1, -4.0, 1e-9);
    EXPECT_EQ(bars[j].fill, kAcGiFillAlways);
  }
  EXPECT_EQ(line->vertexCount(), 2);
  EXPECT_EQ(line->patternWidth(), 1.0);
  EXPECT_EQ(line->offsetBase(), 3.0);
  EXPECT_EQ(line->gap(), 3.0);
  EXPECT_FALSE(line->isLeft());
  // The list was filled by the worldDraw call above, with the vertices as 3D points.
  ASSERT_EQ(line->vertexList().length(), 2);
  EXPECT_EQ(line->vertexList()[1], AcGePoint3d(30, 0, 0));
}

// Without a width the gap shrinks to 1, so the period is 3 and a path of 30 holds ten dashes. Each
// is a polygon without height, its points all at y 1, and is not filled.
TEST_F(PatternLines, DashesOnTheLeftOfAThinLine) {
  auto line = patternLine<CLinePolyline>({{0, 0}, {30, 0}}, 0.0, true);
  const auto dashes = patternOf(*line);
  ASSERT_EQ(dashes.size(), 10u);
  for (int j = 0; j < 10; ++j) {
    const Box b = boxOf(dashes[j]);
    EXPECT_NEAR(b.x0, 3.0 * j, 1e-6) << j;
    EXPECT_NEAR(b.x1, 3.0 * j + 2, 1e-6) << j;
    EXPECT_NEAR(b.y0, 1.0, 1e-6);
    EXPECT_NEAR(b.y1, 1.0, 1e-6);
    EXPECT_NE(dashes[j].fill, kAcGiFillAlways);
  }
  EXPECT_TRUE(line->isLeft());
}

// Dots stand 1.6 apart and only whole periods count: 17 / 1.6 is 10.6, so ten dots are drawn, the
// last at 14.4.
TEST_F(PatternLines, FilledDotsOnTheLeft) {
  auto line = patternLine<CDotPolyline>({{0, 0}, {17, 0}}, 0.0, true);
  const auto dots = patternOf(*line);
  ASSERT_EQ(dots.size(), 10u);
  for (int j = 0; j < 10; ++j) {
    EXPECT_NEAR(dots[j].center.x, 1.6 * j, 1e-9);
    EXPECT_NEAR(dots[j].center.y, 1.0, 1e-9);
    EXPECT_EQ(dots[j].radius, 0.5);
    EXPECT_EQ(dots[j].fill, kAcGiFillAlways);
    EXPECT_EQ(dots[j].marker, 2);
    EXPECT_EQ(dots[j].normal, AcGeVector3d::kZAxis);  // no normal of its own: the polyline's
  }
  EXPECT_EQ(line->radius(), 0.5);
  EXPECT_EQ(line->spacing(), 1.6);
}

TEST_F(PatternLines, TheSideIsTheExactMarkerBulge) {
  // The next representable number above the marker already means right. The comparison has no
  // tolerance, so the marker has to be stored and copied without any arithmetic on it.
  const double right = std::nextafter(kLeftSideBulge, 1.0);
  struct Case {
    double bulge;
    bool left;
  } cases[] = {{kLeftSideBulge, true}, {right, false}, {0.0, false}, {-kLeftSideBulge, false}};
  for (const Case& c : cases) {
    auto line = patternLine<CDotPolyline>({{0, 0}, {17, 0}}, 0.0, false);
    line->setBulgeAt(0, c.bulge);
    const auto dots = patternOf(*line);
    ASSERT_FALSE(dots.empty());
    // The path runs along +x, so a dot above the axis lies on the left.
    EXPECT_EQ(dots[0].center.y > 0, c.left) << c.bulge;
  }
}

// A path shorter than one period gets no shape at all: 4.9 is below 5, and 1.5 is below the dots'
// 1.6. A lone vertex has no length, but it still counts as a vertex.
TEST_F(PatternLines, ShortPathsAndLoneVerticesShowNoPattern) {
  auto bar = patternLine<CLinePolyline>({{0, 0}, {4.9, 0}}, 1.0, false);  // period 5
  EXPECT_TRUE(patternOf(*bar).empty());
  auto dot = patternOf(*patternLine<CDotPolyline>({{0, 0}, {1.5, 0}}, 0.0, false));
  EXPECT_EQ(dot.size(), 0u);
  auto lone = patternLine<CLinePolyline>({{3, 3}}, 1.0, false);
  EXPECT_TRUE(patternOf(*lone).empty());
  EXPECT_EQ(lone->vertexCount(), 1);
}

TEST_F(PatternLines, BarsBendRoundTheCornersOfThePath) {
  auto line = patternLine<CLinePolyline>({{0, 0}, {10, 0}, {10, -10}}, 0.0, true);
  const auto bars = patternOf(*line);
  // Near path at 1: (0,1) (11,1) (11,-10), 21 long: seven periods of 3.
  ASSERT_EQ(bars.size(), 7u);
  const Primitive& bent = bars[3];  // from 9 to 11 along the path, round (11, 1)
  // Bar 3 starts at 3 * 3 = 9 and reaches the near path's vertex at 11. That vertex becomes part
  // of its outline, as the second of six points.
  EXPECT_EQ(bent.points.size(), 6u);
  EXPECT_NEAR(bent.points[1].x, 11, 1e-9);
  EXPECT_NEAR(bent.points[1].y, 1, 1e-9);
}

// At a right angle both offset edges meet at one point: an offset of 2 from (10,0) gives (8,2)
// inside the turn and (12,-2) outside it. Where the path doubles back the edges are parallel and
// the vertex itself is kept. Nearly straight paths move the vertex squarely by 2, because
// intersecting almost parallel edges could throw the corner far away.
TEST(PatternPaths, CornersOnTheBisectorAndStraightThroughReversalsAndNearStraights) {
  struct Case {
    const char* what;
    std::vector<AcGePoint3d> path;
    bool left;
    AcGePoint3d corner;
  } cases[] = {
      {"right angle", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true, {8, 2, 0}},
      {"right angle, right side", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, {12, -2, 0}},
      {"doubling back", {{0, 0, 0}, {10, 5, 0}, {0, 0, 0}}, true, {10, 5, 0}},
      {"nearly straight", {{1e5, 1e5, 0}, {1e5 + 1000, 1e5, 0}, {1e5 + 2000, 1e5 + 1e-9, 0}},
       true, {1e5 + 1000, 1e5 + 2, 0}},
      {"nearly straight, steep", {{0, 0, 0}, {1e-9, 1000, 0}, {0, 2000, 0}}, false,
       {2, 1000, 0}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray path, out;
    for (const AcGePoint3d& p : c.path) path.append(p);
    AcGeDoubleArray lengths;
    // The offset needs the running lengths of the same path, so they are computed first.
    pathLengths(path, lengths);
    offsetPath(path, lengths, 2.0, c.left, out);
    ASSERT_EQ(out.length(), 3) << c.what;
    EXPECT_NEAR(out[1].x, c.corner.x, 1e-4) << c.what;
    EXPECT_NEAR(out[1].y, c.corner.y, 1e-4) << c.what;
  }
}

TEST(PatternPaths, PointsAlongThePathAndTheCursorAgree) {
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 5), AcGePoint3d(3, 4, 0), AcGePoint3d(3, 4, 0),
                               AcGePoint3d(3, 10, 0)})
    points.append(p);
  AcGeDoubleArray lengths;
  pathLengths(points, lengths);
  // Lengths are measured in plan: from (0,0,5) to (3,4,0) counts 5, whatever the z. The repeated
  // vertex adds 0 and the last segment 6, giving 0, 5, 5, 11.
  EXPECT_EQ(lengths[3], 11.0);
  EXPECT_EQ(pointAtPathLength(0.0, lengths, points), AcGePoint3d(0, 0, 5));  // the vertex itself
  // Halfway along the first segment the z is 0 and not 2.5. Only a length that hits the first
  // vertex returns that vertex with its own z of 5.
  EXPECT_EQ(pointAtPathLength(2.5, lengths, points), AcGePoint3d(1.5, 2, 0));
  // This point lies 8 - 5 = 3 into the last segment of 6, beyond the repeated vertex, whose
  // segment of length 0 must not be divided by.
  EXPECT_EQ(pointAtPathLength(8.0, lengths, points), AcGePoint3d(3, 7, 0));
  EXPECT_EQ(pointAtPathLength(11.0, lengths, points), AcGePoint3d(3, 10, 0));  // none: the last
  // A negative length finds no segment either and gives the last point, not the first.
  EXPECT_EQ(pointAtPathLength(-1.0, lengths, points), AcGePoint3d(3, 10, 0));
  // The cursor has to give the same point as the plain function for lengths in whatever order,
  // including steps back and repeats, so it must not assume that requests only grow.
  PathCursor cursor(lengths, points);
  for (double s : {9.0, 1.0, 5.0, 5.0, 10.5, 0.5})  // back and forth
    EXPECT_EQ(cursor.pointAt(s), pointAtPathLength(s, lengths, points)) << s;
  // The third point is dropped squarely onto the line through the fourth that runs parallel to the
  // first two. Here that line is x = 7, so (1,2) lands on (7,2).
  EXPECT_EQ(projectOntoParallel({0, 0, 0}, {0, 5, 0}, {1, 2, 0}, {7, 7, 0}), AcGePoint3d(7, 2, 0));
  EXPECT_EQ(projectOntoParallel({0, 0, 0}, {5, 0, 0}, {1, 2, 0}, {7, 7, 0}), AcGePoint3d(1, 7, 0));
  // The line through the origin at 45 degrees takes (2,0) to (1,1), a case that is neither
  // vertical nor horizontal.
  const AcGePoint3d foot = projectOntoParallel({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {0, 0, 0});
  EXPECT_NEAR(foot.x, 1, 1e-12);
  EXPECT_NEAR(foot.y, 1, 1e-12);
}

// The count is the whole number of periods in the length, limited to kMaxPatternShapes. C++ does
// not define the conversion to int of a NaN or of a double too large for it, so such input has to
// be sorted out before converting. A NaN length and an infinite period both give 0.
TEST(PatternPaths, TheCountIsCappedAndAbsurdLengthsDrawNothingWrong) {
  EXPECT_EQ(patternCount(30, 5), 6);
  EXPECT_EQ(patternCount(4.9, 5), 0);
  EXPECT_EQ(patternCount(1e15, 3), kMaxPatternShapes);
  EXPECT_EQ(patternCount(std::numeric_limits<double>::infinity(), 3), kMaxPatternShapes);
  EXPECT_EQ(patternCount(std::nan(""), 3), 0);
  EXPECT_EQ(patternCount(30, std::numeric_limits<double>::infinity()), 0);
}

TEST_F(PatternLines, GripsAreTheVerticesAndMoveOneVertexOnly) {
  auto line = patternLine<CLinePolyline>({{0, 0}, {10, 0}, {20, 0}}, 1.0, true);
  // The moved vertex gets two different widths, so a move that reset or mixed them up would be
  // noticed.
  line->setWidthsAt(2, 0.5, 0.25);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(line->getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  EXPECT_EQ(grips[2], AcGePoint3d(20, 0, 0));
  EXPECT_TRUE(modes.isEmpty());
  AcDbIntArray which;
  which.append(2);
  ASSERT_EQ(line->moveGripPointsAt(which, AcGeVector3d(10, 0, 0)), Acad::eOk);
  AcGePoint2d p;
  line->getPointAt(2, p);
  EXPECT_EQ(p, AcGePoint2d(30, 0));
  line->getPointAt(1, p);
  EXPECT_EQ(p, AcGePoint2d(10, 0));
  double bulge = 0, sw = 0, ew = 0;
  line->getBulgeAt(0, bulge);
  line->getWidthsAt(2, sw, ew);
  // The side mark sits on vertex 0 and has to survive a change to vertex 2, or the pattern would
  // jump across the line.
  EXPECT_TRUE(isLeftSideBulge(bulge));
  EXPECT_EQ(ew, 0.25);
}

// The record behind the polyline's fields.
template <class Line>
host::db::MemoryDwgFiler filed(const Line& line) {
  host::db::MemoryDwgFiler filer(AcDb::kFileFiler);
  EXPECT_EQ(line.dwgOutFields(&filer), Acad::eOk);
  // The filer has one position for both directions, so it goes back to the start before reading.
  filer.rewind();
  // A plain polyline reads just its own fields, which the class writes first. The returned filer
  // then stands at the first field of the pattern record.
  AcDbPolyline skip;
  EXPECT_EQ(skip.dwgInFields(&filer), Acad::eOk);
  return filer;
}

TEST_F(PatternLines, BarRecordFieldsInOrder) {
  auto line = patternLine<CLinePolyline>({{0, 0}, {30, 0}}, 1.0, true);
  // The width of 1.5 is filed in a field of its own and does not replace the polyline's width of
  // 1.0, so the record holds both.
  line->setNormalAndWidth(AcGeVector3d::kZAxis, 1.5);
  EXPECT_EQ(filed(*line).bytes().size() > 0, true);
  {  // filed before any draw: no points
    host::db::MemoryDwgFiler f = filed(*line);
    Adesk::Int32 n = -1;
    f.readInt32(&n);
    EXPECT_EQ(n, 0);
  }
  // The draw takes over the vertices, and the count in the record goes from 0 to 2.
  patternOf(*line);
  host::db::MemoryDwgFiler f = filed(*line);
  Adesk::Int32 n = 0;
  double w, base, bar, gap, jig;
  Adesk::Boolean left = false;
  AcGePoint3d p0, p1;
  // Reads must follow the order of writing exactly, as the filer stores no field names. The count
  // comes first because the points, whose number varies, come last.
  f.readInt32(&n);
  f.readDouble(&w);
  f.readDouble(&base);
  f.readDouble(&bar);
  f.readDouble(&gap);
  f.readDouble(&jig);
  f.readBoolean(&left);
  f.readPoint3d(&p0);
  f.readPoint3d(&p1);
  EXPECT_EQ(f.filerStatus(), Acad::eOk);
  // Nothing may follow the last point, or the fields of a derived class or of a later reader would
  // be out of step.
  EXPECT_TRUE(f.atEnd());
  EXPECT_EQ(n, 2);
  EXPECT_EQ(w, 1.0);
  EXPECT_EQ(base, 3.0);
  EXPECT_EQ(bar, 2.0);
  EXPECT_EQ(gap, 3.0);
  EXPECT_EQ(jig, 1.5);
  EXPECT_TRUE(left);
  EXPECT_EQ(p1, AcGePoint3d(30, 0, 0));
}

TEST_F(PatternLines, DotRecordFilesTheNormalBeforeThePoints) {
  auto line = patternLine<CDotPolyline>({{0, 0}, {17, 0}}, 0.0, false);
  // The reversed normal differs from the Z axis, so a record that filed a default normal would
  // fail.
  line->setNormalAndWidth(AcGeVector3d(0, 0, -1), 0.0);
  patternOf(*line);
  host::db::MemoryDwgFiler f = filed(*line);
  Adesk::Int32 n = 0;
  double r, base, spacing, jig;
  Adesk::Boolean left = true;
  AcGeVector3d normal;
  f.readInt32(&n);
  f.readDouble(&r);
  f.readDouble(&base);
  f.readDouble(&spacing);
  f.readDouble(&jig);
  f.readBoolean(&left);
  f.readVector3d(&normal);
  EXPECT_EQ(f.filerStatus(), Acad::eOk);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(r, 0.5);
  EXPECT_EQ(spacing, 1.6);
  EXPECT_FALSE(left);
  EXPECT_EQ(normal, AcGeVector3d(0, 0, -1));
}

TEST_F(PatternLines, ReadingReplacesThePointsAndRefusesAbsurdCounts) {
  auto source = patternLine<CLinePolyline>({{0, 0}, {30, 0}, {30, 9}}, 1.0, false);
  patternOf(*source);
  host::db::MemoryDwgFiler filer(AcDb::kUndoFiler);
  ASSERT_EQ(source->dwgOutFields(&filer), Acad::eOk);
  CLinePolyline target;
  // The five old points have to be gone after reading a record of three: the list is replaced, not
  // extended.
  for (int i = 0; i < 5; ++i) target.appendPoint(AcGePoint3d(i, i, i));
  filer.rewind();
  ASSERT_EQ(target.dwgInFields(&filer), Acad::eOk);
  ASSERT_EQ(target.vertexList().length(), 3);
  EXPECT_EQ(target.vertexList()[2], AcGePoint3d(30, 9, 0));
  EXPECT_EQ(target.vertexCount(), 3);

  // Both counts are refused before the point list is touched, so the victim keeps its one point. A
  // reader that trusted 0x7fffffff would try to make room for over two thousand million points.
  for (Adesk::Int32 absurd : {-1, 0x7fffffff}) {
    host::db::MemoryDwgFiler bad(AcDb::kFileFiler);
    AcDbPolyline base;
    base.dwgOutFields(&bad);
    bad.writeInt32(absurd);
    // The five doubles stand for the width, the base, the bar, the gap and the jig width. The
    // record has to be well formed up to the flag so that the count alone causes the error.
    for (int i = 0; i < 5; ++i) bad.writeDouble(1.0);
    bad.writeBoolean(false);
    bad.rewind();
    CLinePolyline victim;
    victim.appendPoint(AcGePoint3d(1, 2, 3));
    EXPECT_EQ(victim.dwgInFields(&bad), Acad::eFilerError) << absurd;
    EXPECT_EQ(victim.vertexList().length(), 1);
  }
  // A count beyond the points that follow is a filer error too, and changes nothing.
  host::db::MemoryDwgFiler shortRecord(AcDb::kFileFiler);
  CDotPolyline dots;
  dots.dwgOutFields(&shortRecord);
  std::string bytes = shortRecord.bytes();
  host::db::MemoryDwgFiler lying(AcDb::kFileFiler);
  AcDbPolyline base;
  base.dwgOutFields(&lying);
  lying.writeInt32(1000);
  // A dot record has four doubles here, one fewer than a bar record, and a normal after the flag.
  for (int i = 0; i < 4; ++i) lying.writeDouble(1.0);
  lying.writeBoolean(false);
  lying.writeVector3d(AcGeVector3d::kZAxis);
  lying.writePoint3d(AcGePoint3d(1, 1, 0));
  lying.rewind();
  // The count promises 1000 points and one follows. Even that readable point must not reach the
  // list, so points are taken over only once all have been read.
  EXPECT_NE(dots.dwgInFields(&lying), Acad::eOk);
  EXPECT_TRUE(dots.vertexList().isEmpty());
}

TEST_F(PatternLines, CopiesKeepTheirClassAndRecord) {
  auto line = patternLine<CDotPolyline>({{0, 0}, {17, 0}}, 0.0, true);
  patternOf(*line);
  // The clone belongs to the caller, hence the unique_ptr. The cast gives null if the copy came
  // out as a plain polyline.
  std::unique_ptr<AcRxObject> copy(line->clone());
  auto* dots = CDotPolyline::cast(copy.get());
  ASSERT_NE(dots, nullptr);
  EXPECT_EQ(dots->vertexList().length(), 2);
  EXPECT_TRUE(dots->isLeft());
  EXPECT_STREQ(dots->isA()->dxfName(), "CDotPolyline");
  EXPECT_STREQ(CLinePolyline::desc()->appName(), "CLinePolyline");
  EXPECT_EQ(CLinePolyline::desc()->dwgVersion(), 25);
  EXPECT_EQ(CLinePolyline::desc()->myParent(), AcDbPolyline::desc());
}

}  // namespace
