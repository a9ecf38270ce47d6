#include "host/gi/proxygraphics.h"

#include <cstring>

#include "host/win/codepage.h"

namespace host::gi {

namespace {

enum Command : std::uint32_t {
  kExtents = 1,
  kCircle = 2,
  kArc = 4,
  kPolyline = 6,
  kPolygon = 7,
  kText = 10,
  kColor = 14,
  kLayer = 16,
  kLinetype = 18,
  kMarker = 19,
  kFill = 20,
  kLineWeight = 23,
  kLinetypeScale = 24,
  kThickness = 25,
  kUnicodeText = 36,
};

// UTF-16 (little-endian code units) of a GBK text.
std::u16string utf16Of(const std::string& gbk) {
  const std::string utf8 = host::gbkToUtf8(gbk);
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += extra + 1;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

bool isAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

class Stream {
 public:
  Stream() { m_bytes.resize(8); }  // the header, filled in by take()

  void begin(Command type) {
    m_start = m_bytes.size();
    u32(0);
    u32(type);
    ++m_count;
  }
  void end() {
    pad();
    put32(m_start, static_cast<std::uint32_t>(m_bytes.size() - m_start));
  }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void real(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) m_bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  }
  void point(const AcGePoint3d& p) {
    real(p.x);
    real(p.y);
    real(p.z);
  }
  void vector(const AcGeVector3d& v) {
    real(v.x);
    real(v.y);
    real(v.z);
  }
  // Zero-terminated and padded to four bytes.
  void bytes(const std::string& text) {
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_bytes.push_back(0);
    pad();
  }
  void units(const std::u16string& text) {
    for (char16_t c : text) {
      m_bytes.push_back(static_cast<unsigned char>(c & 0xFF));
      m_bytes.push_back(static_cast<unsigned char>(c >> 8));
    }
    m_bytes.push_back(0);
    m_bytes.push_back(0);
    pad();
  }

  std::vector<unsigned char> take() {
    put32(0, static_cast<std::uint32_t>(m_bytes.size()));
    put32(4, m_count);
    return std::move(m_bytes);
  }

 private:
  void pad() {
    while (m_bytes.size() % 4) m_bytes.push_back(0);
  }
  void put32(size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
  }

  std::vector<unsigned char> m_bytes;
  size_t m_start = 0;
  std::uint32_t m_count = 0;
};

// Writes a trait command when its value differs from the one last written.
class TraitState {
 public:
  TraitState(Stream& out, const ProxyTableIndex& index) : m_out(out), m_index(index) {}

  void apply(const Primitive& p) {
    change(m_color, p.color, kColor, [&] { m_out.u32(p.color); });
    if (m_index.layer)
      change(m_layer, m_index.layer(p.layer), kLayer, [&] { m_out.u32(m_layer.value); });
    if (m_index.linetype)
      change(m_linetype, m_index.linetype(p.linetype), kLinetype,
             [&] { m_out.u32(m_linetype.value); });
    change(m_marker, static_cast<std::int32_t>(p.marker), kMarker, [&] { m_out.i32(m_marker.value); });
    change(m_weight, p.lineWeight, kLineWeight, [&] { m_out.i32(p.lineWeight); });
    change(m_scale, p.lineTypeScale, kLinetypeScale, [&] { m_out.real(p.lineTypeScale); });
    change(m_thickness, p.thickness, kThickness, [&] { m_out.real(p.thickness); });
    // Readers take the fill for the next shape only: it is written before every filled one.
    const bool filled = p.isFilled();
    if (filled || m_filled) {
      m_out.begin(kFill);
      m_out.u32(filled ? 1 : 0);
      m_out.end();
    }
    m_filled = filled;
  }

 private:
  template <class T>
  struct Last {
    bool written = false;
    T value{};
  };

  template <class T, class V, class Write>
  void change(Last<T>& last, V value, Command type, Write write) {
    if (last.written && last.value == static_cast<T>(value)) return;
    last.written = true;
    last.value = static_cast<T>(value);
    m_out.begin(type);
    write();
    m_out.end();
  }

  Stream& m_out;
  const ProxyTableIndex& m_index;
  Last<std::uint32_t> m_color, m_layer, m_linetype;
  Last<std::int32_t> m_marker, m_weight;
  Last<double> m_scale, m_thickness;
  bool m_filled = false;
};

void writeShape(Stream& out, const Primitive& p) {
  switch (p.kind) {
    case Primitive::Polyline:
    case Primitive::Polygon:
      out.begin(p.kind == Primitive::Polygon ? kPolygon : kPolyline);
      out.u32(static_cast<std::uint32_t>(p.points.size()));
      for (const AcGePoint3d& v : p.points) out.point(v);
      out.end();
      return;
    case Primitive::Circle:
      out.begin(kCircle);
      out.point(p.center);
      out.real(p.radius);
      out.vector(p.normal);
      out.end();
      return;
    case Primitive::Arc:
      out.begin(kArc);
      out.point(p.center);
      out.real(p.radius);
      out.vector(p.normal);
      out.vector(p.startVector);
      out.real(p.sweep);
      out.u32(static_cast<std::uint32_t>(p.arcType));
      out.end();
      return;
    case Primitive::Text: {
      const bool ascii = isAscii(p.text);
      out.begin(ascii ? kText : kUnicodeText);
      out.point(p.position);
      out.vector(p.normal);
      out.vector(p.direction);
      out.real(p.height);
      out.real(p.widthFactor);
      out.real(p.oblique);
      if (ascii) out.bytes(p.text);
      else out.units(utf16Of(p.text));
      out.end();
      return;
    }
  }
}

bool drawable(const Primitive& p) {
  switch (p.kind) {
    case Primitive::Polyline:
    case Primitive::Polygon: return !p.points.empty();
    case Primitive::Text: return !p.text.empty();
    default: return true;
  }
}

}  // namespace

std::vector<unsigned char> encodeProxyGraphics(const std::vector<Primitive>& primitives,
                                               const ProxyTableIndex& index) {
  Stream out;
  const AcDbExtents box = extentsOf(primitives);
  if (box.isValid()) {
    out.begin(kExtents);
    out.point(box.minPoint());
    out.point(box.maxPoint());
    out.end();
  }
  TraitState traits(out, index);
  for (const Primitive& p : primitives) {
    if (!drawable(p)) continue;
    traits.apply(p);
    writeShape(out, p);
  }
  return out.take();
}

}  // namespace host::gi
