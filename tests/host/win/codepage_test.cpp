#include <gtest/gtest.h>

#include "host/win/codepage.h"

TEST(Codepage, RoundTripsGbText) {
  const std::string gbk = "岩勘绘图8";  // compiled to GBK
  EXPECT_EQ(gbk.size(), 9u);
  EXPECT_EQ(host::gbkToUtf8(gbk), "\xE5\xB2\xA9\xE5\x8B\x98\xE7\xBB\x98\xE5\x9B\xBE" "8");
  EXPECT_EQ(host::utf8ToGbk(host::gbkToUtf8(gbk)), gbk);
}

TEST(Codepage, TruncatedSequenceIsMarkedNotDropped) {
  std::string cut = std::string("图").substr(0, 1) ;
  EXPECT_EQ(host::gbkToUtf8("a" + cut), "a?");
}

TEST(Codepage, CharacterWithoutGbFormLeavesOneMark) {
  EXPECT_EQ(host::utf8ToGbk("a\xF0\x9F\x98\x80" "b\xE0\xB8\x81"), "a?b?");  // an emoji, a Thai letter
}
