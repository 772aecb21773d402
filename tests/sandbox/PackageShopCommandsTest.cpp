// The package list on the shop account 1501, by the raw command texts the client sends: the
// four sections, the first only with "drop_mark=1", a key's packages as the unsectioned list,
// an unknown key refused with its reason, dated event packages ending after now in UTC+9.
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

}  // namespace
