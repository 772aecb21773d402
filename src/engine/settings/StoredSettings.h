// Stored settings on the device: typed values by key (integers, floats, texts) kept in memory
// and written to an SQLite file in the user's data folder on Save. A damaged file is set aside
// and replaced by an empty one; a file that cannot be opened leaves the settings in memory.
// Used for the language, sound switches, sort keys, tutorial and popup reminders. The engine's
// stores batch their saves: Save takes the changes made so far, and Flush writes every save
// taken since the last one in one transaction (the engine flushes once a frame, at a pause and
// at exit), so a crash loses at most the saves of the frame it cut short. Each write is synced
// to the disk before it returns, so what was written survives a power cut too.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

class StoredSettings {
 public:
  // An empty path keeps the settings in memory only. ownerOnly makes the file readable and
  // writable by its owner alone.
  explicit StoredSettings(std::string path, bool ownerOnly = false);
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  // The settings of the current engine.
  static StoredSettings& Current();

  bool HasKey(std::string_view key) const;
  // A key stored under another type reads as the default.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes every change made so far to the file (true once it is there), or, when saves are
  // batched, takes them for the next Flush (true).
  bool Save();
  // Batched saves: Save only takes the changes, Flush writes them. Off by default.
  void SetBatched(bool batched) { batched_ = batched; }
  bool batched() const { return batched_; }
  // Writes the saves taken and not yet written, in one transaction; true when none are left.
  bool Flush();
  // Whether saves wait for a Flush.
  bool hasPendingSaves() const { return pendingClear_ || !pending_.empty(); }

  // Whether the values go to a file (false when kept in memory).
  bool persistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  using Entry = std::variant<int, float, std::string>;
  bool Open();
  bool Load();
  void CloseDb();
  void Take();    // moves the changes made so far into the pending saves
  bool Write();   // writes the pending saves in one transaction
  bool Failed();  // a write failed: logged once until one succeeds

  std::string path_;
  bool ownerOnly_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Entry, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;  // keys set or deleted since the last Save
  bool cleared_ = false;                        // DeleteAll since the last Save
  // Saves taken and not yet written: each key's value at its Save, none for a deleted key.
  std::map<std::string, std::optional<Entry>> pending_;
  bool pendingClear_ = false;
  bool batched_ = false;
  bool failing_ = false;  // the last write failed
};

// Secrets (login tokens) kept apart from the settings, in an owner-only file; each change is
// saved (in the engine's stores, with the frame's batch). Their values are never logged.
class SecretStore {
 public:
  explicit SecretStore(std::string path) : store_(std::move(path), true) {}
  static SecretStore& Current();

  bool Has(std::string_view key) const { return store_.HasKey(key); }
  std::string Get(std::string_view key) const { return store_.GetString(key); }
  bool Set(std::string_view key, std::string_view value) {
    store_.SetString(key, value);
    return store_.Save();
  }
  bool Delete(std::string_view key) {
    store_.DeleteKey(key);
    return store_.Save();
  }
  void SetBatched(bool batched) { store_.SetBatched(batched); }
  bool Flush() { return store_.Flush(); }

 private:
  StoredSettings store_;
};

}  // namespace engine
