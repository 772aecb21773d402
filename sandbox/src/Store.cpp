/*
 * Keeps the sandbox's world in one SQLite database, in a file or, when the path is empty, in
 * memory. Store::Open connects, checks, migrates and then loads the rows into the State; from then
 * on the Put methods write changed accounts, chat messages, notices and guilds back. Those methods
 * and SetMeta start no transaction, so a caller brackets them with Begin and Commit, or Rollback
 * after a failure, while KeepPort brings its own. Failures travel as a false or an OpenResult,
 * with the reason left in lastError_. The connection is opened without SQLite's own mutex, so
 * calls on one store must not overlap between threads.
 */
#include "Store.h"

#include <sqlite3.h>

#include <ctime>

#include "State.h"
#include "WorldCommands.h"
#include "engine/application/Log.h"
#include "engine/settings/SqliteStatement.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace sandbox {
namespace {

// Step N brings a store of schema N to schema N + 1, in one transaction with its version.
constexpr const char* kMigrations[Store::kSchemaVersion] = {
    // 0 -> 1: the first world.
    "CREATE TABLE accounts ("
    " memberno INTEGER PRIMARY KEY,"
    " device_id TEXT NOT NULL,"
    " login_token TEXT NOT NULL,"
    " process_token TEXT NOT NULL,"
    " named INTEGER NOT NULL,"
    " user_data TEXT NOT NULL);"  // a JSON object
    "CREATE INDEX accounts_by_device ON accounts (device_id);"
    "CREATE TABLE coupon_uses (memberno INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY (memberno, code));"
    "CREATE TABLE chat (room TEXT NOT NULL, idx INTEGER NOT NULL, message BLOB NOT NULL, stamp INTEGER NOT NULL,"
    " PRIMARY KEY (room, idx));"
    "CREATE TABLE notices (idx INTEGER PRIMARY KEY, type INTEGER NOT NULL, text BLOB NOT NULL, memberno INTEGER NOT "
    "NULL);"
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);",
    // 1 -> 2: the guilds, their members, join applications and notices.
    "CREATE TABLE guilds (guild_id INTEGER PRIMARY KEY, world INTEGER NOT NULL, name BLOB NOT NULL,"
    " color INTEGER NOT NULL, symbol INTEGER NOT NULL, status INTEGER NOT NULL, title BLOB NOT NULL,"
    " max_member INTEGER NOT NULL, free_name INTEGER NOT NULL);"
    "CREATE TABLE guild_members (memberno INTEGER PRIMARY KEY, guild_id INTEGER NOT NULL, rank INTEGER NOT NULL,"
    " point INTEGER NOT NULL, joined INTEGER NOT NULL);"
    "CREATE TABLE guild_applications (guild_id INTEGER NOT NULL, memberno INTEGER NOT NULL,"
    " PRIMARY KEY (guild_id, memberno));"
    "CREATE TABLE guild_notices (guild_id INTEGER PRIMARY KEY, notice BLOB NOT NULL);",
};

using engine::sqlite::Statement;

// Whether a failure says the file is not a readable store (as against one that is busy, cannot
// be written or cannot be made, which setting it aside would not mend).
bool IsDamage(int code) {
  // Extended result codes are switched on for the connection, and their low byte is the primary
  // code: SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, SQLITE_IOERR. Without the mask the
  // detailed codes would miss these cases and count as damage.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_AUTH: return false;
    default: return true;
  }
}

// Moves the store and its log aside ("<file>.damaged-<time>"); the shared-memory index is
// only a cache of the log and is removed.
bool SetAside(const fs::path& file, std::string& aside) {
  // The log takes the same new stem ("world.db.damaged-1700000000-wal" beside
  // "world.db.damaged-1700000000"), because SQLite looks for a log under the database's own name.
  // Only the rename of the main file decides the result; the connection must be closed before this
  // runs.
  aside = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return false;
  std::error_code ignored;
  if (fs::exists(file.string() + "-wal", ignored)) fs::rename(file.string() + "-wal", aside + "-wal", ignored);
  fs::remove(file.string() + "-shm", ignored);
  return true;
}

}  // namespace

