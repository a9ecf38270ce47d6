// Points (POINT): read from files with subclass markers and from R12 files without them into
// the host's class, written back the same, moved and measured like any entity, and kept by
// the host's own drawing file.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "host/db/point.h"
#include "host/db/symboltables.h"
#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"
#include "host/gi/recorder.h"
#include "host/io/native_drawing.h"

using dxftest::readText;
using dxftest::writeText;

namespace {

// The text is lines in pairs, a group code and then its value. Each header is a closed section
// without EOF, so it can be put in front of an entity text that ends the file itself.
const std::string kLaterHeader =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n";
const std::string kR12Header =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n";

// An elevation point, and a point with thickness, normal and x-axis angle.
const std::string kWithMarkers =
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nPOINT\n100\nAcDbEntity\n  8\n0\n 62\n1\n100\nAcDbPoint\n"
    " 10\n10.5\n 20\n20.0\n 30\n101.25\n"
    "  0\nPOINT\n100\nAcDbEntity\n  8\n0\n100\nAcDbPoint\n"
    " 10\n3.0\n 20\n4.0\n 30\n0.0\n 39\n2.5\n210\n0.0\n220\n0.0\n230\n-1.0\n 50\n30.0\n"
    "  0\nENDSEC\n  0\nEOF\n";
// These are the two points of kWithMarkers without group 100. The second one gives its angle (50)
// and thickness (39) before its position, so the reader cannot lean on the order of the groups.
const std::string kWithoutMarkers =
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nPOINT\n  8\n0\n 62\n1\n 10\n10.5\n 20\n20.0\n 30\n101.25\n"
    "  0\nPOINT\n  8\n0\n 50\n30.0\n 39\n2.5\n 10\n3.0\n 20\n4.0\n 30\n0.0\n"
    "210\n0.0\n220\n0.0\n230\n-1.0\n"
    "  0\nENDSEC\n  0\nEOF\n";

// The points come back still open for read, and the caller has to pass them to closeAll before the
// database goes away. If model space cannot be opened the result is empty, which the callers' size
// checks turn into a failure.
std::vector<AcDbPoint*> pointsOf(AcDbDatabase* db) {
  std::vector<AcDbPoint*> out;
  AcDbBlockTableRecord* space = nullptr;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return out;
  space = AcDbBlockTableRecord::cast(obj);
  // The two flags start the iterator at the first entity and skip erased ones.
  AcDbBlockTableRecordIterator it(space, true, true);
  for (; !it.done(); it.step()) {
    AcDbEntity* e = nullptr;
    // An entity that fails to open is left out, so it shows up as a wrong count in the caller.
    if (it.getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
    if (AcDbPoint* p = AcDbPoint::cast(e)) out.push_back(p);
    else e->close();
  }
  // `obj` and `space` are the same record under two types, so one close ends the access to both.
  obj->close();
  return out;
}

// Gives back the read access that pointsOf left open.
void closeAll(const std::vector<AcDbPoint*>& points) {
  for (AcDbPoint* p : points) p->close();
}

}  // namespace

TEST(Points, ReadFromFilesWithAndWithoutMarkersAndWrittenBackTheSame) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The third case has no $ACADVER, so the reader must manage with neither a version nor markers.
  const Case cases[] = {{"later release", kLaterHeader + kWithMarkers},
                        {"R12", kR12Header + kWithoutMarkers},
                        {"no header", kWithoutMarkers}};
  std::string firstWritten;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = readText(c.text);
    ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
    // A note means the reader had something to say about the file. These files are plain, so each
    // note counts as a failure.
    for (const std::string& note : r.report.notes) ADD_FAILURE() << note;
    const std::vector<AcDbPoint*> points = pointsOf(r.db.get());
    // This has to stop the test, since the lines below index both points.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->position(), AcGePoint3d(10.5, 20.0, 101.25));
    // The first point has no groups 39, 210 or 50, so thickness, normal and angle must come out as
    // the defaults 0, +z and 0.
    EXPECT_EQ(points[0]->thickness(), 0.0);
    EXPECT_EQ(points[0]->normal(), AcGeVector3d::kZAxis);
    EXPECT_EQ(points[0]->ecsRotation(), 0.0);
    EXPECT_EQ(points[0]->colorIndex(), 1);
    // With the normal at -z, the object coordinate system has its x axis at world -x. A reader
    // that took (3, 4, 0) for object coordinates would return (-3, 4, 0).
    EXPECT_EQ(points[1]->position(), AcGePoint3d(3.0, 4.0, 0.0));  // a world point
    EXPECT_EQ(points[1]->thickness(), 2.5);
    EXPECT_EQ(points[1]->normal(), AcGeVector3d(0, 0, -1));
    // The file gives 30 degrees and the class keeps radians: 30 * pi / 180 = pi / 6. The tolerance
    // allows for rounding in the conversion.
    EXPECT_NEAR(points[1]->ecsRotation(), std::numbers::pi / 6, 1e-12);
    closeAll(points);

