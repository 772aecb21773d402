// The collection book's set and group rewards against sample account 1101 (heroes 429, 531,
// 664, 671, 905 and 19): each pays once, only when the account owns every hero of it; the
// hero's own collection reward still pays once beside them.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

// Each test starts its own server on the loopback, so a reward claimed in one test is still
// unclaimed in the next. Claims go through Run, which adds the account and its token to the query,
// and the tests judge the JSON that comes back. Within a test the order of claims matters, since
// the server keeps what was paid between requests.
class CollectionRewardCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // The client needs the address of a running server, so a failed start ends the setup here.
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  // Gives -1 for an item the answer does not list, which differs from a listed count of 0. The
  // answer must hold an itemList, because operator[] on a const json cannot add a missing key.
  static std::int64_t Count(const json& answer, const std::string& code) {
    for (const json& e : answer["user_data"]["itemList"])
      if (e["ITEM_ID"] == code) return e["ITEM_CNT"].get<std::int64_t>();
    return -1;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(CollectionRewardCommands, ASetPaysOnceAndOnlyWithEveryHero) {
  const json missing = Run("collection.set.reward.php", "set_number=2");
  EXPECT_EQ(missing["result"], 2) << missing.dump();
  EXPECT_EQ(missing.value("reason", ""), "HERO_SET_NOT_COLLECT_ALL");
  const json ok = Run("collection.set.reward.php", "set_number=1");
  ASSERT_EQ(ok["result"], 1) << ok.dump();
  const std::int64_t items = Count(ok, "P7");
  EXPECT_GE(items, 3);
  const json again = Run("collection.set.reward.php", "set_number=1");
  EXPECT_EQ(again["result"], 2) << again.dump();
  EXPECT_EQ(again.value("reason", ""), "SERVERERROR_COLLECTION_STATE");
  // A well-formed number that names no set is refused with 2; text that is no number answers 0.
  EXPECT_EQ(Run("collection.set.reward.php", "set_number=77")["result"], 2);
  EXPECT_EQ(Run("collection.set.reward.php", "set_number=one")["result"], 0);
}

TEST_F(CollectionRewardCommands, AGroupPaysOnceAndTheHerosOwnRewardStillPaysOnce) {
  const json missing = Run("collection.success.quest.php", "collection_id=102&collection_type=group");
  EXPECT_EQ(missing["result"], 2) << missing.dump();
  EXPECT_EQ(missing.value("reason", ""), "HERO_SET_NOT_COLLECT_ALL");
  const json ok = Run("collection.success.quest.php", "collection_id=101&collection_type=group");
  ASSERT_EQ(ok["result"], 1) << ok.dump();
  const std::int64_t gems = ok["user_data"]["GEMS"].get<std::int64_t>();
  EXPECT_EQ(Run("collection.success.quest.php", "collection_id=101&collection_type=group")["result"], 2);
  const json hero = Run("collection.success.quest.php", "collection_id=671&collection_type=newHero");
  ASSERT_EQ(hero["result"], 1) << hero.dump();
  // The base is the balance after the group's payment, so a balance of 1000 there must be 1050
  // here. This also fails if the refused second group claim had paid gems.
  EXPECT_EQ(hero["user_data"]["GEMS"].get<std::int64_t>(), gems + 50);
  EXPECT_EQ(Run("collection.success.quest.php", "collection_id=671&collection_type=newHero")["result"], 2);
}

}  // namespace
