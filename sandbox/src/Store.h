// The sandbox's world on disk: an SQLite file (write-ahead log) holding the accounts with their
// guest device ids, tokens and "user_data" values, the coupons each has used, the chat rooms
// and the posted world notices, plus the port the server last served on. The server keeps the
// world in memory (State) and writes what each command changed in one transaction before it
// answers, so a killed process loses at most the command in flight. Internal to the sandbox.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace sandbox {

struct Account;      // State.h
struct ChatMessage;  // State.h
struct State;        // State.h

class Store {
 public:
  // The schema this build writes; older stores are brought up to it step by step.
  static constexpr int kSchemaVersion = 2;

  // Opens the store at `file` (made with its folder when missing; an empty path keeps the world
  // in memory only) and reads its world into `state`. A file that is not a store this sandbox
  // can read (damaged, or written by a newer schema) is set aside beside it with one log line
  // and a fresh store is made. Null, with `error`, when no store can be opened (another
  // sandbox holds it, or the folder cannot be written). A readable store of an older schema
  // whose upgrade cannot be written (a full disk) is left as it was, for a later start to
  // upgrade: null with the reason, or, with `copyWhenNotUpgraded`, a store in memory (file()
  // empty) holding a copy of its world brought up to this schema, with one log line.
  static std::unique_ptr<Store> Open(const std::filesystem::path& file, State& state, std::string& error,
                                     bool copyWhenNotUpgraded = false);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Whether the seed accounts were written (once, at the first start).
  bool Seeded();

  // One transaction: Begin, the writes, Commit (or Rollback on a failed write).
  bool Begin();
  bool Commit();
  void Rollback();
  bool PutAccount(const Account& account);
  bool PutChat(const std::string& room, const ChatMessage& message);
  bool PutNotices(const std::vector<nlohmann::json>& notices);  // replaces every posted notice
  bool MarkSeeded();
  // The guild tables, rewritten whole from the state (they are small), and whether the sample
  // guilds were written (once, at the first start of a store that has the tables).
  bool PutGuilds(const State& state);
  bool GuildsSeeded();
  bool MarkGuildsSeeded();
  // The running guild quests PutGuilds kept, as their text; none before the first write.
  std::optional<std::string> KeptGuildQuests();
  // The port kept for the next start (none when never kept).
  std::optional<int> KeptPort();
  bool KeepPort(int port);

  // Reads the world into `state` (accounts, coupons used, chat rooms, notices), adding to it.
  bool Load(State& state);

  const std::filesystem::path& file() const { return file_; }

  // Test equipment: caps the file at the size it has now, as a full disk does, so a write that
  // needs room fails.
  bool CapAtPresentSize();
  const std::string& lastError() const { return lastError_; }

 private:
  // NotUpgraded: readable, but a step of its upgrade could not be written (rolled back).
  enum class OpenResult { Ok, Damaged, Failed, NotUpgraded };
  explicit Store(std::filesystem::path file) : file_(std::move(file)) {}
  OpenResult OpenFile();
  OpenResult Migrate();
  // Replaces the open file by a copy of its database in memory (file_ then empty).
  bool CopyIntoMemory();
  bool Exec(const char* sql);
  bool Fail();  // records the connection's error text; false
  void Close();
  std::optional<std::string> Meta(const char* key);
  bool SetMeta(const char* key, const std::string& value);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::string lastError_;
};

}  // namespace sandbox
