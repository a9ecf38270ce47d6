#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/win/process.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, WindowsRules) {
  struct Case {
    const char* line;
    Args expected;
  } cases[] = {
      {R"(prog "abc" d e)", {"prog", "abc", "d", "e"}},
      {R"(prog a\\\b d"e f"g h)", {"prog", R"(a\\\b)", "de fg", "h"}},
      {R"(prog a\\\"b c d)", {"prog", R"(a\"b)", "c", "d"}},
      {R"(prog a\\\\"b c" d e)", {"prog", R"(a\\b c)", "d", "e"}},
      {R"(prog a"b"" c d)", {"prog", R"(ab")", "c", "d"}},
      {R"(prog "" x "")", {"prog", "", "x", ""}},
      {"prog \t a\t\tb  ", {"prog", "a", "b"}},
      {R"(prog "unterminated  x)", {"prog", "unterminated  x"}},
      {R"(prog trailing\)", {"prog", R"(trailing\)"}},
      // The program name knows quotes only: a backslash before its closing quote stays.
      {R"("C:\Program Files\x.exe" a)", {R"(C:\Program Files\x.exe)", "a"}},
      {R"("C:\dir\"x y)", {R"(C:\dir\)", "x", "y"}},
      {R"(  C:\a\b.exe)", {R"(C:\a\b.exe)"}},
      {"", {""}},
      // "圽" ends in 0x5C in GBK: that byte is no backslash before the quote.
      {"prog \"圽\" \"a圽\"b", {"prog", "圽", "a圽b"}},
      {"prog 圽\\\"x", {"prog", "圽\"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(host::win::splitCommandLine(c.line), c.expected) << c.line;
}

TEST(CommandLine, ArgumentsAlone) {
  EXPECT_EQ(host::win::splitArguments(""), Args{});
  EXPECT_EQ(host::win::splitArguments("   "), Args{});
  EXPECT_EQ(host::win::splitArguments(R"( "C:\a b\c.chm" )"), (Args{R"(C:\a b\c.chm)"}));
}

}  // namespace