// Returns a store whose world is loaded into `state`, or null with `error` set. The tables of
// `state` must be empty on entry, since Load adds to them. A second attempt happens only after a
// damaged file was moved out of the way, so OpenFile then creates a new one under the same name.
std::unique_ptr<Store> Store::Open(const fs::path& file, State& state, std::string& error, bool copyWhenNotUpgraded) {
  std::unique_ptr<Store> store(new Store(file));
  for (int attempt = 0; attempt < 2; ++attempt) {
    OpenResult result = store->OpenFile();
    if (result == OpenResult::NotUpgraded && copyWhenNotUpgraded) {
      // The file stays as it is; its world, upgraded in memory, is played from there.
      const std::string why = store->lastError_;
      // CopyIntoMemory swaps the connection, so Migrate and Load here work on the copy. The copy
      // carries the schema version of the file, and the migration resumes at the step that failed
      // on disk.
      if (store->CopyIntoMemory() && store->Migrate() == OpenResult::Ok && store->Load(state)) {
        engine::log::Warning("sandbox store " + file.string() + " could not be upgraded (" + why +
                             "); it is kept as it is, to be upgraded at a later start, and its world is kept in "
                             "memory only");
        return store;
      }
      if (store->lastError_.empty()) store->lastError_ = why;
      result = OpenResult::Failed;
    }
    // Load can also fail on content SQLite reads without complaint, such as an account whose
    // values are no JSON object. The error code is then none of those IsDamage excludes, so the
    // result is Damaged.
    if (result == OpenResult::Ok)
      result = store->Load(state) ? OpenResult::Ok
                                  : (IsDamage(sqlite3_errcode(store->db_)) ? OpenResult::Damaged : OpenResult::Failed);
    if (result == OpenResult::Ok) return store;
    store->Close();
    // Load fills the tables as it reads, so a failure halfway leaves rows behind. They are dropped
    // here, or they would mix with the world of the next attempt or stay with a caller that got no
    // store.
    state.accounts.clear();
    state.chatRooms.clear();
    state.postedNotices.clear();
    state.guilds.clear();
    state.guildMembers.clear();
    state.guildApplications.clear();
    state.guildNotices.clear();
    std::string aside;
    if (result == OpenResult::NotUpgraded)
      store->lastError_ += "; it is kept as it is, to be upgraded at a later start";
    // SetAside stands last because it moves the file: it is reached only for damage, for a store
    // on disk and on the first attempt. Any other outcome ends the loop and reports the error.
    if (result != OpenResult::Damaged || file.empty() || attempt > 0 || !SetAside(file, aside)) break;
    engine::log::Warning("sandbox store " + file.string() + " could not be read (" + store->lastError_ +
                         "); set aside as " + aside + " and started a fresh world");
  }
  error = "the sandbox store " + (file.empty() ? std::string("in memory") : file.string()) +
          " cannot be opened: " + store->lastError_;
  return nullptr;
}

Store::~Store() { Close(); }

// Can be called repeatedly, as the null handle marks a closed store; the destructor relies on this
// after Open or CopyIntoMemory has closed it. SQLite refuses to close a connection that still has
// unfinalized statements, so none may outlive this call.
void Store::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Records SQLite's latest message and returns false, so that callers can write `return Fail()` or
// `... || Fail()`. It has to come right after the failing call, because the next call on the
// connection replaces the message.
bool Store::Fail() {
  lastError_ = db_ ? sqlite3_errmsg(db_) : "no database";
  return false;
}

bool Store::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  return Fail();
}

