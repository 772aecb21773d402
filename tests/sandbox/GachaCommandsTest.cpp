// The summon's commands on the sample account 1301 (3000 gems, 250 friend points, tickets P54
// and P55, one free premium draw; gachas 2, 4, 116, 120, 455 and 504 offered): every draw is
// priced by the sandbox's own rows whatever the client sends, a refused draw changes nothing,
// drawn heroes enter the inventory under the ids the answer lists, and a world notice of a
// draw is posted only for a hero a draw gave.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Server.h"
#include "engine/crypto/Crypto.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

constexpr const char* kPremiumTen = "gacha_type=itemShopPremiumGacha_10&gacha_count=10&gacha_price=3000";

class GachaCommands : public ::testing::Test {
 protected:
  void SetUp() override { Start(sandbox::ServerOptions{}); }
  void Start(sandbox::ServerOptions options) {
    client_.reset();
    server_ = std::make_unique<sandbox::Server>(std::move(options));
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1301, "sandbox-token-1301"));
  }
  json Draw(const std::string& query) { return Send("itemshop.buy.gacha.php", query); }
  json Notice(const std::string& message, int type) {
    return Send("notice.set.message.php",
                "message=" + engine::crypto::EscapeCommandValue(message) + "&type=" + std::to_string(type));
  }
  json Stored() { return Send("profile.pocket.php", "").value("user_data", json::object()); }
  static std::int64_t Items(const json& data, const std::string& code) {
    for (const json& e : data.value("itemList", json::array()))
      if (e.value("ITEM_ID", "") == code) return e.value("ITEM_CNT", std::int64_t{0});
    return 0;
  }
  // The design id of each hero the answer names, looked up in the stored inventory.
  static std::multiset<int> HeroesOf(const json& answer, const json& stored) {
    std::multiset<int> heroes;
    for (const json& id : answer.value("gacha_list", json::array()))
      for (const json& h : stored.value("invenList", json::array()))
        if (h.value("INVEN_ID", std::int64_t{-1}) == id.get<std::int64_t>()) heroes.insert(h.value("ITEM_ID", 0));
    return heroes;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(GachaCommands, TheEventAnswerCountsTheAccountsFreeDraws) {
  const json a = Send("gacha.get.event.php", "");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["gfree_cnt"], 1);
  EXPECT_TRUE(a["ngacha_info"].is_object());
  EXPECT_TRUE(a["standing_list"].is_array());
  ASSERT_EQ(Draw("gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300&is_free=1")["result"], 1);
  EXPECT_EQ(Send("gacha.get.event.php", "")["gfree_cnt"], 0);
}

TEST_F(GachaCommands, EveryAccountIsOfferedTheStandardSummonsAndANewPlayersFirstDrawIsFree) {
  const auto offered = [](const json& data) {
    std::multiset<std::string> gachas;
    for (const json& e : data.value("eventList", json::array()))
      if (e.value("OPTION_KEY", "") == "EVENT_GACHA") gachas.insert(e.value("OPTION_VALUE2", ""));
    return gachas;
  };
  // The lobby sample's seed offers no summon: the world's premium and friendship summons and the
  // temple (gacha 0) are its own at its token login, once each; 1301's own records are not
  // doubled.
  const json lobby = client_->World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"));
  ASSERT_EQ(lobby["result"], 1) << lobby.dump();
  EXPECT_EQ(offered(lobby["user_data"]), (std::multiset<std::string>{"0", "2", "4"}));
  const json single = client_->World("itemshop.buy.gacha.php",
                                     "gacha_type=itemShopPremiumGacha&gacha_count=1"
                                     "&gacha_price=300" +
                                         LoopbackClient::Account(1101, "sandbox-token-1101"));
  EXPECT_EQ(single["result"], 1) << single.dump();
  EXPECT_EQ(offered(Stored()).count("2"), 1u);
  EXPECT_EQ(offered(Stored()).count("4"), 1u);
  // A new guest: named, out of the tutorial with its 150 gems, draws its first hero free.
  const auto [no, token] = client_->SignIn("first-draw-device");
  ASSERT_GT(no, 0);
  const std::string account = LoopbackClient::Account(no, token);
  ASSERT_EQ(client_->World("profile.join.php", "nickname=First Draw" + account)["result"], 1);
  ASSERT_EQ(client_->World("profile.pocket.php", account)["result"], 1);
  ASSERT_EQ(client_->World("profile.success.tutorial.php",
                           "palmor_connection=0&is_skip=0&is_new=1" + account)["result"],
            1);
  EXPECT_EQ(client_->World("gacha.get.event.php", account)["gfree_cnt"], 1);
  const json first = client_->World("itemshop.buy.gacha.php",
                                    "gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300&is_free=1" +
                                        account);
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["gacha_list"].size(), 1u);
}

