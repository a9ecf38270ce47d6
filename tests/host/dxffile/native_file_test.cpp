// The host's own drawing file (a ".dwg" name): an SQLite database of filed records that gives
// back the same drawing, and damaged files refused with a message naming what is wrong.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drawing_fixture.h"
#include "host/db/polyline.h"
#include "host/db/symboltables.h"
#include "host/io/native_drawing.h"
#include "host/base/transcript.h"
#include "host/win/atomic_file.h"
#include "host/win/pathmap.h"
#include "support/paths.h"
#include "test_entities.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string gb(const fs::path& p) { return host::hostPath(p.string()); }

// Runs SQL on a file as the sqlite3 shell would; the first result as text.
std::string sql(const fs::path& file, const std::string& statement) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  std::string out;
  char* error = nullptr;
  sqlite3_exec(
      db, statement.c_str(),
      [](void* to, int, char** values, char**) {
        auto* s = static_cast<std::string*>(to);
        if (s->empty() && values[0]) *s = values[0];
        return 0;
      },
      &out, &error);
  EXPECT_EQ(error, nullptr) << statement << ": " << error;
  sqlite3_free(error);
  sqlite3_close(db);
  return out;
}

class NativeFile : public testing::Test {
 protected:
  void SetUp() override {
    registerTestEntities();
    host::transcript().clear();
    sample = dxftest::makeSampleDrawing();
    file = dir / "drawing.dwg";
    ASSERT_EQ(sample->saveAs(gb(file).c_str()), Acad::eOk) << host::transcript().commandLine();
  }
  testsupport::TempDir dir;
  std::unique_ptr<AcDbDatabase> sample;
  fs::path file;
};

TEST_F(NativeFile, ADwgNameGivesAnSqliteDatabaseOfThisHost) {
  EXPECT_TRUE(host::io::looksLikeNativeDrawing(slurp(file)));
  EXPECT_EQ(sql(file, "PRAGMA application_id"), std::to_string(host::io::kNativeApplicationId));
  EXPECT_EQ(sql(file, "PRAGMA user_version"), std::to_string(host::io::kNativeFormatVersion));
  std::size_t live = 0;
  for (const host::db::ObjectStub& stub : sample->stubs()) live += stub.object && !stub.erased;
  EXPECT_EQ(sql(file, "SELECT count(*) FROM objects"), std::to_string(live));
  // A row per object with its class; classes and header beside them.
  EXPECT_EQ(sql(file, "SELECT class FROM objects WHERE handle = " +
                          std::to_string(sample->modelSpaceId().handle().value())),
            "AcDbBlockTableRecord");
  EXPECT_EQ(sql(file, "SELECT app_name FROM classes WHERE name = 'DxfTestLine'"), "VeskaTest");
  EXPECT_EQ(sql(file, "SELECT value FROM header WHERE name = '$HANDSEED'"),
            std::to_string(sample->handseed().value()));
  // Any other name, and dxfOut whatever the name, give DXF.
  ASSERT_EQ(sample->saveAs(gb(dir / "drawing.dxf").c_str()), Acad::eOk);
  EXPECT_EQ(slurp(dir / "drawing.dxf"), dxftest::writeText(sample.get()));
  ASSERT_EQ(sample->saveAs(gb(dir / "drawing.bak").c_str()), Acad::eOk);
  EXPECT_EQ(slurp(dir / "drawing.bak"), dxftest::writeText(sample.get()));
  ASSERT_EQ(sample->dxfOut(gb(dir / "other.DWG").c_str()), Acad::eOk);
  EXPECT_FALSE(host::io::looksLikeNativeDrawing(slurp(dir / "other.DWG")));
  ASSERT_EQ(sample->saveAs(gb(dir / "upper.DWG").c_str()), Acad::eOk);
  EXPECT_TRUE(host::io::looksLikeNativeDrawing(slurp(dir / "upper.DWG")));
}

TEST_F(NativeFile, ReadBackItIsTheSameDrawing) {
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(gb(file).c_str()), Acad::eOk) << host::transcript().commandLine();
  EXPECT_EQ(dxftest::describe(&back), dxftest::describe(sample.get()));
  EXPECT_EQ(back.handseed(), sample->handseed());
  // Saved again, the same rows.
  const fs::path again = dir / "again.dwg";
  ASSERT_EQ(back.saveAs(gb(again).c_str()), Acad::eOk);
  const char* rows = "SELECT group_concat(handle || ':' || owner || ':' || class || ':' || "
                     "hex(record), ';') FROM (SELECT * FROM objects ORDER BY rowid)";
  EXPECT_EQ(sql(again, rows), sql(file, rows));
  // And as DXF, the same file as the drawing it was saved from.
  EXPECT_EQ(dxftest::writeText(&back), dxftest::writeText(sample.get()));
}