// Opens the connection, takes the lock, checks the file and hands over to Migrate. After a failure
// db_ may still be open, and Open closes it.
Store::OpenResult Store::OpenFile() {
  // An error in making the folder is not looked at here: without the folder, opening the database
  // fails and gives the reason.
  std::error_code ec;
  if (!file_.empty() && !file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
  const std::string name = file_.empty() ? ":memory:" : file_.string();
  // SQLite reads the file only when first needed, so a file that is no database passes this call
  // and fails at one of the statements below. Even a failed open usually leaves a handle, from
  // which Fail takes the message.
  if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    Fail();
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits at most 200 ms for a lock, so a start beside a running sandbox is refused quickly.
  sqlite3_busy_timeout(db_, 200);
  // Write-ahead log: a commit is one append to the log, durable against the process being
  // killed; the lock is held for the life of the server, so a second sandbox on the same
  // folder is refused instead of mixing its writes in.
  auto classify = [this] {
    // Reads the code of the call that has just failed, so it must run before any other use of the
    // connection. For a held lock it replaces SQLite's message with one that names the cause.
    const int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) lastError_ = "another sandbox is using it";
    return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
  };
  if (!Exec("PRAGMA locking_mode = EXCLUSIVE") || !Exec("PRAGMA journal_mode = WAL") ||
      !Exec("PRAGMA synchronous = NORMAL"))
    return classify();
  // The exclusive locking mode takes its lock only at first use and then keeps it. This empty
  // transaction takes it at once, so a second sandbox fails here and not at some later write.
  if (!Exec("BEGIN EXCLUSIVE") || !Exec("COMMIT")) return classify();
  {
    // The check answers with the single row "ok", or with rows describing the problems, of which
    // the first goes into the message.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok()) {
      Fail();
      return classify();
    }
    const int rc = check.Step();
    if (rc != SQLITE_ROW) {
      Fail();
      return classify();
    }
    if (check.Text(0) != "ok") {
      lastError_ = "integrity check: " + check.Text(0);
      return OpenResult::Damaged;
    }
  }
  return Migrate();
}

// Runs the steps the store still lacks: a new file has user_version 0 and runs both, a store of
// schema 1 runs only kMigrations[1], and one at kSchemaVersion runs none. CopyIntoMemory's copy
// goes through it as well.
Store::OpenResult Store::Migrate() {
  int version = 0;
  {
    Statement st(db_, "PRAGMA user_version");
    if (st.Step() != SQLITE_ROW) {
      Fail();
      return IsDamage(sqlite3_errcode(db_)) ? OpenResult::Damaged : OpenResult::Failed;
    }
    version = static_cast<int>(st.Int(0));
  }
  // Must precede the loop, where the version is the index into kMigrations.
  if (version > kSchemaVersion || version < 0) {
    lastError_ = "schema " + std::to_string(version) + " is newer than this sandbox's " +
                 std::to_string(kSchemaVersion);
    return OpenResult::Damaged;
  }
  for (; version < kSchemaVersion; ++version) {
    const std::string bump = "PRAGMA user_version = " + std::to_string(version + 1);
    if (!Exec("BEGIN IMMEDIATE")) return OpenResult::Failed;
    if (!Exec(kMigrations[version]) || !Exec(bump.c_str()) || !Exec("COMMIT")) {
      // A step that fails for what it is (a table it makes is there already) means the file is
      // not the store its schema says; one that fails for want of room or of a writable file
      // leaves a readable store as it was, for a later start to upgrade.
      const OpenResult result = IsDamage(sqlite3_errcode(db_)) ? OpenResult::Damaged : OpenResult::NotUpgraded;
      // The result and the message are taken before the rollback, which is itself a call on the
      // connection. It can also fail, when SQLite has already ended the transaction by itself, and
      // would then overwrite lastError_.
      const std::string why = lastError_;
      Exec("ROLLBACK");
      lastError_ = "migration to schema " + std::to_string(version + 1) + ": " + why;
      return result;
    }
  }
  return OpenResult::Ok;
}

// Replaces the connection with one in memory holding the same pages. The old connection is closed
// only once the copy is complete, so after a failure db_ and file_ are as before.
bool Store::CopyIntoMemory() {
  sqlite3* memory = nullptr;
  if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    lastError_ = memory ? sqlite3_errmsg(memory) : "no memory database";
    sqlite3_close(memory);
    return false;
  }
  // The destination comes first. A failed init leaves its error on the destination, hence the code
  // is read from `memory`; a step of -1 copies all remaining pages in one go and ends with
  // SQLITE_DONE. The backup has to be finished before `memory` can be closed.
  sqlite3_backup* copy = sqlite3_backup_init(memory, "main", db_, "main");
  const int rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(memory);
  if (copy) sqlite3_backup_finish(copy);
  if (rc != SQLITE_DONE) {
    lastError_ = std::string("copy into memory: ") + sqlite3_errstr(rc);
    sqlite3_close(memory);
    return false;
  }
  sqlite3_extended_result_codes(memory, 1);
  Close();
  db_ = memory;
  file_.clear();
  return true;
}

