#include "host/io/native_sql.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace host::io::native {

bool Connection::openMemory() {
  return sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr) == SQLITE_OK;
}

bool Connection::openBytes(std::string_view bytes, bool writable) {
  if (!writable) return openReadOnly(bytes, -1);
  if (!openMemory()) return false;
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.empty() ? 1 : bytes.size()));
  if (!copy) return false;
  if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
  // SQLite frees the copy, even when it refuses it.
  const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
  return sqlite3_deserialize(m_db, "main", copy, size, size, flags) == SQLITE_OK;
}

bool Connection::openNewFile(const std::string& path) {
  // SQLite may take a name that begins with "file:" for a URI: a relative name starts "./".
  const std::string name = !path.empty() && path[0] == '/' ? path : "./" + path;
  if (sqlite3_open_v2(name.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
      SQLITE_OK)
    return false;
  // Nothing to roll back to in a fresh file: a failed write discards the whole file.
  return exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
              " PRAGMA locking_mode = EXCLUSIVE");
}

namespace {

// SQLite files read only, over a descriptor the caller keeps open (the very file that was
// opened and recognised, whatever its name has come to name since) or over bytes the caller
// keeps. Both are read by one kind of connection, so a file reads alike either way (SQLite
// reads a schema differently for a database it may write: it keeps its CHECK constraints).
// Immutable: SQLite takes no locks and looks for no journal beside it. Its temporary files
// are the default VFS's.
constexpr const char* kDescriptorVfs = "veska-descriptor";

struct DescriptorFile {
  sqlite3_file base;
  int fd;  // -1 for bytes
  const char* bytes;
  sqlite3_int64 size;
};

// What the next main database opened by this thread reads: set just before the open.
thread_local DescriptorFile t_next{{}, -1, nullptr, 0};

DescriptorFile& fileOf(sqlite3_file* f) { return *reinterpret_cast<DescriptorFile*>(f); }
int descriptorOf(sqlite3_file* f) { return fileOf(f).fd; }

int dfClose(sqlite3_file*) { return SQLITE_OK; }

int dfRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  auto* out = static_cast<char*>(buf);
  int got = 0;
  if (const DescriptorFile& file = fileOf(f); file.fd < 0) {
    if (offset < file.size) {
      got = static_cast<int>(std::min<sqlite3_int64>(amount, file.size - offset));
      std::memcpy(out, file.bytes + offset, static_cast<size_t>(got));
    }
  }
  while (got < amount && descriptorOf(f) >= 0) {
    const ssize_t n = ::pread(descriptorOf(f), out + got, static_cast<size_t>(amount - got),
                              static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SQLITE_IOERR_READ;
    if (n == 0) break;
    got += static_cast<int>(n);
  }
  if (got == amount) return SQLITE_OK;
  // Past the end: zeros, as SQLite expects of a short read.
  std::memset(out + got, 0, static_cast<size_t>(amount - got));
  return SQLITE_IOERR_SHORT_READ;
}

int dfWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int dfTruncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int dfSync(sqlite3_file*, int) { return SQLITE_OK; }

int dfFileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (descriptorOf(f) < 0) {
    *size = fileOf(f).size;
    return SQLITE_OK;
  }
  struct stat st;
  if (::fstat(descriptorOf(f), &st) != 0) return SQLITE_IOERR_FSTAT;
  *size = static_cast<sqlite3_int64>(st.st_size);
  return SQLITE_OK;
}

int dfLock(sqlite3_file*, int) { return SQLITE_OK; }
int dfCheckReservedLock(sqlite3_file*, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}
int dfFileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int dfSectorSize(sqlite3_file*) { return 512; }
int dfDeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

sqlite3_io_methods descriptorMethods() {
  sqlite3_io_methods m{};
  m.iVersion = 1;
  m.xClose = dfClose;
  m.xRead = dfRead;
  m.xWrite = dfWrite;
  m.xTruncate = dfTruncate;
  m.xSync = dfSync;
  m.xFileSize = dfFileSize;
  m.xLock = dfLock;
  m.xUnlock = dfLock;
  m.xCheckReservedLock = dfCheckReservedLock;
  m.xFileControl = dfFileControl;
  m.xSectorSize = dfSectorSize;
  m.xDeviceCharacteristics = dfDeviceCharacteristics;
  return m;
}
const sqlite3_io_methods kDescriptorMethods = descriptorMethods();

sqlite3_vfs* defaultVfs() { return sqlite3_vfs_find(nullptr); }

// The main database is what t_next names; anything else SQLite opens (a temporary file) is
// the default VFS's.
int dvOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  if (!(flags & SQLITE_OPEN_MAIN_DB) || !name)
    return defaultVfs()->xOpen(defaultVfs(), name, f, flags, outFlags);
  if ((flags & SQLITE_OPEN_READWRITE) || (t_next.fd < 0 && !t_next.bytes)) return SQLITE_CANTOPEN;
  auto& file = fileOf(f);
  file = t_next;
  file.base.pMethods = &kDescriptorMethods;
  t_next = DescriptorFile{{}, -1, nullptr, 0};
  if (outFlags) *outFlags = SQLITE_OPEN_READONLY;
  return SQLITE_OK;
}

