/*
 * Runs the sandbox server and checks over HTTP what its login, world, chat and patch addresses
 * answer. Tests on the shared fixture talk to one server that lives for the whole suite, so
 * accounts, chat messages and clock moves carry over from test to test; they sign in with device
 * names of their own to stay apart. A request goes from World or GuestSignIn through Post and
 * Send, which waits for the answer, and then through Json, which turns the body into a value.
 * Tests that add a command, switch maintenance on or stop the server start one of their own, and
 * the last kind launches the built program as a child process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "Clock.h"
#include "Server.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleDownloader.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"
#include "engine/http/HttpClient.h"

// Handed to posix_spawn below so that the child gets this process's environment.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;
using namespace engine;

namespace {

// Read in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string and no error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the callback client look synchronous: the request is queued, the client runs until idle or
// for 5 seconds, and the callback has then stored the answer. If none came, the test is marked
// failed and the caller still gets a default response, so it can go on.
http::Response Send(http::HttpClient& client, http::Request request) {
  std::optional<http::Response> got;
  client.Send(std::move(request), [&](const http::Response& r) { got = r; });
  EXPECT_TRUE(client.RunUntilIdle(5.0));
  return got.value_or(http::Response{});
}

http::Response Get(http::HttpClient& client, const std::string& url) {
  http::Request r;
  r.url = url;
  r.timeoutSeconds = 5;
  return Send(client, std::move(r));
}

http::Response Post(http::HttpClient& client, const std::string& url, http::FormFields form) {
  http::Request r;
  r.method = http::Method::PostForm;
  r.url = url;
  r.form = std::move(form);
  r.timeoutSeconds = 5;
  return Send(client, std::move(r));
}

// Expects the request itself to have succeeded. A 503 carries an error kind, as the maintenance
// test shows, so refusals such as SERVERERROR_AUTH must arrive in the body of a successful answer.
// A body that does not parse is recorded as a failure and becomes an empty object.
json Json(const http::Response& r) {
  EXPECT_EQ(r.error, http::ErrorKind::None) << r.errorText;
  try {
    return json::parse(r.body);
  } catch (const json::exception&) {
    ADD_FAILURE() << "not JSON: " << r.body;
    return json::object();
  }
}

// The server is static and shared by the suite, while googletest builds a new fixture object, and
// with it a new HTTP client, for each test.
class SandboxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new sandbox::Server();
    // Port 0 lets the system choose a free port. Start returns a positive number on success, so
    // zero or less is a failure explained by error().
    ASSERT_GT(server_->Start(0), 0) << server_->error();
  }
  static void TearDownTestSuite() {
    server_->Stop();
    delete server_;
  }
  std::string Base() const { return server_->BaseAddress(); }

  // A world command as the client sends it: the text after "?" in Base64 as "params".
  json World(const std::string& path, const std::string& query) {
    return Json(Post(client, Base() + "/world/" + path, {{"params", crypto::Base64Encode(query)}}));
  }
  // Signs in by device name alone and returns the account number and token that Account() turns
  // into query text. The account still has no name, so tests of most world commands send
  // profile.join.php next.
  std::pair<std::int64_t, std::string> GuestSignIn(const std::string& device) {
    const json j = Json(Post(client, Base() + "/login/guest.login.php", {{"device_id", device}}));
    EXPECT_EQ(j["result"], 1);
    return {j["memberno"].get<std::int64_t>(), j["login_token"].get<std::string>()};
  }
  // The leading "&" lets this follow a command's own parameters; commands without any send it
  // alone, and the server accepts the query starting with "&". Number 7 and token "t" give
  // "&memberno=7&login_token=t". The token is escaped so that a character such as "&" in it cannot
  // split the query.
  static std::string Account(std::int64_t no, const std::string& token) {
    return "&memberno=" + std::to_string(no) + "&login_token=" + crypto::EscapeCommandValue(token);
  }

  http::HttpClient client;
  static sandbox::Server* server_;
};
sandbox::Server* SandboxTest::server_ = nullptr;

TEST_F(SandboxTest, ServesTheServerListWithItsOwnAddress) {
  const http::Response r = Get(client, Base() + "/serverlist_v2.json?pv=638712345678901234");
  EXPECT_EQ(r.status, 200);
  const json list = Json(r);
  EXPECT_EQ(list["patchserver"], Base() + "/patch");
  EXPECT_EQ(list["serverlist"][0]["url"], Base() + "/world/");
  // The port is not known until the server starts, so the address has to be filled in afterwards;
  // a {BASE} mark left in the text would be useless to a client.
  EXPECT_EQ(r.body.find("{BASE}"), std::string::npos);
}

// Follows a client's whole path: the server list gives the patch address, the patch list gives a
// bundle's file, version and checksum, the bundle goes through the cache, and its table decodes to
// the same bytes as the source table on disk.
TEST_F(SandboxTest, PatchListBundlesDownloadThroughTheCacheAndDecode) {
  const json list = Json(Get(client, Base() + "/serverlist_v2.json"));
  const std::string patchBase = list["patchserver"].get<std::string>() + "/Aos/d1/";
  const json patch = Json(Get(client, patchBase + "PatchList_Aos.txt?pv=1"));
  const fs::path cacheDir = fs::temp_directory_path() / ("tessar-sandbox-cache-" + std::to_string(::getpid()));
  fs::remove_all(cacheDir);
  assets::BundleCache cache(cacheDir.string());
  ASSERT_TRUE(cache.Open().ok());
  // Works through the fixture's client and the cache above, so both have to outlive it.
  assets::BundleDownloader downloader(client, cache);
  const json& entry = patch["patchlist"][0];
  const std::string url = patchBase + entry["file"].get<std::string>();
  // Two layers: the optional stays empty until the callback runs, and the result inside says
  // whether the download worked. The check below tells the two failures apart.
  std::optional<Result<assets::Bundle>> got;
  downloader.DownloadCached(url + "?pv=2", entry["version"].get<int>(),
                            static_cast<std::uint32_t>(std::stoul(entry["crc"].get<std::string>())),
                            [&](Result<assets::Bundle> b) { got.emplace(std::move(b)); });
  client.RunUntilIdle(5.0);
  ASSERT_TRUE(got && got->ok()) << (got ? got->error() : "no answer");
  // The download used the address with "?pv=2", but the bundle is found under the plain one: the
  // query is not part of the cache key, so a changed pv value does not cause a second download.
  EXPECT_TRUE(cache.IsCached(url, entry["version"].get<int>()));

  const json settings = json::parse(ReadAll(sandbox::DefaultDataDir() / "settings.json"));
  auto text = (*got)->Find("ZLInfoData", assets::AssetKind::Text);
  ASSERT_TRUE(text.has_value());
  crypto::TableRows rows;
  // The key comes from the server's own settings file, so the table and the key are checked as a
  // matching pair.
  ASSERT_TRUE(crypto::DecodeTable(*text, settings["mainKey"].get<std::string>(), &rows).ok());
  EXPECT_EQ(rows.body(), ReadAll(sandbox::DefaultDataDir() / "tables/ZLInfoData.tsv"));
  fs::remove_all(cacheDir);
}

TEST_F(SandboxTest, GuestSignInThenWorldCommandsChangeThePlayer) {
  const auto [no, token] = GuestSignIn("device-A");
  EXPECT_EQ(GuestSignIn("device-A").first, no);  // same device, same account
  EXPECT_NE(GuestSignIn("device-B").first, no);
  // A new guest is known to the token login once it has named itself.
  EXPECT_EQ(World("profile.pocket.php", Account(no, token))["reason"], "SERVERERROR_NOT_FOUND_USER_ID");
  EXPECT_EQ(World("profile.join.php", "nickname=Guest A" + Account(no, token))["result"], 1);

  // The client's new-account placeholder is never a token, nor is an empty one.
  for (const char* wrong : {"NEWUSER", ""})
    EXPECT_EQ(World("profile.pocket.php", Account(no, wrong))["reason"], "SERVERERROR_AUTH") << wrong;

  const json login = World("profile.pocket.php", Account(no, token));
  EXPECT_EQ(login["result"], 1);
  EXPECT_EQ(login["user_data"]["USER_ID"], no);
  EXPECT_EQ(login["user_data"]["LOGIN_TOKEN"], token);
  // Kept as the starting balance, so that the coupon check does not depend on how many gems a new
  // guest gets.
  const int gems = login["user_data"]["GEMS"].get<int>();

  const json coupon = World("profile.coupon.php", "coupon_no=SANDBOX100" + Account(no, token));
  EXPECT_EQ(coupon["result"], 1);
  // The whole object is compared, so the answer may hold only the field that changed: a balance of
  // 500 would have to come back as just GEMS 600.
  EXPECT_EQ(coupon["user_data"], json({{"GEMS", gems + 100}}));
  EXPECT_EQ(World("profile.coupon.php", "coupon_no=SANDBOX100" + Account(no, token))["reason"],
            "SERVERERROR_COUPON_USED");

  // A value with query characters travels escaped and arrives as it was.
  const std::string backup = "1023_7&x=1?50%+,|#@:\xED\x95\x9C";
  // Without escaping, the "&x=1" inside the value would be read as a parameter of its own and the
  // backup would be cut short.
  const json saved = World("profile.update.backup.php",
                           "backup_data=" + crypto::EscapeCommandValue(backup) + Account(no, token));
  EXPECT_EQ(saved["user_data"]["backupData"], backup);
  // Read again through a separate login, which shows that the value was stored and not merely
  // echoed by the save.
  EXPECT_EQ(World("profile.pocket.php", Account(no, token))["user_data"]["backupData"], backup);
}

// A new account owns the first training room and the special room, both empty (the list ends
// with the special room); the rooms between are bought. The first room starts at level 1 and is
// upgraded; the special room takes no upgrade and stands at the top level, so that a hero of
// any rarity fits its kinds.
TEST_F(SandboxTest, ANewAccountOwnsTheFirstTrainingRoom) {
  const auto [no, token] = GuestSignIn("device-rooms");
  const json rooms = World("training.get.rooms.php", Account(no, token));
  ASSERT_EQ(rooms["result"], 1) << rooms.dump();
  const json& list = rooms["user_data"]["trainingList"];
  // Stops the test on a wrong count, because the lines below index both entries.
  ASSERT_EQ(list.size(), 2u) << rooms.dump();
  EXPECT_EQ(list[0]["ROOM_NO"], 1);
  EXPECT_EQ(list[1]["ROOM_NO"], 100);
  EXPECT_EQ(list[0]["ROOM_LV"], 1);
  EXPECT_EQ(list[1]["ROOM_LV"], 5);
  for (const json& room : list) EXPECT_EQ(room["TRAINING_STATUS"], 0);
}

TEST_F(SandboxTest, MalformedRequestsGetAJsonErrorAndTheServerKeepsServing) {
  const auto [no, token] = GuestSignIn("device-C");
  // The guest is named first so that the account is complete, and each refusal below comes from
  // the fault in its own request.
  EXPECT_EQ(World("profile.join.php", "nickname=Guest C" + Account(no, token))["result"], 1);
  const std::string url = Base() + "/world/profile.coupon.php";
  // Each row breaks one thing. Requests that cannot be read or lack a parameter give
  // SERVERERROR_PARAMS, a readable one with a wrong token gives SERVERERROR_AUTH, and the last row
  // has a valid account but a command nobody registered.
  const struct {
    const char* what;
    http::FormFields form;
    std::string path;
    const char* reason;
  } cases[] = {
      {"no params", {{"other", "x"}}, "profile.coupon.php", "SERVERERROR_PARAMS"},
      {"bad Base64", {{"params", "@@@"}}, "profile.coupon.php", "SERVERERROR_PARAMS"},
      {"bad escape",
       {{"params", crypto::Base64Encode("coupon_no=%zz" + Account(no, token))}},
       "profile.coupon.php",
       "SERVERERROR_PARAMS"},
      {"missing parameter",
       {{"params", crypto::Base64Encode(Account(no, token))}},
       "profile.coupon.php",
       "SERVERERROR_PARAMS"},
      {"no account", {{"params", crypto::Base64Encode("coupon_no=X")}}, "profile.coupon.php", "SERVERERROR_PARAMS"},
      {"wrong token",
       {{"params", crypto::Base64Encode("coupon_no=X" + Account(no, "nope"))}},
       "profile.coupon.php",
       "SERVERERROR_AUTH"},
      {"unknown command",
       {{"params", crypto::Base64Encode(Account(no, token))}},
       "shop.nothing.php",
       "unknown command: shop.nothing.php"},
  };
  for (const auto& c : cases) {
    const json j = Json(Post(client, Base() + "/world/" + c.path, c.form));
    EXPECT_EQ(j["result"], 0) << c.what;
    // The exact reason is compared, since result 0 alone would not show which check refused the
    // request.
    EXPECT_EQ(j["reason"], c.reason) << c.what;
  }
  // Bytes that are not UTF-8 are kept and answered with replacement characters; the account
  // still answers afterwards.
  const json odd = World("profile.update.backup.php", "backup_data=\xff\xfe" + Account(no, token));
  EXPECT_EQ(odd["result"], 1);
  EXPECT_EQ(World("profile.pocket.php", Account(no, token))["result"], 1);

  // The path climbs out of the patch folder towards the settings file. The answer must be no
  // success and must not contain the key's name; the request after it shows that the server still
  // serves.
  const http::Response missing = Get(client, Base() + "/patch/../settings.json");
  EXPECT_NE(missing.status, 200);
  EXPECT_EQ(missing.body.find("mainKey"), std::string::npos);
  EXPECT_EQ(Get(client, Base() + "/serverlist_v2.json").status, 200);
}

TEST_F(SandboxTest, ChatPostsAndReadsByRoomAndIndex) {
  // Lines as a client composes them, from the seeded member 1001.
  const std::string line = "SGVybw==#Hero#1001#5#0_0_1_0#12#-1";
  // Posts a chat form without the "params" wrapping of the world commands: the fields travel as
  // they are, and only the message is in Base64.
  auto chat = [&](const std::string& endpoint, http::FormFields form) {
    return Json(Post(client, Base() + "/chat/" + endpoint, std::move(form)));
  };
  const json posted = chat("set.chatting.php", {{"world", "1"},
                                                {"chat_type", "ch"},
                                                {"ch_no", "7"},
                                                {"guild_no", ""},
                                                {"message", crypto::Base64Encode(line)},
                                                {"index", "0"}});
  // The answer to a post already carries the room's messages after the index sent. Channel 7 is
  // used by this test alone, so that is just the line posted here.
  ASSERT_EQ(posted["messages"].size(), 1u);
  EXPECT_EQ(posted["messages"][0]["message"], line);
  const std::int64_t index = posted["messages"][0]["index"].get<std::int64_t>();
  chat("set.chatting.php", {{"world", "1"},
                            {"chat_type", "ch"},
                            {"ch_no", "7"},
                            {"guild_no", ""},
                            {"message", crypto::Base64Encode("c2Vjb25k#Hero#1001#5#0#12#-1")},
                            {"index", "0"}});
  // The index means "after this one": asking with the first message's index returns only the
  // second.
  const json after = chat(
      "get.chatting.php",
      {{"world", "1"}, {"chat_type", "ch"}, {"ch_no", "7"}, {"guild_no", ""}, {"index", std::to_string(index)}});
  ASSERT_EQ(after["messages"].size(), 1u);
  EXPECT_EQ(after["messages"][0]["message"], "c2Vjb25k#Hero#1001#5#0#12#-1");
  // A guild room is separate from the channels, so even with index -1 none of the lines above show
  // up in it.
  const json other = chat("get.chatting.php",
                          {{"world", "1"}, {"chat_type", "guild"}, {"guild_no", "55"}, {"index", "-1"}});
  EXPECT_TRUE(other["messages"].empty());
  // An index that is not a number is refused with result 0, and so is a message that is not
  // Base64, below.
  EXPECT_EQ(chat("get.chatting.php", {{"world", "1"}, {"chat_type", "ch"}, {"ch_no", "7"}, {"index", "x"}})["result"],
            0);
  EXPECT_EQ(chat("set.chatting.php",
                 {{"world", "1"}, {"chat_type", "ch"}, {"ch_no", "7"}, {"message", "**"}, {"index", "0"}})["result"],
            0);
}

TEST_F(SandboxTest, LoginServerSignOutChecksTheToken) {
  const auto [no, token] = GuestSignIn("device-out");
  const auto out = [&](const std::string& t) {
    return Json(Post(client, Base() + "/login/logout.php", {{"memberno", std::to_string(no)}, {"login_token", t}}));
  };
  // A wrong token is tried before the right one, so the refusal cannot be the result of an earlier
  // sign-out.
  EXPECT_EQ(out("NEWUSER")["reason"], "SERVERERROR_AUTH");
  EXPECT_EQ(out(token)["result"], 1);
  EXPECT_EQ(GuestSignIn("device-out").first, no);  // the guest keeps its account
}

// Uses its own server, because the added command, maintenance and the final stop would disturb
// tests on the shared one.
TEST(SandboxControls, AddedHandlerAndMaintenance) {
  sandbox::Server server;
  // Require returns the parameter as text and std::stoll converts it. For "x" it throws, and the
  // server has to turn that into an answer with result 0 instead of going down.
  server.AddCommand("shop.sample.php", [](sandbox::CommandContext& c) {
    return json{{"result", 1}, {"user_data", {{"COINS", std::stoll(c.Require("price"))}}}};
  });
  ASSERT_GT(server.Start(0), 0) << server.error();
  {
    http::HttpClient client;
    auto send = [&](const std::string& query) {
      return Json(Post(client, server.BaseAddress() + "/world/shop.sample.php",
                       {{"params", crypto::Base64Encode(query)}}));
    };
    EXPECT_EQ(send("price=77&memberno=1001&login_token=sandbox-token-1001")["user_data"]["COINS"], 77);
    EXPECT_EQ(send("price=x&memberno=1001&login_token=sandbox-token-1001")["result"], 0);  // handler threw
  }
  server.SetMaintenance(true);
  {
    http::HttpClient client;
    // The empty params would not pass as a command either, but maintenance answers first, with a
    // 503. Json() is not used here because it expects a request without error.
    const http::Response r = Post(client, server.BaseAddress() + "/world/shop.sample.php", {{"params", ""}});
    EXPECT_EQ(r.error, http::ErrorKind::HttpStatus);
    EXPECT_EQ(r.status, 503);
  }
  server.Stop();
  // A server that was stopped cannot be started again: the second Start returns a negative number.
  EXPECT_LT(server.Start(0), 0);
}

TEST(SandboxProgram, PortZeroPrintsItsAddressAndServesTheServerList) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the write end of the pipe. The parent closes its own copy
  // after the spawn; otherwise the read loop would see no end of file if the child exited without
  // printing a line.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Writable arrays, because argv takes char* and a string literal is const.
  char program[] = TESSAR_SANDBOX_PROGRAM;
  char port[] = "--port";
  char zero[] = "0";
  char* argv[] = {program, port, zero, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string line;
  char c = 0;
  while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(out[0]);
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix without scanning the whole line.
  EXPECT_EQ(line.rfind("http://127.0.0.1:", 0), 0u) << line;
  {
    http::HttpClient client;
    const http::Response r = Get(client, line + "/serverlist_v2.json");
    EXPECT_EQ(r.status, 200);
    // Looks in the raw text, including the space after the colon, for the printed address followed
    // by "/login"; it must be the same address the client used.
    EXPECT_NE(r.body.find("\"loginserver\": \"" + line + "/login\""), std::string::npos) << r.body;
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The program must leave through its own exit on SIGTERM, so being ended by the signal would
  // fail here.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

namespace {

TEST_F(SandboxTest, LobbyCommandsAnswerTheClearListAlarmsAndPushSwitches) {
  const auto [no, token] = GuestSignIn("device-lobby");
  ASSERT_EQ(World("profile.join.php", "nickname=Lobby Guest" + Account(no, token))["result"], 1);
  const json stage = World("profile.get.stage.php", Account(no, token));
  EXPECT_EQ(stage["result"], 1);
  // A new account has cleared nothing, and the key is still there with an empty array instead of
  // being left out.
  EXPECT_EQ(stage["user_data"]["clearList"], json::array());
  const json alarm = World("profile.check.alarm.php", Account(no, token));
  EXPECT_EQ(alarm["result"], 1);
  EXPECT_EQ(alarm["daily_mission"], json::array({0, 0}));
  EXPECT_EQ(alarm["quest_is_on"], 0);
  const json push = World("profile.set.push.php",
                          "guild_push=True&event_push=False&pvp_push=False&friend_push=True" + Account(no, token));
  EXPECT_EQ(push["result"], 1);
  // The switches do not all read back as 0 or 1: guild_push=True is stored as 1 but
  // friend_push=True as 2, while False is 0 for the two that were switched off.
  const json login = World("profile.pocket.php", Account(no, token));
  EXPECT_EQ(login["user_data"]["pushInfo"],
            json({{"GUILD_PUSH", 1}, {"EVENT_PUSH", 0}, {"PVP_PUSH", 0}, {"FRIEND_PUSH", 2}}));
  // A switch that is not a word of the client's is refused and changes nothing.
  EXPECT_EQ(World("profile.set.push.php",
                  "guild_push=1&event_push=False&pvp_push=False&friend_push=True" + Account(no, token))["reason"],
            "SERVERERROR_PARAMS");
  EXPECT_EQ(World("profile.pocket.php", Account(no, token))["user_data"]["pushInfo"]["GUILD_PUSH"], 1);
}

TEST_F(SandboxTest, MainScreenCommandsAnswerTheMainInfoPointsAndEventShop) {
  const auto [no, token] = GuestSignIn("device-main");
  ASSERT_EQ(World("profile.join.php", "nickname=Main Guest" + Account(no, token))["result"], 1);
  const json main = World("profile.main.php", "event_version=0" + Account(no, token));
  // The guest is new, so this answer has to work for an account with no progress at all.
  EXPECT_EQ(main["result"], 1);
  EXPECT_TRUE(main["now"].is_number_integer());
  EXPECT_EQ(World("profile.set.points.php", Account(no, token))["result"], 1);
  // An event shop the account has no event for is refused.
  EXPECT_EQ(World("eventshop.get.list.php", "event_id=1001" + Account(no, token))["reason"],
            "SERVERERROR_EVENTSHOP_UNOPENED");
}

TEST_F(SandboxTest, TheMainInfoNamesTheRunningCampaignCalendarUntilTodaysVisit) {
  // A minute into a fresh server day, so the campaign calendar owes a visit whatever ran before.
  server_->AdvanceClock(sandbox::SecondsToNextServerDay(server_->Now()) + 60);
  const std::string events = Account(2101, "sandbox-token-2101");
  // The sample's campaign event of code 102 is the calendar of connect type 3.
  EXPECT_EQ(World("profile.main.php", "event_version=0" + events)["main_event"], json::parse(R"([{"val":3}])"));
  // The visit is asked for by connect type 3 and answers with event code 102; main_event above
  // names the connect type, not the code.
  const json visit = World("profile.connect.reward.php", "connect_type=3" + events);
  EXPECT_EQ(visit["is_on"], true);
  EXPECT_EQ(visit["code"], 102);
  // Visited today: nothing is owed until the next server day.
  EXPECT_FALSE(World("profile.main.php", "event_version=0" + events).contains("main_event"));
  // One full day later it is again about a minute past the start of a server day, so the calendar
  // owes its next visit.
  server_->AdvanceClock(86400);
  EXPECT_EQ(World("profile.main.php", "event_version=0" + events)["main_event"], json::parse(R"([{"val":3}])"));
  // An account without a campaign event is owed none.
  EXPECT_FALSE(
      World("profile.main.php", "event_version=0" + Account(1101, "sandbox-token-1101")).contains("main_event"));
}

TEST_F(SandboxTest, TheMainInfoRefillsTicketsAndChargesOnTheServerClock) {
  const std::string lobby = Account(1101, "sandbox-token-1101");
  // 13 of 15 PvP tickets with no moment set: the next one comes a cool time (300 s) from now;
  // the full defence-war charges wait for none.
  json m = World("profile.main.php", "event_version=0" + lobby);
  // Taken from the same answer as the counts, so the moments below can be compared exactly,
  // without slack.
  const std::int64_t now = m["now"].get<std::int64_t>();
  EXPECT_EQ(m["b_current_cnt"], 13);
  EXPECT_EQ(m["b_time"], now + 300);
  EXPECT_EQ(m["d_current_cnt"], 5);
  EXPECT_EQ(m["d_time"], 0);
  // 310 seconds hold one full cool time and 10 seconds more, so one ticket arrives. The next
  // moment keeps its rhythm at now + 600 and does not restart from the time of asking, which would
  // give now + 610.
  server_->AdvanceClock(310);
  m = World("profile.main.php", "event_version=0" + lobby);
  EXPECT_EQ(m["b_current_cnt"], 14);
  EXPECT_EQ(m["b_time"], now + 600);
  // Long after, the count stops at its maximum and keeps no moment.
  server_->AdvanceClock(5000);
  // 5310 seconds have passed in all, enough for 17 tickets, but the account lacked only two, so it
  // stops at 15.
  m = World("profile.main.php", "event_version=0" + lobby);
  EXPECT_EQ(m["b_current_cnt"], 15);
  EXPECT_EQ(m["b_time"], 0);
  EXPECT_EQ(m["a_cnt"], 3);  // the other keys pass as stored
}

TEST_F(SandboxTest, TheClockChargesStaminaOnePointPerCoolTimeUpToTheMaximum) {
  const auto [no, token] = GuestSignIn("device-stamina");
  ASSERT_EQ(World("profile.join.php", "nickname=Tired Guest" + Account(no, token))["result"], 1);
  // A new guest starts full: no charge runs.
  json t = World("profile.get.time.php", Account(no, token));
  const int max = t["user_data"]["MAX_STAMINA"].get<int>();
  EXPECT_EQ(t["user_data"]["CURRENT_STAMINA"], max);
  // With nothing to charge, the moment is simply the server's current time.
  EXPECT_EQ(t["user_data"]["STAMINA_SETTIME"], t["now"]);
  EXPECT_EQ(t["user_data"]["REFRESH_STAMINA"], 1);
  // The lobby's sample account is below its maximum: a point per 300 s of the server clock.
  const std::string lobby = Account(1101, "sandbox-token-1101");
  t = World("profile.get.time.php", lobby);
  EXPECT_EQ(t["user_data"]["CURRENT_STAMINA"], 32);
  const std::int64_t next = t["user_data"]["STAMINA_SETTIME"].get<std::int64_t>();
  EXPECT_EQ(next, t["now"].get<std::int64_t>() + 300);
  // 650 seconds hold two cool times and 50 seconds more: 32 becomes 34, and the next moment moves
  // by 600, not by 650.
  server_->AdvanceClock(650);
  t = World("profile.get.time.php", lobby);
  EXPECT_EQ(t["user_data"]["CURRENT_STAMINA"], 34);
  EXPECT_EQ(t["user_data"]["STAMINA_SETTIME"], next + 600);
  // Far longer than the six missing points need, so the count must stop at the maximum of 40.
  server_->AdvanceClock(100000);
  EXPECT_EQ(World("profile.get.time.php", lobby)["user_data"]["CURRENT_STAMINA"], 40);
  // Takes back 650 + 100000, so the shared server's clock is where this test found it.
  server_->AdvanceClock(-100650);
}

TEST_F(SandboxTest, TheFirstRenameIsFreeAndTheNextCostsTheTablesPriceOrIsRefusedWhenShort) {
  const auto [no, token] = GuestSignIn("device-rename");
  ASSERT_EQ(World("profile.join.php", "nickname=Rename Me" + Account(no, token))["result"], 1);
  const int gems = World("profile.pocket.php", Account(no, token))["user_data"]["GEMS"].get<int>();
  // The free parameter does not decide the price: this first rename sends free=0 and costs
  // nothing, and the next sends free=1 and is charged. The answer has no GEMS key, as the balance
  // did not change.
  json first = World("profile.set.nickname.php", "nickname=Renamed One&color=0&free=0" + Account(no, token));
  EXPECT_EQ(first["result"], 1);
  EXPECT_FALSE(first["user_data"].contains("GEMS"));
  json second = World("profile.set.nickname.php", "nickname=Renamed Two&color=0&free=1" + Account(no, token));
  EXPECT_EQ(second["result"], 1);
  EXPECT_EQ(second["user_data"]["GEMS"], gems - 100);
  // Spend what is left, then a rename is a shortage and the name stays.
  for (int i = 0; i < gems / 100 - 1; ++i)
    World("profile.set.nickname.php", "nickname=Renamed " + std::to_string(i + 3) + "&color=0" + Account(no, token));
  // The paid renames so far are one plus the loop's gems / 100 - 1. Starting from 250 gems, that
  // is two, which leaves 50, less than the price of 100.
  json refused = World("profile.set.nickname.php", "nickname=Too Poor&color=0" + Account(no, token));
  // Result 2 marks a shortage, apart from the 0 given for malformed or unknown requests.
  EXPECT_EQ(refused["result"], 2);
  EXPECT_EQ(refused["reason"], "SERVERERROR_USERGEM");
  EXPECT_NE(World("profile.pocket.php", Account(no, token))["user_data"]["NAME"], "Too Poor");
}

}  // namespace

TEST_F(SandboxTest, ArrivalCommandsDecideCalendarsTouchesAndGiftsThemselves) {
  // The steps below span about three hours of the server's clock; they start a minute into a
  // server day so that no run, whatever the time it starts, crosses into the next day.
  server_->AdvanceClock(sandbox::SecondsToNextServerDay(server_->Now()) + 60);
  const auto [no, token] = GuestSignIn("device-arrival");
  ASSERT_EQ(World("profile.join.php", "nickname=Arrival" + Account(no, token))["result"], 1);
  // A calendar moves on once a server day; an unknown one is off.
  const json first = World("profile.connect.reward.php", "connect_type=5" + Account(no, token));
  // Connect type 5 answers with code 101, and the count is 1 because this is the account's first
  // visit.
  EXPECT_EQ(first["is_on"], true);
  EXPECT_EQ(first["code"], 101);
  EXPECT_EQ(first["calender_cnt"], 1);
  EXPECT_EQ(World("profile.connect.reward.php", "connect_type=5" + Account(no, token))["is_on"], false);
  EXPECT_EQ(World("profile.connect.reward.php", "connect_type=99" + Account(no, token))["is_on"], false);
  // Touch rewards: one each 30 minutes, four a day.
  EXPECT_EQ(World("profile.set.touch.php", Account(no, token))["event_reward"], "GEM");
  // 20 minutes is short of the 30, so the touch earns nothing and the day's count stays at 1.
  server_->AdvanceClock(20 * 60);
  const json early = World("profile.set.touch.php", Account(no, token));
  EXPECT_EQ(early["event_reward"], "");
  EXPECT_EQ(early["event_data"], 1);
  for (int i = 2; i <= 4; ++i) {
    server_->AdvanceClock(31 * 60);
    EXPECT_EQ(World("profile.set.touch.php", Account(no, token))["event_data"], i);
  }
  // Enough time has passed since the fourth reward, so only the limit of four a day can explain
  // the empty answer.
  server_->AdvanceClock(31 * 60);
  EXPECT_EQ(World("profile.set.touch.php", Account(no, token))["event_reward"], "");
  // The gift row: a claim before the server's due time is refused, after it is paid.
  const json status = World("daily.get.status.php", Account(no, token));
  ASSERT_TRUE(status["gift_list"].is_array());
  EXPECT_EQ(status["gift_list"][0]["next"], true);
  // The clock has moved 144 minutes since the guest joined, yet the first gift still has its full
  // 600 seconds, so the wait did not begin when the account was made.
  EXPECT_EQ(status["gift_list"][0]["remain"], 600);
  EXPECT_EQ(World("daily.set.reward.php", Account(no, token))["reason"], "SERVERERROR_REWARD_TIME");
  server_->AdvanceClock(600);
  const json paid = World("daily.set.reward.php", Account(no, token));
  EXPECT_EQ(paid["result"], 1);
  EXPECT_EQ(paid["gift_list"][0]["complete"], true);
  // Paying the first gift makes the second one next in line.
  EXPECT_EQ(paid["gift_list"][1]["next"], true);
}