// Adds the stored rows to `state` without clearing it first; chat messages and notices are
// appended, so a second load into a filled state would double them. The running guild quests are
// not read here but through KeptGuildQuests.
bool Store::Load(State& state) {
  Statement accounts(db_, "SELECT memberno, device_id, login_token, process_token, named, user_data FROM accounts");
  if (!accounts.ok()) return Fail();
  int rc;
  while ((rc = accounts.Step()) == SQLITE_ROW) {
    Account a;
    a.memberno = accounts.Int(0);
    a.deviceId = accounts.Text(1);
    a.loginToken = accounts.Text(2);
    a.processToken = accounts.Text(3);
    a.named = accounts.Int(4) != 0;
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // either, so the test below catches both cases.
    a.userData = json::parse(accounts.Text(5), nullptr, false);
    if (!a.userData.is_object()) {
      lastError_ = "account " + std::to_string(a.memberno) + " holds values that are no JSON object";
      return false;
    }
    // A guest made before new accounts had a mana pool keeps the battles' starting pool
    // (without one no hero could ever pay a skill).
    if (!a.userData.contains("MANA")) a.userData["MANA"] = kStartingMana;
    state.accounts[a.memberno] = std::move(a);
  }
  // The loop ends on the last row and on an error alike; only SQLITE_DONE says that every row was
  // read. Each table below is checked the same way.
  if (rc != SQLITE_DONE) return Fail();

  Statement coupons(db_, "SELECT memberno, code FROM coupon_uses");
  if (!coupons.ok()) return Fail();
  while ((rc = coupons.Step()) == SQLITE_ROW) {
    // Needs the accounts loaded first. A use whose account does not exist is passed over, so it
    // creates no empty account.
    const auto it = state.accounts.find(coupons.Int(0));
    if (it != state.accounts.end()) it->second.usedCoupons.insert(coupons.Text(1));
  }
  if (rc != SQLITE_DONE) return Fail();

  // The rows are appended as they come, so this order is what puts each room's messages in
  // ascending index.
  Statement chat(db_, "SELECT room, idx, message, stamp FROM chat ORDER BY room, idx");
  if (!chat.ok()) return Fail();
  while ((rc = chat.Step()) == SQLITE_ROW)
    state.chatRooms[chat.Text(0)].push_back({chat.Int(1), chat.Text(2), chat.Int(3)});
  if (rc != SQLITE_DONE) return Fail();

  Statement notices(db_, "SELECT idx, type, text, memberno FROM notices ORDER BY idx");
  if (!notices.ok()) return Fail();
  while ((rc = notices.Step()) == SQLITE_ROW)
    state.postedNotices.push_back(
        {{"index", notices.Int(0)}, {"type", notices.Int(1)}, {"text", notices.Text(2)}, {"memberno", notices.Int(3)}});
  if (rc != SQLITE_DONE) return Fail();

  Statement guilds(db_,
                   "SELECT guild_id, world, name, color, symbol, status, title, max_member, free_name FROM guilds");
  if (!guilds.ok()) return Fail();
  while ((rc = guilds.Step()) == SQLITE_ROW) {
    State::Guild g;
    g.id = guilds.Int(0);
    g.world = static_cast<int>(guilds.Int(1));
    g.name = guilds.Text(2);
    g.color = static_cast<int>(guilds.Int(3));
    g.symbol = static_cast<int>(guilds.Int(4));
    g.status = static_cast<int>(guilds.Int(5));
    g.title = guilds.Text(6);
    g.maxMember = static_cast<int>(guilds.Int(7));
    g.freeName = guilds.Int(8) != 0;
    state.guilds[g.id] = g;
  }
  if (rc != SQLITE_DONE) return Fail();
  Statement members(db_, "SELECT memberno, guild_id, rank, point, joined FROM guild_members");
  if (!members.ok()) return Fail();
  while ((rc = members.Step()) == SQLITE_ROW)
    state.guildMembers[members.Int(0)] = {members.Int(0), members.Int(1), static_cast<int>(members.Int(2)),
                                          static_cast<int>(members.Int(3)), members.Int(4)};
  if (rc != SQLITE_DONE) return Fail();
  Statement applications(db_, "SELECT guild_id, memberno FROM guild_applications");
  if (!applications.ok()) return Fail();
  while ((rc = applications.Step()) == SQLITE_ROW)
    state.guildApplications.insert({applications.Int(0), applications.Int(1)});
  if (rc != SQLITE_DONE) return Fail();
  Statement guildNotices(db_, "SELECT guild_id, notice FROM guild_notices");
  if (!guildNotices.ok()) return Fail();
  while ((rc = guildNotices.Step()) == SQLITE_ROW) state.guildNotices[guildNotices.Int(0)] = guildNotices.Text(1);
  if (rc != SQLITE_DONE) return Fail();
  return true;
}

