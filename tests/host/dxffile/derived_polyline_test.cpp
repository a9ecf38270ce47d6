// A module class derived from the lightweight polyline: the polyline's own filing, drawing and
// editing stay the base's, while the class's DXF name and CLASSES record are its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "drawing_fixture.h"
#include "host/db/symboltables.h"
#include "host/db/filers.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/gi/recorder.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/rxclass.h"

namespace {

// Draws the polyline and a circle at its first vertex, and files a spacing after the base.
class VeskaTestBarLine : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VeskaTestBarLine);
  double spacing = 2.5;

  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override {
    AcDbPolyline::worldDraw(wd);
    AcGePoint3d first;
    if (numVerts() > 0 && getPointAt(0, first) == Acad::eOk)
      wd->geometry().circle(first, spacing, AcGeVector3d::kZAxis);
    return Adesk::kTrue;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeDouble(spacing);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readDouble(&spacing);
    return filer->filerStatus();
  }
};

ACRX_DXF_DEFINE_MEMBERS(VeskaTestBarLine, AcDbPolyline, 25, 0, 0, VeskaTestBarLine, VeskaTestBar)

void registerBarLine() {
  static const bool done = [] {
    VeskaTestBarLine::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)done;
}

// A drawing holding one bar line (0,0) (30,0) (30,10) whose first segment bulges by 0.0001.
std::unique_ptr<AcDbDatabase> drawingWithBarLine(AcDbObjectId* lineId = nullptr) {
  registerBarLine();
  auto db = std::make_unique<AcDbDatabase>(true, true);
  auto* line = new VeskaTestBarLine;
  line->addVertexAt(0, AcGePoint2d(0, 0), 0.0001, 0.5, 0.5);
  line->addVertexAt(1, AcGePoint2d(30, 0));
  line->addVertexAt(2, AcGePoint2d(30, 10));
  line->spacing = 4.0;
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  space->close();
  if (lineId) *lineId = id;
  return db;
}

// The text with the proxy graphics groups (92 and 310) left out.
std::string withoutProxyGraphics(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t codeEnd = text.find('\n', at), valueEnd = text.find('\n', codeEnd + 1);
    const std::string code = text.substr(at, codeEnd - at);
    if (code != " 92" && code != "310") out += text.substr(at, valueEnd + 1 - at);
    at = valueEnd + 1;
  }
  return out;
}

TEST(DerivedPolyline, IsAPolylineOfItsOwnClass) {
  registerBarLine();
  VeskaTestBarLine line;
  EXPECT_STREQ(line.isA()->name(), "VeskaTestBarLine");
  EXPECT_EQ(line.isA()->myParent(), AcDbPolyline::desc());
  EXPECT_NE(AcDbPolyline::cast(&line), nullptr);
  EXPECT_NE(AcDbCurve::cast(&line), nullptr);
  AcDbPolyline plain;
  EXPECT_EQ(VeskaTestBarLine::cast(&plain), nullptr);
}

TEST(DerivedPolyline, DxfCarriesItsOwnNameAndClassWithThePolylinesGroups) {
  const auto db = drawingWithBarLine();
  const std::string text = dxftest::writeText(db.get());
  EXPECT_NE(text.find("\n  0\nVeskaTestBarLine\n"), std::string::npos);
  EXPECT_EQ(text.find("\n  0\nLWPOLYLINE\n"), std::string::npos);
  const std::size_t cls = text.find("\n  0\nCLASS\n  1\nVeskaTestBarLine\n");
  ASSERT_NE(cls, std::string::npos);
  const std::string entry =
      "\n  0\nCLASS\n  1\nVeskaTestBarLine\n  2\nVeskaTestBarLine\n  3\nVeskaTestBar\n"
      " 90\n0\n 91\n1\n280\n0\n281\n1\n";  // an entity class, one instance
  EXPECT_EQ(text.substr(cls, entry.size()), entry);
  const std::size_t rec = text.find("\n  0\nVeskaTestBarLine\n");
  const std::size_t sub = text.find("\n100\nAcDbPolyline\n 90\n3\n", rec);
  ASSERT_NE(sub, std::string::npos) << text.substr(rec, 300);
  const std::size_t end = text.find("\n  0\n", rec + 5);
  EXPECT_LT(sub, end);
  EXPECT_NE(text.substr(rec, end - rec).find("\n 42\n1.0e-04\n"), std::string::npos);
}

TEST(DerivedPolyline, ReadBackAsItsClassWithVerticesAndTheExactBulge) {
  const auto db = drawingWithBarLine();
  const std::string first = dxftest::writeText(db.get());
  const dxftest::ReadResult read = dxftest::readText(first);
  ASSERT_EQ(read.status, Acad::eOk) << read.report.error;
  EXPECT_TRUE(read.report.notes.empty()) << read.report.notes.front();
  const VeskaTestBarLine* line = nullptr;
  for (const host::db::ObjectStub& stub : read.db->stubs())
    if (const VeskaTestBarLine* l = VeskaTestBarLine::cast(stub.object)) line = l;
  ASSERT_NE(line, nullptr);
  AcDbObject::HostAccess access(line);
  ASSERT_EQ(line->numVerts(), 3u);
  double bulge = 0.0, sw = 0.0, ew = 0.0;
  line->getBulgeAt(0, bulge);
  line->getWidthsAt(0, sw, ew);
  EXPECT_EQ(bulge, 0.0001);  // bit for bit: the side of a pattern line is coded in it
  EXPECT_EQ(sw, 0.5);
  AcGePoint2d p;
  line->getPointAt(2, p);
  EXPECT_EQ(p, AcGePoint2d(30, 10));
  // The spacing goes only into DWG records: drawn after a DXF reading, the proxy graphics show
  // the default spacing. Everything else is written as it was read.
  EXPECT_EQ(withoutProxyGraphics(dxftest::writeText(read.db.get())), withoutProxyGraphics(first));
}

