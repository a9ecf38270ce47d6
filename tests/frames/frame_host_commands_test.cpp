// The frame under the host's commands, as a user runs them from a console script: the drawing
// is saved by the console and read back here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "frames/tukuang.h"
#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/symboltables.h"
#include "host/win/pathmap.h"
#include "support/session_fixture.h"

namespace {

// TK at 100,50: an A2 frame with title bar and corner label.
const char* kFrame =
    "TK\n@dialog 2250 radio 2288\n@dialog 2250 check 2284 1\n@dialog 2250 set 2255 tk_dl_1\n"
    "@dialog 2250 check 2285 1\n@dialog 2250 select 2332 0\n@dialog 2250 ok\n100,50\n";

struct Frame {
  int frames = 0, inserts = 0, polylines = 0;
  AcGePoint3d insert, titleBar, cornerLabel, lineStart;
  double length = 0, height = 0, titleBarRotation = 0;
};

class FrameUnderHostCommands : public testing::Test {
 protected:
  // Runs the console on the session's installation; its output (UTF-8).
  std::string console(const std::string& script, const std::string& extra = "") {
    std::ofstream(dir / "s.scr") << script;
    const std::string cmd = (testsupport::binDir() / "veska").string() + " --install " +
                            s.install().string() + " --script " + (dir / "s.scr").string() +
                            " --save " + (dir / "out.dxf").string() + " " + extra + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << out;
    return out;
  }
  // The saved drawing, read back by the host with the module's classes.
  Frame saved() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    EXPECT_EQ(db->readDwgFile(host::hostPath((dir / "out.dxf").string()).c_str()), Acad::eOk);
    Frame f;
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    for (const AcDbObjectId& id : model->entityIds()) {
      AcDbEntity* ent = nullptr;
      if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
      if (CTukuang* t = CTukuang::cast(ent)) {
        ++f.frames;
        t->getInsertPoint(f.insert);
        t->getLength(f.length);
        t->getHeight(f.height);
      } else if (AcDbBlockReference* ref = AcDbBlockReference::cast(ent)) {
        ++f.inserts;
        AcDbBlockTableRecord* block = nullptr;
        acdbOpenObject(block, ref->blockTableRecord(), AcDb::kForRead);
        const std::string name = block ? block->name() : "";
        if (block) block->close();
        if (name == "JBL") f.cornerLabel = ref->position();
        else f.titleBar = ref->position(), f.titleBarRotation = ref->rotation();
      } else if (AcDbPolyline::cast(ent)) {
        ++f.polylines;
      } else if (AcDbLine* l = AcDbLine::cast(ent)) {
        f.lineStart = l->startPoint();
      }
      ent->close();
    }
    model->close();
    return f;
  }

  testsupport::ModuleSession s;
  testsupport::TempDir dir;
};

TEST_F(FrameUnderHostCommands, MovedRotatedGripLengthenedAndStretched) {
  const struct {
    const char* name;
    const char* script;
    AcGePoint3d insert;
    double length;
    AcGePoint3d titleBar, cornerLabel;
  } cases[] = {
      {"as made", "", {100, 50, 0}, 594, {684, 60, 0}, {125, 60, 0}},
      {"moved", "MOVE\n100,100\n\n0,0\n50,25\n", {150, 75, 0}, 594, {734, 85, 0}, {175, 85, 0}},
      // The frame stays upright; its insertion point and both blocks go round the base.
      {"rotated", "ROTATE\n100,100\n\n0,0\n90\n", {-50, 100, 0}, 594, {534, 110, 0}, {-25, 110, 0}},
      // The lower right grip lengthens by one step; the title bar follows, the label stays.
      {"grip", "@grip 694,50\n@drag 750,50\n800,50\n", {100, 50, 0}, 668.25, {758.25, 60, 0},
       {125, 60, 0}},
      // The lower right stretch point in the window: longer, and no block moved.
      {"stretched", "STRETCH\nC\n690,40\n700,100\n\n0,0\n100,0\n", {100, 50, 0}, 742,
       {684, 60, 0}, {125, 60, 0}},
      // Both stretch points: the frame's rule runs for each of them.
      {"stretched twice", "STRETCH\nC\n690,40\n700,480\n\n0,0\n100,0\n", {100, 50, 0}, 891,
       {684, 60, 0}, {125, 60, 0}},
  };
  for (const auto& c : cases) {
    console(std::string(kFrame) + c.script);
    const Frame f = saved();
    ASSERT_EQ(f.frames, 1) << c.name;
    EXPECT_EQ(f.inserts, 2) << c.name;
    EXPECT_TRUE(f.insert.isEqualTo(c.insert)) << c.name << ": " << f.insert.x << "," << f.insert.y;
    EXPECT_DOUBLE_EQ(f.length, c.length) << c.name;
    EXPECT_DOUBLE_EQ(f.height, 420) << c.name;
    EXPECT_TRUE(f.titleBar.isEqualTo(c.titleBar)) << c.name << ": " << f.titleBar.x << "," << f.titleBar.y;
    EXPECT_TRUE(f.cornerLabel.isEqualTo(c.cornerLabel))
        << c.name << ": " << f.cornerLabel.x << "," << f.cornerLabel.y;
    EXPECT_EQ(f.titleBarRotation, 0.0) << c.name;
  }
}

TEST_F(FrameUnderHostCommands, ExplodedListedAndUndone) {
  console(std::string(kFrame) + "EXPLODE\n100,100\n\n");
  Frame f = saved();
  EXPECT_EQ(f.frames, 0);
  EXPECT_EQ(f.polylines, 2);  // the border and the inner frame
  EXPECT_EQ(f.inserts, 2);

  const std::string out = console(std::string(kFrame) + "LIST\n100,100\n\n");
  EXPECT_NE(out.find("X=      100,Y=       50"), std::string::npos) << out;
  EXPECT_NE(out.find("L=      594"), std::string::npos) << out;

  // A line from the frame's outer lower right corner, by an endpoint snap near it.
  console(std::string(kFrame) + "LINE\nEND\n692,52\n0,0\n\n");
  EXPECT_TRUE(saved().lineStart.isEqualTo({694, 50, 0}));

  // TK is one command: U takes back the frame and both blocks.
  console(std::string(kFrame) + "U\n");
  f = saved();
  EXPECT_EQ(f.frames, 0);
  EXPECT_EQ(f.inserts, 0);
}

}  // namespace
