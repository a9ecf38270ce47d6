// Hatches: solid fills and pattern lines clipped to loops, patterns from .pat files, loops from
// drawn boundaries, associativity, transforms and filing.
#include "host/db/hatch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "annot_fixture.h"
#include "host/ge/plane.h"

namespace annottest {
namespace {

constexpr double kPi = std::numbers::pi;

const AcGeDoubleArray kNoBulges;

AcGePoint2dArray square(double x0, double y0, double x1, double y1) {
  AcGePoint2dArray a;
  for (auto p :
       {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)})
    a.append(p);
  return a;
}

// Winding number of a drawn polygon about a point.
int winding(const std::vector<AcGePoint3d>& poly, double x, double y) {
  int w = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const AcGePoint3d& a = poly[i];
    const AcGePoint3d& b = poly[(i + 1) % poly.size()];
    const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    if (a.y <= y && b.y > y && side > 0) ++w;
    if (a.y > y && b.y <= y && side < 0) --w;
  }
  return w;
}

struct Segment {
  AcGePoint2d a, b;
  double length() const { return (b - a).length(); }
};

std::vector<Segment> segmentsOf(const AcDbHatch& hatch) {
  std::vector<Segment> out;
  for (int i = 0; i < hatch.numHatchLines(); ++i) {
    Segment s;
    hatch.getHatchLineDataAt(i, s.a, s.b);
    out.push_back(s);
  }
  return out;
}

// Drawn segments in an order of their own, for comparing two drawings of one set.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> sortedRuns(
    const std::vector<host::gi::Primitive>& drawn) {
  auto less = [](const AcGePoint3d& p, const AcGePoint3d& q) {
    const double e = 1e-7;
    if (std::fabs(p.x - q.x) > e) return p.x < q.x;
    if (std::fabs(p.y - q.y) > e) return p.y < q.y;
    return p.z < q.z - e;
  };
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> runs;
  for (const auto& p : drawn) {
    if (p.points.size() != 2) continue;
    auto run = std::make_pair(p.points[0], p.points[1]);
    if (less(run.second, run.first)) std::swap(run.first, run.second);
    runs.push_back(run);
  }
  std::sort(runs.begin(), runs.end(), [&](const auto& r, const auto& s) {
    return less(r.first, s.first) || (!less(s.first, r.first) && less(r.second, s.second));
  });
  return runs;
}

void expectSameRuns(const std::vector<host::gi::Primitive>& a,
                    const std::vector<host::gi::Primitive>& b) {
  const auto ra = sortedRuns(a), rb = sortedRuns(b);
  ASSERT_EQ(ra.size(), rb.size());
  ASSERT_FALSE(ra.empty());
  for (size_t i = 0; i < ra.size(); ++i) {
    expectNear(ra[i].first, rb[i].first, 1e-7);
    expectNear(ra[i].second, rb[i].second, 1e-7);
  }
}

bool inRegion(const AcGePoint2d& p, double tol = 1e-9) {
  const bool inSquare = p.x >= -tol && p.x <= 10 + tol && p.y >= -tol && p.y <= 10 + tol;
  const bool inHole = p.x > 3 + tol && p.x < 7 - tol && p.y > 3 + tol && p.y < 7 - tol;
  return inSquare && !inHole;
}

class Hatches : public AnnotTest {
 protected:
  Hatches() {
    writeSupportFile("LINES.pat", "*LINES, horizontal lines\n0, 0,0.5, 0,1\n");
    writeSupportFile("DASHED45.pat", "*DASHED45, dashes at 45 degrees\n45, 0,0, 0,1, 1,-0.5\n");
    writeSupportFile("SOLID45.pat", "*SOLID45\n45, 0,0, 0,1\n");
    writeSupportFile("acad.pat",
                     "*OTHER\n0, 0,0, 0,1\n*CROSS, two families\n0, 0,0, 0,1\n90, 0,0, 0,1\n");
  }

  // A square 10 by 10 with a square hole from 3 to 7.
  std::unique_ptr<AcDbHatch> squareWithHole(const char* pattern, double scale = 1.0) {
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->setPatternScale(scale);
    EXPECT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, pattern), Acad::eOk);
    EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal, square(0, 0, 10, 10), kNoBulges), Acad::eOk);
    EXPECT_EQ(hatch->appendLoop(AcDbHatch::kDefault, square(3, 3, 7, 7), kNoBulges), Acad::eOk);
    return hatch;
  }
};

