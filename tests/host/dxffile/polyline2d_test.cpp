// Simple 2D POLYLINEs of a file (VERTEX records, SEQEND) read as lightweight polylines:
// drawn, editable and written as LWPOLYLINE; those the lightweight form cannot hold stay as
// the file gave them.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "host/db/polyline.h"
#include "host/db/rawobject.h"
#include "host/db/symboltables.h"

using dxftest::readText;
using dxftest::writeText;

namespace {

// A record: its type and groups written "code=value" apart by blanks.
std::string rec(const std::string& type, const std::string& groups) {
  // Each item becomes two lines, so "5=A0 8=0" gives 5, A0, 8, 0. Items end at blanks, so a value
  // cannot hold one, and the cut is at the first '=', so every item needs one. Codes are not
  // padded here, while the host pads them to three places when it writes.
  std::string out = "  0\n" + type + "\n";
  std::istringstream in(groups);
  std::string item;
  while (in >> item) {
    const std::size_t eq = item.find('=');
    out += item.substr(0, eq) + "\n" + item.substr(eq + 1) + "\n";
  }
  return out;
}

// A later release's POLYLINE A0 with `extra` groups, its vertices A1, A2, ... and SEQEND AF.
const std::string kPolyline = "5=A0 330=1F 100=AcDbEntity 8=0 100=AcDb2dPolyline 66=1 ";
// The handle is A followed by the decimal number, so it cannot collide with AF, the handle of
// SEQEND.
std::string vertex(int n, const std::string& groups) {
  return rec("VERTEX", "5=A" + std::to_string(n) +
                           " 330=1F 100=AcDbEntity 8=0 100=AcDbVertex 100=AcDb2dVertex " + groups);
}
// Vertices are numbered from 1 in list order. `seqend` adds groups to the closing record, which
// lets a case put something there that a lightweight polyline has no place for.
std::string polyline(const std::string& extra, const std::vector<std::string>& vertices,
                     const std::string& seqend = "") {
  std::string out = rec("POLYLINE", kPolyline + extra);
  for (std::size_t i = 0; i < vertices.size(); ++i) out += vertex(static_cast<int>(i) + 1, vertices[i]);
  return out + rec("SEQEND", "5=AF 330=A0 100=AcDbEntity 8=0 " + seqend);
}
// Two plain vertices that convert without trouble, so a case using them tests the groups of the
// polyline or of SEQEND alone.
const std::vector<std::string> kTwo = {"10=0.0 20=0.0 30=0.0", "10=10.0 20=5.0 30=0.0"};

// The handle seed 1000 is hexadecimal and lies above the handles the cases use (A0 to C0), so
// handles given out from it do not meet theirs.
std::string drawing(bool r12, const std::string& entities) {
  return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n" + std::string(r12 ? "AC1009" : "AC1015") +
         "\n  9\n$HANDSEED\n  5\n1000\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + entities +
         "  0\nENDSEC\n  0\nEOF\n";
}

// What the lightweight polyline should hold at one vertex. The widths are those left after the
// polyline's defaults have been applied.
struct Vertex {
  double x, y, bulge, start, end;
};

// The cases fill this by position, so a new field belongs at the end with a default. For a
// polyline kept as given, the expected vertices and properties are not looked at.
struct PolylineCase {
  const char* name;
  bool r12;
  std::string entities;
  bool converted;
  std::vector<Vertex> vertices = {};
  bool closed = false, plinegen = false;
  double elevation = 0.0, thickness = 0.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  const char* written = "";  // a text the saved file holds
};

class Polyline2d : public ::testing::TestWithParam<PolylineCase> {};

// Both outcomes are looked up under handle A0: conversion has to keep the polyline's own handle,
// so that references to it still hold.
TEST_P(Polyline2d, IsReadAsALightweightPolylineOrKeptAsGiven) {
  const PolylineCase& c = GetParam();
  auto r = readText(drawing(c.r12, c.entities));
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  AcDbObjectId id;
  ASSERT_EQ(r.db->getAcDbObjectId(id, false, AcDbHandle("A0")), Acad::eOk);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  // Written once before the branches, since both of them and the second reading use this text.
  const std::string first = writeText(r.db.get());
  // The kept cases carry something the lightweight form would lose: another kind of polyline,
  // curve or spline fitting, a vertex with its own colour, tangent, z, extended data or
  // dictionary, or a reference to a vertex or SEQEND. Fewer than two vertices, a number that does
  // not parse, or a vertex owned by another entity also stop the conversion.
  if (!c.converted) {
    auto* raw = host::db::RawObject::cast(obj);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->type(), "POLYLINE");
    obj->close();
    AcDbObjectId seqendId;
    // SEQEND must survive as an object under its own handle, not just as text inside the polyline.
    EXPECT_EQ(r.db->getAcDbObjectId(seqendId, false, AcDbHandle("AF")), Acad::eOk);
    EXPECT_NE(first.find("  0\nPOLYLINE\n  5\nA0\n"), std::string::npos);
    EXPECT_NE(first.find("  0\nSEQEND\n  5\nAF\n"), std::string::npos);
    EXPECT_EQ(first.find("LWPOLYLINE"), std::string::npos);
  } else {
    auto* pl = AcDbPolyline::cast(obj);
    ASSERT_NE(pl, nullptr);
    // The count has to match before the loop, which indexes the expected vertices by the
    // polyline's own count.
    ASSERT_EQ(pl->numVerts(), c.vertices.size());
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0.0, start = 0.0, end = 0.0;
      pl->getPointAt(i, p);
      pl->getBulgeAt(i, bulge);
      // In DefaultWidths the polyline gives 1.0 and 0.5. The first vertex has no widths and takes
      // both. The second gives 0.2 and 0.0, and its explicit zero stays. The third gives only the
      // end width 2.0, so its start is the default: 1.0 and 2.0.
      pl->getWidthsAt(i, start, end);
      const Vertex& v = c.vertices[i];
      // The five numbers are compared as one array and without tolerance, so a failure shows the
      // whole vertex.
      EXPECT_EQ((std::array<double, 5>{p.x, p.y, bulge, start, end}),
                (std::array<double, 5>{v.x, v.y, v.bulge, v.start, v.end}))
          << "vertex " << i;
    }
    // Group 70 is a set of bits: 129 = 128 + 1 means linetype generation and closed, while 1 alone
    // means closed.
    EXPECT_EQ(static_cast<bool>(pl->isClosed()), c.closed);
    EXPECT_EQ(pl->hasPlinegen(), c.plinegen);
    // The elevation comes from group 30 of the polyline, or from group 38 in the R12 case, where
    // 30 and the vertices are at 0 and the result is 4. Vertices at z 7.5 fit a polyline at 7.5; a
    // vertex at 3 under a polyline at 0 keeps the whole thing raw.
    EXPECT_EQ(pl->elevation(), c.elevation);
    EXPECT_EQ(pl->thickness(), c.thickness);
    EXPECT_EQ(pl->normal(), c.normal);
    // The file names 1F as the owner but has no such record. Being in the ENTITIES section is what
    // puts the polyline in model space.
    EXPECT_EQ(pl->ownerId(), r.db->modelSpaceId());
    pl->close();
    // The vertices and SEQEND are gone with their handles; nothing else is kept raw.
    for (const char* h : {"A1", "A2", "AF"}) {
      AcDbObjectId gone;
      EXPECT_NE(r.db->getAcDbObjectId(gone, false, AcDbHandle(h)), Acad::eOk) << h;
    }
    EXPECT_NE(first.find("  0\nLWPOLYLINE\n  5\nA0\n"), std::string::npos);
    EXPECT_EQ(first.find("VERTEX"), std::string::npos);
    // The leading line break matters: LWPOLYLINE ends in POLYLINE, so without it the new record
    // would match too.
    EXPECT_EQ(first.find("\nPOLYLINE\n"), std::string::npos);
  }
  EXPECT_NE(first.find(c.written), std::string::npos) << c.written;
  // The second reading starts from the host's own text, with an LWPOLYLINE or the raw records in
  // it, and must give that text again.
  auto again = readText(first);
  ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
  EXPECT_TRUE(writeText(again.db.get()) == first) << "written differently the second time";
}

