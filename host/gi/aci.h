#pragma once
// The CAD colour index (ACI) as RGB.
//
// 1-9 are the fixed colours: red, yellow, green, cyan, blue, magenta, white, dark grey, light
// grey. 10-249 run through 24 hues 15° apart (10 red, 20 orange, ..., 240), each in five
// shades (value 1.0, 0.8, 0.6, 0.5, 0.3) at full saturation (even index) or half (odd). 250-255
// are greys from dark to white. BYBLOCK (0), BYLAYER (256) and anything else have no colour
// of their own and give 7's.
#include <cstdint>

namespace host::gi {
// 0xRRGGBB.
std::uint32_t aciToRgb(unsigned index);
}  // namespace host::gi
