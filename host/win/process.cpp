#include "host/win/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "host/win/codepage.h"
#include "host/win/gbkchars.h"
#include "host/win/pathmap.h"

extern char** environ;

namespace host::win {
namespace {

constexpr UINT kStarted = 33;  // any value above 31 means success

struct Registry {
  std::mutex mutex;
  std::vector<StartedProgram> records;
  std::vector<pid_t> children;  // started and not yet reaped, whatever was cleared
};
Registry& registry() {
  static Registry r;
  return r;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Marks a reaped child in the records (caller holds the lock).
void markEnded(Registry& r, pid_t pid, int exitCode) {
  for (StartedProgram& p : r.records)
    if (p.pid == pid && p.running) {
      p.running = false;
      p.exitCode = exitCode;
    }
}

std::size_t skipBlanks(std::string_view t, std::size_t i) {
  while (i < t.size() && isBlank(t[i])) ++i;
  return i;
}

bool hasSeparatorOrDrive(std::string_view t) {
  if (t.size() >= 2 && t[1] == ':' && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z')))
    return true;
  return gbkFind(t, '\\') != std::string_view::npos || gbkFind(t, '/') != std::string_view::npos;
}

bool hasExtension(std::string_view t) {
  std::size_t sep = gbkFindLastSeparator(t);
  std::string_view name = sep == std::string_view::npos ? t : t.substr(sep + 1);
  return gbkFind(name, '.') != std::string_view::npos;
}

bool isRegularFile(const std::string& native) {
  struct stat st;
  return stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isExecutableFile(const std::string& native) {
  return isRegularFile(native) && access(native.c_str(), X_OK) == 0;
}

struct Resolved {
  std::string native;
  DWORD error = ERROR_SUCCESS;
};

Resolved onPath(const std::string& gbName) {
  std::string name = gbkToUtf8(gbName);
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string_view::npos) end = dirs.size();
    std::filesystem::path dir(dirs.substr(start, end - start));
    if (dir.empty()) dir = ".";
    std::string candidate = (dir / name).string();
    if (isExecutableFile(candidate)) return {candidate};
    if (!hasExtension(gbName)) {
      candidate += ".exe";
      if (isExecutableFile(candidate)) return {candidate};
    }
    start = end + 1;
  }
  return {name, ERROR_FILE_NOT_FOUND};
}

// The program a command line's first part names, as the loader would find it.
Resolved resolveProgram(const std::string& gbProgram) {
  if (gbProgram.empty()) return {{}, ERROR_FILE_NOT_FOUND};
  if (!hasSeparatorOrDrive(gbProgram)) return onPath(gbProgram);
  std::string native = nativePath(gbProgram);
  if (isRegularFile(native)) return {native};
  if (!hasExtension(gbProgram)) {
    std::string withExe = nativePath(gbProgram + ".exe");
    if (isRegularFile(withExe)) return {withExe};
  }
  std::filesystem::path parent = std::filesystem::path(native).parent_path();
  std::error_code ec;
  bool folder = parent.empty() || std::filesystem::is_directory(parent, ec);
  return {native, folder ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND};
}

// An argument naming an existing file or folder in Windows form goes as the native path.
std::string mapArgument(const std::string& gbArg) {
  if (hasSeparatorOrDrive(gbArg)) {
    std::string native = nativePath(gbArg);
    struct stat st;
    if (stat(native.c_str(), &st) == 0) return native;
  }
  return gbkToUtf8(gbArg);
}

DWORD spawnError(int err) {
  switch (err) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case ENOMEM:
    case EAGAIN: return 0;
    default: return ERROR_BAD_FORMAT;
  }
}

// Starts the program, stdin from /dev/null so that it never reads the host's input.
DWORD spawn(StartedProgram& record) {
  std::vector<char*> argv;
  for (std::string& a : record.argv) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return 0;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  int err = posix_spawn(&pid, record.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return spawnError(err);
  record.pid = pid;
  record.ok = true;
  record.running = true;
  return ERROR_SUCCESS;
}

// The end of the program part of an unquoted command line at each blank, shortest first,
// as CreateProcess tries "C:\Program", then "C:\Program Files\x.exe".
std::vector<std::size_t> programEnds(std::string_view t) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] == '"') return ends.empty() ? std::vector<std::size_t>{t.size()} : ends;
    if (isBlank(t[i]) && (i == 0 || !isBlank(t[i - 1]))) ends.push_back(i);
    i += gbkCharLength(t, i);
  }
  ends.push_back(t.size());
  return ends;
}

void record(StartedProgram entry) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (entry.ok) r.children.push_back(entry.pid);
  r.records.push_back(std::move(entry));
}

}  // namespace

