#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

#include "host/win/codepage.h"
#include "process_fixture.h"

namespace {

using WinExecTest = proctest::ProcessTest;
using Args = std::vector<std::string>;

TEST_F(WinExecTest, QuotedProgramWithBlanksGetsItsArguments) {
  auto prog = script("record.sh");
  std::string line = "\"" + win(prog) + "\" one \"two three\" four\\\"five \"\" six\\\\\"";
  ASSERT_GT(WinExec(line.c_str(), SW_SHOW), 31u);
  EXPECT_EQ(argsOf(prog), (Args{"[one]", "[two three]", "[four\"five]", "[]", "[six\\]"}));

  auto started = host::win::startedPrograms();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, prog.string());
  EXPECT_EQ(started[0].argv.front(), prog.string());
  EXPECT_EQ(started[0].argv.size(), 6u);
  EXPECT_EQ(started[0].cmdShow, static_cast<UINT>(SW_SHOW));
  EXPECT_TRUE(started[0].ok);
  EXPECT_GT(started[0].pid, 0);
  EXPECT_FALSE(started[0].running);
  EXPECT_EQ(started[0].exitCode, 0);
}

TEST_F(WinExecTest, UnquotedProgramGrowsBlankByBlank) {
  auto prog = script("record.sh");
  std::string line = win(prog) + "  a b";
  ASSERT_GT(WinExec(line.c_str(), SW_SHOWNORMAL), 31u);
  EXPECT_EQ(argsOf(prog), (Args{"[a]", "[b]"}));
}

TEST_F(WinExecTest, ExeIsTriedWhenTheNameHasNoExtension) {
  auto prog = script("Pelkar.exe");
  std::string line = "\"" + win(dir / "pelkar") + "\" x";
  ASSERT_GT(WinExec(line.c_str(), SW_SHOW), 31u);
  EXPECT_EQ(argsOf(prog), (Args{"[x]"}));
}

TEST_F(WinExecTest, ExistingWindowsPathsArePassedAsNativePaths) {
  auto prog = script("record.sh");
  std::ofstream(dir / "Help File.chm") << "x";
  std::string line = "\"" + win(prog) + "\" \"" + win(dir / "help file.CHM") +
                     "\" C:\\nowhere\\x.chm plain 岩土";
  ASSERT_GT(WinExec(line.c_str(), SW_SHOW), 31u);
  EXPECT_EQ(argsOf(prog), (Args{"[" + (dir / "Help File.chm").string() + "]",
                                "[C:\\nowhere\\x.chm]", "[plain]", "[" + host::gbkToUtf8("岩土") + "]"}))
      << "letters in any case find the file; other text goes as UTF-8";
}

TEST_F(WinExecTest, ProgramWithoutFolderIsFoundOnPath) {
  std::filesystem::path bin = tmp / "bin";
  std::filesystem::create_directories(bin);
  std::filesystem::path hh = bin / "hh";
  std::ofstream(hh) << "#!/bin/sh\nprintf '[%s]\\n' \"$@\" > \"$0.args\"\n";
  chmod(hh.c_str(), 0755);
  std::ofstream(dir / "veska.chm") << "x";
  const char* old = std::getenv("PATH");
  std::string saved = old ? old : "";
  setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);
  std::string line = "hh \"" + win(dir / "veska.chm") + "\"";
  UINT rc = WinExec(line.c_str(), SW_SHOW);
  setenv("PATH", saved.c_str(), 1);
  ASSERT_GT(rc, 31u);
  EXPECT_EQ(argsOf(hh), (Args{"[" + (dir / "veska.chm").string() + "]"}));
}

TEST_F(WinExecTest, FailuresNameTheReason) {
  std::ofstream(dir / "plain.txt") << "not a program";
  struct Case {
    std::string line;
    UINT rc;
  } cases[] = {
      {"\"" + win(dir / "missing.exe") + "\" a", ERROR_FILE_NOT_FOUND},
      {"\"" + win(dir / "no folder" / "x.exe") + "\"", ERROR_PATH_NOT_FOUND},
      {win(dir / "missing.exe"), ERROR_FILE_NOT_FOUND},
      {"veska-no-such-program-anywhere", ERROR_FILE_NOT_FOUND},
      {"\"" + win(dir) + "\"", ERROR_FILE_NOT_FOUND},
      {"\"" + win(dir / "plain.txt") + "\"", ERROR_BAD_FORMAT},
      {"", ERROR_FILE_NOT_FOUND},
      {"   ", ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(WinExec(c.line.c_str(), SW_SHOW), c.rc) << c.line;
    EXPECT_EQ(GetLastError(), c.rc) << c.line;
  }
  EXPECT_EQ(WinExec(nullptr, SW_SHOW), static_cast<UINT>(ERROR_FILE_NOT_FOUND));
  auto started = host::win::startedPrograms();
  ASSERT_EQ(started.size(), std::size(cases) + 1);
  for (const auto& s : started) {
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.pid, -1);
  }
}

TEST_F(WinExecTest, NothingGoesThroughAShell) {
  auto prog = script("record.sh");
  std::filesystem::path a = tmp / "a", b = tmp / "b", c = tmp / "c", d = tmp / "d";
  std::string line = "\"" + win(prog) + "\" \"; touch " + a.string() + "\" ; touch " + b.string() +
                     " $(touch " + c.string() + ") `touch " + d.string() + "` |x &y >z";
  ASSERT_GT(WinExec(line.c_str(), SW_HIDE), 31u);
  Args got = argsOf(prog);
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(got[0], "[; touch " + a.string() + "]");
  EXPECT_EQ(got[1], "[;]");
  EXPECT_EQ(got[3], "[" + b.string() + "]");
  EXPECT_EQ(got[4], "[$(touch]");
  EXPECT_EQ(got[10], "[>z]");
  for (const auto& p : {a, b, c, d, dir / "z"}) EXPECT_FALSE(std::filesystem::exists(p)) << p;
}

TEST_F(WinExecTest, ChildrenAreReaped) {
  auto ok = script("ok.sh", 0);
  auto fails = script("fails.sh", 3);
  ASSERT_GT(WinExec(("\"" + win(ok) + "\"").c_str(), SW_SHOW), 31u);
  ASSERT_GT(WinExec(("\"" + win(fails) + "\"").c_str(), SW_SHOW), 31u);
  host::win::waitStartedPrograms();
  EXPECT_EQ(host::win::reapStartedPrograms(), 0u);
  auto started = host::win::startedPrograms();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].exitCode, 0);
  EXPECT_EQ(started[1].exitCode, 3);
  for (const auto& s : started) {
    EXPECT_FALSE(s.running);
    int status;
    EXPECT_EQ(waitpid(s.pid, &status, WNOHANG), -1) << "no zombie left to collect";
    EXPECT_EQ(errno, ECHILD);
  }
  // Clearing the records forgets them, not the children still to reap.
  host::win::clearStartedPrograms();
  EXPECT_TRUE(host::win::startedPrograms().empty());
}

}  // namespace
