// The box gachas on the sample account 1301 (box 600 with 11 prizes, 5 drawn, 300 gems a draw):
// a box draws from the stock left until it is empty and then refuses, a change of box before
// the featured prize is drawn is refused, the infinity gacha takes only a roll it made, and a
// ticket event sums the points of its own draws.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "State.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class GachaBoxCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    sandbox_test::AddUserDataSetter(*server_, "test.set.data.php");
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1301, "sandbox-token-1301"));
  }
  static int Left(const json& box) {
    int left = 0;
    for (const json& s : box["box_stagelist"])
      if (s.value("ITEM", 0) != 0) left += s.value("MAX_CNT", 0);
    for (const json& d : box["box_itemlist"]) left -= d.value("CNT", 0);
    return left;
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(GachaBoxCommands, ABoxDrawsItsStockUntilEmptyThenRefusesAndChangesOnlyAfterItsFeaturedPrize) {
  json box = Send("item.get.box.php", "event_no=600");
  ASSERT_EQ(box.value("result", 0), 1) << box.dump();
  EXPECT_EQ(Left(box), 6);
  EXPECT_EQ(box["box_udata"].value("PRICE", 0), 300);
  // Before slot 0 is drawn the next box is refused.
  json early = Send("item.reset.box.php", "event_no=600");
  EXPECT_EQ(early.value("result", 0), 2);
  EXPECT_EQ(early.value("reason", ""), "SERVERERROR_BOX_NOT_STARTED");
  // 3000 gems pay ten draws at 300; six empty the box, each a prize still in stock.
  for (int k = 0; k < 6; ++k) {
    json draw = Send("item.buy.box.php", "event_no=600");
    ASSERT_EQ(draw.value("result", 0), 1) << draw.dump();
    const json after = Send("item.get.box.php", "event_no=600");
    EXPECT_EQ(Left(after), 5 - k);
    for (const json& d : after["box_itemlist"]) {
      for (const json& s : after["box_stagelist"]) {
        if (s.value("ITEM", 0) == d.value("ITEM", -1)) {
          EXPECT_LE(d.value("CNT", 0), s.value("MAX_CNT", 0));
        }
      }
    }
  }
  const json empty = Send("item.buy.box.php", "event_no=600");
  EXPECT_EQ(empty.value("result", 0), 2);
  EXPECT_EQ(empty.value("reason", ""), "SERVERERROR_BOX_EMPTY");
  const json gems = Send("profile.pocket.php", "").value("user_data", json::object());
  EXPECT_EQ(gems.value("GEMS", 0), 3000 - 6 * 300) << "the refused draw took nothing";
  // With slot 0 drawn the box changes to stage 2, full again, at level 2.
  ASSERT_EQ(Send("item.reset.box.php", "event_no=600").value("result", 0), 1);
  const json next = Send("item.get.box.php", "event_no=600");
  EXPECT_EQ(next["box_udata"].value("GSTAGE", 0), 2);
  EXPECT_EQ(next["box_udata"].value("GLEVEL", 0), 2);
  EXPECT_EQ(Left(next), 11);
}

// Box 100 holds only option cards: a drawn card goes into the account's option list, and a
// stored option list that is no list (a damaged record) gives way to a list of the drawn card.
TEST_F(GachaBoxCommands, ADrawnOptionCardMakesTheOptionListWhenTheStoredOneIsNoList) {
  for (const char* stored : {R"({"12320":1})", "7", R"("cards")"}) {
    ASSERT_EQ(Send("test.set.data.php", std::string("key=optionList&value=") + stored)["result"], 1);
    const json draw = Send("item.buy.box.php", "event_no=100");
    ASSERT_EQ(draw.value("result", 0), 1) << stored << " " << draw.dump();
    ASSERT_EQ(draw["option_list"].size(), 1u) << draw.dump();
    const json list = Send("profile.pocket.php", "")["user_data"]["optionList"];
    ASSERT_TRUE(list.is_array()) << stored << " " << list.dump();
    ASSERT_EQ(list.size(), 1u) << list.dump();
    EXPECT_EQ("O" + std::to_string(list[0].value("OPTION_ID", 0)), draw["option_list"][0]) << list.dump();
    EXPECT_EQ(list[0].value("OPTION_CNT", 0), 1);
  }
}

TEST_F(GachaBoxCommands, TheInfinityTakeNeedsARollAndGrantsItOnce) {
  EXPECT_EQ(Send("itemshop.buy.ngacha.php", "no=1").value("reason", ""), "SERVERERROR_NGACHA_NO_ROLL");
  const json roll = Send("itemshop.get.ngacha.php", "no=1");
  ASSERT_EQ(roll.value("result", 0), 1) << roll.dump();
  EXPECT_EQ(roll["gacha_list"].size(), 10u);
  const json take = Send("itemshop.buy.ngacha.php", "no=1");
  ASSERT_EQ(take.value("result", 0), 1);
  EXPECT_EQ(take["gacha_list"].size(), 10u);
  EXPECT_EQ(Send("itemshop.buy.ngacha.php", "no=1").value("result", 0), 2) << "a roll is taken once";
}

TEST_F(GachaBoxCommands, ATicketEventSumsItsOwnDrawsAndTheChoiceBoxNeedsItsKey) {
  EXPECT_EQ(Send("itemshop.get.egacha.php", "event_no=504").value("sum", -1), 0);
  ASSERT_EQ(
      Send("itemshop.buy.gacha.php", "gacha_type=itemShopPremiumGacha&event_no=504&gacha_count=1").value("result", 0),
      1);
  const json points = Send("itemshop.get.egacha.php", "event_no=504");
  EXPECT_EQ(points.value("sum", 0), points.value("point", -1));
  EXPECT_EQ(Send("itemshop.set.cbox.php", "choice_box=205").value("reason", ""), "SERVERERROR_NOT_ENOUGH_ITEM");
}

}  // namespace