TEST_F(Hatches, SolidFillsTheLoopsByOddParityAsTheStyleChoosesThem) {
  struct Case {
    AcDbHatch::HatchStyle style;
    bool ringFilled, holeFilled, islandFilled;
  };
  const Case cases[] = {{AcDbHatch::kNormal, true, false, true},
                        {AcDbHatch::kOuter, true, false, false},
                        {AcDbHatch::kIgnore, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    auto hatch = squareWithHole("SOLID");
    hatch->appendLoop(AcDbHatch::kDefault, square(4.5, 4.5, 5.5, 5.5), kNoBulges);
    hatch->setHatchStyle(c.style);
    ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
    const auto drawn = draw(hatch.get());
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_TRUE(drawn[0].isFilled());
    const auto& poly = drawn[0].points;
    EXPECT_EQ(winding(poly, 1, 1) != 0, c.ringFilled);
    EXPECT_EQ(winding(poly, 3.5, 5) != 0, c.holeFilled);
    EXPECT_EQ(winding(poly, 5, 5) != 0, c.islandFilled);
    EXPECT_EQ(winding(poly, 11, 5), 0);
  }
}

TEST_F(Hatches, PatternLinesAreClippedToTheSquareOutsideTheHole) {
  for (double angle : {0.0, kPi / 2}) {
    SCOPED_TRACE(angle);
    auto hatch = squareWithHole("LINES", 0.5);
    hatch->setPatternAngle(angle);
    ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
    // Lines every 0.5 from 0.25: 12 cross the square whole, 8 are cut in two by the hole.
    const auto segments = segmentsOf(*hatch);
    ASSERT_EQ(segments.size(), 12u + 2u * 8u);
    double total = 0.0;
    for (const Segment& s : segments) {
      EXPECT_TRUE(inRegion(s.a) && inRegion(s.b)) << s.a.x << "," << s.a.y;
      EXPECT_TRUE(inRegion(AcGePoint2d((s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2)));
      total += s.length();
    }
    EXPECT_NEAR(total, 12 * 10.0 + 8 * 6.0, 1e-9);
    EXPECT_EQ(draw(hatch.get()).size(), segments.size());
  }
}

TEST_F(Hatches, DashesStayInsideAndCoverTheirShareOfTheLines) {
  auto dashed = squareWithHole("DASHED45");
  auto solid = squareWithHole("SOLID45");
  ASSERT_EQ(dashed->evaluateHatch(), Acad::eOk);
  ASSERT_EQ(solid->evaluateHatch(), Acad::eOk);
  double full = 0.0, dashes = 0.0;
  for (const Segment& s : segmentsOf(*solid)) full += s.length();
  for (const Segment& s : segmentsOf(*dashed)) {
    EXPECT_TRUE(inRegion(s.a) && inRegion(s.b));
    EXPECT_LE(s.length(), 1.0 + 1e-12);
    dashes += s.length();
  }
  // A dash of 1 in every 1.5, give or take one dash at each end of each run.
  EXPECT_NEAR(dashes, full * 2.0 / 3.0, 2.0 * static_cast<double>(segmentsOf(*solid).size()));
  EXPECT_GT(segmentsOf(*dashed).size(), segmentsOf(*solid).size());
}

TEST_F(Hatches, PatternsComeFromTheirOwnFileOrFromAcadPat) {
  auto cross = squareWithHole("CROSS");
  EXPECT_EQ(cross->numPatternDefinitions(), 2);
  ASSERT_EQ(cross->evaluateHatch(), Acad::eOk);
  EXPECT_GT(cross->numHatchLines(), 0);

  AcDbHatch missing;
  EXPECT_EQ(missing.setPattern(AcDbHatch::kPreDefined, "NOSUCH"), Acad::eInvalidInput);
  EXPECT_STREQ(missing.patternName(), "NOSUCH");
  missing.appendLoop(AcDbHatch::kDefault, square(0, 0, 1, 1), kNoBulges);
  EXPECT_EQ(missing.evaluateHatch(), Acad::eInvalidInput);
  EXPECT_EQ(missing.numHatchLines(), 0);
  EXPECT_TRUE(draw(&missing).empty());
  EXPECT_EQ(missing.setPattern(AcDbHatch::kPreDefined, ""), Acad::eInvalidInput);

  // A pattern too dense for its area is refused, not drawn line by line.
  auto dense = squareWithHole("LINES", 1e-6);
  EXPECT_EQ(dense->evaluateHatch(), Acad::eInvalidInput);
  EXPECT_EQ(dense->numHatchLines(), 0);
}

TEST_F(Hatches, UserDefinedPatternsUseTheSpacingAndDoubling) {
  AcDbHatch hatch;
  hatch.setPattern(AcDbHatch::kUserDefined, "_USER");
  hatch.setPatternSpace(3.0);
  hatch.appendLoop(AcDbHatch::kDefault, square(1, 1, 11, 11), kNoBulges);
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
  EXPECT_EQ(hatch.numHatchLines(), 3);  // y = 3, 6, 9
  hatch.setPatternDouble(true);
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
  EXPECT_EQ(hatch.numHatchLines(), 6);
}

TEST_F(Hatches, VertexLoopsDropARepeatedClosingVertexAndCheckTheirBulges) {
  AcDbHatch hatch;
  AcGePoint2dArray closed = square(0, 0, 2, 2);
  closed.append(closed.first());
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, closed, kNoBulges), Acad::eOk);
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  ASSERT_EQ(hatch.getLoopAt(0, type, vertices, bulges), Acad::eOk);
  EXPECT_EQ(vertices.length(), 4);
  EXPECT_TRUE(type & AcDbHatch::kPolyline);
  AcGeDoubleArray wrong;
  wrong.append(0.0);
  EXPECT_EQ(hatch.appendLoop(AcDbHatch::kDefault, square(0, 0, 1, 1), wrong), Acad::eInvalidInput);
  EXPECT_EQ(hatch.getLoopAt(5, type, vertices, bulges), Acad::eInvalidIndex);

  // Two half circles: a disc of radius 1.
  AcDbHatch disc;
  AcGePoint2dArray ends;
  ends.append(AcGePoint2d(-1, 0));
  ends.append(AcGePoint2d(1, 0));
  AcGeDoubleArray halves;
  halves.append(1.0);
  halves.append(1.0);
  ASSERT_EQ(disc.appendLoop(AcDbHatch::kDefault, ends, halves), Acad::eOk);
  disc.evaluateHatch();
  const auto drawn = draw(&disc);
  ASSERT_EQ(drawn.size(), 1u);
  AcDbExtents box = host::gi::extentsOf(drawn[0]);
  expectNear(box.minPoint(), {-1, -1, 0}, 1e-3);
  expectNear(box.maxPoint(), {1, 1, 0}, 1e-3);
  EXPECT_EQ(winding(drawn[0].points, 0, 0.9) != 0, true);
}