// A LINE whose extended data names handle `h`.
std::string lineNaming(const char* h) {
  // Group 1005 is a handle inside extended data, so this line refers to an object without owning
  // it. With "0" it names nothing, and the line then serves just as the entity B0 that owns a
  // vertex in one case.
  return rec("LINE", std::string("5=B0 100=AcDbEntity 8=0 100=AcDbLine 10=0 20=0 30=0 11=1 21=1 "
                                 "31=0 1001=ACAD 1005=") + h);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// A vertex may repeat the polyline's colour and linetype or leave them out and still convert; a
// colour that differs does not. The cases where a LINE names a vertex come in both orders, because
// a handle that vanishes in the conversion would leave the reference pointing at nothing. A
// reference read after the polyline must count as much as one read before.
INSTANTIATE_TEST_SUITE_P(
    Cases, Polyline2d,
    ::testing::Values(
        PolylineCase{"BulgesAndWidths", false,
                     polyline("10=0.0 20=0.0 30=0.0 70=0",
                              {"10=0.0 20=0.0 30=0.0 42=0.5 91=0", "10=10.0 20=0.0 30=0.0 40=0.3 41=0.6",
                               "10=10.0 20=10.0 30=0.0 42=-1.0"}),
                     true,
                     {{0, 0, 0.5, 0, 0}, {10, 0, 0, 0.3, 0.6}, {10, 10, -1.0, 0, 0}}},
        PolylineCase{"ClosedWithLinetypeGeneration", false, polyline("70=129", kTwo), true,
                     {{0, 0, 0, 0, 0}, {10, 5, 0, 0, 0}}, true, true},
        // Default widths go to the vertices without widths of their own.
        PolylineCase{"DefaultWidths", false,
                     polyline("70=0 40=1.0 41=0.5",
                              {"10=0.0 20=0.0", "10=5.0 20=0.0 40=0.2 41=0.0", "10=9.0 20=0.0 41=2.0"}),
                     true,
                     {{0, 0, 0, 1.0, 0.5}, {5, 0, 0, 0.2, 0.0}, {9, 0, 0, 1.0, 2.0}}},
        PolylineCase{"ElevationThicknessNormal", false,
                     polyline("10=0.0 20=0.0 30=7.5 39=2.0 70=0 210=0.0 220=0.0 230=-1.0",
                              {"10=1.0 20=2.0 30=7.5", "10=3.0 20=4.0 30=7.5"}),
                     true, {{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}}, false, false, 7.5, 2.0,
                     AcGeVector3d(0, 0, -1)},
        PolylineCase{"ExtendedDataOfThePolylineKept", false,
                     polyline("70=0 1001=ACAD 1000=contour", kTwo), true,
                     {{0, 0, 0, 0, 0}, {10, 5, 0, 0, 0}}, false, false, 0, 0,
                     AcGeVector3d::kZAxis, "1001\nACAD\n1000\ncontour\n"},
        PolylineCase{"VertexPropertiesAsThePolylines", false,
                     rec("POLYLINE", kPolyline + "62=3 6=BYBLOCK 70=1") +
                         vertex(1, "6=BYBLOCK 62=3 10=0.0 20=0.0") + vertex(2, "10=10.0 20=5.0") +
                         rec("SEQEND", "5=AF 330=A0 100=AcDbEntity 8=0 62=3"),
                     true, {{0, 0, 0, 0, 0}, {10, 5, 0, 0, 0}}, true},
        // R12: no markers, the elevation in group 38, vertices at z 0.
        PolylineCase{"Release12", true,
                     rec("POLYLINE", "5=A0 8=0 62=1 66=1 10=0.0 20=0.0 30=0.0 38=4.0 70=1") +
                         rec("VERTEX", "5=A1 8=0 10=1.0 20=1.0 30=0.0 42=1.0") +
                         rec("VERTEX", "5=A2 8=0 10=2.0 20=1.0 30=0.0 40=0.5 41=0.5") +
                         rec("SEQEND", "5=AF 8=0"),
                     true, {{1, 1, 1.0, 0, 0}, {2, 1, 0, 0.5, 0.5}}, true, false, 4.0},
        PolylineCase{"Polyline3d", false, polyline("70=8", kTwo), false},
        PolylineCase{"PolygonMesh", false, polyline("70=16 71=1 72=2", kTwo), false},
        PolylineCase{"PolyfaceMesh", false, polyline("70=64 71=2 72=0", kTwo), false},
        PolylineCase{"CurveFit", false, polyline("70=2", kTwo), false},
        PolylineCase{"SplineFit", false, polyline("70=4 75=6", kTwo), false},
        PolylineCase{"CurveFitVertex", false,
                     polyline("70=0", {"10=0.0 20=0.0", "10=1.0 20=0.0 70=1", "10=2.0 20=0.0"}), false},
        PolylineCase{"SplineFrameVertex", false,
                     polyline("70=0", {"10=0.0 20=0.0 70=16", "10=2.0 20=0.0"}), false},
        PolylineCase{"VertexTangent", false, polyline("70=0", {"10=0.0 20=0.0 50=45.0", "10=2.0 20=0.0"}),
                     false},
        PolylineCase{"VertexColourOfItsOwn", false,
                     polyline("70=0", {"62=5 10=0.0 20=0.0", "10=2.0 20=0.0"}), false},
        PolylineCase{"VertexOffThePlane", false,
                     polyline("70=0", {"10=0.0 20=0.0 30=3.0", "10=2.0 20=0.0"}), false},
        PolylineCase{"VertexExtendedData", false,
                     polyline("70=0", {"10=0.0 20=0.0 1001=ACAD 1000=x", "10=2.0 20=0.0"}), false},
        PolylineCase{"VertexExtensionDictionary", false,
                     polyline("70=0", {"102={ACAD_XDICTIONARY 360=C0 102=} 10=0.0 20=0.0",
                                       "10=2.0 20=0.0"}),
                     false},
        PolylineCase{"VertexOwnedByAnother", false,
                     lineNaming("0") + rec("POLYLINE", kPolyline + "70=0") + vertex(1, "10=0 20=0") +
                         rec("VERTEX", "5=A2 330=B0 100=AcDbEntity 8=0 100=AcDbVertex 10=1 20=0") +
                         rec("SEQEND", "5=AF 330=A0 100=AcDbEntity 8=0"),
                     false},
        PolylineCase{"SeqendExtendedData", false, polyline("70=0", kTwo, "1001=ACAD 1000=x"), false},
        PolylineCase{"OneVertex", false, polyline("70=0", {"10=1.0 20=1.0"}), false},
        PolylineCase{"NoVertex", false, polyline("70=0", {}), false},
        PolylineCase{"BadNumber", false, polyline("70=0", {"10=1.0 20=x", "10=2.0 20=0.0"}), false},
        // Something names a vertex: read before the polyline, or after it.
        PolylineCase{"VertexNamedBefore", false, lineNaming("A2") + polyline("70=0", kTwo), false},
        PolylineCase{"VertexNamedAfter", false, polyline("70=0", kTwo) + lineNaming("A1"), false},
        PolylineCase{"SeqendNamedAfter", false, polyline("70=0", kTwo) + lineNaming("AF"), false}),
    [](const ::testing::TestParamInfo<PolylineCase>& info) { return info.param.name; });

// An R12 polyline marked for paper space goes there; one inside a block stays in the block.
TEST(Polyline2dPlaces, PaperSpaceAndBlocks) {
  // Group 67=1 marks the entity for paper space. The handles starting with A stand in ENTITIES and
  // those starting with C inside block B, which is how the loop below picks the owner to expect.
  const std::string text =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nBLOCKS\n" + rec("BLOCK", "8=0 2=B 70=0 10=0 20=0 30=0") +
      rec("POLYLINE", "5=C0 8=0 66=1 70=0") + rec("VERTEX", "5=C1 8=0 10=0 20=0") +
      rec("VERTEX", "5=C2 8=0 10=1 20=1") + rec("SEQEND", "5=C3 8=0") + rec("ENDBLK", "8=0") +
      "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" +
      rec("POLYLINE", "5=A0 8=0 67=1 66=1 70=0") + rec("VERTEX", "5=A1 8=0 67=1 10=0 20=0") +
      rec("VERTEX", "5=A2 8=0 67=1 10=1 20=1") + rec("SEQEND", "5=AF 8=0 67=1") +
      "  0\nENDSEC\n  0\nEOF\n";
  auto r = readText(text);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  for (const char* h : {"A0", "C0"}) {
    AcDbObjectId id;
    ASSERT_EQ(r.db->getAcDbObjectId(id, false, AcDbHandle(h)), Acad::eOk) << h;
    AcDbPolyline* pl = nullptr;
    // Opening with the typed pointer succeeds only for an AcDbPolyline, so this also proves the
    // conversion.
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk) << h;
    EXPECT_EQ(pl->numVerts(), 2u);
    AcDbBlockTableRecord* owner = nullptr;
    ASSERT_EQ(acdbOpenObject(owner, pl->ownerId(), AcDb::kForRead), Acad::eOk);
    // Ownership is checked by the name of the block record, since the R12 text has no handles for
    // the records themselves.
    EXPECT_STREQ(owner->name(), h[0] == 'A' ? "*Paper_Space" : "B");
    owner->close();
    pl->close();
  }
}

}  // namespace

