// The hero card's commands against sample account 1101: the like lock, the forum rating, the
// collection claim (state 1 only), potential steps (only the next one, the world's own costs),
// skins (the world's price and discounts; owned skins only for a change) and the temple summon
// (powder against the account's own temple list).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class HeroCardCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  static std::int64_t Count(const json& answer, const std::string& code) {
    for (const json& e : answer["user_data"]["itemList"])
      if (e["ITEM_ID"] == code) return e["ITEM_CNT"].get<std::int64_t>();
    return -1;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(HeroCardCommands, LockAndRatingAnswerTheAccountsOwnHeroes) {
  const json lock = Run("inven.lock.hero.php", "inven_id=11004&lock_type=1");
  ASSERT_EQ(lock["result"], 1) << lock.dump();
  EXPECT_EQ(lock["user_data"]["invenList"][0]["ITEM_LOCK"], 1);
  EXPECT_EQ(Run("inven.lock.hero.php", "inven_id=99999&lock_type=1").value("reason", ""), "SERVERERROR_HERO_NOT_FOUND");
  EXPECT_EQ(Run("inven.lock.hero.php", "inven_id=11004&lock_type=7")["result"], 0);
  const json board = Run("board.get.list.php", "forum_id=671&board_index=0&list_type=0");
  ASSERT_EQ(board["result"], 1) << board.dump();
  EXPECT_TRUE(board["grade"].is_number());
  EXPECT_TRUE(board["user_grade"].is_array());
}

TEST_F(HeroCardCommands, OnlyAClaimableCollectionRewardPays) {
  // 671: the getting reward is open (1), the fusion reward was claimed (2).
  EXPECT_EQ(Run("collection.success.quest.php", "collection_id=671&collection_type=fusion").value("reason", ""),
            "SERVERERROR_COLLECTION_STATE");
  const json ok = Run("collection.success.quest.php", "collection_id=671&collection_type=newHero");
  ASSERT_EQ(ok["result"], 1) << ok.dump();
  EXPECT_EQ(ok["user_data"]["GEMS"], 850);
  EXPECT_EQ(ok["user_data"]["collectionHeroList"][0]["NEW"], 2);
  EXPECT_EQ(Run("collection.success.quest.php", "collection_id=671&collection_type=newHero")["result"], 2);
  EXPECT_EQ(Run("collection.success.quest.php", "collection_id=671&collection_type=other")["result"], 0);
}

TEST_F(HeroCardCommands, APotentialStepIsTheNextOneAndPaysTheWorldsCosts) {
  EXPECT_EQ(Run("story.potential.php", "inven_id=11004&potential=2").value("reason", ""), "SERVERERROR_POTENTIAL_STEP");
  const json one = Run("story.potential.php", "inven_id=11004&potential=1");
  ASSERT_EQ(one["result"], 1) << one.dump();
  EXPECT_EQ(one["user_data"]["invenList"][0]["HERO_ETC_1"], 1);
  EXPECT_EQ(Count(one, "J671"), 5);
  EXPECT_EQ(Count(one, "P25"), 115);
  EXPECT_EQ(Count(one, "P13"), 4);
  // The same step again (a double tap) is refused as a step already taken, before any cost is
  // looked at, and changes nothing.
  const json again = Run("story.potential.php", "inven_id=11004&potential=1");
  EXPECT_EQ(again["result"], 2) << again.dump();
  EXPECT_EQ(again.value("reason", ""), "SERVERERROR_POTENTIAL_STEP");
  EXPECT_FALSE(again.contains("user_data"));
  // Step 2 needs 20 pieces; 5 are left.
  EXPECT_EQ(Run("story.potential.php", "inven_id=11004&potential=2").value("reason", ""), "ERROR_ITEM");
  // 429's rows carry codes without amounts: no step is sold.
  EXPECT_EQ(Run("story.potential.php", "inven_id=11001&potential=1").value("reason", ""), "SERVERERROR_POTENTIAL_COST");
}

TEST_F(HeroCardCommands, ASkinSellsAtTheWorldsPriceAndOnlyOwnedSkinsAreWorn) {
  EXPECT_EQ(Run("inven.change.image.php", "inven_id=11004&image=2").value("reason", ""), "SERVERERROR_SKIN_NOT_OWNED");
  const json cheap = Run("inven.buy.image.php", "inven_id=11004&image=2&price=255");
  EXPECT_EQ(cheap["result"], 2);
  EXPECT_EQ(cheap.value("reason", ""), "SERVERERROR_PRODUCT_PRICE");
  const json buy = Run("inven.buy.image.php", "inven_id=11004&image=2&price=300");
  ASSERT_EQ(buy["result"], 1) << buy.dump();
  EXPECT_EQ(buy["user_data"]["GEMS"], 500);
  EXPECT_EQ(buy["user_data"]["invenList"][0]["IMAGE"], 2);
  EXPECT_EQ(Run("inven.buy.image.php", "inven_id=11004&image=2&price=300").value("reason", ""),
            "SERVERERROR_SKIN_OWNED");
  EXPECT_EQ(Run("inven.change.image.php", "inven_id=11004&image=1")["user_data"]["invenList"][0]["IMAGE"], 1);
  EXPECT_EQ(Run("inven.change.image.php", "inven_id=11004&image=2")["user_data"]["invenList"][0]["IMAGE"], 2);
  EXPECT_EQ(Run("inven.buy.image.php", "inven_id=11004&image=9&price=1").value("reason", ""),
            "SERVERERROR_SKIN_NOT_FOUND");
}

TEST_F(HeroCardCommands, TheTempleSummonsForTheAccountsOwnPowderPrice) {
  // 120 powder: 494 costs exactly 120.
  EXPECT_EQ(Run("mileageshop.buy.item.php", "product_id=9101&hero_no=494").value("reason", ""),
            "SERVERERROR_PRODUCT_NOT_FOUND");
  const json ok = Run("mileageshop.buy.item.php", "product_id=9102&hero_no=494");
  ASSERT_EQ(ok["result"], 1) << ok.dump();
  EXPECT_EQ(ok["user_data"]["invenList"][0]["ITEM_ID"], 494);
  EXPECT_GT(ok["user_data"]["invenList"][0]["INVEN_ID"].get<int>(), 11008);
  EXPECT_EQ(Count(ok, "P25"), 0);
  EXPECT_EQ(Run("mileageshop.buy.item.php", "product_id=9101&hero_no=685").value("reason", ""),
            "SERVERERROR_PRODUCT_PRICE");
}

}  // namespace
