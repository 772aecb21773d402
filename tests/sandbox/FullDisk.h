// Test equipment: a full disk for SQLite. While a FullDisk lives, the stores that open files
// through SQLite's default file layer (it stands in front of the real one) may read their files
// and write over what they hold, but a write that would make a file longer fails as on a disk
// with no room left (SQLITE_FULL). Once it is gone there is room again, for the files opened
// meanwhile too. One at a time, on the thread that makes it.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace sandbox_test {

class FullDisk {
 public:
  FullDisk() {
    Make();
    full_ = true;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDisk() {
    full_ = false;
    sqlite3_vfs_register(real_, 1);  // the default again; files opened meanwhile keep this layer
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the real layer's file, stored just after this header
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static const sqlite3_io_methods& M(sqlite3_file* f) { return *Real(f)->pMethods; }

  // Whether a file would grow past its size.
  static bool Grows(sqlite3_file* f, sqlite3_int64 end) {
    sqlite3_int64 size = 0;
    return M(f).xFileSize(Real(f), &size) != SQLITE_OK || end > size;
  }
  static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (full_ && Grows(f, at + n)) return SQLITE_FULL;
    return M(f).xWrite(Real(f), p, n, at);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (full_ && Grows(f, size)) return SQLITE_FULL;
    return M(f).xTruncate(Real(f), size);
  }
  static int Close(sqlite3_file* f) { return M(f).xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return M(f).xRead(Real(f), p, n, at); }
  static int Sync(sqlite3_file* f, int flags) { return M(f).xSync(Real(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f).xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return M(f).xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return M(f).xUnlock(Real(f), level); }
  static int Reserved(sqlite3_file* f, int* out) { return M(f).xCheckReservedLock(Real(f), out); }
  static int Control(sqlite3_file* f, int op, void* arg) { return M(f).xFileControl(Real(f), op, arg); }
  static int Sector(sqlite3_file* f) { return M(f).xSectorSize(Real(f)); }
  static int Device(sqlite3_file* f) { return M(f).xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int r, int n, int grow, void volatile** out) {
    return M(f).xShmMap(Real(f), r, n, grow, out);
  }
  static int ShmLock(sqlite3_file* f, int at, int n, int flags) { return M(f).xShmLock(Real(f), at, n, flags); }
  static void ShmBarrier(sqlite3_file* f) { M(f).xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int drop) { return M(f).xShmUnmap(Real(f), drop); }
  static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return M(f).xFetch(Real(f), at, n, out); }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return M(f).xUnfetch(Real(f), at, p); }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->base.pMethods = nullptr;
    const int rc = real_->xOpen(real_, name, file->real, flags, out);
    if (!file->real->pMethods) return rc;
    methods_.iVersion = file->real->pMethods->iVersion;  // ask only for what the real file has
    file->base.pMethods = &methods_;
    return rc;
  }

  static void Make() {
    static std::once_flag made;
    std::call_once(made, [] {
      real_ = sqlite3_vfs_find(nullptr);
      vfs_ = *real_;  // the rest of the real layer as it is
      vfs_.pNext = nullptr;
      vfs_.zName = "tessar-test-full-disk";
      vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
      vfs_.xOpen = Open;
      methods_ = sqlite3_io_methods{3,       Close,      Read,     Write,   Truncate, Sync,   FileSize,
                                    Lock,    Unlock,     Reserved, Control, Sector,   Device, ShmMap,
                                    ShmLock, ShmBarrier, ShmUnmap, Fetch,   Unfetch};
    });
  }

  static inline std::atomic<bool> full_{false};
  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline sqlite3_io_methods methods_{};
};

}  // namespace sandbox_test