// Entities before the tables are read after them: what the later sections name is known
// then too (a dictionary entry naming a vertex keeps the polyline raw, and the entry).
TEST(Polyline2dPlaces, EntitiesBeforeTheTables) {
  // The two passes differ in a single dictionary entry, V, which points at vertex A2.
  for (const bool named : {false, true}) {
    // ENTITIES stands before TABLES and OBJECTS, so the entry naming A2 comes long after the
    // polyline itself. The pieces of the dictionary's groups join to "5=C0 330=0", an object with
    // no owner.
    const std::string text =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n" + polyline("70=0", kTwo) + "  0\nENDSEC\n"
        "  0\nSECTION\n  2\nTABLES\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n" +
        rec("DICTIONARY", "5=C" + std::string("0 330=0 100=AcDbDictionary 281=1") +
                              (named ? " 3=V 350=A2" : "")) +
        "  0\nENDSEC\n  0\nEOF\n";
    auto r = readText(text);
    ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
    AcDbObjectId id;
    ASSERT_EQ(r.db->getAcDbObjectId(id, false, AcDbHandle("A0")), Acad::eOk);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    // The polyline converts exactly when nothing names its vertex, so both passes share this one
    // comparison.
    EXPECT_EQ(AcDbPolyline::cast(ent) != nullptr, !named) << named;
    ent->close();
    const std::string written = writeText(r.db.get());
    // The entry may come back as a soft (350) or a hard (360) owner reference. Either will do when
    // the entry was there, and neither may appear when it was not.
    EXPECT_EQ(written.find("  3\nV\n350\nA2\n") != std::string::npos ||
                  written.find("  3\nV\n360\nA2\n") != std::string::npos,
              named);
  }
}
