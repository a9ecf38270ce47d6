#include "host/win/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace host {
namespace {

std::mutex g_faultMutex;
std::optional<std::size_t> g_fault;

std::optional<std::size_t> takeFault() {
  std::lock_guard<std::mutex> lock(g_faultMutex);
  std::optional<std::size_t> f = g_fault;
  g_fault.reset();
  return f;
}

bool writeAll(int fd, std::string_view bytes, std::optional<std::size_t> failAfter) {
  std::size_t limit = failAfter ? std::min(*failAfter, bytes.size()) : bytes.size();
  std::size_t done = 0;
  while (done < limit) {
    ssize_t n = ::write(fd, bytes.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (failAfter) {
    errno = ENOSPC;
    return false;
  }
  return true;
}

// The file that a write really replaces: the target of a symbolic link, not the link.
std::string resolveTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = realpath(path.c_str(), nullptr)) {
      std::string out = real;
      std::free(real);
      return out;
    }
  }
  return path;
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already visible
  ::close(fd);
}

}  // namespace

FileReadResult readWholeFile(const std::string& path, std::size_t limit, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileReadResult::kMissing
                                                         : FileReadResult::kFailed;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileReadResult::kFailed;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    ::close(fd);
    return FileReadResult::kTooLarge;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return FileReadResult::kFailed;
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > limit) {  // grew while we read
      ::close(fd);
      return FileReadResult::kTooLarge;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return FileReadResult::kOk;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  const std::optional<std::size_t> fault = takeFault();
  const std::string target = resolveTarget(path);
  const std::string folder = folderOf(target);
  const std::size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) {
    errno = EISDIR;
    return false;
  }
  std::string temp = (folder == "/" ? "/" : folder + "/") + "." + name + ".tmp-XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;

  struct stat old;
  mode_t mode = (::stat(target.c_str(), &old) == 0) ? (old.st_mode & 07777) : 0644;
  bool ok = fchmod(fd, mode) == 0 && writeAll(fd, bytes, fault) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = err;
    return false;
  }
  syncFolder(folder);
  return true;
}

void setAtomicWriteFaultForTesting(std::optional<std::size_t> failAfter) {
  std::lock_guard<std::mutex> lock(g_faultMutex);
  g_fault = failAfter;
}

}  // namespace host