// Rewrites the guild tables whole, so guilds, members and applications gone from `state` vanish
// without being tracked. Outside a transaction each statement would commit by itself, and a
// failure halfway would leave the tables partly filled.
bool Store::PutGuilds(const State& state) {
  if (!Exec("DELETE FROM guilds") || !Exec("DELETE FROM guild_members") || !Exec("DELETE FROM guild_applications") ||
      !Exec("DELETE FROM guild_notices"))
    return false;
  Statement guild(db_,
                  "INSERT INTO guilds (guild_id, world, name, color, symbol, status, title, max_member, free_name)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const auto& [id, g] : state.guilds) {
    // Names, titles and notices are bound as blobs, which keeps their bytes as they are, whether
    // or not they are valid UTF-8.
    guild.Bind(1, g.id).Bind(2, std::int64_t{g.world}).BindBlob(3, g.name).Bind(4, std::int64_t{g.color});
    guild.Bind(5, std::int64_t{g.symbol}).Bind(6, std::int64_t{g.status}).BindBlob(7, g.title);
    guild.Bind(8, std::int64_t{g.maxMember}).Bind(9, std::int64_t{g.freeName ? 1 : 0});
    if (!guild.Run()) return Fail();
  }
  Statement member(db_, "INSERT INTO guild_members (memberno, guild_id, rank, point, joined) VALUES (?, ?, ?, ?, ?)");
  for (const auto& [no, m] : state.guildMembers) {
    member.Bind(1, m.memberno).Bind(2, m.guildId).Bind(3, std::int64_t{m.rank}).Bind(4, std::int64_t{m.point});
    if (!member.Bind(5, m.joined).Run()) return Fail();
  }
  Statement application(db_, "INSERT INTO guild_applications (guild_id, memberno) VALUES (?, ?)");
  for (const auto& [guildId, no] : state.guildApplications)
    if (!application.Bind(1, guildId).Bind(2, no).Run()) return Fail();
  Statement notice(db_, "INSERT INTO guild_notices (guild_id, notice) VALUES (?, ?)");
  for (const auto& [id, text] : state.guildNotices)
    if (!notice.Bind(1, id).BindBlob(2, text).Run()) return Fail();
  // The running guild quests are few and change with the members' points: kept as one text.
  return SetMeta("guild_quests", RunningGuildQuestsText(state));
}

std::optional<std::string> Store::KeptGuildQuests() { return Meta("guild_quests"); }

// A mark apart from "seeded", since a store upgraded from schema 1 can have its accounts seeded
// while its guild tables are new and empty.
bool Store::GuildsSeeded() { return Meta("guilds_seeded").has_value(); }
bool Store::MarkGuildsSeeded() { return SetMeta("guilds_seeded", "1"); }

// Takes the write lock at the start, so a conflict shows here and not at the first write. SQLite
// does not nest transactions: a second Begin before Commit or Rollback fails.
bool Store::Begin() { return Exec("BEGIN IMMEDIATE"); }
bool Store::Commit() { return Exec("COMMIT"); }

