// The sandbox's world kept in its store: what a player did is there after a restart, the seed
// accounts are written once, a failed command changes nothing, an unreadable store is set
// aside for a fresh one, and the kept port comes back when it is free.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "State.h"
#include "Store.h"
#include "WorldCommands.h"
#include "engine/application/Log.h"
#include "sandbox/FullDisk.h"
#include "sandbox/LoopbackClient.h"

namespace fs = std::filesystem;
using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

// Runs SQL on a store file while no server holds it.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// The schema version of a store file, read while no server holds it.
int UserVersion(const fs::path& file) {
  sqlite3* db = nullptr;
  int version = -1;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return version;
}

// A world as the first schema kept it, after its first start: one named guest's account.
constexpr const char* kSchemaOneWorld =
    "PRAGMA journal_mode = WAL;"
    "CREATE TABLE accounts (memberno INTEGER PRIMARY KEY, device_id TEXT NOT NULL, login_token TEXT NOT NULL,"
    " process_token TEXT NOT NULL, named INTEGER NOT NULL, user_data TEXT NOT NULL);"
    "CREATE INDEX accounts_by_device ON accounts (device_id);"
    "CREATE TABLE coupon_uses (memberno INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY (memberno, code));"
    "CREATE TABLE chat (room TEXT NOT NULL, idx INTEGER NOT NULL, message BLOB NOT NULL, stamp INTEGER NOT NULL,"
    " PRIMARY KEY (room, idx));"
    "CREATE TABLE notices (idx INTEGER PRIMARY KEY, type INTEGER NOT NULL, text BLOB NOT NULL,"
    " memberno INTEGER NOT NULL);"
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "INSERT INTO accounts VALUES (5001, 'device-elder', 'token-elder', 'process-elder', 1,"
    " '{\"NAME\":\"Elder\",\"GEMS\":321}');"
    "INSERT INTO coupon_uses VALUES (5001, 'SANDBOX100');"
    "INSERT INTO meta VALUES ('seeded', '1');"
    "PRAGMA user_version = 1;";

