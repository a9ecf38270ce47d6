#include <gtest/gtest.h>

#include <string>

#include "host/win/lasterror.h"
#include "host/win/widechar.h"

TEST(WideChar, GbAndUtf8ToWideAndBack) {
  const char* gb = "Data Source=岩土.db";  // compiled to GBK
  int need = MultiByteToWideChar(CP_ACP, 0, gb, -1, nullptr, 0);
  ASSERT_EQ(need, 18);  // 15 + 2 characters and the terminating zero
  wchar_t wide[32];
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, gb, -1, wide, 32), need);
  EXPECT_EQ(std::wstring(wide), L"Data Source=岩土.db");
  char back[64];
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, wide, -1, back, 64, nullptr, nullptr), 20);
  EXPECT_STREQ(back, gb);
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"岩", 1, back, 64, nullptr, nullptr), 3);  // no zero
  EXPECT_EQ(std::string(back, 3), "\xE5\xB2\xA9");
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xE5\xB2\xA9x", 4, wide, 32), 2);
  EXPECT_EQ(wide[0], L'岩');
}

TEST(WideChar, SmallBufferAndBadArgumentsFail) {
  wchar_t wide[4];
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abcd", -1, wide, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, nullptr, -1, wide, 4), 0);
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", -1, wide, 4), 0);
  char narrow[2];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"岩", -1, narrow, 2, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // A broken UTF-8 sequence becomes one mark for its first byte.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xE5\xB2", 2, wide, 4), 2);
  EXPECT_EQ(wide[0], L'?');
}
