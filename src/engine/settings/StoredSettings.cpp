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

namespace engine {

namespace {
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
  values_.clear();
  std::error_code ec;
  if (std::filesystem::is_regular_file(path_, ec)) {
    const std::string aside = path_ + ".damaged-" + std::to_string(std::time(nullptr));
    std::filesystem::rename(path_, aside, ec);
    if (!ec) {
      log::Warning("settings file " + path_ + " was damaged; set aside as " + aside + " and started empty");
      if (Open() && Load()) return;
      CloseDb();
    }
  }
  log::Warning("settings file " + path_ + " cannot be opened; settings are kept in memory only");
}

StoredSettings::~StoredSettings() { CloseDb(); }

StoredSettings& StoredSettings::Current() { return Engine::Current()->settings(); }
SecretStore& SecretStore::Current() { return Engine::Current()->secrets(); }

void StoredSettings::CloseDb() {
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
    if (fd >= 0) ::close(fd);
    ::chmod(path_.c_str(), 0600);
  }
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    return false;
  }
  sqlite3_busy_timeout(db_, 1000);
  return Exec(db_, kSchema);
}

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

void StoredSettings::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}
void StoredSettings::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}
void StoredSettings::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}
void StoredSettings::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}
void StoredSettings::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

bool StoredSettings::Save() {
  if (!db_) return true;  // memory only: nothing to write
  if (!dirty_) return true;
  if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
  bool ok = Exec(db_, "DELETE FROM settings");
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db_, "INSERT INTO settings (key, kind, ivalue, fvalue, svalue) VALUES (?, ?, ?, ?, ?)",
                                -1, &st, nullptr) == SQLITE_OK;
  for (auto it = values_.begin(); ok && it != values_.end(); ++it) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, it->first.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(it->second.index()));
    if (auto* i = std::get_if<int>(&it->second)) sqlite3_bind_int64(st, 3, *i);
    if (auto* f = std::get_if<float>(&it->second)) sqlite3_bind_double(st, 4, *f);
    if (auto* s = std::get_if<std::string>(&it->second)) sqlite3_bind_text(st, 5, s->c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (st) sqlite3_finalize(st);
  if (ok && Exec(db_, "COMMIT")) {
    dirty_ = false;
    return true;
  }
  Exec(db_, "ROLLBACK");
  log::Warning("settings could not be saved to " + path_);
  return false;
}

}  // namespace engine