class WorldStore : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::temp_directory_path() / ("tessar-world-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    previousSink_ = engine::log::SetSink([this](engine::log::Level, std::string_view line) {
      log_ += std::string(line) + "\n";
    });
  }
  void TearDown() override {
    server_.reset();
    engine::log::SetSink(previousSink_);
    fs::remove_all(dir_);
  }

  sandbox::ServerOptions Options() const {
    sandbox::ServerOptions options;
    options.storeDir = dir_ / "store";
    return options;
  }
  // Stops the running server (if any) and starts a new one on the same store.
  void Restart(sandbox::ServerOptions options, bool keptPort = false) {
    server_.reset();
    server_ = std::make_unique<sandbox::Server>(std::move(options));
    ASSERT_GT(keptPort ? server_->StartOnKeptPort() : server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  void Restart() { Restart(Options()); }
  fs::path StoreFile() const { return sandbox::StoreFileIn(dir_ / "store"); }
  int SetAsideFiles() const {
    int n = 0;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dir_ / "store", ec))
      if (f.path().filename().string().find(".damaged-") != std::string::npos &&
          f.path().filename().string().ends_with("-wal") == false)
        ++n;
    return n;
  }
  json Pocket(std::int64_t no, const std::string& token) {
    return client_->World("profile.pocket.php", LoopbackClient::Account(no, token));
  }

  fs::path dir_;
  std::string log_;
  engine::log::Sink previousSink_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(WorldStore, AReturningGuestFindsEverythingItDid) {
  Restart();
  const auto [no, token] = client_->SignIn("device-keeper");
  ASSERT_GT(no, 0);
  ASSERT_EQ(client_->World("profile.join.php", "nickname=Keeper" + LoopbackClient::Account(no, token))["result"], 1);
  const int gems = Pocket(no, token)["user_data"]["GEMS"].get<int>();
  ASSERT_EQ(client_->World("profile.coupon.php", "coupon_no=SANDBOX100" + LoopbackClient::Account(no, token))["result"],
            1);
  const std::string backup = "1023_7&x=1?50%+,|#@:\xED\x95\x9C";
  ASSERT_EQ(client_->World("profile.update.backup.php", "backup_data=" + engine::crypto::EscapeCommandValue(backup) +
                                                            LoopbackClient::Account(no, token))["result"],
            1);
  ASSERT_EQ(client_->World("notice.set.message.php",
                           "message=kept notice&type=3" + LoopbackClient::Account(no, token))["result"],
            1);
  const httplib::Params room = {{"world", "1"}, {"chat_type", "ch"}, {"ch_no", "4"}};
  httplib::Params post = room;
  post.emplace("message", engine::crypto::Base64Encode("a2VwdA==#Keeper#1001#0#0#12#-1"));
  post.emplace("index", "0");
  ASSERT_EQ(client_->Post("/chat/set.chatting.php", post)["result"], 1);

  Restart();
  // The same device is the same member with the same token, named, with its values.
  EXPECT_EQ(client_->SignIn("device-keeper"), std::make_pair(no, token));
  const json login = Pocket(no, token);
  ASSERT_EQ(login["result"], 1) << login.dump();
  EXPECT_EQ(login["user_data"]["NAME"], "Keeper");
  EXPECT_EQ(login["user_data"]["GEMS"], gems + 100);
  EXPECT_EQ(login["user_data"]["backupData"], backup);
  EXPECT_EQ(client_->World("profile.coupon.php", "coupon_no=SANDBOX100" + LoopbackClient::Account(no, token))["reason"],
            "SERVERERROR_COUPON_USED");
  // The name stays taken, the notice and the chat line are still there.
  const auto [other, otherToken] = client_->SignIn("device-other");
  // Member numbers go on, never given twice (past the sample account 2002 in the guest range).
  EXPECT_GT(other, no);
  EXPECT_NE(other, 2002);
  EXPECT_EQ(client_->World("profile.join.php",
                           "nickname=keeper" + LoopbackClient::Account(other, otherToken))["reason"],
            "SERVERERROR_DUPLICATE_NICKNAME");
  const json notices = client_->World("notice.get.message.php", "index=0" + LoopbackClient::Account(no, token));
  ASSERT_FALSE(notices["notices"].empty());
  EXPECT_EQ(notices["notices"].back()["text"], "kept notice");
  httplib::Params read = room;
  read.emplace("index", "0");
  const json chat = client_->Post("/chat/get.chatting.php", read);
  ASSERT_EQ(chat["messages"].size(), 1u) << chat.dump();
  EXPECT_EQ(chat["messages"][0]["message"], "a2VwdA==#Keeper#1001#0#0#12#-1");
  // The next line in the room is numbered after the kept one.
  post.erase("message");
  post.emplace("message", engine::crypto::Base64Encode("second"));
  EXPECT_EQ(client_->Post("/chat/set.chatting.php", post)["messages"].back()["index"], 2);
}

TEST_F(WorldStore, SeedAccountsAreWrittenOnceAndKeepTheirChanges) {
  Restart();
  const json first = Pocket(1001, "sandbox-token-1001");
  ASSERT_EQ(first["result"], 1);
  ASSERT_EQ(client_->World("profile.coupon.php",
                           "coupon_no=SANDBOX100&memberno=1001&login_token=sandbox-token-1001")["result"],
            1);
  Restart();
  const json again = Pocket(1001, "sandbox-token-1001");
  EXPECT_EQ(again["user_data"]["GEMS"], first["user_data"]["GEMS"].get<int>() + 100);
  // A seeded account removed from the world stays removed: seeding happens at the first start only.
  server_.reset();
  RunSql(StoreFile(), "DELETE FROM accounts WHERE memberno = 1001");
  Restart();
  EXPECT_EQ(Pocket(1001, "sandbox-token-1001")["reason"], "SERVERERROR_AUTH");
}

