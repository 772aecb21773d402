// The sandbox's rules behind the memory and area lobbies, on the memory sample account 1801:
// the memory lobby's counts, a memory clear's quest mask in the clear list, the quick pass of a
// perfect memory stage only, the trial and lost entries taken by starts and refused past the
// day's three, and the entry resets sold in turn for gems; a refusal changes nothing, also
// after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

constexpr int kMember = 1801;

class MemorySandbox : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    if (server_) server_->Stop();
    std::error_code ec;
    if (!store_.empty()) std::filesystem::remove_all(store_, ec);
  }
  void Start(std::filesystem::path store = {}) {
    client_.reset();
    if (server_) server_->Stop();
    sandbox::ServerOptions o;
    o.storeDir = store;
    server_ = std::make_unique<sandbox::Server>(o);
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query = "") {
    const std::string account = LoopbackClient::Account(kMember, "sandbox-token-" + std::to_string(kMember));
    return client_->World(command, query.empty() ? account.substr(1) : query + account);
  }
  static void Refused(const json& a, const std::string& reason) {
    EXPECT_EQ(a.value("result", -1), 2) << a.dump();
    EXPECT_EQ(a.value("reason", ""), reason) << a.dump();
  }
  json Start(int stageId) {
    return Send("stage.start.php", "stage_id=" + std::to_string(stageId) +
                                       "&stage_type=TRIAL&stage_mode=0&stage_stamina=5&current_team=0&leader_coin=1"
                                       "&leader_exp=1&herolist_id=");
  }

  std::filesystem::path store_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(MemorySandbox, TheMemoryLobbysCountsAndAClearsQuestMask) {
  const json main = Send("story.main.php");
  ASSERT_EQ(main["result"], 1) << main.dump();
  EXPECT_EQ(main["scnt"], 2);
  EXPECT_EQ(main["mscnt"], 5);
  EXPECT_EQ(main["bbtime"], 0);
  // Stage 1040062 is kept with quest 1 done; a clear with quests 2 and 3 makes it perfect.
  const json clear = Send("stage.clear.php", "stage_id=1040062&star=6&kill_soldier_count=0&kill_hero_count=0");
  ASSERT_EQ(clear["result"], 1) << clear.dump();
  bool found = false;
  for (const json& e : clear["user_data"]["clearList"])
    if (e["STAGE_ID"] == 1040062) {
      found = true;
      EXPECT_EQ(e["STAR"], 7);
    }
  EXPECT_TRUE(found);
  EXPECT_EQ(Send("story.main.php")["scnt"], 3);
  // Now perfect, it passes quickly; its neighbour of three quests done twice does not.
  EXPECT_EQ(Send("stage.auto.php", "stage_id=1040062&ticket=1&stage_stamina=6")["result"], 1);
  Refused(Send("stage.auto.php", "stage_id=1040012&ticket=1&stage_stamina=6"), "STAGE_NOT_PERFECT");
  // A mask past the three quests is refused.
  Refused(Send("stage.clear.php", "stage_id=1040062&star=8&kill_soldier_count=0&kill_hero_count=0"), "STAGE_BAD_STAR");
}

TEST_F(MemorySandbox, AreaEntriesAreTakenByStartsAndResetInTurn) {
  const json before = Send("ordeal.get.status.php");
  EXPECT_EQ(before["max_count"], 3);
  EXPECT_EQ(before["ordeal_cnt"], 0);
  EXPECT_EQ(before["reset_max_count"], 3);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Start(70011)["result"], 1) << i;
  Refused(Start(70011), "SERVERERROR_ENTER_COUNT");
  EXPECT_EQ(Send("ordeal.get.status.php")["ordeal_cnt"], 3);
  // The lost lobby keeps its own count (one used on the sample account).
  EXPECT_EQ(Send("forgotten.get.status.php")["forgotten_cnt"], 1);
  // Resets go in turn: not the second before the first; the first clears the entries.
  Refused(Send("itemshop.buy.item.php", "buy_item=resetOrdeal_2"), "SHOP_UNKNOWN_ITEM");
  const json reset = Send("itemshop.buy.item.php", "buy_item=resetOrdeal_1");
  ASSERT_EQ(reset["result"], 1) << reset.dump();
  EXPECT_EQ(reset["user_data"]["GEMS"], 750);  // 800 less the first reset's 50
  const json after = Send("ordeal.get.status.php");
  EXPECT_EQ(after["ordeal_cnt"], 0);
  EXPECT_EQ(after["reset_ordeal_cnt"], 1);
  EXPECT_EQ(Send("itemshop.buy.item.php", "buy_item=resetOrdeal_2")["result"], 1);
  EXPECT_EQ(Send("itemshop.buy.item.php", "buy_item=resetOrdeal_3")["result"], 1);
  Refused(Send("itemshop.buy.item.php", "buy_item=resetOrdeal_4"), "LOST_RESET_MAX_ALERT");
}

TEST_F(MemorySandbox, AResetWithoutGemsChangesNothingAlsoAfterARestart) {
  store_ = std::filesystem::temp_directory_path() / ("memory-sandbox-" + std::to_string(::getpid()));
  std::filesystem::remove_all(store_);
  Start(store_);
  // Spend the gems on resets of the other lobby until none is left for the next.
  ASSERT_EQ(Send("itemshop.buy.item.php", "buy_item=resetForgotten_1")["result"], 1);
  ASSERT_EQ(Send("itemshop.buy.item.php", "buy_item=resetForgotten_2")["result"], 1);
  ASSERT_EQ(Send("itemshop.buy.item.php", "buy_item=resetForgotten_3")["result"], 1);  // 800 - 300 = 500 left
  for (int gems = 500; gems >= 50;) {
    const json bought = Send("itemshop.buy.item.php", "buy_item=itemShopStamina");
    ASSERT_EQ(bought["result"], 1) << bought.dump();
    gems = bought["user_data"]["GEMS"].get<int>();
  }
  const json broke = Send("itemshop.buy.item.php", "buy_item=resetOrdeal_1");
  EXPECT_EQ(broke.value("result", -1), 2) << broke.dump();
  Start(store_);
  const json status = Send("ordeal.get.status.php");
  EXPECT_EQ(status["reset_ordeal_cnt"], 0);
  EXPECT_EQ(status["ordeal_cnt"], 0);
  EXPECT_EQ(Send("forgotten.get.status.php")["reset_forgotten_cnt"], 3);
}

}  // namespace
