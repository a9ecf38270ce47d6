// CString::Format: printf conversions, CString arguments for %s, output of any length, formats
// made at run time, and the compile-time check of literal formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/mfc/cstring.h"
#include "case_names.h"

namespace {

using host::printf_args::Kind;
using host::printf_args::kindOf;
using host::printf_args::Misfit;

TEST(CStringFormat, ConvertsAsPrintf) {
  CString s;
  s.Format("%5.2f|%-4d|%03d|%x|%c|%%|%s", 3.14159, 7, 5, 255u, 'q', "end");
  EXPECT_EQ(s.str(), " 3.14|7   |005|ff|q|%|end");
  s.Format("%ld %lld %zu %hd", 1L << 40, -3LL, sizeof(int), static_cast<short>(-2));
  EXPECT_EQ(s.str(), "1099511627776 -3 4 -2");
  s.Format("%*d|%.*s", 4, 9, 2, "abc");
  EXPECT_EQ(s.str(), "   9|ab");
  s.Format("100%%");
  EXPECT_EQ(s.str(), "100%");
}

TEST(CStringFormat, TakesCStringArgumentsForPercentS) {
  const CString name("断层0.dwg");
  const std::string folder = "block";
  CString s;
  s.Format("\n error:%s找不到。", name);
  EXPECT_EQ(s.str(), std::string("\n error:断层0.dwg找不到。"));
  s.Format("%s\\%s (%d)", folder, name, name.GetLength());
  EXPECT_EQ(s.str(), std::string("block\\断层0.dwg (9)"));
}

TEST(CStringFormat, FormatsItsOwnTextAndAppends) {
  CString s("ab");
  s.Format("[%s]", s);
  EXPECT_EQ(s.str(), "[ab]");
  s.AppendFormat("%d", 12);
  s.AppendFormat("-%s", s);
  EXPECT_EQ(s.str(), "[ab]12-[ab]12");
}

TEST(CStringFormat, OutputOfAnyLength) {
  const CString big('x', 5000);
  CString s;
  s.Format("<%s|%s>", big, big);
  ASSERT_EQ(s.GetLength(), 10003);
  EXPECT_EQ(s.Left(3).str(), "<xx");
  EXPECT_EQ(s.Mid(5000, 3).str(), "x|x");
  EXPECT_EQ(s.Right(2).str(), "x>");
  s.AppendFormat("%0300d", 1);
  EXPECT_EQ(s.GetLength(), 10303);
  EXPECT_EQ(s.Right(2).str(), "01");
}

TEST(CStringFormat, FormatsMadeAtRunTime) {
  // A width taken from another text, as "%0" + width + "d".
  CString format;
  format.Format("%%0%dd", 4);
  EXPECT_EQ(format.str(), "%04d");
  CString s;
  s.Format(format, 7);
  EXPECT_EQ(s.str(), "0007");
  s.Format(format, 123456);
  EXPECT_EQ(s.str(), "123456");  // a longer number is not cut
  const char* pointer = "%s=%d";
  s.Format(pointer, CString("n"), 2);
  EXPECT_EQ(s.str(), "n=2");
  char buffer[] = "%s!";
  s.AppendFormat(buffer, format);
  EXPECT_EQ(s.str(), "n=2%04d!");
}

TEST(CStringFormat, ArgumentKinds) {
  static_assert(kindOf<CString>() == Kind::String);
  static_assert(kindOf<std::string>() == Kind::String);
  static_assert(kindOf<const char*>() == Kind::String);
  static_assert(kindOf<char[4]>() == Kind::String);
  static_assert(kindOf<unsigned char*>() == Kind::String);
  static_assert(kindOf<int*>() == Kind::Pointer);
  static_assert(kindOf<char>() == Kind::Int32);
  static_assert(kindOf<bool>() == Kind::Int32);
  static_assert(kindOf<unsigned>() == Kind::Int32);
  static_assert(kindOf<long>() == Kind::Int64);
  static_assert(kindOf<std::intptr_t>() == Kind::Int64);
  static_assert(kindOf<float>() == Kind::Double);
  static_assert(kindOf<long double>() == Kind::LongDouble);
  static_assert(kindOf<std::vector<int>>() == Kind::Unsupported);
}

struct CheckCase {
  const char* format;
  std::vector<Kind> kinds;
  Misfit misfit;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << '"' << c.format << '"'; }

class CStringFormatCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CStringFormatCheck, FitsExactlyWhenTypesAndCountMatch) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(host::printf_args::mismatch(c.format, c.kinds.data(), c.kinds.size()), c.misfit) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CStringFormatCheck,
    ::testing::Values(
        CheckCase{"%d", {Kind::Int32}, Misfit::None},
        CheckCase{"%ld", {Kind::Int32}, Misfit::TypeDoesNotMatch},
        CheckCase{"%d", {Kind::Int64}, Misfit::TypeDoesNotMatch},
        CheckCase{"%lx,%lx", {Kind::Int64, Kind::Int64}, Misfit::None},
        CheckCase{"%s", {Kind::Int32}, Misfit::TypeDoesNotMatch},
        CheckCase{"%s", {Kind::Pointer}, Misfit::TypeDoesNotMatch},
        CheckCase{"%d %d", {Kind::Int32}, Misfit::TooFewArguments},
        CheckCase{"%d", {Kind::Int32, Kind::Int32}, Misfit::TooManyArguments},
        CheckCase{"%*d", {Kind::Int32, Kind::Int32}, Misfit::None},
        CheckCase{"%*d", {Kind::Int64, Kind::Int32}, Misfit::TypeDoesNotMatch},
        CheckCase{"%-8.*s", {Kind::Int32, Kind::String}, Misfit::None},
        CheckCase{"%f", {Kind::Int32}, Misfit::TypeDoesNotMatch},
        CheckCase{"%.3lf", {Kind::Double}, Misfit::None},
        CheckCase{"%Lf", {Kind::Double}, Misfit::TypeDoesNotMatch},
        CheckCase{"%Lg", {Kind::LongDouble}, Misfit::None},
        CheckCase{"%1$d", {Kind::Int32}, Misfit::PositionalArgument},
        CheckCase{"abc%", {}, Misfit::UnfinishedConversion},
        CheckCase{"%y", {Kind::Int32}, Misfit::UnknownConversion},
        CheckCase{"%n", {Kind::Pointer}, Misfit::UnknownConversion},
        CheckCase{"%ls", {Kind::String}, Misfit::TypeDoesNotMatch},
        CheckCase{"%p", {Kind::Pointer}, Misfit::None},
        CheckCase{"%c", {Kind::Int32}, Misfit::None},
        CheckCase{"%zu", {Kind::Int64}, Misfit::None},
        CheckCase{"%hhd", {Kind::Int32}, Misfit::None},
        CheckCase{"100%% %s", {Kind::String}, Misfit::None},
        CheckCase{"%s", {Kind::Unsupported}, Misfit::TypeNotPrintable},
        CheckCase{"", {}, Misfit::None}),
    mfc_test::ByIndex());

}  // namespace
