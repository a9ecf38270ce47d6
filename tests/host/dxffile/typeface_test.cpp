// A text style's typeface: kept through the DXF text (the platform's ACAD extended data, which
// other readers understand), the host's own drawing file and a side database's insert.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "drawing_fixture.h"
#include "host/db/resbuf.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "host/win/pathmap.h"
#include "support/paths.h"

namespace {

struct Face {
  std::string typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  friend bool operator==(const Face&, const Face&) = default;
};

void addStyle(AcDbDatabase* db, const char* name, const Face& f) {
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbTextStyleTableRecord;
  rec->setName(name);
  ASSERT_EQ(rec->setFont(f.typeface.c_str(), f.bold, f.italic, f.charset, f.pitch), Acad::eOk);
  ASSERT_EQ(table->add(rec), Acad::eOk);
  rec->close();
  table->close();
}

Face faceOf(AcDbDatabase* db, const char* name) {
  Face f;
  AcDbTextStyleTable* table = nullptr;
  if (db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return f;
  AcDbTextStyleTableRecord* rec = nullptr;
  if (table->getAt(name, rec, AcDb::kForRead) == Acad::eOk) {
    char* face = nullptr;
    Adesk::Boolean bold = false, italic = false;
    rec->getFont(face, bold, italic, f.charset, f.pitch);
    f.typeface = face;
    f.bold = bold;
    f.italic = italic;
    acutDelString(face);
    rec->close();
  }
  table->close();
  return f;
}

const Face kFaces[] = {
    {"仿宋GB_2312", false, false, 134, 4},
    {"Arial", true, true, 0, 34},
    {"宋体", true, false, 134, 2},
};

TEST(Typeface, TravelsThroughDxfAsExtendedData) {
  AcDbDatabase db(true, true);
  for (int i = 0; i < 3; ++i) addStyle(&db, ("S" + std::to_string(i)).c_str(), kFaces[i]);
  std::string text = dxftest::writeText(&db);
  EXPECT_NE(text.find("1001\nACAD\n1000\n仿宋GB_2312\n1071\n"), std::string::npos);
  dxftest::ReadResult back = dxftest::readText(text);
  ASSERT_EQ(back.status, Acad::eOk) << back.report.error;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(faceOf(back.db.get(), ("S" + std::to_string(i)).c_str()), kFaces[i]) << i;
  // A style without a typeface writes no extended data.
  EXPECT_EQ(faceOf(back.db.get(), "Standard"), Face{});
  EXPECT_EQ(dxftest::writeText(back.db.get()), text);
}

TEST(Typeface, IsKeptInTheHostsDrawingFileAndByInsert) {
  testsupport::TempDir dir;
  AcDbDatabase db(true, true);
  addStyle(&db, "KR", kFaces[0]);
  {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db.getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId style;
    table->getAt("KR", style);
    table->close();
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), "DWG-1", style);  // the style in use
    model->appendAcDbEntity(text);
    text->close();
    model->close();
  }
  std::string file = host::hostPath((dir / "t.dwg").string());
  ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
  EXPECT_EQ(faceOf(&back, "KR"), kFaces[0]);
  AcDbDatabase target(true, true);
  AcDbObjectId block;
  ASSERT_EQ(target.insert(block, "B", &back, true), Acad::eOk);
  EXPECT_EQ(faceOf(&target, "KR"), kFaces[0]);
}

TEST(Typeface, OutOfRangeFlagsAreRefused) {
  AcDbTextStyleTableRecord rec;
  EXPECT_EQ(rec.setFont("x", false, false, 256, 0), Acad::eInvalidInput);
  EXPECT_EQ(rec.setFont("x", false, false, 0, -1), Acad::eInvalidInput);
  EXPECT_STREQ(fontFileOfTypeface("仿宋GB_2312").c_str(), "simfang.ttf");
  EXPECT_STREQ(fontFileOfTypeface("Arial").c_str(), "Arial.ttf");
  EXPECT_TRUE(fontFileOfTypeface("").empty());
}

}  // namespace