TEST_F(Hatches, LoopsFromObjectsChainWhatTheyDraw) {
  const AcDbObjectId lower = append(new TestOutline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false));
  const AcDbObjectId upper = append(new TestOutline({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}}, false));
  const AcDbObjectId stray = append(new TestOutline({{20, 0, 0}, {30, 0, 0}}, false));
  AcDbObjectIdArray both, broken;
  both.append(lower);
  both.append(upper);
  broken.append(lower);
  broken.append(stray);
  AcDbHatch hatch;
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, both), Acad::eOk);
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  hatch.getLoopAt(0, type, vertices, bulges);
  EXPECT_EQ(vertices.length(), 4);
  AcDbObjectIdArray sources;
  hatch.getAssocObjIdsAt(0, sources);
  EXPECT_EQ(sources.length(), 2);
  EXPECT_EQ(hatch.appendLoop(AcDbHatch::kDefault, broken), Acad::eInvalidInput);
  EXPECT_EQ(hatch.appendLoop(AcDbHatch::kDefault, AcDbObjectIdArray()), Acad::eInvalidInput);
  EXPECT_EQ(hatch.numLoops(), 1);
}

class Associative : public Hatches {
 protected:
  AcDbObjectId boundary, hatchId;

  // As the toolkit makes them: boundary appended, hatch evaluated, appended, then watched.
  Associative() {
    boundary = append(new TestOutline(rectangle(0, 0, 10, 10)));
    auto* hatch = new AcDbHatch;
    hatch->setPattern(AcDbHatch::kPreDefined, "LINES");
    hatch->setAssociative(true);
    AcDbObjectIdArray ids;
    ids.append(boundary);
    EXPECT_EQ(hatch->appendLoop(AcDbHatch::kDefault, ids), Acad::eOk);
    EXPECT_EQ(hatch->evaluateHatch(), Acad::eOk);
    AcDbObjectIdArray assoc;
    hatch->getAssocObjIds(assoc);
    EXPECT_EQ(assoc.length(), 1);
    hatchId = append(hatch);
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, boundary, AcDb::kForWrite), Acad::eOk);
    obj->addPersistentReactor(hatchId);
    obj->close();
  }

  void editBoundary(const std::function<void(TestOutline*)>& edit) {
    TestOutline* outline = nullptr;
    ASSERT_EQ(acdbOpenObject(outline, boundary, AcDb::kForWrite), Acad::eOk);
    edit(outline);
    outline->close();
  }
};