// Every row of the three tables, in their order.
std::string tables(const fs::path& file) {
  return sql(file, "SELECT group_concat(row, ';') FROM ("
                   "SELECT handle || ':' || owner || ':' || class || ':' || hex(record) AS row "
                   "FROM (SELECT * FROM objects ORDER BY rowid) UNION ALL "
                   "SELECT name || ':' || dxf_name || ':' || app_name || ':' || is_entity "
                   "FROM (SELECT * FROM classes ORDER BY rowid) UNION ALL "
                   "SELECT name || ':' || typeof(value) || ':' || value "
                   "FROM (SELECT * FROM header ORDER BY rowid))");
}

std::size_t regularFiles(const fs::path& folder) {
  std::size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) n += entry.is_regular_file();
  return n;
}

TEST_F(NativeFile, TheFileWrittenInPlaceHoldsTheRowsOfTheBytesAndBothRead) {
  std::string bytes;
  host::io::NativeReport report;
  ASSERT_EQ(host::io::writeNativeDrawing(sample.get(), bytes, report), Acad::eOk) << report.error;
  const fs::path fromBytes = dir / "bytes.dwg";
  std::ofstream(fromBytes, std::ios::binary) << bytes;
  EXPECT_EQ(tables(file), tables(fromBytes));
  EXPECT_NE(tables(file).find("MODEL_SPACE"), std::string::npos);
  // Read where it lies: a journal beside the file (another program's, or left by a crash) is
  // neither rolled back nor read, and neither file changes.
  const std::string saved = slurp(file);
  std::ofstream(dir / "drawing.dwg-journal", std::ios::binary) << std::string(4096, 'j');
  for (const fs::path& f : {file, fromBytes}) {
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readDwgFile(gb(f).c_str()), Acad::eOk) << host::transcript().commandLine();
    EXPECT_EQ(dxftest::describe(&back), dxftest::describe(sample.get())) << f;
  }
  EXPECT_EQ(slurp(file), saved);
  EXPECT_EQ(slurp(dir / "drawing.dwg-journal"), std::string(4096, 'j'));

  // A file another program turned to WAL mode and closed reads as it is, and as bytes too.
  sql(fromBytes, "PRAGMA journal_mode = WAL");
  ASSERT_FALSE(fs::exists(dir / "bytes.dwg-wal"));
  ASSERT_EQ(slurp(fromBytes).substr(18, 2), std::string("\2\2"));
  {
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readDwgFile(gb(fromBytes).c_str()), Acad::eOk) << host::transcript().commandLine();
    EXPECT_EQ(dxftest::describe(&back), dxftest::describe(sample.get()));
    AcDbDatabase fromItsBytes(false, true);
    host::io::NativeReport read;
    EXPECT_EQ(host::io::readNativeDrawing(slurp(fromBytes), &fromItsBytes, read), Acad::eOk)
        << read.error;
  }

  // A relative name that SQLite could take for a URI is the file of that name.
  const fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  fs::create_directory("file:sub");
  std::ofstream("file:sub/x.dwg").close();
  host::io::NativeReport named;
  EXPECT_EQ(host::io::writeNativeDrawingFile(sample.get(), "file:sub/x.dwg", named), Acad::eOk)
      << named.error;
  fs::current_path(cwd);
  EXPECT_EQ(tables(dir / "file:sub" / "x.dwg"), tables(file));
}

TEST_F(NativeFile, ASaveThatFailsPartWayLeavesTheEarlierFileWhole) {
  // Enough rows for several pages of the file.
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, sample->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  for (int i = 0; i < 400; ++i) {
    auto* pline = new AcDbPolyline;
    for (unsigned k = 0; k < 10; ++k) pline->addVertexAt(k, AcGePoint2d(i + k / 3.0, k * 0.7));
    model->appendAcDbEntity(pline);
    pline->close();
  }
  model->close();
  const fs::path big = dir / "big.dwg";
  ASSERT_EQ(sample->saveAs(gb(big).c_str()), Acad::eOk);
  const std::string whole = slurp(big);
  ASSERT_GT(whole.size(), 64u * 1024);
  const std::string earlier = slurp(file);
  const std::string before = sample->originalFileName();

  // A real write fault: files may grow no larger than part of the new one.
  {
    struct rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = whole.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    host::transcript().clear();
    const Acad::ErrorStatus es = sample->saveAs(gb(file).c_str());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(es, Acad::eFileAccessErr);
    EXPECT_NE(host::transcript().commandLine().find(gb(file) + ": not saved: " + file.string() +
                                                    ": File too large"),
              std::string::npos)
        << host::transcript().commandLine();
  }
  EXPECT_EQ(slurp(file), earlier);
  EXPECT_EQ(regularFiles(dir.path()), 2u) << "a temporary file was left behind";
  EXPECT_EQ(sample->originalFileName(), before);

  // A full disk, as the tests make one.
  host::transcript().clear();
  host::setAtomicWriteFaultForTesting(100);
  EXPECT_EQ(sample->saveAs(gb(file).c_str()), Acad::eOutOfDisk);
  host::setAtomicWriteFaultForTesting(std::nullopt);
  EXPECT_NE(host::transcript().commandLine().find("No space left on device"), std::string::npos)
      << host::transcript().commandLine();
  EXPECT_EQ(slurp(file), earlier);
  EXPECT_EQ(regularFiles(dir.path()), 2u);

  // A folder that does not exist.
  host::transcript().clear();
  EXPECT_EQ(sample->saveAs(gb(dir / "no" / "such.dwg").c_str()), Acad::eFileAccessErr);
  EXPECT_NE(host::transcript().commandLine().find("does not exist"), std::string::npos)
      << host::transcript().commandLine();

  // And over the earlier file once nothing fails.
  ASSERT_EQ(sample->saveAs(gb(file).c_str()), Acad::eOk);
  EXPECT_EQ(tables(file), tables(big));
  EXPECT_EQ(regularFiles(dir.path()), 2u);
}