TEST_F(GachaCommands, ATenDrawCostsItsOwnPriceAndAddsTheHeroesItLists) {
  const json before = Stored();
  // A tampered price is not read: the ten-draw costs the row's 3000 gems.
  const json a = Draw("gacha_type=itemShopPremiumGacha_10&gacha_count=10&gacha_price=1");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["GEMS"], 0);
  ASSERT_EQ(a["gacha_list"].size(), 10u);
  EXPECT_TRUE(a["item_list"].empty());
  const json after = Stored();
  EXPECT_EQ(after["GEMS"], 0);
  EXPECT_EQ(after["invenList"].size(), before["invenList"].size() + 10);
  const std::multiset<int> heroes = HeroesOf(a, after);
  EXPECT_EQ(heroes.size(), 10u) << "every listed id is a stored hero";
  // Each drawn hero is one of the premium row's; "is_get" is a drawn chance-up hero or none.
  const std::set<int> premium = {19, 359, 400, 184, 417, 188, 365, 449, 101, 102, 103, 201, 202};
  for (int h : heroes) EXPECT_TRUE(premium.count(h)) << h;
  const int special = a["is_get"].get<int>();
  EXPECT_TRUE(special == 0 || (special == 19 && heroes.count(19))) << special;
  // Each drawn hero is in the collection book once: one not there before with its obtain reward
  // ready, told in the answer; the sample's own entry (671, reward ready) is left as it was.
  std::map<int, int> book;
  for (const json& e : after.value("collectionHeroList", json::array())) ++book[e.value("ITEM_ID", 0)];
  std::set<int> told;
  for (const json& e : a["user_data"].value("collectionHeroList", json::array())) {
    told.insert(e.value("ITEM_ID", 0));
    EXPECT_EQ(e.value("NEW", 0), 1) << e.dump();
  }
  for (int h : heroes) {
    EXPECT_EQ(book[h], 1) << "hero " << h << " drawn is in the book once";
    EXPECT_TRUE(told.count(h) || h == 671) << "hero " << h << " entered the book unannounced";
  }
  EXPECT_EQ(book[671], 1);
  // No gems, no draw: refused, nothing taken or given.
  const json again = Draw(kPremiumTen);
  EXPECT_EQ(again["result"], 2);
  EXPECT_EQ(again["reason"], "SERVERERROR_NOT_ENOUGH_GEMS");
  EXPECT_EQ(Stored()["invenList"].size(), after["invenList"].size());
}

TEST_F(GachaCommands, RefusedDrawsChangeNothing) {
  const struct {
    const char* query;
    int result;
    const char* reason;
  } cases[] = {
      // The one free draw is the account's; a second one is refused.
      {"gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300&is_free=1", 1, ""},
      {"gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300&is_free=1", 2, "SERVERERROR_GACHA_FREE_USED"},
      {"gacha_type=itemShopPremiumGacha_10&gacha_count=10&gacha_price=0&is_free=1", 0, "SERVERERROR_PARAMS"},
      // A count that does not fit its price row, a count over ten, an unknown code.
      {"gacha_type=itemShopPremiumGacha&gacha_count=10&gacha_price=300", 0, "SERVERERROR_PARAMS"},
      {"gacha_type=itemShopFriendshipGacha&gacha_count=11&gacha_price=10", 0, "SERVERERROR_PARAMS"},
      {"gacha_type=itemShopFreeGacha&gacha_count=1&gacha_price=0", 0, "SERVERERROR_PARAMS"},
      // Gachas the account is not offered, or drawn with the wrong purse.
      {"gacha_type=itemShopPremiumGacha&event_no=130&gacha_count=1", 2, "SERVERERROR_GACHA_CLOSED"},
      {"gacha_type=itemShopPremiumGacha&event_no=116&gacha_count=1", 0, "SERVERERROR_PARAMS"},
      {"gacha_type=itemShopFriendshipGacha&event_no=120&gacha_count=1", 0, "SERVERERROR_PARAMS"},
      // Ticket 54 belongs to no offered gacha; 56 is a ticket the account does not hold.
      {"gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=10&ticket=54", 2, "SERVERERROR_GACHA_CLOSED"},
      {"gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=1&ticket=55", 0, "SERVERERROR_PARAMS"},
  };
  json held = Stored();
  for (const auto& c : cases) {
    const json a = Draw(c.query);
    EXPECT_EQ(a["result"], c.result) << c.query << " " << a.dump();
    EXPECT_EQ(a.value("reason", ""), c.reason) << c.query;
    const json now = Stored();
    if (c.result != 1) {
      EXPECT_EQ(now["GEMS"], held["GEMS"]) << c.query;
      EXPECT_EQ(now["invenList"], held["invenList"]) << c.query;
      EXPECT_EQ(now["itemList"], held["itemList"]) << c.query;
    } else {
      EXPECT_EQ(now["GEMS"], held["GEMS"]) << "the free draw costs nothing";
    }
    held = now;
  }
}

