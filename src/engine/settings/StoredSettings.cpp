/*
 * Serves settings from a map in memory and copies saved changes to an SQLite table. A change moves
 * in three stages: the setters note its key in changed_, Take copies the current value to
 * pending_, and Write puts all pending entries into the file in one transaction. Save does the
 * first move and, unless batched, the second; Flush only writes what was already taken. If the
 * store cannot be opened, db_ stays null and the settings live in memory alone.
 */
#include "engine/settings/StoredSettings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/settings/SqliteFiles.h"

namespace engine {

namespace {
// Runs at each opening, hence IF NOT EXISTS. The primary key is what lets INSERT OR REPLACE
// overwrite a setting's old row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"  // 0 integer, 1 float, 2 text
    " ivalue INTEGER, fvalue REAL, svalue TEXT)";

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
}  // namespace

StoredSettings::StoredSettings(std::string path, bool ownerOnly) : path_(std::move(path)), ownerOnly_(ownerOnly) {
  if (path_.empty()) return;
  if (Open() && Load()) return;
  // The file exists but is not a settings store we can read: set it aside, start empty.
  CloseDb();
  // A Load that failed midway may already have put some rows in the map.
  values_.clear();
  std::error_code ec;
  if (std::filesystem::is_regular_file(path_, ec)) {
    const std::string aside = path_ + ".damaged-" + std::to_string(std::time(nullptr));
    std::filesystem::rename(path_, aside, ec);
    if (!ec) {
      // Its log goes with it: a new file must not read an old file's log.
      for (const char* part : {"-wal", "-shm"}) {
        // SQLite finds a log by the store's name plus a suffix, so "a.db-wal" becomes
        // "a.db.damaged-N-wal" and still belongs to the file set aside.
        std::error_code partEc;
        if (std::filesystem::exists(path_ + part, partEc)) std::filesystem::rename(path_ + part, aside + part, partEc);
      }
      log::Warning("settings file " + path_ + " was damaged; set aside as " + aside + " and started empty");
      if (Open() && Load()) return;
      CloseDb();
    }
  }
  // Each way to this point has closed the store, so db_ is null and Save takes its memory-only
  // branch.
  log::Warning("settings file " + path_ + " cannot be opened; settings are kept in memory only");
}

StoredSettings::~StoredSettings() {
  Flush();  // saves taken are written; changes never saved are not
  CloseDb();
}

StoredSettings& StoredSettings::Current() { return Engine::Current()->settings(); }
SecretStore& SecretStore::Current() { return Engine::Current()->secrets(); }

void StoredSettings::CloseDb() {
  // Also needed after a failed Open, because OpenStore can leave a connection to close even then.
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool StoredSettings::Open() {
  std::error_code ec;
  const auto dir = std::filesystem::path(path_).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ownerOnly_) {
    // Create the file owner-only before SQLite opens it, so it is never readable by others.
    const int fd = ::open(path_.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    // The descriptor served only to create the file. A file just made is empty, so OpenStore still
    // treats it as new. The chmod also narrows a file that existed before with wider rights.
    if (fd >= 0) ::close(fd);
    ::chmod(path_.c_str(), 0600);
  }
  // What is saved here cannot be fetched again (the player's choices, the member's tokens, the
  // records of purchases): every commit is synced, so a save that returned survives a power cut.
  return sqlite::OpenStore(path_, kSchema, &db_, sqlite::Durability::kPowerCut) == SQLITE_OK;
}

// Succeeds only when the rows end with SQLITE_DONE; an error partway through makes the constructor
// set the file aside.
bool StoredSettings::Load() {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ivalue, fvalue, svalue FROM settings", -1, &st, nullptr) != SQLITE_OK)
    return false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!k) continue;
    switch (sqlite3_column_int(st, 1)) {
      case 0: values_[k] = static_cast<int>(sqlite3_column_int64(st, 2)); break;
      case 1: values_[k] = static_cast<float>(sqlite3_column_double(st, 3)); break;
      // Any other kind is read as text, and a NULL text becomes an empty string.
      default: {
        const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
        values_[k] = std::string(s ? s : "");
      }
    }
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

bool StoredSettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

// Notes just the key as changed; the value is looked up in Take. Two sets before a save therefore
// write the last value once.
void StoredSettings::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.emplace(key);
}
void StoredSettings::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.emplace(key);
}
void StoredSettings::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  changed_.emplace(key);
}
void StoredSettings::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The key is now marked as changed but has no value, which Take turns into a row deletion.
  changed_.emplace(key);
}
void StoredSettings::DeleteAll() {
  values_.clear();
  // Wiping the table covers these keys. Keys set after this call are noted afresh and are written
  // after the wipe.
  changed_.clear();
  cleared_ = true;
}

