#include "host/files/fontmetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/win/codepage.h"
#include "host/win/gbkchars.h"

namespace host::fonts {
namespace {

namespace fs = std::filesystem;

// A measured run of characters, in units of the text height.
struct Run {
  double advance = 0.0;
  double descent = 0.0;
};

// ---- Fixed metrics ------------------------------------------------------------------

constexpr std::string_view kNarrowChars = " il1.,:;'!|";
constexpr std::string_view kDescenders = "gjpqy";
constexpr double kNarrowAdvance = 0.5;
constexpr double kDescent = 1.0 / 3.0;

Run shapeRun(std::string_view text) {
  Run run;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = host::gbkCharLength(text, i);
    const char c = text[i];
    if (n == 1 && kNarrowChars.find(c) != std::string_view::npos)
      run.advance += kNarrowAdvance;
    else
      run.advance += 1.0;
    if (n == 1 && kDescenders.find(c) != std::string_view::npos) run.descent = kDescent;
    i += n;
  }
  return run;
}

// ---- TrueType -----------------------------------------------------------------------

// Code points of valid UTF-8 (as gbkToUtf8 gives it); a broken sequence becomes U+FFFD.
std::vector<char32_t> codePoints(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > utf8.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Font units that the text height spans: the ascent the platform maps the height onto.
double heightUnits(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool hasOs2 = os2 != nullptr && os2->version != 0xFFFF;
  if (hasOs2 && os2->usWinAscent > 0) return os2->usWinAscent;
  if (face->ascender > 0) return face->ascender;
  if (hasOs2 && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
  const FT_UInt h = FT_Get_Char_Index(face, 'H');
  if (h != 0 && FT_Load_Glyph(face, h, FT_LOAD_NO_SCALE) == 0 &&
      face->glyph->metrics.horiBearingY > 0)
    return static_cast<double>(face->glyph->metrics.horiBearingY);
  return face->units_per_EM;
}

// Faces loaded once per file and kept while the file stays the same. FreeType faces are
// not safe to share between threads, so every use holds the cache's mutex.
class FaceCache {
 public:
  struct Face {
    FT_Face face = nullptr;
    double heightUnits = 0.0;
    std::uintmax_t size = 0;
    fs::file_time_type written;
    std::uint64_t lastUse = 0;
  };

  static FaceCache& instance() {
    static FaceCache cache;
    return cache;
  }
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;

  std::mutex& mutex() { return m_mutex; }

  // The face of the file, or null when it cannot be read or FreeType rejects it.
  // The caller holds mutex().
  const Face* find(const fs::path& file) {
    if (m_library == nullptr) return nullptr;
    std::error_code ec;
    const fs::path key = fs::absolute(file, ec).lexically_normal();
    if (ec) return nullptr;
    const std::uintmax_t size = fs::file_size(key, ec);
    if (ec) return drop(key.native());
    const fs::file_time_type written = fs::last_write_time(key, ec);
    if (ec) return drop(key.native());
    auto it = m_faces.find(key.native());
    if (it != m_faces.end() && (it->second.size != size || it->second.written != written)) {
      drop(key.native());
      it = m_faces.end();
    }
    if (it == m_faces.end()) {
      std::optional<Face> loaded = load(key);
      if (!loaded) return nullptr;
      loaded->size = size;
      loaded->written = written;
      if (m_faces.size() >= kMaxFaces) evictOldest();
      it = m_faces.emplace(key.native(), *loaded).first;
    }
    it->second.lastUse = ++m_clock;
    return &it->second;
  }

 private:
  static constexpr std::size_t kMaxFaces = 16;

  FaceCache() {
    if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
  }
  ~FaceCache() {
    for (auto& [key, entry] : m_faces) FT_Done_Face(entry.face);
    if (m_library != nullptr) FT_Done_FreeType(m_library);
  }

  std::optional<Face> load(const fs::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, file.c_str(), 0, &face) != 0) return std::nullopt;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
      FT_Done_Face(face);
      return std::nullopt;
    }
    Face entry;
    entry.face = face;
    entry.heightUnits = heightUnits(face);
    return entry;
  }

  const Face* drop(const std::string& key) {
    auto it = m_faces.find(key);
    if (it != m_faces.end()) {
      FT_Done_Face(it->second.face);
      m_faces.erase(it);
    }
    return nullptr;
  }

  void evictOldest() {
    auto oldest = std::min_element(m_faces.begin(), m_faces.end(),
                                   [](const auto& a, const auto& b) {
                                     return a.second.lastUse < b.second.lastUse;
                                   });
    if (oldest != m_faces.end()) drop(oldest->first);
  }

  std::mutex m_mutex;
  FT_Library m_library = nullptr;
  std::map<std::string, Face> m_faces;
  std::uint64_t m_clock = 0;
};

// Advances and depth of the text in the font, or nothing when the font cannot measure it.
std::optional<Run> trueTypeRun(const std::string& gbText, const fs::path& file) {
  const std::vector<char32_t> chars = codePoints(host::gbkToUtf8(gbText));
  FaceCache& cache = FaceCache::instance();
  std::lock_guard<std::mutex> lock(cache.mutex());
  const FaceCache::Face* entry = cache.find(file);
  if (entry == nullptr) return std::nullopt;
  FT_Face face = entry->face;
  double advance = 0.0;
  double lowest = 0.0;
  for (char32_t c : chars) {
    // A character the font lacks is drawn, and so measured, as its missing-glyph box.
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    advance += static_cast<double>(m.horiAdvance);
    lowest = std::min(lowest, static_cast<double>(m.horiBearingY - m.height));
  }
  return Run{advance / entry->heightUnits, -lowest / entry->heightUnits};
}

// ---- Text box -----------------------------------------------------------------------

double usableWidthFactor(double f) { return std::isfinite(f) && f > 0.0 ? f : 1.0; }

double slant(double oblique) {
  constexpr double kMaxOblique = 85.0 * std::numbers::pi / 180.0;
  if (!std::isfinite(oblique)) return 0.0;
  return std::abs(std::tan(std::clamp(oblique, -kMaxOblique, kMaxOblique)));
}

}  // namespace

bool isTrueTypeName(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

TextBox measureText(const std::string& gbText, const FontSpec& spec) {
  const double h = spec.height;
  if (gbText.empty() || !std::isfinite(h) || h <= 0.0) return {};
  std::optional<Run> run;
  if (isTrueTypeName(spec.fontFile)) run = trueTypeRun(gbText, spec.fontFile);
  if (!run) run = shapeRun(gbText);
  TextBox box;
  box.width = run->advance * h * usableWidthFactor(spec.widthFactor) + h * slant(spec.obliqueAngle);
  box.height = h;
  box.descent = run->descent * h;
  return box;
}

}  // namespace host::fonts