// Every account has a battle mana pool: a new guest from its template, and an account a store
// kept without one (a guest made before the template named a pool) once the store is read.
TEST_F(WorldStore, EveryAccountHasAManaPool) {
  Restart();
  const auto [no, token] = client_->SignIn("device-mana");
  ASSERT_GT(no, 0);
  ASSERT_EQ(client_->World("profile.join.php", "nickname=Manawise" + LoopbackClient::Account(no, token))["result"], 1);
  EXPECT_EQ(Pocket(no, token)["user_data"]["MANA"], 300);
  server_.reset();
  RunSql(StoreFile(),
         "UPDATE accounts SET user_data = json_remove(user_data, '$.MANA') WHERE memberno = " + std::to_string(no));
  Restart();
  const json kept = Pocket(no, token);
  ASSERT_EQ(kept["result"], 1) << kept.dump();
  EXPECT_EQ(kept["user_data"]["MANA"], 300);
  EXPECT_EQ(kept["user_data"]["NAME"], "Manawise");
}

TEST_F(WorldStore, AStoreOfAnOlderSchemaIsBroughtUpAndSeeded) {
  // An empty database is schema 0: every step runs on it, nothing is set aside.
  fs::create_directories(dir_ / "store");
  RunSql(StoreFile(), "PRAGMA user_version = 0");
  Restart();
  EXPECT_EQ(SetAsideFiles(), 0);
  EXPECT_EQ(log_.find("set aside"), std::string::npos) << log_;
  EXPECT_EQ(Pocket(1001, "sandbox-token-1001")["result"], 1);
  server_.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile().string().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_GE(sqlite3_column_int(st, 0), 1);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// An older world (schema 1) met by a full disk: its upgrade cannot be written, so the file stays
// as it was and is never set aside. By default the start fails with the reason; the client's
// built-in sandbox (memoryWhenUnusable) plays that world as it stands from a copy in memory, so
// its player signs in as before and no new account is made. With room again, the next start
// runs the upgrade and the world is all there.
TEST_F(WorldStore, AnOlderWorldOnAFullDiskStaysAsItWasAndIsUpgradedWhenThereIsRoom) {
  fs::create_directories(dir_ / "store");
  RunSql(StoreFile(), kSchemaOneWorld);
  ASSERT_EQ(UserVersion(StoreFile()), 1);
  {
    sandbox_test::FullDisk full;
    {
      sandbox::Server refused(Options());
      EXPECT_LT(refused.Start(0), 0);
      EXPECT_NE(refused.error().find("full"), std::string::npos) << refused.error();
    }
    EXPECT_EQ(SetAsideFiles(), 0);
    auto options = Options();
    options.memoryWhenStoreUnusable = true;
    log_.clear();
    Restart(options);
    EXPECT_NE(log_.find("kept as it is"), std::string::npos) << log_;
    EXPECT_EQ(SetAsideFiles(), 0);
    EXPECT_EQ(client_->SignIn("device-elder"), std::make_pair(std::int64_t{5001}, std::string("token-elder")));
    const json elder = Pocket(5001, "token-elder");
    EXPECT_EQ(elder["user_data"]["NAME"], "Elder") << elder.dump();
    EXPECT_EQ(elder["user_data"]["GEMS"], 321);
    EXPECT_EQ(client_->World("profile.coupon.php",
                             "coupon_no=SANDBOX100" + LoopbackClient::Account(5001, "token-elder"))["reason"],
              "SERVERERROR_COUPON_USED");
    server_.reset();
  }
  EXPECT_EQ(SetAsideFiles(), 0);
  EXPECT_EQ(UserVersion(StoreFile()), 1);

  Restart();  // room again
  EXPECT_EQ(Pocket(5001, "token-elder")["user_data"]["NAME"], "Elder");
  server_.reset();
  EXPECT_EQ(UserVersion(StoreFile()), sandbox::Store::kSchemaVersion);
  EXPECT_EQ(SetAsideFiles(), 0);
}

// Guests are numbered from 2001 on, stepping over the sample accounts whose numbers lie in that
// range, and a restart numbers on past the last guest made.
TEST_F(WorldStore, GuestNumbersStepOverSampleAccountsAndGoOnAfterARestart) {
  std::vector<std::int64_t> made;
  {
    sandbox::State state;
    std::vector<std::string> errors;
    state.Open(sandbox::DefaultDataDir(), StoreFile(), false, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(state.accounts.count(2002)) << "the sample holds an account in the guest range";
    for (int i = 0; i < 2; ++i) {
      sandbox::Account a;
      a.memberno = state.NewGuestMemberno();
      state.accounts[a.memberno] = a;
      state.pending.accounts.insert(a.memberno);
      made.push_back(a.memberno);
    }
    ASSERT_TRUE(state.Commit());
  }
  // 2002 to 2004 are sample accounts (the mentor samples).
  EXPECT_EQ(made, (std::vector<std::int64_t>{sandbox::kFirstGuestMemberno, 2005}));
  sandbox::State reopened;
  std::vector<std::string> errors;
  reopened.Open(sandbox::DefaultDataDir(), StoreFile(), false, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(reopened.NewGuestMemberno(), 2006);
}

TEST_F(WorldStore, AFailedCommandChangesNothing) {
  auto options = Options();
  auto start = [&] {
    Restart(options);
    server_->AddCommand("test.half.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData["GEMS"] = 0;  // changed, then refused
      throw sandbox::CommandError{"SERVERERROR_PARAMS", "refused after a change"};
    });
  };
  start();
  const json before = Pocket(1001, "sandbox-token-1001");
  EXPECT_EQ(client_->World("test.half.php", "memberno=1001&login_token=sandbox-token-1001")["result"], 0);
  EXPECT_EQ(Pocket(1001, "sandbox-token-1001")["user_data"]["GEMS"], before["user_data"]["GEMS"]);
  start();
  EXPECT_EQ(Pocket(1001, "sandbox-token-1001")["user_data"]["GEMS"], before["user_data"]["GEMS"]);
}

TEST_F(WorldStore, AnUnreadableStoreIsSetAsideAndAFreshWorldMade) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"bytes that are no database",
       [](const fs::path& f) {
         std::ofstream out(f, std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 512; ++i) out << "not a world ";
       }},
      {"a store of a newer schema", [](const fs::path& f) { RunSql(f, "PRAGMA user_version = 99"); }},
      {"an account whose values are no JSON object",
       [](const fs::path& f) { RunSql(f, "UPDATE accounts SET user_data = '[{' WHERE memberno = 1001"); }},
      {"a store without its tables", [](const fs::path& f) { RunSql(f, "DROP TABLE chat"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "store");
    Restart();
    const auto [no, token] = client_->SignIn("device-lost");
    ASSERT_GT(no, 0);
    server_.reset();
    c.spoil(StoreFile());
    log_.clear();
    Restart();
    EXPECT_EQ(SetAsideFiles(), 1);
    int lines = 0;
    for (std::size_t at = log_.find("set aside"); at != std::string::npos; at = log_.find("set aside", at + 1)) ++lines;
    EXPECT_EQ(lines, 1) << log_;
    // A fresh world: seeded again, the lost guest unknown, and it keeps what happens next.
    EXPECT_EQ(Pocket(1001, "sandbox-token-1001")["result"], 1);
    EXPECT_EQ(Pocket(no, token)["reason"], "SERVERERROR_AUTH");
    const auto fresh = client_->SignIn("device-fresh");
    Restart();
    EXPECT_EQ(client_->SignIn("device-fresh"), fresh);
    EXPECT_EQ(SetAsideFiles(), 1);
  }
}

TEST_F(WorldStore, AStoreThatCannotBeOpenedFailsTheStartOrIsKeptInMemoryWhenAsked) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "plain-file") << "x";
  sandbox::ServerOptions options;
  options.storeDir = dir_ / "plain-file" / "store";  // below a file: cannot be made
  {
    sandbox::Server server(options);
    EXPECT_LT(server.Start(0), 0);
    EXPECT_NE(server.error().find("store"), std::string::npos) << server.error();
  }
  options.memoryWhenStoreUnusable = true;
  Restart(options);
  EXPECT_NE(log_.find("kept in memory only"), std::string::npos) << log_;
  EXPECT_EQ(Pocket(1001, "sandbox-token-1001")["result"], 1);

  // A second server on a store in use is refused; the first one's world is untouched.
  Restart();
  const auto guest = client_->SignIn("device-first");
  sandbox::Server second(Options());
  EXPECT_LT(second.Start(0), 0);
  EXPECT_NE(second.error().find("another sandbox"), std::string::npos) << second.error();
  EXPECT_EQ(client_->SignIn("device-first"), guest);
  EXPECT_EQ(SetAsideFiles(), 0);
}