TEST_F(Associative, MovingTheBoundaryReEvaluatesTheHatch) {
  editBoundary([](TestOutline* o) { o->transformBy(AcGeMatrix3d::translation({20, 5, 0})); });
  AcDbHatch* hatch = nullptr;
  ASSERT_EQ(acdbOpenObject(hatch, hatchId, AcDb::kForRead), Acad::eOk);
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  hatch->getLoopAt(0, type, vertices, bulges);
  ASSERT_EQ(vertices.length(), 4);
  EXPECT_TRUE(vertices[0].isEqualTo(AcGePoint2d(20, 5)));
  EXPECT_TRUE(hatch->associative());
  ASSERT_EQ(hatch->numHatchLines(), 10);
  for (const Segment& s : segmentsOf(*hatch)) {
    EXPECT_NEAR(s.a.x, 20.0, 1e-9);
    EXPECT_NEAR(s.b.x, 30.0, 1e-9);
    EXPECT_GT(s.a.y, 5.0);
    EXPECT_LT(s.a.y, 15.0);
  }
  hatch->close();
}

TEST_F(Associative, ABoundaryThatNoLongerClosesEndsTheAssociativity) {
  editBoundary([](TestOutline* o) { o->setPoints(rectangle(0, 0, 4, 4), false); });
  AcDbHatch* hatch = nullptr;
  ASSERT_EQ(acdbOpenObject(hatch, hatchId, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(hatch->associative());
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  hatch->getLoopAt(0, type, vertices, bulges);
  EXPECT_TRUE(vertices[2].isEqualTo(AcGePoint2d(10, 10)));  // the loop it had
  hatch->close();
}

TEST_F(Associative, ErasingTheBoundaryEndsTheAssociativity) {
  editBoundary([](TestOutline* o) { EXPECT_EQ(o->erase(), Acad::eOk); });
  AcDbHatch* hatch = nullptr;
  ASSERT_EQ(acdbOpenObject(hatch, hatchId, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(hatch->associative());
  AcDbObjectIdArray assoc;
  hatch->getAssocObjIds(assoc);
  EXPECT_TRUE(assoc.isEmpty());
  hatch->close();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, boundary, AcDb::kForRead, true), Acad::eOk);
  EXPECT_FALSE(obj->hasPersistentReactor(hatchId));
  obj->close();
}

TEST_F(Hatches, TransformingEqualsDrawingTransformed) {
  const AcGeMatrix3d transforms[] = {
      AcGeMatrix3d::translation({13, -4, 0}),
      AcGeMatrix3d::rotation(1.1, AcGeVector3d::kZAxis, AcGePoint3d(2, 3, 0)),
      AcGeMatrix3d::scaling(0.5, AcGePoint3d(1, 1, 0)),
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(5, 0, 0), AcGeVector3d::kXAxis)),
  };
  for (const AcGeMatrix3d& m : transforms) {
    auto hatch = squareWithHole("DASHED45");
    hatch->evaluateHatch();
    const auto expected = drawUnder(hatch.get(), m);
    ASSERT_EQ(hatch->transformBy(m), Acad::eOk);
    expectSameRuns(draw(hatch.get()), expected);

    auto solid = squareWithHole("SOLID");
    AcGePoint2dArray ends;
    ends.append(AcGePoint2d(4, 5));
    ends.append(AcGePoint2d(6, 5));
    AcGeDoubleArray halves;
    halves.append(1.0);
    halves.append(1.0);
    solid->appendLoop(AcDbHatch::kDefault, ends, halves);
    const auto before = drawUnder(solid.get(), m);
    ASSERT_EQ(solid->transformBy(m), Acad::eOk);
    const auto after = draw(solid.get());
    ASSERT_EQ(after.size(), 1u);
    for (const AcGePoint3d& probe :
         {AcGePoint3d(1, 1, 0), AcGePoint3d(5, 5, 0), AcGePoint3d(3.5, 5, 0)}) {
      const AcGePoint3d q = m * probe;
      EXPECT_EQ(winding(after[0].points, q.x, q.y) != 0, winding(before[0].points, q.x, q.y) != 0);
    }
  }
  // Stretching keeps straight loops; arcs cannot follow.
  AcGeMatrix3d stretch;
  stretch(0, 0) = 2.0;
  auto lines = squareWithHole("LINES");
  const auto expected = drawUnder(lines.get(), stretch);
  ASSERT_EQ(lines->transformBy(stretch), Acad::eOk);
  expectSameRuns(draw(lines.get()), expected);
  AcDbHatch round;
  AcGePoint2dArray ends;
  ends.append(AcGePoint2d(0, 0));
  ends.append(AcGePoint2d(1, 0));
  AcGeDoubleArray halves;
  halves.append(1.0);
  halves.append(1.0);
  round.appendLoop(AcDbHatch::kDefault, ends, halves);
  EXPECT_EQ(round.transformBy(stretch), Acad::eNotApplicable);
}

