// The console as users run it: a real process with a script.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/paths.h"

namespace {

struct ConsoleRun {
  int status;
  std::string out;
};

ConsoleRun veska(const std::string& args, const std::string& script = "") {
  testsupport::TempDir dir;
  std::string scriptFile = (dir / "s.scr").string();
  std::ofstream(scriptFile) << script;
  std::string cmd = (testsupport::binDir() / "veska").string() + " " + args;
  if (!script.empty()) cmd += " --script " + scriptFile;
  cmd += " 2>&1";
  ConsoleRun r{0, {}};
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(Console, RunsAScriptOnTheSampleInstallationAndPrintsUtf8) {
  ConsoleRun r = veska("", "; a comment\nNOSUCH\nTK\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Unknown command \"NOSUCH\""), std::string::npos) << r.out;
  // TK opens its dialog, which the script gives no action: cancelled.
  EXPECT_NE(r.out.find("no action left for dialog 2250"), std::string::npos) << r.out;
}

TEST(Console, ReportsScriptErrorsWithTheirLine) {
  ConsoleRun r = veska("", "TK\n@frobnicate\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(":2: unknown directive @frobnicate"), std::string::npos) << r.out;
}

TEST(Console, MissingFilesAndBadArgumentsGiveClearErrors) {
  ConsoleRun r = veska("--script /nonexistent.scr");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("cannot read script /nonexistent.scr"), std::string::npos);
  r = veska("--install /nonexistent");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("no installation at /nonexistent"), std::string::npos);
  r = veska("--bogus");
  EXPECT_EQ(r.status, 2);
  r = veska("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("@dialog"), std::string::npos);
}

TEST(Console, AModuleThatDoesNotLoadIsAnError) {
  testsupport::TempDir dir;
  std::string fake = (dir / "VESKA.arx").string();
  std::ofstream(fake) << "not a shared object";
  ConsoleRun r = veska("--module " + fake, "TK\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("did not load"), std::string::npos) << r.out;
}

}  // namespace

namespace {
TEST(Console, SingleDocumentModeOpensTemplatesInPlace) {
  // In single-document mode a template command replaces the drawing and zooms to all.
  ConsoleRun r = veska("--sdi", "OpenGKPMTL\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("Switching to App"), std::string::npos) << r.out;
  ConsoleRun mdi = veska("", "OpenGKPMTL\n");
  EXPECT_NE(mdi.out.find("Switching to App"), std::string::npos) << mdi.out;
}
}  // namespace

namespace {
std::string head(const std::string& file, std::size_t n) {
  std::ifstream in(file, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), static_cast<std::streamsize>(n));
  s.resize(static_cast<std::size_t>(in.gcount()));
  return s;
}

TEST(Console, ADwgNameSavesTheHostsOwnFileWhichOpensAgain) {
  testsupport::TempDir dir;
  const std::string dwg = (dir / "frame.dwg").string(), dxf = (dir / "frame.dxf").string();
  ConsoleRun r = veska("--save " + dwg,
                       "TK\n@dialog 2250 radio 2288\n@dialog 2250 ok\n100,50\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(head(dwg, 16), std::string("SQLite format 3\0", 16));
  r = veska("--open " + dwg + " --save " + dxf);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(head(dxf, 1 << 20).find("\nCTukuang\n"), std::string::npos);
  // A damaged file is refused with its fault.
  std::ofstream(dwg, std::ios::binary | std::ios::trunc) << std::string("SQLite format 3\0garbage", 23);
  r = veska("--open " + dwg);
  EXPECT_EQ(r.status, 4) << r.out;
  EXPECT_NE(r.out.find("the file is damaged"), std::string::npos) << r.out;
}
}  // namespace
