// The database reads and writes drawing files through its registry of formats: a format
// registered there is chosen by a file's content when reading and by its name when saving.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/db/database.h"
#include "host/db/drawing_formats.h"
#include "host/session/session.h"
#include "support/paths.h"

namespace {

int g_reads = 0;

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A format of the test's own: a one-line file, and a refusal for its older release.
void registerPlainFormat() {
  static const bool registered = [] {
    host::db::DrawingFormat f;
    f.name = "PLAIN";
    f.extensions = {".plain"};
    f.recognise = [](std::string_view head) -> host::db::Recognition {
      if (head.starts_with("PLAIN 2\n")) return {host::db::Recognition::Kind::kMine, Acad::eOk, {}};
      if (head.starts_with("PLAIN 1\n"))
        return {host::db::Recognition::Kind::kRefused, Acad::eDwgFormatNotSupported,
                "a plain drawing of release 1"};
      return {};
    };
    f.read = [](std::string_view, AcDbDatabase*, host::db::DrawingFileReport& report) {
      ++g_reads;
      report.notes.push_back("read plainly");
      return Acad::eOk;
    };
    f.write = [](AcDbDatabase*, std::string& bytes, int, host::db::DrawingFileReport&) {
      bytes = "PLAIN 2\n";
      return Acad::eOk;
    };
    host::db::registerDrawingFormat(f);
    return true;
  }();
  (void)registered;
}

class DrawingFormats : public testing::Test {
 protected:
  void SetUp() override { registerPlainFormat(); }
  host::Session session{{}};
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  testsupport::TempDir dir;
  std::string path(const char* name) { return (dir / name).string(); }
  const std::string& commandLine() { return session.transcript().commandLine(); }
};

TEST_F(DrawingFormats, SavingChoosesTheFormatByTheFileName) {
  ASSERT_EQ(db->saveAs(path("a.plain").c_str()), Acad::eOk);
  EXPECT_EQ(fileText(dir / "a.plain"), "PLAIN 2\n");
  ASSERT_EQ(db->saveAs(path("E.PLAIN").c_str()), Acad::eOk);  // letters in any case
  EXPECT_EQ(fileText(dir / "E.PLAIN"), "PLAIN 2\n");
  // Names no format claims, and dxfOut whatever the name, are DXF.
  for (const char* name : {"b.dxf", "c.drawing"}) {
    ASSERT_EQ(db->saveAs(path(name).c_str()), Acad::eOk);
    EXPECT_TRUE(fileText(dir / name).starts_with("  0\nSECTION")) << name;
  }
  ASSERT_EQ(db->dxfOut(path("d.plain").c_str()), Acad::eOk);
  EXPECT_TRUE(fileText(dir / "d.plain").starts_with("  0\nSECTION"));
}

TEST_F(DrawingFormats, ReadingChoosesTheFormatByTheContent) {
  writeText(dir / "plain.dxf", "PLAIN 2\n");
  const int before = g_reads;
  AcDbDatabase read(false, true);
  ASSERT_EQ(read.readDwgFile(path("plain.dxf").c_str()), Acad::eOk);
  EXPECT_EQ(g_reads, before + 1);
  EXPECT_NE(commandLine().find("plain.dxf: read plainly"), std::string::npos) << commandLine();

  // A DXF file is DXF whatever its name.
  ASSERT_EQ(db->dxfOut(path("real.plain").c_str()), Acad::eOk);
  AcDbDatabase dxf(false, true);
  EXPECT_EQ(dxf.readDwgFile(path("real.plain").c_str()), Acad::eOk);
  EXPECT_EQ(g_reads, before + 1);
}

TEST_F(DrawingFormats, ARefusalAndAnUnknownFileGiveTheirStatusAndNote) {
  writeText(dir / "old.plain", "PLAIN 1\n");
  writeText(dir / "other.plain", "nothing of a drawing\n");
  AcDbDatabase read(false, true);
  EXPECT_EQ(read.readDwgFile(path("old.plain").c_str()), Acad::eDwgFormatNotSupported);
  EXPECT_NE(commandLine().find("old.plain: a plain drawing of release 1"), std::string::npos);
  EXPECT_EQ(read.readDwgFile(path("other.plain").c_str()), Acad::eNotADrawingFile);
  EXPECT_NE(commandLine().find("other.plain: not a drawing file"), std::string::npos);
}

}  // namespace