// Earlier pending entries are dropped first when a clear was asked for. After SetInt("a", 1),
// DeleteAll and SetInt("b", 2), the pending work is a wipe followed by "b" alone.
void StoredSettings::Take() {
  if (cleared_) {
    pending_.clear();
    pendingClear_ = true;
    cleared_ = false;
  }
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    // Holds a copy of the value, so a later change that is not saved stays out of the file. An
    // empty optional means delete the row.
    pending_.insert_or_assign(key, it == values_.end() ? std::nullopt : std::optional<Entry>(it->second));
  }
  changed_.clear();
}

bool StoredSettings::Save() {
  Take();
  if (!db_) {  // memory only: nothing to write
    pending_.clear();
    pendingClear_ = false;
    return true;
  }
  // In batched mode true means the changes were taken, not that they are on disk; a later Flush
  // writes them.
  return batched_ || Write();
}

// Does not call Take, so changes made since the last Save are left out.
bool StoredSettings::Flush() { return !db_ || Write(); }

bool StoredSettings::Write() {
  if (!hasPendingSaves()) return true;
  // IMMEDIATE takes the write lock up front, so a store locked by another connection fails here,
  // before any row is touched.
  if (!Exec(db_, "BEGIN IMMEDIATE")) return Failed();
  // The wipe comes before the inserts and in the same transaction, so a failure brings the old
  // rows back.
  bool ok = !pendingClear_ || Exec(db_, "DELETE FROM settings");
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* drop = nullptr;
  ok = ok &&
       sqlite3_prepare_v2(db_,
                          "INSERT OR REPLACE INTO settings (key, kind, ivalue, fvalue, svalue) VALUES (?, ?, ?, ?, ?)",
                          -1, &put, nullptr) == SQLITE_OK &&
       sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?", -1, &drop, nullptr) == SQLITE_OK;
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    if (!it->second) {
      // A statement that has been stepped must be reset before it takes new values.
      sqlite3_reset(drop);
      sqlite3_bind_text(drop, 1, it->first.c_str(), -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(drop) == SQLITE_DONE;
      continue;
    }
    const Entry& e = *it->second;
    sqlite3_reset(put);
    // Reset keeps old bindings. Without this, a text written after the integer 5 would carry 5 in
    // its ivalue column.
    sqlite3_clear_bindings(put);
    sqlite3_bind_text(put, 1, it->first.c_str(), -1, SQLITE_TRANSIENT);
    // The variant's index is stored as the kind, so the order of types in Entry must match the
    // cases in Load.
    sqlite3_bind_int(put, 2, static_cast<int>(e.index()));
    if (auto* i = std::get_if<int>(&e)) sqlite3_bind_int64(put, 3, *i);
    if (auto* f = std::get_if<float>(&e)) sqlite3_bind_double(put, 4, *f);
    if (auto* t = std::get_if<std::string>(&e)) sqlite3_bind_text(put, 5, t->c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(put) == SQLITE_DONE;
  }
  // Both are finalised before the transaction ends, on success and on failure; finalising a null
  // statement does nothing.
  sqlite3_finalize(put);
  sqlite3_finalize(drop);
  // The pending work is forgotten only once COMMIT has succeeded.
  if (ok && Exec(db_, "COMMIT")) {
    pending_.clear();
    pendingClear_ = false;
    if (failing_) log::Info("settings are saved to " + path_ + " again");
    failing_ = false;
    return true;
  }
  // Ends a transaction left open by a failure, as otherwise the next BEGIN would fail.
  Exec(db_, "ROLLBACK");
  return Failed();
}

bool StoredSettings::Failed() {
  // The saves stay pending for the next try; one line per run of failures, not one per frame.
  if (!failing_) log::Warning("settings could not be saved to " + path_ + ": " + sqlite3_errmsg(db_));
  failing_ = true;
  return false;
}

}  // namespace engine