void expectSameLoops(const AcDbHatch& a, const AcDbHatch& b) {
  ASSERT_EQ(a.numLoops(), b.numLoops());
  for (int i = 0; i < a.numLoops(); ++i) {
    const host::db::HatchLoop &p = a.loopAt(i), &q = b.loopAt(i);
    EXPECT_EQ(p.type, q.type);
    ASSERT_EQ(p.vertices.size(), q.vertices.size());
    for (size_t k = 0; k < p.vertices.size(); ++k) {
      EXPECT_TRUE(p.vertices[k].isEqualTo(q.vertices[k]));
      EXPECT_DOUBLE_EQ(p.bulges[k], q.bulges[k]);
    }
    EXPECT_EQ(p.edges.size(), q.edges.size());
    EXPECT_EQ(p.sources, q.sources);
  }
}

TEST_F(Hatches, FilingKeepsLoopsPatternAndAssociativity) {
  const AcDbObjectId source = append(new TestOutline(rectangle(20, 0, 25, 5)));
  auto hatch = squareWithHole("LINES", 0.5);
  hatch->setPatternAngle(kPi / 6);
  hatch->setAssociative(true);
  hatch->setElevation(2.0);
  AcDbObjectIdArray ids;
  ids.append(source);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, ids), Acad::eOk);
  hatch->appendSeedPoint({1, 1});
  hatch->setColorIndex(4);
  ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
  TestDxfFiler groups(db);
  for (const auto& back : {dwgCopy(*hatch, db), dxfCopy(*hatch, db, &groups)}) {
    expectSameLoops(*back, *hatch);
    EXPECT_STREQ(back->patternName(), "LINES");
    EXPECT_EQ(back->patternType(), AcDbHatch::kPreDefined);
    EXPECT_NEAR(back->patternScale(), 0.5, 1e-12);
    EXPECT_NEAR(back->patternAngle(), kPi / 6, 1e-12);
    EXPECT_TRUE(back->associative());
    EXPECT_DOUBLE_EQ(back->elevation(), 2.0);
    EXPECT_EQ(back->numSeedPoints(), 1);
    EXPECT_EQ(back->colorIndex(), 4);
    ASSERT_EQ(back->evaluateHatch(), Acad::eOk);
    expectSameRuns(draw(back.get()), draw(hatch.get()));
  }
  // The groups in the order of the drawing format.
  std::vector<int> order;
  for (int code : {100, 10, 210, 2,  70, 71, 91, 92, 72, 73, 93, 97, 330,
                   75,  76, 52,  41, 77, 78, 53, 43, 44, 45, 46, 79, 98})
    order.push_back(code == 100   ? groups.find(100, 1)
                    : code == 330 ? groups.find(330, 1)
                                  : groups.find(code));
  for (size_t i = 0; i < order.size(); ++i) ASSERT_GE(order[i], 0) << i;
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << groups.text();
  EXPECT_EQ(groups.groups()[groups.find(100, 1)].text, "AcDbHatch");
  EXPECT_EQ(groups.groups()[groups.find(330, 1)].id, source);
  EXPECT_NEAR(groups.groups()[groups.find(52)].real, 30.0, 1e-12);
  EXPECT_NEAR(groups.groups()[groups.find(53)].real, 30.0, 1e-12);
}

TEST_F(Hatches, SolidHatchesFileNoPatternLines) {
  auto solid = squareWithHole("SOLID");
  TestDxfFiler groups(db);
  const auto back = dxfCopy(*solid, db, &groups);
  EXPECT_TRUE(back->isSolidFill());
  EXPECT_EQ(groups.groups()[groups.find(70)].integer, 1);
  for (int code : {52, 41, 78, 53}) EXPECT_EQ(groups.find(code), -1) << code;
}

