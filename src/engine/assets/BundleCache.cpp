/*
 * Stores downloaded bundles as files, or in a map when the folder is unusable, beside an SQLite
 * index of their size, checksum and last use. Open must succeed first; until then lookups find
 * nothing and Store and ClearAll return errors. Index changes gather in one transaction that
 * BeginBatch starts and Flush commits, and SQLite's autocommit state is what tells whether one is
 * open. Files change at once while rows wait for the commit, so Load treats a row without its file
 * as an ordinary miss and drops it.
 */
#include "engine/assets/BundleCache.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/settings/SqliteFiles.h"
#include "engine/settings/SqliteStatement.h"

namespace fs = std::filesystem;

namespace engine::assets {
namespace {

constexpr const char* kIndexName = "index.sqlite";

using engine::sqlite::Statement;

bool ReadFile(const fs::path& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

// "pack/a?v=3#x" becomes "pack/a", so addresses that differ just in their query share an entry.
// Cutting a key again leaves it unchanged.
std::string CacheKeyOf(std::string_view address) {
  const std::size_t cut = address.find_first_of("?#");
  return std::string(cut == std::string_view::npos ? address : address.substr(0, cut));
}

BundleCache::BundleCache(std::string folder, std::uint64_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

BundleCache::~BundleCache() { Close(); }

void BundleCache::Close() {
  // Closing a connection rolls back its open transaction, so the batch is committed first. With no
  // open database this does nothing, which makes repeated Close calls harmless.
  Flush();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void BundleCache::BeginBatch() {
  // Autocommit is off inside a transaction, so a second call joins the open batch. IMMEDIATE takes
  // the write lock now instead of at the first write.
  if (db_ && sqlite3_get_autocommit(db_)) Exec("BEGIN IMMEDIATE");
}

bool BundleCache::Flush() {
  if (!db_ || sqlite3_get_autocommit(db_)) return true;
  if (Exec("COMMIT")) return true;
  // A failed COMMIT can leave the transaction open. Rolling back gives up this batch, but lets the
  // next BeginBatch start a new one.
  Exec("ROLLBACK");
  return false;
}

bool BundleCache::Exec(const char* sql) {
  char* err = nullptr;
  const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK;
  if (err) {
    log::Warning(std::string("bundle cache index: ") + err);
    // SQLite allocated the message, so it has to be released with its own function.
    sqlite3_free(err);
  }
  return ok;
}

bool BundleCache::OpenIndex(const std::string& path) {
  // Synced against a program crash only (see sqlite::OpenStore): a commit costs no disk sync,
  // and after a power loss the index is whole, at worst without its latest entries (whose
  // bundles are then downloaded again; a file that does not match its entry is dropped on load
  // anyway).
  const char* schema =
      "CREATE TABLE IF NOT EXISTS entries ("
      " id INTEGER PRIMARY KEY, address TEXT NOT NULL, version INTEGER NOT NULL,"
      " file TEXT NOT NULL, size INTEGER NOT NULL, crc INTEGER NOT NULL,"
      " last_use INTEGER NOT NULL, UNIQUE(address, version))";
  // Quietly: a failure here is reported once, by Open.
  if (sqlite::OpenStore(path, schema, &db_, sqlite::Durability::kProgramCrash) == SQLITE_OK) {
    // The counter resumes from the highest stored mark: after 41 the next use gets 42, so the
    // order of use holds across runs. MAX over an empty table is NULL, which COALESCE turns into
    // 0.
    Statement max(db_, "SELECT COALESCE(MAX(last_use), 0) FROM entries");
    if (max.Step() == SQLITE_ROW) {
      useCounter_ = max.Int(0);
      return true;
    }
  }
  Close();
  return false;
}

void BundleCache::RemoveUnlistedFiles() {
  // A run cut short after a bundle file was written but before its entry was committed leaves
  // a file no entry names: it is removed, with the left-overs of interrupted writes.
  std::set<std::string> listed;
  {
    Statement q(db_, "SELECT file FROM entries");
    while (q.Step() == SQLITE_ROW) listed.insert(q.Text(0));
  }
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(folder_, ec)) {
    const fs::path& p = f.path();
    // The index and its set-aside copies have other extensions and are left alone.
    if ((p.extension() == ".bin" && !listed.count(p.filename().string())) || p.extension() == ".tmp") {
      std::error_code removeEc;
      fs::remove(p, removeEc);
    }
  }
}

// Tries the index in the folder, then a fresh one after setting a damaged one aside, then a
// database in memory. It may be called again: it closes what was open and forgets the bundles held
// in memory.
Status BundleCache::Open() {
  Close();
  inMemory_ = false;
  memoryFiles_.clear();
  std::error_code ec;
  std::string problem;
  fs::create_directories(folder_, ec);
  if (ec) {
    problem = "the folder cannot be made: " + ec.message();
  } else if (!fs::is_directory(folder_, ec)) {
    problem = "it is not a folder";
  } else {
    const fs::path index = fs::path(folder_) / kIndexName;
    if (OpenIndex(index.string())) {
      RemoveUnlistedFiles();
      return Status::Ok();
    }
    // An index file that exists but did not open is taken as damaged; with no such file, the
    // failure is laid to the folder.
    if (fs::exists(index, ec)) {
      // A damaged index: set it aside (with its log) with every bundle file and start empty.
      log::Warning("bundle cache index is damaged; the cache starts empty");
      fs::rename(index, fs::path(folder_) / "index.damaged", ec);
      // These are SQLite's write-ahead log and shared-memory files. Left under their old names,
      // they would be taken as belonging to the new index.
      for (const char* part : {"-wal", "-shm"}) {
        std::error_code partEc;
        const fs::path from = fs::path(index.string() + part);
        if (fs::exists(from, partEc))
          fs::rename(from, fs::path(folder_) / (std::string("index.damaged") + part), partEc);
      }
      // A new index numbers its rows from 1 again, so old files could clash with new names such as
      // b1.bin.
      RemoveBundleFiles({".bin"});
      if (OpenIndex(index.string())) return Status::Ok();
    }
    problem = "its index cannot be written";
  }
  // The folder cannot be used: the cache lives in memory for this run, so downloads go on.
  log::Warning("bundle cache", folder_ + " cannot be used (" + problem + "); bundles are kept in memory for this run");
  // Set before the index opens. The SQL is the same in both modes; the file helpers are what
  // branch on this flag.
  inMemory_ = true;
  if (OpenIndex(":memory:")) return Status::Ok();
  inMemory_ = false;
  return Error{"bundle cache index cannot be opened"};
}

bool BundleCache::WriteBundleFile(const std::string& file, std::string_view bytes) {
  if (inMemory_) {
    memoryFiles_[file] = std::string(bytes);
    return true;
  }
  // Written under a temporary name and renamed, so a file with the final name is whole.
  const fs::path tmp = fs::path(folder_) / (fs::path(file).stem().string() + ".tmp");
  std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the stream is tested, because buffered bytes may fail to reach the disk as late
  // as here.
  out.close();
  std::error_code ec;
  if (out) fs::rename(tmp, fs::path(folder_) / file, ec);
  if (!out || ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

bool BundleCache::ReadBundleFile(const std::string& file, std::string* out) const {
  if (inMemory_) {
    const auto it = memoryFiles_.find(file);
    if (it == memoryFiles_.end()) return false;
    *out = it->second;
    return true;
  }
  return ReadFile(fs::path(folder_) / file, out);
}

void BundleCache::RemoveBundleFile(const std::string& file) {
  if (inMemory_) {
    memoryFiles_.erase(file);
    return;
  }
  std::error_code ec;
  fs::remove(fs::path(folder_) / file, ec);
}

// In memory the extensions are ignored and all bundles go, since the map holds no temporary files.
void BundleCache::RemoveBundleFiles(std::initializer_list<const char*> extensions) {
  if (inMemory_) {
    memoryFiles_.clear();
    return;
  }
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(folder_, ec)) {
    for (const char* ext : extensions)
      if (f.path().extension() == ext) fs::remove(f.path(), ec);
  }
}

// The row may be null when just the existence matters, as in IsCached. The address is cut to its
// key here, so callers can pass it raw. A closed cache gives false, which also covers Touch and
// Load.
bool BundleCache::FindEntry(std::string_view address, int version, EntryRow* row) const {
  if (!db_) return false;
  Statement q(db_, "SELECT id, file, size, crc FROM entries WHERE address = ? AND version = ?");
  q.Bind(1, CacheKeyOf(address)).Bind(2, static_cast<std::int64_t>(version));
  if (q.Step() != SQLITE_ROW) return false;
  if (row) {
    row->id = q.Int(0);
    row->file = q.Text(1);
    row->size = static_cast<std::uint64_t>(q.Int(2));
    row->crc = static_cast<std::uint32_t>(q.Int(3));
  }
  return true;
}

bool BundleCache::IsCached(std::string_view address, int version) const { return FindEntry(address, version, nullptr); }

bool BundleCache::Touch(std::string_view address, int version) {
  EntryRow row;
  if (!FindEntry(address, version, &row)) return false;
  BeginBatch();
  Statement u(db_, "UPDATE entries SET last_use = ? WHERE id = ?");
  // The counter advances even if the update fails; a gap does no harm, since marks are compared
  // just for order.
  u.Bind(1, ++useCounter_).Bind(2, row.id);
  return u.Step() == SQLITE_DONE;
}

void BundleCache::DropEntry(std::int64_t id, const std::string& file) {
  BeginBatch();
  Statement d(db_, "DELETE FROM entries WHERE id = ?");
  d.Bind(1, id);
  d.Step();
  // An empty name means the row has no file yet. Joined to the folder, it would name the folder
  // itself.
  if (!file.empty()) RemoveBundleFile(file);
}

bool BundleCache::EvictOldest() {
  // The smallest mark is the entry unused for longest; equal marks fall back to the lower id.
  // False means the index is empty or unreadable and tells the callers' loops to stop.
  Statement q(db_, "SELECT id, file FROM entries ORDER BY last_use ASC, id ASC LIMIT 1");
  if (q.Step() != SQLITE_ROW) return false;
  const std::int64_t id = q.Int(0);
  const std::string file = q.Text(1);
  DropEntry(id, file);
  return true;
}

Status BundleCache::Store(std::string_view address, int version, std::string_view bytes, std::uint32_t expectedCrc) {
  if (!db_) return Error{"bundle cache is not open"};
  // Computed even when the caller asks for no check, because the entry keeps it for Load to
  // compare.
  const std::uint32_t crc = crypto::Crc32(bytes);
  if (expectedCrc != 0 && crc != expectedCrc)
    return Error{"CRC-32 mismatch: expected " + std::to_string(expectedCrc) + ", got " + std::to_string(crc)};
  // Refused before any entry is touched, so an oversized download does not empty the cache.
  if (bytes.size() > maxBytes_) return Error{"bundle is larger than the whole cache"};

  const std::string key = CacheKeyOf(address);
  // A download is stored in a transaction of its own, committed as soon as its file is in
  // place, so an entry and its file land together.
  Flush();
  BeginBatch();
  // Commits on each way out below, the error returns included, so evictions already made are
  // recorded too. It is declared before the insert and update statements, so those are destroyed
  // before the commit runs.
  struct Commit {
    BundleCache* cache;
    ~Commit() { cache->Flush(); }
  } commit{this};
  EntryRow old;
  // The entry being replaced goes first, so its size does not force others out. Other versions of
  // the address stay.
  if (FindEntry(key, version, &old)) DropEntry(old.id, old.file);
  // With a limit of 100, entries of 40 (oldest) and 50, and 30 new bytes, 120 is too much;
  // dropping the 40 leaves 80 and the loop ends.
  while (usedBytes() + bytes.size() > maxBytes_) {
    if (!EvictOldest()) break;
  }

  // The file is named after the row id, which exists only after the insert, so the row starts with
  // an empty name: id 12 then gives b12.bin.
  Statement ins(db_, "INSERT INTO entries (address, version, file, size, crc, last_use) VALUES (?, ?, '', ?, ?, ?)");
  ins.Bind(1, key).Bind(2, static_cast<std::int64_t>(version)).Bind(3, static_cast<std::int64_t>(bytes.size()));
  ins.Bind(4, static_cast<std::int64_t>(crc)).Bind(5, ++useCounter_);
  if (ins.Step() != SQLITE_DONE) return Error{"bundle cache index write failed"};
  const std::int64_t id = sqlite3_last_insert_rowid(db_);
  const std::string file = "b" + std::to_string(id) + ".bin";
  if (!WriteBundleFile(file, bytes)) {
    // No file is in place at this point, hence the empty name.
    DropEntry(id, "");
    return Error{"bundle file cannot be written"};
  }
  Statement u(db_, "UPDATE entries SET file = ? WHERE id = ?");
  u.Bind(1, file).Bind(2, id);
  if (u.Step() != SQLITE_DONE) {
    DropEntry(id, file);
    return Error{"bundle cache index write failed"};
  }
  return Status::Ok();
}

Result<std::string> BundleCache::Load(std::string_view address, int version) {
  EntryRow row;
  if (!FindEntry(address, version, &row)) return Error{"not cached"};
  std::string bytes;
  if (row.file.empty() || !ReadBundleFile(row.file, &bytes)) {
    DropEntry(row.id, row.file);
    return Error{"cached bundle file is missing"};
  }
  // The size is compared first, so a file of the wrong length is rejected without computing a
  // checksum.
  if (bytes.size() != row.size || crypto::Crc32(bytes) != row.crc) {
    DropEntry(row.id, row.file);
    return Error{"cached bundle file is damaged"};
  }
  // The result is ignored: a lost mark affects the eviction order, not the bytes returned.
  Touch(address, version);
  return bytes;
}

Status BundleCache::ClearAll() {
  if (!db_) return Error{"bundle cache is not open"};
  {
    // Files go before rows. If the run stops in between, the rows left behind name missing files,
    // and Load drops such rows.
    Statement q(db_, "SELECT file FROM entries");
    while (q.Step() == SQLITE_ROW) {
      const std::string file = q.Text(0);
      if (!file.empty()) RemoveBundleFile(file);
    }
  }
  BeginBatch();
  if (!Exec("DELETE FROM entries")) return Error{"bundle cache index cannot be cleared"};
  Flush();  // the files are gone already: their entries go at once
  // Left-over files of interrupted writes go too.
  RemoveBundleFiles({".bin", ".tmp"});
  // With no rows left there are no older marks to stay above.
  useCounter_ = 0;
  return Status::Ok();
}

// A lower limit evicts at once, and those row deletions wait in the batch for Flush. On a closed
// cache just the number is stored.
void BundleCache::SetMaxBytes(std::uint64_t maxBytes) {
  maxBytes_ = maxBytes;
  if (!db_) return;
  while (usedBytes() > maxBytes_) {
    if (!EvictOldest()) break;
  }
}

std::uint64_t BundleCache::usedBytes() const {
  if (!db_) return 0;
  // Adds up the recorded bundle sizes; the index file itself is not counted. The query sees
  // uncommitted changes of its own connection, so the eviction loops notice each dropped entry.
  Statement q(db_, "SELECT COALESCE(SUM(size), 0) FROM entries");
  return q.Step() == SQLITE_ROW ? static_cast<std::uint64_t>(q.Int(0)) : 0;
}

std::size_t BundleCache::entryCount() const {
  if (!db_) return 0;
  Statement q(db_, "SELECT COUNT(*) FROM entries");
  return q.Step() == SQLITE_ROW ? static_cast<std::size_t>(q.Int(0)) : 0;
}

}  // namespace engine::assets