// What a damaged copy of the file is, and what its refusal says.
struct Damage {
  const char* name;
  std::string statement;  // SQL run on the copy; empty: the bytes are cut
  std::string note;
};

TEST_F(NativeFile, DamagedFilesAreRefusedAndTheDrawingStaysAsItWas) {
  const std::string ms = std::to_string(sample->modelSpaceId().handle().value());
  const std::string layers = std::to_string(sample->layerTableId().handle().value());
  const Damage cases[] = {
      {"cut", "", "the file is damaged"},
      {"other application", "PRAGMA application_id = 7", "not a drawing of this host (application id 7)"},
      {"newer format", "PRAGMA user_version = 2", "a drawing of format version 2; this host reads version 1"},
      {"record cut short", "UPDATE objects SET record = substr(record, 1, 5) WHERE handle = " + ms,
       "the record of AcDbBlockTableRecord " + sample->modelSpaceId().handle().str() +
           " does not read back"},
      {"record too long", "UPDATE objects SET record = record || x'0102' WHERE handle = " + ms,
       "holds more than its class reads"},
      {"class not loaded",
       "UPDATE classes SET name = 'NoSuchClass' WHERE name = 'DxfTestLabel';"
       "UPDATE objects SET class = 'NoSuchClass' WHERE class = 'DxfTestLabel'",
       "is of class NoSuchClass (application VeskaTest), which is not loaded"},
      {"class undeclared", "DELETE FROM classes WHERE name = 'DxfTestLine'",
       "is of class DxfTestLine, which the file does not declare"},
      {"owner differs", "UPDATE objects SET owner = owner + 1 WHERE handle = " + ms,
       "names the owner"},
      {"no handle", "PRAGMA ignore_check_constraints = ON; UPDATE objects SET handle = -3 WHERE handle = " + ms,
       "the objects table holds the handle -3, which is no handle"},
      {"header row missing", "DELETE FROM header WHERE name = 'MODEL_SPACE'", "the header has no MODEL_SPACE"},
      {"header names another kind", "UPDATE header SET value = " + layers + " WHERE name = 'MODEL_SPACE'",
       "the header's MODEL_SPACE names handle " + sample->layerTableId().handle().str() +
           ", which is no AcDbBlockTableRecord of the file"},
      {"handseed too low", "UPDATE header SET value = 2 WHERE name = '$HANDSEED'",
       "is not above every handle of the file"},
      {"point text", "UPDATE header SET value = '1 2' WHERE name = '$EXTMIN'",
       "the header's $EXTMIN is not three numbers"},
      {"a table lost", "DROP TABLE classes", "no readable classes table"},
      // A column named apart from the CHECK that names it (SQLite would call this schema
      // malformed if it could write the file).
      {"a column misnamed",
       "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, 'handle INTEGER',"
       " 'handl INTEGER') WHERE name = 'objects'",
       "the file has no readable objects table: no such column: handle"},
      {"an entity lost", "DELETE FROM objects WHERE class = 'DxfTestLabel'", "which is no entity of it"},
  };
  const std::string before = dxftest::describe(sample.get());
  const std::string good = slurp(file);
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    host::transcript().clear();
    const fs::path copy = dir / "damaged.dwg";
    std::ofstream(copy, std::ios::binary | std::ios::trunc)
        << (c.statement.empty() ? good.substr(0, good.size() / 2) : good);
    if (!c.statement.empty()) sql(copy, c.statement);
    EXPECT_NE(sample->readDwgFile(gb(copy).c_str()), Acad::eOk);
    EXPECT_TRUE(host::transcript().commandLine().find(gb(copy) + ": not read: ") != std::string::npos)
        << host::transcript().commandLine();
    EXPECT_NE(host::transcript().commandLine().find(c.note), std::string::npos)
        << host::transcript().commandLine();
    EXPECT_EQ(dxftest::describe(sample.get()), before);
    // Its bytes are refused alike.
    AcDbDatabase other(false, true);
    host::io::NativeReport asBytes;
    EXPECT_NE(host::io::readNativeDrawing(slurp(copy), &other, asBytes), Acad::eOk);
    EXPECT_NE(host::transcript().commandLine().find(": not read: " + asBytes.error), std::string::npos)
        << asBytes.error;
  }
}

}  // namespace