TEST_F(GachaCommands, EachFormTakesItsOwnPurse) {
  const json before = Stored();
  // Friendship: ten points a draw, whatever price the client names; a draw may give pieces.
  const json f = Draw("gacha_type=itemShopFriendshipGacha&gacha_count=10&gacha_price=10");
  ASSERT_EQ(f["result"], 1) << f.dump();
  EXPECT_EQ(f["user_data"]["FRIENDSHIP_POINT"], 150);
  EXPECT_EQ(f["gacha_list"].size() + f["item_list"].size(), 10u);
  const json afterFriendship = Stored();
  EXPECT_EQ(afterFriendship["invenList"].size(), before["invenList"].size() + f["gacha_list"].size());
  for (const json& piece : f["item_list"]) {
    const std::string code = piece.get<std::string>();
    ASSERT_EQ(code.rfind("J", 0), 0u) << code;
    EXPECT_GE(Items(afterFriendship, code.substr(0, code.find('_'))), 10) << code;
  }
  // The friendship event on points, the event gacha on gems.
  const json e116 = Draw("gacha_type=itemShopFriendshipGacha&event_no=116&gacha_count=2");
  ASSERT_EQ(e116["result"], 1) << e116.dump();
  EXPECT_EQ(e116["user_data"]["FRIENDSHIP_POINT"], 130);
  const json e120 = Draw("gacha_type=itemShopPremiumGacha&event_no=120&gacha_count=1");
  ASSERT_EQ(e120["result"], 1) << e120.dump();
  EXPECT_EQ(e120["user_data"]["GEMS"], 2700);
  // The ticket draw takes ticket P55 and no gems: ten of gacha 455's heroes.
  const json t = Draw("gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=10&ticket=55");
  ASSERT_EQ(t["result"], 1) << t.dump();
  EXPECT_FALSE(t["user_data"].contains("GEMS"));
  const json afterTicket = Stored();
  EXPECT_EQ(Items(afterTicket, "P55"), 0);
  EXPECT_EQ(Items(afterTicket, "P54"), 1);
  EXPECT_EQ(afterTicket["GEMS"], 2700);
  for (int h : HeroesOf(t, afterTicket)) EXPECT_TRUE((std::set<int>{429, 685, 494, 19, 359}).count(h)) << h;
  const json none = Draw("gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=10&ticket=55");
  EXPECT_EQ(none["reason"], "SERVERERROR_GACHA_TICKET");
  // The tutorial's draw is free and given once, whatever "first_time" says.
  const std::string tutorial =
      "gacha_type=itemShopTutorialGacha&use_coins=0&use_gems=0&use_point=0&first_time=10&gacha_count=1&is_new=1";
  const json first = Draw(tutorial);
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["gacha_list"].size(), 1u);
  EXPECT_EQ(Draw(tutorial)["reason"], "SERVERERROR_TUTORIAL_USED");
  EXPECT_EQ(Stored()["GEMS"], 2700);
}

