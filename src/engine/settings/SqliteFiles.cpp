/*
 * Puts a counting layer between SQLite and its default file layer, and opens stores through it.
 * Each call is forwarded to the real file or layer below; syncs and folder-syncing deletes also
 * raise one process-wide counter. The layer is built and registered once, on first use, and it
 * must have found the layer below before it can forward anything. OpenStore then sets up the
 * connection in a fixed order: sync level, log mode, tables, and for a new file the final sync
 * level.
 */
#include "engine/settings/SqliteFiles.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>

namespace engine::sqlite {
namespace {

constexpr const char* kVfsName = "tessar-counted";

// Relaxed order is enough, since no other data is published through this counter.
std::atomic<std::uint64_t> g_syncs{0};
sqlite3_vfs* g_real = nullptr;  // the layer below: SQLite's default when this one was made
sqlite3_vfs g_vfs{};
sqlite3_io_methods g_methods{};
std::once_flag g_made;

// A file of the counting layer: its own header, then the real file's storage.
struct File {
  // Must stay the first member: SQLite hands back a pointer to this base, and the methods cast it
  // to File.
  sqlite3_file base;
  sqlite3_file* real;
  // SQLite's unix layer also syncs the folder at the first sync of a journal or log it opened
  // for creation, so that the new name itself is on disk: that sync is counted too.
  bool syncsFolder;
};

// The cast holds because SQLite passes these methods only files that Open has set up.
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Closes the real file but frees no memory, as both headers lie in one block that SQLite
// allocated.
int Close(sqlite3_file* f) {
  sqlite3_file* r = Real(f);
  return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), buf, n, at); }
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
// Counts before forwarding, so a sync that fails is counted too. The first sync of a newly created
// log adds 2, each later one adds 1.
int Sync(sqlite3_file* f, int flags) {
  auto* file = reinterpret_cast<File*>(f);
  g_syncs.fetch_add(file->syncsFolder ? 2 : 1, std::memory_order_relaxed);
  file->syncsFolder = false;
  return file->real->pMethods->xSync(file->real, flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The four Shm methods carry the shared memory that a write-ahead log uses to coordinate its
// connections.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

// Splits the block SQLite allocated: File at the front, the real file's own structure directly
// behind it. The size of that block comes from szOsFile, set in Make.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // SQLite calls xClose only when pMethods is set, so a failed open that leaves it null needs no
  // cleanup.
  file->base.pMethods = nullptr;
  const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
  // When the real layer set its methods despite an error, the code goes on, so that SQLite's close
  // call reaches the real file.
  if (!file->real->pMethods) return rc;  // nothing to close
  file->syncsFolder = (flags & SQLITE_OPEN_CREATE) &&
                      (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL));
  // The methods follow the real file's version, so SQLite asks only for what the layer below has.
  g_methods.iVersion = file->real->pMethods->iVersion;
  file->base.pMethods = &g_methods;
  return rc;
}

// A delete that must last syncs the folder as well, which counts as one sync.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (syncDir) g_syncs.fetch_add(1, std::memory_order_relaxed);
  return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return g_real->xDlSym(g_real, h, sym); }
void DlClose(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

void Make() {
  // Runs once even when several threads open their first store together; the others wait until the
  // layer is registered.
  std::call_once(g_made, [] {
    // Must be read before this layer can become the default, or the layer would find itself and
    // forward calls in a circle.
    g_real = sqlite3_vfs_find(nullptr);
    // The entries are positional and must follow the member order of sqlite3_io_methods. The
    // leading 3 is the version, which Open replaces with that of the real file.
    g_methods = sqlite3_io_methods{3,
                                   Close,
                                   Read,
                                   Write,
                                   Truncate,
                                   Sync,
                                   FileSize,
                                   Lock,
                                   Unlock,
                                   CheckReservedLock,
                                   FileControl,
                                   SectorSize,
                                   DeviceCharacteristics,
                                   ShmMap,
                                   ShmLock,
                                   ShmBarrier,
                                   ShmUnmap,
                                   Fetch,
                                   Unfetch};
    // Version 2 is the one that adds xCurrentTimeInt64; the system call hooks of version 3 are not
    // offered.
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes per file. If File takes 24 and the real layer 120, the
    // block is 144 bytes and the real part starts at byte 24.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = kVfsName;
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xDlOpen = DlOpen;
    g_vfs.xDlError = DlError;
    g_vfs.xDlSym = DlSym;
    g_vfs.xDlClose = DlClose;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_vfs.xGetLastError = GetLastError;
    g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 registers the layer without making it the default, so only stores that name it pass
    // through it.
    sqlite3_vfs_register(&g_vfs, 0);
  });
}

// Runs every statement in the text, so a schema may hold several.
bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

// Registers the layer before giving out its name, since sqlite3_open_v2 fails for a name it does
// not know.
const char* VfsName() {
  Make();
  return kVfsName;
}

std::uint64_t SyncCount() { return g_syncs.load(std::memory_order_relaxed); }

// Registering the same layer again with 1 only makes it the default. Its calls still go to the
// layer found in Make.
void CountEverySync() {
  Make();
  sqlite3_vfs_register(&g_vfs, 1);
}

int OpenStore(const std::string& path, const char* schema, sqlite3** db, Durability durability) {
  struct stat st {};
  // A missing file, an empty one and an in-memory store all count as new.
  const bool fresh = path == ":memory:" || ::stat(path.c_str(), &st) != 0 || st.st_size == 0;
  int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, VfsName());
  if (rc != SQLITE_OK) return rc;
  // Waits up to 1000 ms for another connection's lock before a statement reports busy.
  sqlite3_busy_timeout(*db, 1000);
  sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A new file is made (log mode and tables) without syncs; every later write syncs as the
  // store's durability asks.
  const char* syncing = durability == Durability::kPowerCut ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  if (!Exec(*db, fresh ? "PRAGMA synchronous=OFF" : syncing)) return sqlite3_errcode(*db);
  sqlite3_stmt* mode = nullptr;
  rc = sqlite3_prepare_v2(*db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(mode);
  sqlite3_finalize(mode);
  if (rc != SQLITE_ROW) return sqlite3_errcode(*db);
  if (!Exec(*db, schema)) return sqlite3_errcode(*db);
  // From here on a new file syncs like an existing one; without this step its later commits would
  // never be synced.
  if (fresh && !Exec(*db, syncing)) return sqlite3_errcode(*db);
  return SQLITE_OK;
}

}  // namespace engine::sqlite
