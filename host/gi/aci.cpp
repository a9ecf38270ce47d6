#include "host/gi/aci.h"

#include <cmath>

namespace host::gi {
namespace {

constexpr std::uint32_t kFixed[10] = {0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                      0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
constexpr std::uint32_t kGreys[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
constexpr double kShades[5] = {1.0, 0.8, 0.6, 0.5, 0.3};

std::uint32_t channel(double fraction) {
  return static_cast<std::uint32_t>(std::floor(fraction * 255.0 + 1e-9));
}

// Hue in degrees, saturation and value in [0, 1].
std::uint32_t fromHsv(double hue, double saturation, double value) {
  const double sector = hue / 60.0;
  const int i = static_cast<int>(std::floor(sector)) % 6;
  const double f = sector - std::floor(sector);
  const double p = value * (1.0 - saturation);
  const double q = value * (1.0 - saturation * f);
  const double t = value * (1.0 - saturation * (1.0 - f));
  const double rgb[6][3] = {{value, t, p}, {q, value, p}, {p, value, t},
                           {p, q, value}, {t, p, value}, {value, p, q}};
  const double* c = rgb[i];
  return channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
}

}  // namespace

std::uint32_t aciToRgb(unsigned index) {
  if (index >= 1 && index <= 9) return kFixed[index];
  if (index >= 10 && index <= 249) {
    const double hue = (index / 10 - 1) * 15.0;
    const unsigned step = index % 10;
    return fromHsv(hue, step % 2 == 0 ? 1.0 : 0.5, kShades[step / 2]);
  }
  if (index >= 250 && index <= 255) return kGreys[index - 250];
  return kFixed[7];
}

}  // namespace host::gi
