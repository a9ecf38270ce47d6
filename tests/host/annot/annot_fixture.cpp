#include "annot_fixture.h"

#include <fstream>

#include "host/db/filers.h"
#include "host/db/symboltables.h"
#include "host/gi/recorder.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/rxclass.h"

ACRX_DXF_DEFINE_MEMBERS(annottest::TestOutline, AcDbEntity, 0, 0, 0, TESTOUTLINE, AnnotTests)

namespace annottest {

void TestOutline::setPoints(std::vector<AcGePoint3d> points, bool closed) {
  assertWriteEnabled();
  m_points = std::move(points);
  m_closed = closed;
  recordGraphicsModified();
}

Adesk::Boolean TestOutline::worldDraw(AcGiWorldDraw* mode) {
  std::vector<AcGePoint3d> run = m_points;
  if (m_closed && !run.empty()) run.push_back(run.front());
  mode->geometry().polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
  return Adesk::kTrue;
}

Acad::ErrorStatus TestOutline::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : m_points) p = xform * p;
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus TestOutline::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeBool(m_closed);
  f->writeInt32(static_cast<Adesk::Int32>(m_points.size()));
  for (const AcGePoint3d& p : m_points) f->writePoint3d(p);
  return f->filerStatus();
}

Acad::ErrorStatus TestOutline::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  f->readBool(&m_closed);
  f->readInt32(&n);
  m_points.assign(n > 0 ? n : 0, {});
  for (AcGePoint3d& p : m_points) f->readPoint3d(&p);
  return f->filerStatus();
}

std::vector<AcGePoint3d> rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

AnnotTest::AnnotTest() {
  TestOutline::rxInit();
  host::Session::Options options;
  options.installDir = testsupport::sampleInstall();
  options.supportPath = {support.path()};
  session = std::make_unique<host::Session>(options);
  db = acdbHostApplicationServices()->workingDatabase();
  host::db::resetAccessViolations();
}

AnnotTest::~AnnotTest() {
  EXPECT_EQ(host::db::accessViolations(), 0);
  if (db) {
    EXPECT_TRUE(db->openObjects().empty());
  }
}

AcDbObjectId AnnotTest::append(AcDbEntity* entity) {
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
  model->close();
  entity->close();
  return id;
}

void AnnotTest::writeSupportFile(const std::string& name, const std::string& text) {
  std::ofstream(support.path() / name, std::ios::binary) << text;
}

AcDbObjectId AnnotTest::makeStyle(const char* name, const char* font, double size) {
  AcDbTextStyleTable* table = nullptr;
  EXPECT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbTextStyleTableRecord;
  rec->setName(name);
  rec->setFileName(font);
  rec->setTextSize(size);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, rec), Acad::eOk);
  rec->close();
  table->close();
  return id;
}

std::vector<host::gi::Primitive> draw(const AcDbEntity* entity) {
  return drawUnder(entity, AcGeMatrix3d::kIdentity);
}

std::vector<host::gi::Primitive> drawUnder(const AcDbEntity* entity, const AcGeMatrix3d& xform) {
  host::gi::Recorder recorder;
  AcDbObject::HostAccess access(entity);
  recorder.geometry().pushModelTransform(xform);
  const_cast<AcDbEntity*>(entity)->worldDraw(&recorder);
  recorder.geometry().popModelTransform();
  return recorder.takePrimitives();
}

void expectNear(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

void expectSameDrawing(const std::vector<host::gi::Primitive>& a,
                       const std::vector<host::gi::Primitive>& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("primitive " + std::to_string(i));
    const host::gi::Primitive &p = a[i], &q = b[i];
    ASSERT_EQ(p.kind, q.kind);
    EXPECT_EQ(p.fill, q.fill);
    EXPECT_EQ(p.color, q.color);
    ASSERT_EQ(p.points.size(), q.points.size());
    for (size_t k = 0; k < p.points.size(); ++k) expectNear(p.points[k], q.points[k], tol);
    if (p.kind == host::gi::Primitive::Text) {
      EXPECT_EQ(p.text, q.text);
      expectNear(p.position, q.position, tol);
      expectNear(AcGePoint3d::kOrigin + p.direction, AcGePoint3d::kOrigin + q.direction, tol);
      expectNear(AcGePoint3d::kOrigin + p.up, AcGePoint3d::kOrigin + q.up, tol);
      EXPECT_NEAR(p.height, q.height, tol);
      EXPECT_NEAR(p.width, q.width, tol);
    }
    if (p.kind == host::gi::Primitive::Circle || p.kind == host::gi::Primitive::Arc) {
      expectNear(p.center, q.center, tol);
      EXPECT_NEAR(p.radius, q.radius, tol);
    }
  }
}

}  // namespace annottest
