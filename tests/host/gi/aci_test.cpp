#include "host/gi/aci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

TEST(ColorIndex, FixedAndPublishedValues) {
  struct Case {
    unsigned index;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {1, 0xFF0000},   {2, 0xFFFF00},   {3, 0x00FF00},   {4, 0x00FFFF},   {5, 0x0000FF},
      {6, 0xFF00FF},   {7, 0xFFFFFF},   {8, 0x808080},   {9, 0xC0C0C0},
      // The red family in its five shades, full and half saturation.
      {10, 0xFF0000},  {11, 0xFF7F7F},  {12, 0xCC0000},  {13, 0xCC6666},  {14, 0x990000},
      {15, 0x994C4C},  {16, 0x7F0000},  {17, 0x7F3F3F},  {18, 0x4C0000},  {19, 0x4C2626},
      // Hues 15° apart.
      {20, 0xFF3F00},  {21, 0xFF9F7F},  {30, 0xFF7F00},  {40, 0xFFBF00},  {50, 0xFFFF00},
      {90, 0x00FF00},  {130, 0x00FFFF}, {170, 0x0000FF}, {210, 0xFF00FF}, {240, 0xFF003F},
      {250, 0x333333}, {251, 0x505050}, {252, 0x696969}, {253, 0x828282}, {254, 0xBEBEBE},
      {255, 0xFFFFFF},
      // No colour of their own: drawn as 7.
      {0, 0xFFFFFF},   {256, 0xFFFFFF}, {1000, 0xFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(host::gi::aciToRgb(c.index), c.rgb) << c.index;
}

// Within a hue family the shades only darken, and the half-saturated ones are paler.
TEST(ColorIndex, ShadesOfOneHueDarkenInOrder) {
  auto channels = [](std::uint32_t rgb) {
    return std::array<unsigned, 3>{rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF};
  };
  for (unsigned family = 10; family < 250; family += 10) {
    unsigned lastMax = 256;
    for (unsigned step = 0; step < 10; step += 2) {
      const auto full = channels(host::gi::aciToRgb(family + step));
      const auto pale = channels(host::gi::aciToRgb(family + step + 1));
      const unsigned top = *std::max_element(full.begin(), full.end());
      EXPECT_LT(top, lastMax) << family + step;
      lastMax = top;
      EXPECT_EQ(*std::max_element(pale.begin(), pale.end()), top) << family + step + 1;
      EXPECT_GT(*std::min_element(pale.begin(), pale.end()),
                *std::min_element(full.begin(), full.end()))
          << family + step + 1;
    }
  }
}
