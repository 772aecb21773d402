// The package list on the shop account 1501, by the raw command texts the client sends: the
// four sections, the first only with "drop_mark=1", a key's packages as the unsectioned list,
// an unknown key refused with its reason, dated event packages ending after now in UTC+9, and
// the board and challenge packages answered by their key alone, each on its own template.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class PackageShopCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& query) {
    return client_->World("shop.get.epurchase.php", query + LoopbackClient::Account(1501, "sandbox-token-1501"));
  }
  static std::size_t Count(const json& a, const char* list) { return a["epurchase_list"][list].size(); }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(PackageShopCommands, SectionsKeysAndRefusals) {
  const json all = Send("&ekey=");
  ASSERT_EQ(all.value("result", 0), 1) << all.dump();
  EXPECT_EQ(Count(all, "-1"), 0u);
  for (const char* s : {"1", "2", "3", "4"}) EXPECT_GT(Count(all, s), 0u) << s;
  EXPECT_EQ(all["edouble_List"], json::array({"TRAINING"}));

  const json first = Send("&ekey=&drop_mark=1");
  EXPECT_EQ(Count(first, "1"), Count(all, "1"));
  for (const char* s : {"2", "3", "4"}) EXPECT_EQ(Count(first, s), 0u) << s;

  const json battle = Send("&ekey=BATTLE");
  ASSERT_EQ(Count(battle, "-1"), 1u);
  const json& entry = battle["epurchase_list"]["-1"][0];
  EXPECT_EQ(entry.value("pkey", ""), "GEM_14");
  EXPECT_EQ(entry.value("no", 0), 301);
  const std::string etime = entry.value("etime", "");
  ASSERT_EQ(etime.size(), 12u);
  // Ends after today on the event clock (UTC+9), and is no undated "21..." mark.
  const std::time_t now = std::time(nullptr) + 9 * 3600;
  std::tm tm{};
  gmtime_r(&now, &tm);
  char today[16];
  std::strftime(today, sizeof today, "%Y%m%d2359", &tm);
  EXPECT_GT(etime, std::string(today));
  EXPECT_NE(etime.rfind("21", 0), 0u) << etime;

  const json refused = Send("&ekey=GEM_123");
  EXPECT_EQ(refused.value("result", 0), 2);
  EXPECT_EQ(refused.value("reason", ""), "SERVERERROR_NOT_FOUND_PACKAGE");
  EXPECT_FALSE(refused.contains("epurchase_list"));
}

TEST_F(PackageShopCommands, EveryBoardAndChallengeKeyHasItsOwnPackageOutsideTheSections) {
  struct Case {
    const char* key;
    const char* pkey;
    bool dated;
  };
  const Case cases[] = {
      {"GOLDEN", "GEM_99", true},        {"GREEN_LEAF", "GEM_93", true},
      {"MOON_BLESSING", "GEM_82", true}, {"NY", "GEM_61", true},
      {"SPRING_PICNIC", "GEM_92", true}, {"PRE_CHRISTMAS", "GEM_83", true},
      {"CHRISTMAS", "GEM_84", true},     {"FIRST", "GEM_67", true},
      {"BLUE_SKY", "GEM_97", false},     {"DAILY", "GEM_60", false},
      {"BEGINNER", "GEM_08", false},     {"MASTER", "GEM_22", false},
      {"MASTER_2", "GEM_33", false},     {"MASTER_3", "GEM_96", false},
      {"CHALLENGE_1", "GEM_103", false}, {"CHALLENGE_2", "GEM_104", false},
      {"CHALLENGE_3", "GEM_105", false}, {"CHALLENGE_4", "GEM_106", false},
  };
  const json all = Send("&ekey=");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const json a = Send(std::string("&ekey=") + c.key);
    ASSERT_EQ(a.value("result", 0), 1) << a.dump();
    ASSERT_EQ(Count(a, "-1"), 1u);
    const json& entry = a["epurchase_list"]["-1"][0];
    EXPECT_EQ(entry.value("pkey", ""), c.pkey);
    EXPECT_EQ(entry.value("ekey", ""), c.key);
    EXPECT_EQ(entry.value("etime", "").rfind("21", 0) != 0, c.dated) << entry.dump();
    // The level packages are the shop's own; the rest are offered from the boards alone.
    const bool shopOwn = std::string(c.key).rfind("BEGINNER", 0) == 0 || std::string(c.key).rfind("MASTER", 0) == 0;
    for (const char* s : {"1", "2", "3", "4"})
      for (const json& listed : all["epurchase_list"][s]) {
        if (!shopOwn) {
          EXPECT_NE(listed.value("ekey", ""), c.key) << s;
        }
      }
  }
  // A template key still finds its one sectioned package, not the board's copy of it.
  const json daily = Send("&ekey=GEM_60");
  ASSERT_EQ(Count(daily, "-1"), 1u);
  EXPECT_EQ(daily["epurchase_list"]["-1"][0].value("ekey", ""), "DAILY_PLUS");
  // A board-only package's template key alone is no key.
  EXPECT_EQ(Send("&ekey=GEM_99").value("result", 0), 2);
}

}  // namespace

TEST_F(PackageShopCommands, ADatedPackageEndsHalfADayOffAWholeDayAtEveryTimeOfDay) {
  // The client rounds the time left to the hour before it counts days, so the days it reads
  // stay the same only while the end is not near a whole day from now: the golden package
  // (6 days) ends 5 days and a half from now, to the minute, whatever the hour. Its end at a
  // midnight read 6 days instead of 5 in the half hour after that midnight.
  const std::int64_t system = std::time(nullptr);
  for (const int minuteOfDay : {10, 20, 12 * 60, 23 * 60 + 50}) {  // UTC+9
    SCOPED_TRACE(minuteOfDay);
    const std::int64_t now = (system + 9 * 3600) / 86400 * 86400 + minuteOfDay * 60 - 9 * 3600 + 7;
    server_->SetClockOffset(now - system);
    const json a = Send("&ekey=GOLDEN");
    const std::string etime = a["epurchase_list"]["-1"][0].value("etime", "");
    ASSERT_EQ(etime.size(), 12u) << a.dump();
    std::tm tm{};
    tm.tm_year = std::stoi(etime.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(etime.substr(4, 2)) - 1;
    tm.tm_mday = std::stoi(etime.substr(6, 2));
    tm.tm_hour = std::stoi(etime.substr(8, 2));
    tm.tm_min = std::stoi(etime.substr(10, 2));
    const std::int64_t end = static_cast<std::int64_t>(timegm(&tm)) - 9 * 3600;
    // Read a few seconds later than sent, the time left is within a minute under 5.5 days.
    const std::int64_t left = end - (now + (std::time(nullptr) - system));
    EXPECT_LE(left, 5 * 86400 + 43200);
    EXPECT_GT(left, 5 * 86400 + 43200 - 120);
  }
}