// Limits the database to its current page count: at 12 pages the limit becomes 12, and a write
// that needs a 13th fails with SQLITE_FULL. Free space inside the existing pages stays usable. The
// limit belongs to this connection and is not stored in the file.
bool Store::CapAtPresentSize() {
  std::int64_t pages = 0;
  {
    Statement count(db_, "PRAGMA page_count");
    if (count.Step() != SQLITE_ROW) return Fail();
    pages = count.Int(0);
  }
  Statement cap(db_, ("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
  // Setting the limit answers with a row holding the new value, so a row means success.
  return cap.Step() == SQLITE_ROW || Fail();
}
void Store::Rollback() {
  // SQLite ends the transaction by itself on some errors, such as a full disk; autocommit is then
  // on again and there is nothing to roll back. The direct call, in place of Exec, leaves the
  // first failure's message in lastError_.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Inserts the account or updates its row, then rewrites its coupon uses so that they match
// usedCoupons exactly.
bool Store::PutAccount(const Account& a) {
  // Text a player sent that is not UTF-8 is kept as the answers show it (replacement characters).
  const std::string values = a.userData.dump(-1, ' ', false, json::error_handler_t::replace);
  Statement put(db_,
                "INSERT INTO accounts (memberno, device_id, login_token, process_token, named, user_data)"
                " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (memberno) DO UPDATE SET device_id = excluded.device_id,"
                " login_token = excluded.login_token, process_token = excluded.process_token,"
                " named = excluded.named, user_data = excluded.user_data");
  put.Bind(1, a.memberno).Bind(2, a.deviceId).Bind(3, a.loginToken).Bind(4, a.processToken);
  put.Bind(5, std::int64_t{a.named ? 1 : 0}).Bind(6, values);
  if (!put.Run()) return Fail();
  Statement clear(db_, "DELETE FROM coupon_uses WHERE memberno = ?");
  if (!clear.Bind(1, a.memberno).Run()) return Fail();
  Statement use(db_, "INSERT INTO coupon_uses (memberno, code) VALUES (?, ?)");
  for (const std::string& code : a.usedCoupons)
    if (!use.Bind(1, a.memberno).Bind(2, code).Run()) return Fail();
  return true;
}

// Room and index identify a message, so writing the same pair again replaces the stored one.
bool Store::PutChat(const std::string& room, const ChatMessage& m) {
  Statement put(db_, "INSERT OR REPLACE INTO chat (room, idx, message, stamp) VALUES (?, ?, ?, ?)");
  return put.Bind(1, room).Bind(2, m.index).BindBlob(3, m.message).Bind(4, m.timestamp).Run() || Fail();
}

// Rewrites the table from the list. A missing key becomes 0 or an empty text; since the index is
// the primary key, two notices with the same index, or two without one, make the insert fail.
bool Store::PutNotices(const std::vector<json>& notices) {
  if (!Exec("DELETE FROM notices")) return false;
  Statement put(db_, "INSERT INTO notices (idx, type, text, memberno) VALUES (?, ?, ?, ?)");
  for (const json& n : notices) {
    put.Bind(1, n.value("index", std::int64_t{0})).Bind(2, n.value("type", std::int64_t{0}));
    put.BindBlob(3, n.value("text", std::string())).Bind(4, n.value("memberno", std::int64_t{0}));
    if (!put.Run()) return Fail();
  }
  return true;
}

// Nothing is returned when no row comes back, be it for a missing key or a failed read.
std::optional<std::string> Store::Meta(const char* key) {
  Statement get(db_, "SELECT value FROM meta WHERE key = ?");
  get.Bind(1, std::string(key));
  if (get.Step() != SQLITE_ROW) return std::nullopt;
  return get.Text(0);
}

bool Store::SetMeta(const char* key, const std::string& value) {
  Statement put(db_, "INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)");
  return put.Bind(1, std::string(key)).Bind(2, value).Run() || Fail();
}

bool Store::Seeded() { return Meta("seeded").has_value(); }
bool Store::MarkSeeded() { return SetMeta("seeded", "1"); }

std::optional<int> Store::KeptPort() {
  const auto text = Meta("port");
  if (!text) return std::nullopt;
  char* end = nullptr;
  const long port = std::strtol(text->c_str(), &end, 10);
  // Accepts only a whole decimal number from 1 to 65535: "8080" passes, while an empty text
  // (nothing parsed), "80a" (stops at the 'a') and "70000" (out of range) count as no kept port.
  if (end == text->c_str() || *end != '\0' || port <= 0 || port > 65535) return std::nullopt;
  return static_cast<int>(port);
}

// Runs in a transaction of its own, so it must not be called between Begin and Commit. In that
// case its Begin fails and it returns without touching the open transaction.
bool Store::KeepPort(int port) {
  if (!Begin()) return false;
  if (SetMeta("port", std::to_string(port)) && Commit()) return true;
  Rollback();
  return false;
}

}  // namespace sandbox