// A store that stops taking writes (a full disk): by default the change is refused and the
// world goes back to what is saved; with memoryWhenUnusable, as the client's built-in sandbox
// runs, the world keeps the change and lives on in memory with one log line, and the file
// keeps what it had.
TEST_F(WorldStore, AStoreThatFailsAWriteRefusesItOrKeepsTheWorldInMemoryWhenAsked) {
  for (const bool memory : {false, true}) {
    SCOPED_TRACE(memory ? "kept in memory" : "refused");
    fs::remove_all(dir_ / "store");
    std::int64_t guest = 0;
    {
      sandbox::State state;
      std::vector<std::string> errors;
      state.Open(sandbox::DefaultDataDir(), StoreFile(), memory, errors);
      ASSERT_TRUE(errors.empty()) << errors.front();
      ASSERT_TRUE(state.store->CapAtPresentSize()) << state.store->lastError();
      log_.clear();
      // A guest's sign-in: a new account, too big for the room left.
      sandbox::Account a;
      a.memberno = guest = state.NewGuestMemberno();
      a.deviceId = std::string(256 * 1024, 'd');
      a.loginToken = "token";
      state.accounts[a.memberno] = a;
      state.pending.accounts.insert(a.memberno);
      EXPECT_EQ(state.Commit(), memory);
      EXPECT_EQ(state.accounts.count(guest), memory ? 1u : 0u);
      EXPECT_NE(log_.find(memory ? "kept in memory only" : "went back to its last saved state"), std::string::npos)
          << log_;
      if (memory) {
        // Later changes are kept too, without another line.
        state.accounts[guest].userData["GEMS"] = 5;
        state.accounts[1001].userData["GEMS"] = 7;
        state.pending.accounts = {guest, 1001};
        log_.clear();
        EXPECT_TRUE(state.Commit());
        EXPECT_EQ(state.accounts.at(guest).userData["GEMS"], 5);
        EXPECT_TRUE(log_.empty()) << log_;
      }
    }
    // The file holds what was saved before the failed write.
    sandbox::State reopened;
    std::vector<std::string> errors;
    reopened.Open(sandbox::DefaultDataDir(), StoreFile(), false, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(reopened.accounts.count(guest), 0u);
    EXPECT_TRUE(reopened.accounts.count(1001));
  }
}

TEST_F(WorldStore, TheKeptPortIsServedAgainWhenFree) {
  Restart(Options(), true);
  const int port = std::stoi(server_->BaseAddress().substr(server_->BaseAddress().rfind(':') + 1));
  Restart(Options(), true);
  EXPECT_EQ(server_->BaseAddress(), "http://127.0.0.1:" + std::to_string(port));
  server_.reset();

  // Held by another program (even one that lets its port be shared): a free port is taken,
  // served, and kept for the next start.
  const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int yes = 1;
  ::setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(holder, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(holder, 4), 0);
  Restart(Options(), true);
  const std::string moved = server_->BaseAddress();
  EXPECT_NE(moved, "http://127.0.0.1:" + std::to_string(port));
  EXPECT_EQ(client_->GetStatus("/serverlist_v2.json"), 200);
  ::close(holder);
  Restart(Options(), true);
  EXPECT_EQ(server_->BaseAddress(), moved);
}

}  // namespace
