#pragma once
// Programs for WinExec to start: small shell scripts in a temporary folder whose name has a
// blank, each writing its arguments (one per line, in brackets) to a file beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/win/pathmap.h"
#include "host/win/process.h"
#include "support/paths.h"

namespace proctest {

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    host::win::clearStartedPrograms();
  }
  void TearDown() override { host::win::waitStartedPrograms(); }

  // A script that records its arguments into <name>.args and exits with code.
  std::filesystem::path script(const std::string& name, int code = 0) {
    std::filesystem::path p = dir / name;
    std::ofstream(p) << "#!/bin/sh\n"
                        "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.args\"\n"
                        "exit "
                     << code << "\n";
    chmod(p.c_str(), 0755);
    return p;
  }
  // What the script at p was given, after every started program has ended.
  std::vector<std::string> argsOf(const std::filesystem::path& p) {
    host::win::waitStartedPrograms();
    std::ifstream in(p.string() + ".args");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The Windows form of a native path, as the module writes one.
  static std::string win(const std::filesystem::path& p) { return "C:" + host::hostPath(p.string()); }

  testsupport::TempDir tmp;
  std::filesystem::path dir = tmp / "my tools";
};

}  // namespace proctest
