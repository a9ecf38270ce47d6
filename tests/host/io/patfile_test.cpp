#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/files/patfile.h"
#include "support/paths.h"

using host::io::PatFile;
using host::io::parsePatFile;

namespace {
std::string errorsOf(const PatFile& f) {
  std::string out;
  for (const auto& e : f.errors) out += e.text() + "\n";
  return out;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(PatFile, ReadsPatternsAndTheirLines) {
  const PatFile f = parsePatFile(
      "*ANSI31, ANSI Iron, Brick, Stone masonry\n"
      "45, 0,0, 0,.125\n"
      "*BRICK,Brick\n"
      "0, 0,0, 0,.25\n"
      "90, 0,0, .25,.25, .25,-.25\n");
  ASSERT_TRUE(f.ok()) << errorsOf(f);
  ASSERT_EQ(f.patterns.size(), 2u);
  const auto& ansi = f.patterns[0];
  EXPECT_EQ(ansi.name, "ANSI31");
  EXPECT_EQ(ansi.description, "ANSI Iron, Brick, Stone masonry");
  ASSERT_EQ(ansi.lines.size(), 1u);
  EXPECT_EQ(ansi.lines[0].angle, 45.0);
  EXPECT_EQ(ansi.lines[0].deltaY, 0.125);
  EXPECT_TRUE(ansi.lines[0].dashes.empty());
  const auto& brick = f.patterns[1];
  EXPECT_EQ(brick.line, 3);
  ASSERT_EQ(brick.lines.size(), 2u);
  const auto& l = brick.lines[1];
  EXPECT_EQ(l.angle, 90.0);
  EXPECT_EQ(l.xOrigin, 0.0);
  EXPECT_EQ(l.yOrigin, 0.0);
  EXPECT_EQ(l.deltaX, 0.25);
  EXPECT_EQ(l.deltaY, 0.25);
  EXPECT_EQ(l.dashes, (std::vector<double>{0.25, -0.25}));
}

TEST(PatFile, ReadsTheSampleFileWithGbText) {
  const PatFile f = parsePatFile(readFile(testsupport::sourceDir() / "tests/host/io/data/geology.pat"));
  ASSERT_TRUE(f.ok()) << errorsOf(f);
  ASSERT_EQ(f.patterns.size(), 3u);
  const auto* sand = f.find("砂岩");
  ASSERT_NE(sand, nullptr);
  EXPECT_EQ(sand->description, "砂岩 sandstone");  // the comment after ';' is dropped
  ASSERT_EQ(sand->lines.size(), 2u);
  EXPECT_EQ(sand->lines[0].dashes, (std::vector<double>{0.25, -0.125, 0.0, -0.125}));
  EXPECT_EQ(sand->lines[1].xOrigin, 0.125);
  ASSERT_NE(f.find("clay"), nullptr);
  EXPECT_EQ(f.find("clay")->description, "黏土");
  EXPECT_EQ(f.find("clay")->lines.at(1).dashes, (std::vector<double>{0.0, -0.25}));
  EXPECT_NE(f.find("Ansi31"), nullptr);
  EXPECT_EQ(f.find("ANSI3"), nullptr);
}

TEST(PatFile, FaultsNameTheLineAndDropOnlyTheirPattern) {
  struct Case {
    const char* text;
    const char* errors;
    std::size_t patterns;
  };
  const Case cases[] = {
      {"45, 0,0, 0,.125\n0,0,0,0,1\n*P,x\n0,0,0,0,1\n",
       "line 1: line descriptor without a '*NAME' header line before it\n", 1},
      {"*P\n45, 0,0, 0\n*Q\n0,0,0,0,1\n",
       "line 2: pattern P: angle, x-origin, y-origin, delta-x and delta-y expected, found 4 "
       "number(s)\n", 1},
      {"*P\n45, 0,0, 0,.125,\n", "line 2: pattern P: dash 1 missing\n", 0},
      {"*P\n45, 0,,0, 1\n", "line 2: pattern P: y-origin missing\n", 0},
      {"*P\n45, 0,0, 0,1, .5,-.2a\n0,0,0,0,x\n",
       "line 2: pattern P: bad number '-.2a' for dash 2\n"
       "line 3: pattern P: bad number 'x' for delta-y\n", 0},
      {"*P,empty\n;only a comment\n*Q\n0,0,0,0,1\n", "line 1: pattern P has no line descriptors\n", 1},
      {"*P\n", "line 1: pattern P has no line descriptors\n", 0},
      {"* ,x\n0,0,0,0,1\n", "line 1: pattern name missing after '*'\n", 0},
      {"*P\n0 0 0 0 1\n", "line 2: pattern P: bad number '0 0 0 0 1' for angle\n", 0},
  };
  for (const Case& c : cases) {
    const PatFile f = parsePatFile(c.text);
    EXPECT_EQ(errorsOf(f), c.errors) << c.text;
    EXPECT_EQ(f.patterns.size(), c.patterns) << c.text;
  }
}

TEST(PatFile, EmptyAndCommentOnlyFilesHaveNoPatterns) {
  for (const char* text : {"", "\n\n", ";; nothing\r\n;%TYPE=MODEL\r\n", "   \t\n"}) {
    const PatFile f = parsePatFile(text);
    EXPECT_TRUE(f.ok()) << text;
    EXPECT_TRUE(f.patterns.empty());
  }
}

TEST(PatFile, DosEndMarkIsNoLine) {
  const PatFile f = parsePatFile("*P\r\n0,0,0,0,1\r\n\x1A");
  EXPECT_TRUE(f.ok()) << errorsOf(f);
  EXPECT_EQ(f.patterns.size(), 1u);
}