TEST(DerivedPolyline, CopiesFileTheBaseAndTheOwnFields) {
  registerBarLine();
  VeskaTestBarLine line;
  line.addVertexAt(0, AcGePoint2d(1, 2), 0.0001);
  line.addVertexAt(1, AcGePoint2d(5, 2));
  line.setClosed(true);
  line.spacing = 7.0;
  std::unique_ptr<AcRxObject> copy(line.clone());
  const auto* made = VeskaTestBarLine::cast(copy.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->spacing, 7.0);
  EXPECT_EQ(made->numVerts(), 2u);
  EXPECT_TRUE(made->isClosed());
  double bulge = 0.0;
  made->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.0001);
}

TEST(DerivedPolyline, DrawsThePolylineAndItsOwnGraphics) {
  registerBarLine();
  VeskaTestBarLine line;
  line.addVertexAt(0, AcGePoint2d(0, 0));
  line.addVertexAt(1, AcGePoint2d(10, 0));
  host::gi::Recorder rec;
  line.worldDraw(&rec);
  ASSERT_EQ(rec.primitives().size(), 2u);
  EXPECT_EQ(rec.primitives()[0].kind, host::gi::Primitive::Polyline);
  EXPECT_EQ(rec.primitives()[1].kind, host::gi::Primitive::Circle);
  AcDbExtents box;
  ASSERT_EQ(line.getGeomExtents(box), Acad::eOk);  // the base's: the polyline alone
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(10, 0, 0));
}

TEST(DerivedPolyline, EditingAndExplodeAreTheBasePolylines) {
  registerBarLine();
  VeskaTestBarLine line;
  line.addVertexAt(0, AcGePoint2d(0, 0));
  line.addVertexAt(1, AcGePoint2d(10, 0));
  line.addVertexAt(2, AcGePoint2d(10, 10));
  AcDbIntArray indices;
  indices.append(2);
  ASSERT_EQ(line.moveGripPointsAt(indices, AcGeVector3d(5, 0, 0)), Acad::eOk);
  ASSERT_EQ(line.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 1, 0))), Acad::eOk);
  AcGePoint2d p;
  line.getPointAt(2, p);
  EXPECT_EQ(p, AcGePoint2d(15, 11));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(line.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = static_cast<AcDbEntity*>(pieces[i]);
    EXPECT_NE(AcDbLine::cast(piece), nullptr);
    delete piece;
  }
}

// The proxy graphics of the record that starts at rec: the bytes of its 310 groups, and the
// byte count its group 92 gives (-1 when it has none).
struct ProxyBytes {
  long declared = -1;
  std::vector<unsigned char> bytes;
};
ProxyBytes proxyOf(const std::string& text, std::size_t rec) {
  ProxyBytes out;
  const std::size_t end = text.find("\n  0\n", rec + 5);
  const std::string record = text.substr(rec, end - rec);
  const std::size_t count = record.find("\n 92\n");
  if (count == std::string::npos) return out;
  out.declared = std::stol(record.substr(count + 5));
  for (std::size_t at = record.find("\n310\n"); at != std::string::npos;
       at = record.find("\n310\n", at + 1)) {
    const std::size_t from = at + 5, to = record.find('\n', from);
    for (std::size_t i = from; i + 1 < to; i += 2)
      out.bytes.push_back(static_cast<unsigned char>(std::stoi(record.substr(i, 2), nullptr, 16)));
  }
  return out;
}

std::uint32_t u32At(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(DerivedPolyline, ProxyGraphicsCarryWhatTheClassDrawsAndOnlyForItsRecords) {
  const auto db = drawingWithBarLine();
  {
    auto* plain = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(plain), Acad::eOk);
    plain->close();
    space->close();
  }
  const std::string text = dxftest::writeText(db.get());
  const std::size_t rec = text.find("\n  0\nVeskaTestBarLine\n");
  ASSERT_NE(rec, std::string::npos);
  // Among the AcDbEntity groups, before the polyline's subclass.
  const std::size_t count = text.find("\n 92\n", rec), sub = text.find("\n100\nAcDbPolyline\n", rec);
  ASSERT_LT(count, sub);
  EXPECT_GT(count, text.find("\n100\nAcDbEntity\n", rec));
  EXPECT_EQ(proxyOf(text, text.find("\n  0\nLINE\n")).declared, -1);

  const ProxyBytes proxy = proxyOf(text, rec);
  ASSERT_GE(proxy.bytes.size(), 8u);
  EXPECT_EQ(proxy.declared, static_cast<long>(proxy.bytes.size()));
  EXPECT_EQ(u32At(proxy.bytes, 0), proxy.bytes.size());
  // The commands fill the record exactly, their number as the header says.
  std::vector<std::uint32_t> types;
  std::size_t at = 8;
  while (at + 8 <= proxy.bytes.size()) {
    const std::uint32_t size = u32At(proxy.bytes, at);
    ASSERT_GE(size, 8u);
    ASSERT_EQ(size % 4, 0u);
    types.push_back(u32At(proxy.bytes, at + 4));
    at += size;
  }
  EXPECT_EQ(at, proxy.bytes.size());
  EXPECT_EQ(types.size(), u32At(proxy.bytes, 4));
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front(), 1u);  // extents first
  const auto has = [&](std::uint32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
  };
  EXPECT_TRUE(has(2));  // the circle of the class's own drawing
  EXPECT_TRUE(has(7));  // the wide first segment, a filled outline
  EXPECT_TRUE(has(6));  // the thin segments
}

}  // namespace
