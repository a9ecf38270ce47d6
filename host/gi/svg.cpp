#include "host/gi/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "host/gi/aci.h"
#include "host/win/codepage.h"

namespace host::gi {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kCircleSegments = 64;

std::string num(double v) {
  if (!std::isfinite(v) || std::fabs(v) < 1e-12) v = 0.0;  // no NaN, no "-0" in the document
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// A world point in document coordinates.
std::string xy(const AcGePoint3d& p) { return num(p.x) + "," + num(-p.y); }

std::string hex(std::uint32_t rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buf;
}

// Text content and attribute values; control characters have no place in XML 1.0.
std::string xmlEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
          out.push_back(c);
    }
  }
  return out;
}

bool inXyPlane(const AcGeVector3d& normal) { return std::fabs(std::fabs(normal.z) - 1.0) < 1e-9; }

class SvgWriter {
 public:
  explicit SvgWriter(const SvgOptions& options) : m_options(options) {}

  std::string document(const std::vector<Primitive>& primitives) {
    const View v = view(primitives);
    const double wanted = m_options.pixelWidth;
    const double px = wanted > 0.0 && std::isfinite(wanted) ? wanted : 1200.0;

    m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    m_out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + num(px) +
             "\" height=\"" + num(px * v.h / v.w) + "\" viewBox=\"" + num(v.x) + " " +
             num(v.y) + " " + num(v.w) + " " + num(v.h) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    m_out += "<rect x=\"" + num(v.x) + "\" y=\"" + num(v.y) + "\" width=\"" + num(v.w) +
             "\" height=\"" + num(v.h) + "\" fill=\"" +
             (m_options.darkBackground ? "#000000" : "#ffffff") + "\"/>\n";
    for (const Primitive& p : primitives) element(p);
    m_out += "</svg>\n";
    return std::move(m_out);
  }

 private:
  // The viewBox, in document coordinates.
  struct View {
    double x, y, w, h;
  };

  View view(const std::vector<Primitive>& primitives) const {
    AcDbExtents box = m_options.window ? *m_options.window : extentsOf(primitives);
    if (!box.isValid()) box = AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcGePoint3d lo = box.minPoint();
    double w = box.maxPoint().x - lo.x, h = box.maxPoint().y - lo.y;
    // A box without area still needs a shape: a square about what it has.
    const double side = w > 0.0 || h > 0.0 ? std::max(w, h) : 1.0;
    if (w <= 0.0) {
      lo.x -= side / 2;
      w = side;
    }
    if (h <= 0.0) {
      lo.y -= side / 2;
      h = side;
    }
    const double margin = std::max(0.0, m_options.margin) * std::max(w, h);
    return {lo.x - margin, -(lo.y + h) - margin, w + 2 * margin, h + 2 * margin};
  }

  void element(const Primitive& p) {
    switch (p.kind) {
      case Primitive::Polyline: vertices("polyline", p); break;
      case Primitive::Polygon: vertices("polygon", p); break;
      case Primitive::Circle:
        if (inXyPlane(p.normal))
          m_out += "<circle cx=\"" + num(p.center.x) + "\" cy=\"" + num(-p.center.y) +
                   "\" r=\"" + num(p.radius) + "\"" + paint(p) + "/>\n";
        else
          path(p, projectedArc(p));
        break;
      case Primitive::Arc:
        if (p.sweep > 0.0) path(p, inXyPlane(p.normal) ? planeArc(p) : projectedArc(p));
        break;
      case Primitive::Text: text(p); break;
    }
  }

  std::string color(const Primitive& p) const {
    Adesk::UInt16 index = p.color;
    if (m_options.resolveColor) index = m_options.resolveColor(p.color, p.layer);
    else if (index == 0 || index == 256) index = 7;
    if (index == 7 || index < 1 || index > 255)
      return m_options.darkBackground ? "#ffffff" : "#000000";
    return hex(aciToRgb(index));
  }