int dvDelete(sqlite3_vfs*, const char* name, int syncDir) {
  return defaultVfs()->xDelete(defaultVfs(), name, syncDir);
}
int dvAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
  return defaultVfs()->xAccess(defaultVfs(), name, flags, result);
}
// Names stay as they are: a number is no path.
int dvFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  sqlite3_snprintf(size, out, "%s", name);
  return SQLITE_OK;
}
int dvRandomness(sqlite3_vfs*, int n, char* out) {
  return defaultVfs()->xRandomness(defaultVfs(), n, out);
}
int dvSleep(sqlite3_vfs*, int us) { return defaultVfs()->xSleep(defaultVfs(), us); }
int dvCurrentTime(sqlite3_vfs*, double* now) {
  return defaultVfs()->xCurrentTime(defaultVfs(), now);
}
int dvGetLastError(sqlite3_vfs*, int n, char* out) {
  return defaultVfs()->xGetLastError(defaultVfs(), n, out);
}

// Registered once, never the default.
bool descriptorVfsRegistered() {
  static const bool registered = [] {
    sqlite3_vfs* base = defaultVfs();
    if (!base) return false;
    static sqlite3_vfs vfs{};
    vfs.iVersion = 1;
    vfs.szOsFile = std::max(base->szOsFile, static_cast<int>(sizeof(DescriptorFile)));
    vfs.mxPathname = base->mxPathname;
    vfs.zName = kDescriptorVfs;
    vfs.xOpen = dvOpen;
    vfs.xDelete = dvDelete;
    vfs.xAccess = dvAccess;
    vfs.xFullPathname = dvFullPathname;
    vfs.xRandomness = dvRandomness;
    vfs.xSleep = dvSleep;
    vfs.xCurrentTime = dvCurrentTime;
    vfs.xGetLastError = dvGetLastError;
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  }();
  return registered;
}

}  // namespace

bool Connection::openOpenFile(int fd) { return fd >= 0 && openReadOnly({}, fd); }

bool Connection::openReadOnly(std::string_view bytes, int fd) {
  if (!descriptorVfsRegistered()) return false;
  static const char kNoBytes = 0;
  t_next = DescriptorFile{{}, fd, fd < 0 ? (bytes.data() ? bytes.data() : &kNoBytes) : nullptr,
                          static_cast<sqlite3_int64>(bytes.size())};
  const int rc = sqlite3_open_v2(fd < 0 ? "bytes" : std::to_string(fd).c_str(), &m_db,
                                 SQLITE_OPEN_READONLY, kDescriptorVfs);
  t_next = DescriptorFile{{}, -1, nullptr, 0};
  return rc == SQLITE_OK;
}

int Connection::fileError() const {
  if (!m_db) return 0;
  const int rc = sqlite3_extended_errcode(m_db) & 0xff;
  if (rc == SQLITE_FULL) return ENOSPC;
  if (rc != SQLITE_IOERR) return 0;
  // The file's own record of its last failed call (SQLite's is taken from errno later on).
  int err = 0;
  if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_LAST_ERRNO, &err) != SQLITE_OK || err == 0)
    err = sqlite3_system_errno(m_db);
  return err != 0 ? err : EIO;
}

bool Connection::exec(const char* sql) {
  return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Connection::serialize(std::string& bytes) {
  sqlite3_int64 size = 0;
  if (!m_db) return false;
  // A database made from bytes lies in one block: copied once, straight from it.
  if (const unsigned char* own = sqlite3_serialize(m_db, "main", &size, SQLITE_SERIALIZE_NOCOPY)) {
    bytes.assign(reinterpret_cast<const char*>(own), static_cast<size_t>(size));
    return true;
  }
  unsigned char* data = sqlite3_serialize(m_db, "main", &size, 0);
  if (!data) return false;
  bytes.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
  sqlite3_free(data);
  return true;
}

Statement::Statement(const Connection& c, const char* sql) {
  if (c.db() && sqlite3_prepare_v2(c.db(), sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
  }
}

std::string Statement::text(int col) const {
  const auto* p = sqlite3_column_text(m_stmt, col);
  return p ? std::string(reinterpret_cast<const char*>(p),
                         static_cast<size_t>(sqlite3_column_bytes(m_stmt, col)))
           : std::string();
}

std::string Statement::blob(int col) const {
  const void* p = sqlite3_column_blob(m_stmt, col);
  return p ? std::string(static_cast<const char*>(p),
                         static_cast<size_t>(sqlite3_column_bytes(m_stmt, col)))
           : std::string();
}

}  // namespace host::io::native