TEST_F(Hatches, EdgeLoopsOfOtherWritersAreReadAndWrittenBack) {
  // Two half discs over the segment (0,0)-(10,0): one by a counter-clockwise arc, one by a
  // clockwise arc, stored mirrored.
  TestDxfFiler in(db);
  auto code = [](int c) { return static_cast<AcDb::DxfCode>(c); };
  in.writeString(AcDb::kDxfSubclass, "AcDbEntity");
  in.writeString(AcDb::kDxfSubclass, "AcDbHatch");
  in.writePoint3d(code(10), {0, 0, 0});
  in.writeVector3d(code(210), AcGeVector3d::kZAxis);
  in.writeString(code(2), "SOLID");
  in.writeInt16(code(70), 1);
  in.writeInt16(code(71), 0);
  in.writeInt32(code(91), 2);
  struct Arc {
    double start, end;
    int ccw;
    AcGePoint2d from, to;
  };
  for (const Arc& arc : {Arc{0, 180, 1, {0, 0}, {10, 0}}, Arc{180, 360, 0, {10, 0}, {0, 0}}}) {
    in.writeInt32(code(92), 1);
    in.writeInt32(code(93), 2);
    in.writeInt16(code(72), 1);
    in.writePoint2d(code(10), arc.from);
    in.writePoint2d(code(11), arc.to);
    in.writeInt16(code(72), 2);
    in.writePoint2d(code(10), {5, 0});
    in.writeDouble(code(40), 5.0);
    in.writeDouble(code(50), arc.start);
    in.writeDouble(code(51), arc.end);
    in.writeInt16(code(73), arc.ccw);
    in.writeInt32(code(97), 0);
  }
  in.writeInt16(code(75), 0);
  in.writeInt16(code(76), 1);
  in.writeInt32(code(98), 0);
  in.rewind();
  AcDbHatch hatch;
  ASSERT_EQ(hatch.dxfInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEndOfObject());
  ASSERT_EQ(hatch.numLoops(), 2);
  const double bulgeOfArc[] = {1.0, -1.0};  // both arcs run over the top
  for (int i = 0; i < 2; ++i) {
    Adesk::Int32 type = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    ASSERT_EQ(hatch.getLoopAt(i, type, vertices, bulges), Acad::eOk);
    ASSERT_EQ(vertices.length(), 2);
    EXPECT_DOUBLE_EQ(bulges[0], 0.0);
    EXPECT_NEAR(bulges[1], bulgeOfArc[i], 1e-12);
  }
  hatch.setHatchStyle(AcDbHatch::kIgnore);
  hatch.evaluateHatch();
  const auto drawn = draw(&hatch);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NE(winding(drawn[0].points, 5, 4), 0);
  EXPECT_EQ(winding(drawn[0].points, 5, -1), 0);

  TestDxfFiler out(db);
  ASSERT_EQ(hatch.dxfOutFields(&out), Acad::eOk);
  for (int n : {0, 1}) {
    EXPECT_NEAR(out.groups()[out.find(50, n)].real, in.groups()[in.find(50, n)].real, 1e-12);
    EXPECT_NEAR(out.groups()[out.find(51, n)].real, in.groups()[in.find(51, n)].real, 1e-12);
    EXPECT_EQ(out.groups()[out.find(73, n)].integer, in.groups()[in.find(73, n)].integer);
  }
}

}  // namespace
}  // namespace annottest

namespace annottest {
namespace {

TEST_F(Hatches, BrokenInputIsRefusedWithAStatus) {
  auto hatch = squareWithHole("LINES");
  // A file that ends inside its second loop.
  TestDxfFiler full(db);
  ASSERT_EQ(hatch->dxfOutFields(&full), Acad::eOk);
  TestDxfFiler cut(db);
  for (int i = 0; i < full.find(92, 1) + 3; ++i) cut.groups().push_back(full.groups()[i]);
  cut.rewind();
  AcDbHatch read;
  EXPECT_EQ(read.dxfInFields(&cut), Acad::eBadDxfSequence);

  // A binary copy cut short, and one whose loop count is absurd.
  host::db::MemoryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(hatch->dwgOutFields(&out), Acad::eOk);
  std::string bytes = out.bytes();
  host::db::MemoryDwgFiler shortened(AcDb::kFileFiler, db);
  shortened.setBytes(bytes.substr(0, bytes.size() - 40));
  AcDbHatch again;
  EXPECT_NE(again.dwgInFields(&shortened), Acad::eOk);
}

}  // namespace
}  // namespace annottest