    const std::string text = writeText(r.db.get());
    // The text ends with the next record's group 0 right after the position, which shows that
    // default thickness, normal and angle are not written.
    EXPECT_NE(text.find("100\nAcDbEntity\n  8\n0\n 62\n1\n100\nAcDbPoint\n"
                        " 10\n10.5\n 20\n20.0\n 30\n101.25\n  0\n"),
              std::string::npos)
        << text;
    // The written order is fixed: thickness, normal, then angle. The R12 input had the angle
    // first, and it still comes out last and as 30.0 degrees.
    EXPECT_NE(text.find("100\nAcDbPoint\n 10\n3.0\n 20\n4.0\n 30\n0.0\n 39\n2.5\n"
                        "210\n0.0\n220\n0.0\n230\n-1.0\n 50\n30.0\n  0\n"),
              std::string::npos)
        << text;
    auto again = readText(text);
    ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
    EXPECT_EQ(writeText(again.db.get()), text);
    // The entities section is the same whichever file they came from.
    const std::string entities = text.substr(text.find("ENTITIES"), text.find("OBJECTS") -
                                                                        text.find("ENTITIES"));
    // The first case sets the reference and the later ones are held against it, so R12 input must
    // give the same entities text, markers included.
    if (firstWritten.empty()) firstWritten = entities;
    else EXPECT_EQ(entities, firstWritten);
  }
}

// Moves, rotations and scaling carry the position, the thickness and the x-axis angle; the
// box and the node snap are the position (and the thickness's end); the view draws a dot.
TEST(Points, TransformExtentsSnapsAndDrawing) {
  // This point belongs to no database, so it needs no opening or closing here.
  AcDbPoint p(AcGePoint3d(1, 2, 3));
  ASSERT_EQ(p.setEcsRotation(std::numbers::pi / 6), Acad::eOk);
  // A setter that refuses its input must leave the point as it was: the box below still lies at
  // (1, 2, 3).
  EXPECT_EQ(p.setPosition(AcGePoint3d(NAN, 0, 0)), Acad::eInvalidInput);
  EXPECT_EQ(p.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);

  AcDbExtents box;
  // With thickness 0 the box shrinks to the position, so both corners are the same point.
  ASSERT_EQ(p.getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(box.minPoint(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(1, 2, 3));
  {
    host::gi::Recorder recorder;
    p.worldDraw(&recorder);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    EXPECT_EQ(recorder.primitives()[0].points, std::vector<AcGePoint3d>{AcGePoint3d(1, 2, 3)});
  }

  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(p.getOsnapPoints(AcDb::kOsModeNode, 0, {}, {}, AcGeMatrix3d(), snaps, ids),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_EQ(snaps[0], AcGePoint3d(1, 2, 3));
  // The array is emptied first so that the length afterwards counts just what the end snap added.
  // A mode the point does not offer is no error: the status is eOk and nothing is added.
  snaps.setLogicalLength(0);
  ASSERT_EQ(p.getOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), snaps, ids),
            Acad::eOk);
  EXPECT_EQ(snaps.length(), 0);

  // A quarter turn about z, then twice the size, then a move.
  const AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) *
                         AcGeMatrix3d::scaling(2.0) *
                         AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis);
  ASSERT_EQ(p.setThickness(1.5), Acad::eOk);
  // The rightmost factor acts first: (1, 2, 3) turns to (-2, 1, 3), doubles to (-4, 2, 6) and
  // moves to (6, 2, 6).
  ASSERT_EQ(p.transformBy(m), Acad::eOk);
  const AcGePoint3d at = p.position();
  EXPECT_NEAR(at.x, 6.0, 1e-12);
  EXPECT_NEAR(at.y, 2.0, 1e-12);
  EXPECT_NEAR(at.z, 6.0, 1e-12);
  // Thickness is a length along the normal, so it scales by 2, from 1.5 to 3, and the move does
  // not touch it.
  EXPECT_NEAR(p.thickness(), 3.0, 1e-12);
  // The quarter turn adds to the angle set at the start: 30 + 90 = 120 degrees.
  EXPECT_NEAR(p.ecsRotation(), std::numbers::pi / 6 + std::numbers::pi / 2, 1e-12);
  ASSERT_EQ(p.getGeomExtents(box), Acad::eOk);
  // The thickness runs up from the position, so the box reaches from z 6 to 6 + 3 = 9.
  EXPECT_NEAR(box.maxPoint().z, 9.0, 1e-12);
  EXPECT_NEAR(box.minPoint().z, 6.0, 1e-12);

  // A mirror in the yz plane: the normal lies in it and stays.
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
  // The plane passes through the origin with the x axis as its normal, so the mirror changes the
  // sign of x alone: 6 becomes -6.
  ASSERT_EQ(p.transformBy(mirror), Acad::eOk);
  EXPECT_NEAR(p.position().x, -6.0, 1e-12);
  EXPECT_EQ(p.normal(), AcGeVector3d::kZAxis);
}

TEST(Points, TheHostsDrawingFileKeepsThem) {
  auto r = readText(kLaterHeader + kWithMarkers);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  std::string bytes;
  host::io::NativeReport report;
  ASSERT_EQ(host::io::writeNativeDrawing(r.db.get(), bytes, report), Acad::eOk) << report.error;
  // The database starts without the default contents, so what is found in it below was read from
  // the bytes.
  AcDbDatabase back(false, true);
  ASSERT_EQ(host::io::readNativeDrawing(bytes, &back, report), Acad::eOk) << report.error;
  const std::vector<AcDbPoint*> points = pointsOf(&back);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1]->thickness(), 2.5);
  EXPECT_EQ(points[1]->normal(), AcGeVector3d(0, 0, -1));
  closeAll(points);
  // Comparing the two as DXF text also covers what the lines above do not look at, such as the
  // first point and the colours.
  EXPECT_EQ(writeText(&back), writeText(r.db.get()));
}