std::vector<std::string> splitArguments(std::string_view t) {
  std::vector<std::string> args;
  std::string cur;
  bool inArg = false, quoted = false;
  for (std::size_t i = 0; i < t.size();) {
    char c = t[i];
    std::size_t len = gbkCharLength(t, i);
    if (len == 2) {
      cur.append(t.substr(i, 2));
      inArg = true;
      i += 2;
    } else if (isBlank(c) && !quoted) {
      if (inArg) args.push_back(std::move(cur));
      cur.clear();
      inArg = false;
      ++i;
    } else if (c == '\\') {
      std::size_t k = 0;
      while (i + k < t.size() && t[i + k] == '\\') ++k;
      bool beforeQuote = i + k < t.size() && t[i + k] == '"';
      cur.append(beforeQuote ? k / 2 : k, '\\');
      i += k;
      if (beforeQuote && k % 2 == 1) {
        cur += '"';
        ++i;
      }
      inArg = true;
    } else if (c == '"') {
      if (quoted && i + 1 < t.size() && t[i + 1] == '"') {
        cur += '"';
        quoted = false;
        i += 2;
      } else {
        quoted = !quoted;
        ++i;
      }
      inArg = true;
    } else {
      cur += c;
      inArg = true;
      ++i;
    }
  }
  if (inArg) args.push_back(std::move(cur));
  return args;
}

std::vector<std::string> splitCommandLine(std::string_view t) {
  std::size_t i = skipBlanks(t, 0);
  std::size_t start = i, end;
  if (i < t.size() && t[i] == '"') {
    start = ++i;
    while (i < t.size() && t[i] != '"') i += gbkCharLength(t, i);
    end = i;
    if (i < t.size()) ++i;
  } else {
    while (i < t.size() && !isBlank(t[i])) i += gbkCharLength(t, i);
    end = i;
  }
  std::vector<std::string> out{std::string(t.substr(start, end - start))};
  for (std::string& a : splitArguments(t.substr(i))) out.push_back(std::move(a));
  return out;
}

std::vector<StartedProgram> startedPrograms() {
  reapStartedPrograms();
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.records;
}

void clearStartedPrograms() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.records.clear();
}

std::size_t reapStartedPrograms() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.children, [&](pid_t pid) {
    int status = 0;
    pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == 0) return false;
    markEnded(r, pid, got == pid ? exitCodeOf(status) : -1);
    return true;
  });
  return r.children.size();
}

void waitStartedPrograms() {
  Registry& r = registry();
  std::vector<pid_t> pids;
  {
    std::lock_guard lock(r.mutex);
    pids = r.children;
  }
  for (pid_t pid : pids) {
    int status = 0;
    pid_t got;
    do got = waitpid(pid, &status, 0);
    while (got < 0 && errno == EINTR);
    std::lock_guard lock(r.mutex);
    std::erase(r.children, pid);
    markEnded(r, pid, got == pid ? exitCodeOf(status) : -1);
  }
}

}  // namespace host::win

using host::win::StartedProgram;

UINT WinExec(LPCSTR cmdLine, UINT cmdShow) {
  host::win::reapStartedPrograms();
  std::string_view line = cmdLine ? cmdLine : "";
  std::size_t begin = host::win::skipBlanks(line, 0);
  line.remove_prefix(begin);

  StartedProgram entry;
  entry.cmdShow = cmdShow;
  std::string rest;
  host::win::Resolved found{{}, ERROR_FILE_NOT_FOUND};
  if (!line.empty() && line.front() == '"') {
    std::vector<std::string> parts = host::win::splitCommandLine(line);
    found = host::win::resolveProgram(parts[0]);
    std::size_t close = host::gbkFind(line, '"', 1);
    rest = close == std::string_view::npos ? std::string() : std::string(line.substr(close + 1));
  } else {
    bool first = true;
    for (std::size_t end : host::win::programEnds(line)) {
      host::win::Resolved r = host::win::resolveProgram(std::string(line.substr(0, end)));
      if (first || r.error == ERROR_SUCCESS) {
        found = r;
        rest = std::string(line.substr(end));
      }
      first = false;
      if (r.error == ERROR_SUCCESS) break;
    }
  }
  entry.program = found.native;
  entry.argv.push_back(found.native);
  for (const std::string& a : host::win::splitArguments(rest))
    entry.argv.push_back(host::win::mapArgument(a));

  DWORD error = found.error == ERROR_SUCCESS ? host::win::spawn(entry) : found.error;
  host::win::record(entry);
  if (error != ERROR_SUCCESS || !entry.ok) {
    SetLastError(error);
    return error;
  }
  return host::win::kStarted;
}