TEST_F(GachaCommands, TheSameAccountDrawsTheSameHeroesInEveryWorld) {
  const json first = Draw(kPremiumTen);
  const std::multiset<int> heroes = HeroesOf(first, Stored());
  Start(sandbox::ServerOptions{});
  const json again = Draw(kPremiumTen);
  EXPECT_EQ(HeroesOf(again, Stored()), heroes);
  EXPECT_EQ(again["is_get"], first["is_get"]);
}

TEST_F(GachaCommands, ADrawNoticeIsPostedOnlyForAHeroTheDrawGave) {
  const std::string name = "Summon Seeker";
  const auto notice = [&](int hero, int rarity, int type) {
    return Notice(name + "@@" + std::to_string(hero) + "@@" + std::to_string(rarity), type)["result"].get<int>();
  };
  // Nothing drawn yet: a five-star notice is refused and nothing is posted.
  const json early = Notice(name + "@@19@@5", 1);
  EXPECT_EQ(early["result"], 2);
  EXPECT_EQ(early["reason"], "SERVERERROR_NOTICE_NOT_DRAWN");
  // The arena promotion and other notices pass as before.
  EXPECT_EQ(Notice(name, 4)["result"], 1);

  const json a = Draw(kPremiumTen);
  ASSERT_EQ(a["result"], 1) << a.dump();
  const std::multiset<int> heroes = HeroesOf(a, Stored());
  const int special = a["is_get"].get<int>();
  // The premium row's heroes of five stars, besides the chance-up 19.
  const std::set<int> fiveStars = {359, 400, 184, 417, 188, 365, 449};
  int star5 = 0;
  for (int h : heroes)
    if (fiveStars.count(h)) star5 = h;
  ASSERT_EQ(special, 19) << "the seeded ten-draw of 1301 gives the chance-up hero";
  ASSERT_NE(star5, 0) << "and another hero of five stars";
  int posted = 1;
  // The special hero goes out as a summon's special, never as a plain five-star, once a copy.
  EXPECT_EQ(notice(special, 5, 1), 2);
  for (std::size_t k = 0; k < heroes.count(special); ++k, ++posted) EXPECT_EQ(notice(special, 5, 16), 1);
  EXPECT_EQ(notice(special, 5, 16), 2) << "every copy announced";
  // A plain five-star: its own rarity and the account's own name, once a copy.
  EXPECT_EQ(notice(star5, 6, 1), 2) << "wrong rarity";
  EXPECT_EQ(notice(star5, 5, 2), 2) << "not the special";
  EXPECT_EQ(Notice("Someone Else@@" + std::to_string(star5) + "@@5", 1)["result"], 2) << "another player's name";
  for (std::size_t k = 0; k < heroes.count(star5); ++k, ++posted) EXPECT_EQ(notice(star5, 5, 1), 1);
  EXPECT_EQ(notice(star5, 5, 1), 2) << "every copy announced";
  // A hero it did not give, a three-star, a short text.
  EXPECT_EQ(notice(429, 6, 2), 2);
  EXPECT_EQ(notice(101, 3, 1), 2);
  EXPECT_EQ(Notice(name + "@@19", 16)["result"], 2);

  int shown = 0;
  const json poll = Send("notice.get.message.php", "index=0");
  for (const json& n : poll["notices"])
    if (n["text"].get<std::string>().rfind(name, 0) == 0) ++shown;
  EXPECT_EQ(shown, posted) << poll.dump();
}

// A name holding colour marks, the field separator "@@", "&" and "=" is compared without its
// marks and separators (the client sends it so), and its escaped value is read as one value.
TEST_F(GachaCommands, ANoticeNameIsReadWholeAndWithoutColourMarks) {
  const auto dir = sandbox_test::SampleDataWith("gacha-notice-name", 1301, {{"NAME", "[ff8800]Kit&Kat@@=1[-]"}});
  sandbox::ServerOptions options;
  options.dataDir = dir;
  Start(std::move(options));
  const json a = Draw(kPremiumTen);
  ASSERT_EQ(a["result"], 1) << a.dump();
  const int special = a["is_get"].get<int>();
  ASSERT_NE(special, 0) << "the seeded ten-draw of 1301 gives the chance-up hero";
  EXPECT_EQ(Notice("Kit&Kat@@=1@@" + std::to_string(special) + "@@5", 16)["result"], 2) << "four fields";
  EXPECT_EQ(Notice("Kit&Kat=1@@" + std::to_string(special) + "@@5", 16)["result"], 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
