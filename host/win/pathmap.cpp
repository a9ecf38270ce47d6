#include "host/win/pathmap.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "host/win/codepage.h"
#include "host/win/gbkchars.h"

namespace host {
namespace {

struct WindowsPath {
  bool absolute = false;
  bool trailingSeparator = false;
  std::vector<std::string> parts;  // GBK, empty ones dropped
};

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDriveLetter(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' &&
         ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

WindowsPath split(std::string_view p) {
  WindowsPath out;
  if (hasDriveLetter(p)) p.remove_prefix(2);
  out.absolute = !p.empty() && isSeparator(p[0]);
  out.trailingSeparator = !p.empty() && gbkFindLastSeparator(p) == p.size() - 1;
  std::string part;
  for (std::size_t i = 0; i < p.size();) {
    std::size_t n = gbkCharLength(p, i);
    if (n == 1 && isSeparator(p[i])) {
      if (!part.empty()) out.parts.push_back(std::move(part));
      part.clear();
    } else {
      part.append(p.substr(i, n));
    }
    i += n;
  }
  if (!part.empty()) out.parts.push_back(std::move(part));
  return out;
}

bool foldedEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// The entry of folder dir whose name equals name without regard to ASCII case. UTF-8
// multibyte sequences have no ASCII bytes, so folding bytes is safe. When several entries
// differ only in case the first in byte order wins, so the answer does not depend on the
// order of the listing.
std::optional<std::string> findNoCase(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> best;
  while (dirent* e = readdir(d)) {
    std::string_view entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (foldedEqual(entry, name) && (!best || entry < *best)) best = std::string(entry);
  }
  closedir(d);
  return best;
}

bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::string join(const std::string& base, const std::string& part) {
  if (base.empty()) return part;
  if (base.back() == '/') return base + part;
  return base + "/" + part;
}

}  // namespace

std::string nativePath(std::string_view gbkPath) {
  if (gbkPath.empty()) return {};
  const WindowsPath win = split(gbkPath);
  std::string out = win.absolute ? "/" : "";
  bool looking = true;  // false once a component does not exist
  for (const std::string& gbkPart : win.parts) {
    std::string part = gbkToUtf8(gbkPart);
    if (looking && part != "." && part != "..") {
      std::string exact = join(out, part);
      if (!exists(exact)) {
        if (auto found = findNoCase(out.empty() ? "." : out, part))
          part = *found;
        else
          looking = false;
      }
    }
    out = join(out, part);
  }
  if (out.empty()) return ".";
  if (win.trailingSeparator && out.back() != '/') out += '/';
  return out;
}

std::string hostPath(std::string_view nativePath) {
  std::string slashed(nativePath);
  std::replace(slashed.begin(), slashed.end(), '/', '\\');
  return utf8ToGbk(slashed);
}

}  // namespace host
