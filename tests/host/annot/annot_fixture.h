#pragma once
// What the tests of texts, blocks, solids, hatches and wipeouts share: a session on the sample
// installation (its fonts) with a folder of hatch patterns on the support path, an outline
// entity that stands for any drawn boundary, and comparisons of what entities draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/memfiler.h"
#include "host/gi/primitive.h"
#include "host/session/session.h"
#include "support/paths.h"
#include "support/test_dxf_filer.h"

namespace annottest {

using testsupport::TestDxfFiler;

// A run of straight segments through its points, closed unless told otherwise.
class TestOutline : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(TestOutline);
  TestOutline() = default;
  explicit TestOutline(std::vector<AcGePoint3d> points, bool closed = true)
      : m_points(std::move(points)), m_closed(closed) {}
  void setPoints(std::vector<AcGePoint3d> points, bool closed = true);
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  std::vector<AcGePoint3d> m_points;
  bool m_closed = true;
};

// An axis-parallel rectangle as outline points, counter-clockwise.
std::vector<AcGePoint3d> rectangle(double x0, double y0, double x1, double y1);

class AnnotTest : public testing::Test {
 protected:
  AnnotTest();
  ~AnnotTest() override;

  // Appends to model space and closes; the id.
  AcDbObjectId append(AcDbEntity* entity);
  // Writes a pattern file into the support folder of the session.
  void writeSupportFile(const std::string& name, const std::string& text);
  // A text style of the drawing with that font file.
  AcDbObjectId makeStyle(const char* name, const char* font, double size = 0.0);
  std::filesystem::path installFonts() const { return testsupport::sampleInstall() / "Fonts"; }

  testsupport::TempDir support;
  std::unique_ptr<host::Session> session;
  AcDbDatabase* db = nullptr;
};

// What an entity draws (read through the host's access, whatever its open state).
std::vector<host::gi::Primitive> draw(const AcDbEntity* entity);
// What the entity draws with the transform pushed first.
std::vector<host::gi::Primitive> drawUnder(const AcDbEntity* entity, const AcGeMatrix3d& xform);
// The same primitives, kinds, points and text boxes within tol.
void expectSameDrawing(const std::vector<host::gi::Primitive>& a,
                       const std::vector<host::gi::Primitive>& b, double tol = 1e-9);
void expectNear(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9);

// Out through a filer and into a new object of the same class.
template <class T>
std::unique_ptr<T> dwgCopy(const T& in, AcDbDatabase* db) {
  host::db::MemoryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(in.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto out = std::make_unique<T>();
  EXPECT_EQ(out->dwgInFields(&filer), Acad::eOk);
  return out;
}

template <class T>
std::unique_ptr<T> dxfCopy(const T& in, AcDbDatabase* db, TestDxfFiler* keep = nullptr) {
  TestDxfFiler local(db);
  TestDxfFiler& filer = keep ? *keep : local;
  EXPECT_EQ(in.dxfOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto out = std::make_unique<T>();
  EXPECT_EQ(out->dxfInFields(&filer), Acad::eOk) << filer.text();
  EXPECT_TRUE(filer.atEndOfObject()) << "groups left over:\n" << filer.text();
  return out;
}

}  // namespace annottest
