#include "host/db/drawing_formats.h"

#include <cctype>
#include <deque>
#include <utility>

namespace host::db {
namespace {

// A deque: formats are handed out by address and stay where they are.
std::deque<DrawingFormat>& formats() {
  static std::deque<DrawingFormat> registered;
  return registered;
}

bool endsWithNoCase(std::string_view text, std::string_view tail) {
  if (tail.size() > text.size()) return false;
  text.remove_prefix(text.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(tail[i])))
      return false;
  return true;
}

}  // namespace

void registerDrawingFormat(DrawingFormat format) { formats().push_back(std::move(format)); }

const DrawingFormat* drawingFormatOf(std::string_view head, Recognition& recognition) {
  for (const DrawingFormat& f : formats()) {
    if (!f.recognise) continue;
    recognition = f.recognise(head);
    if (recognition.kind != Recognition::Kind::kNotMine) return &f;
  }
  recognition = Recognition{};
  return nullptr;
}

const DrawingFormat* drawingFormatForName(std::string_view fileName) {
  for (const DrawingFormat& f : formats())
    for (const std::string& ext : f.extensions)
      if (endsWithNoCase(fileName, ext)) return &f;
  return formats().empty() ? nullptr : &formats().front();
}

const DrawingFormat* drawingFormatNamed(std::string_view name) {
  for (const DrawingFormat& f : formats())
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace host::db