  // Fill and stroke attributes: areas filled when their fill type says so, lines stroked.
  std::string paint(const Primitive& p) const {
    const std::string c = color(p);
    return " fill=\"" + (p.isFilled() ? c : std::string("none")) + "\" stroke=\"" + c +
           "\" stroke-width=\"" + num(m_options.strokeWidth) +
           "\" vector-effect=\"non-scaling-stroke\"";
  }

  void vertices(const char* tag, const Primitive& p) {
    if (p.points.empty()) return;
    std::string points;
    for (const AcGePoint3d& q : p.points) points += (points.empty() ? "" : " ") + xy(q);
    if (p.points.size() == 1) points += " " + xy(p.points[0]);  // a dot
    m_out += std::string("<") + tag + " points=\"" + points + "\"" + paint(p) + "/>\n";
  }

  void path(const Primitive& p, const std::string& d) {
    m_out += "<path d=\"" + d + "\"" + paint(p) + "/>\n";
  }

  // An arc of the XY plane. Counter-clockwise in the world is counter-clockwise on screen,
  // which is SVG's negative sweep since the document's y runs down.
  static std::string planeArc(const Primitive& p) {
    const std::string radii = " A " + num(p.radius) + " " + num(p.radius) + " 0 ";
    const char* sweepFlag = p.normal.z > 0.0 ? " 0 " : " 1 ";
    std::string d = p.arcType == kAcGiArcSector && p.kind == Primitive::Arc
                        ? "M " + xy(p.center) + " L " + xy(p.startPoint())
                        : "M " + xy(p.startPoint());
    if (p.sweep >= kTwoPi - 1e-9) {  // one SVG arc cannot close on itself
      d += radii + "0" + sweepFlag + xy(p.pointAt(p.sweep / 2));
      d += radii + "0" + sweepFlag + xy(p.endPoint());
    } else {
      d += radii + (p.sweep > std::numbers::pi ? "1" : "0") + sweepFlag + xy(p.endPoint());
    }
    if (p.isClosedArea()) d += " Z";
    return d;
  }

  // A circle or arc of another plane, seen from above: its tessellation.
  static std::string projectedArc(const Primitive& p) {
    const int segments =
        std::max(1, static_cast<int>(std::ceil(p.sweep / kTwoPi * kCircleSegments)));
    std::string d = p.kind == Primitive::Arc && p.arcType == kAcGiArcSector
                        ? "M " + xy(p.center) + " L "
                        : "M ";
    for (int i = 0; i <= segments; ++i)
      d += (i ? " L " : "") + xy(p.pointAt(p.sweep * i / segments));
    if (p.isClosedArea()) d += " Z";
    return d;
  }

  // Glyphs are laid out at the origin, y down, and mapped onto the text's own axes: along
  // direction, and up slanted forward by the obliquing angle.
  void text(const Primitive& p) {
    if (p.text.empty() || !(p.height > 0.0)) return;
    const double slant = std::tan(p.oblique);
    const AcGeVector3d& d = p.direction;
    const AcGeVector3d rise = p.up + d * slant;
    m_out += "<text x=\"0\" y=\"0\" font-size=\"" + num(p.height) + "\" font-family=\"" +
             xmlEscape(m_options.fontFamily) + "\" fill=\"" + color(p) +
             "\" transform=\"matrix(" + num(d.x) + " " + num(-d.y) + " " + num(-rise.x) + " " +
             num(rise.y) + " " + num(p.position.x) + " " + num(-p.position.y) + ")\"";
    if (p.width > 0.0)
      m_out += " textLength=\"" + num(p.width) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    m_out += " xml:space=\"preserve\">" + xmlEscape(gbkToUtf8(p.text)) + "</text>\n";
  }

  const SvgOptions& m_options;
  std::string m_out;
};

}  // namespace

std::string writeSvg(const std::vector<Primitive>& primitives, const SvgOptions& options) {
  return SvgWriter(options).document(primitives);
}

}  // namespace host::gi
