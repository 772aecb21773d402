// The goblin merchant: item codes by their rule table ("OP" before "O", "WGACHA" before "W"),
// the offer drawn by its code with its tap, the buy confirmed by tap and sent with the offer's
// number, a plain success for a hero posting its world notice and the fresh offer drawn sold,
// no running merchant event reading "-", and a refusal toasted with its reason.
#include <gtest/gtest.h>

#include <algorithm>

#include "SideShopFixture.h"
#include "data/player/EventInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"
#include "net/commands/NoticeCommands.h"
#include "shop/offers/GoblinItem.h"
#include "shop/offers/GoblinShopUI.h"
#include "shop/offers/OffersSetup.h"
#include "shop/offers/ShopUI2.h"
#include "shop/offers/SuperChoicePopupDetail.h"

namespace {

using engine::ui::Localization;
using shop::GoblinItemKind;
using shop::GoblinShopUI;

// Each row pins the four fields read from one code. "OP_101" also begins with "O" and "WGACHA_104"
// with "W", so a table that tried the short prefix first would give OptionCard and Weapon here.
// "X12" and the empty code match no prefix and come back as None with zero numbers.
TEST(GoblinItemCodes, TheFirstMatchingPrefixWins) {
  const struct {
    const char* code;
    GoblinItemKind kind;
    int id;
    // Set by the number after "_" in a Piece code: "J671_1500" gives id 671 and count 1500. It
    // stays 0 for the other kinds listed here.
    int count;
    // Set by the number after "@" in a Weapon code: "W101@6" gives id 101 and level 6.
    int level;
  } cases[] = {
      {"H429", GoblinItemKind::Hero, 429, 0, 0},
      {"OP_101", GoblinItemKind::OptionPack, 101, 0, 0},
      {"O10110", GoblinItemKind::OptionCard, 10110, 0, 0},
      {"J671_1500", GoblinItemKind::Piece, 671, 1500, 0},
      {"WGACHA_104", GoblinItemKind::WeaponDraw, 104, 0, 0},
      {"W101@6", GoblinItemKind::Weapon, 101, 0, 6},
      {"X12", GoblinItemKind::None, 0, 0, 0},
      {"", GoblinItemKind::None, 0, 0, 0},
  };
  for (const auto& k : cases) {
    const shop::GoblinItem item = shop::ReadGoblinItem(k.code);
    EXPECT_EQ(item.kind, k.kind) << k.code;
    EXPECT_EQ(item.id, k.id) << k.code;
    EXPECT_EQ(item.count, k.count) << k.code;
    EXPECT_EQ(item.level, k.level) << k.code;
  }
}

// Counts 0 and 1 both give the bare name, so a kind whose code carries no count can pass its 0
// straight through. From 2 on the count is added with a thousands separator, as 1500 becomes "
// x1,500".
TEST(GoblinItemCodes, TheTitleCountsFromTwo) {
  EXPECT_EQ(GoblinShopUI::TitleText("Piece", 1), "Piece");
  EXPECT_EQ(GoblinShopUI::TitleText("Piece", 0), "Piece");
  EXPECT_EQ(GoblinShopUI::TitleText("Piece", 1500), "Piece x1,500");
}

// The lobby with the sandbox behind it, whose goblin answers the tests script.
class GoblinTest : public shoptest::SideShopTest {
 protected:
  // Hero 429 goes into the game data before a test opens an offer, because the "H429" offer and
  // the hero choice refer to it by that id. Its rarity of 4 comes back later as the last field of
  // the world notice.
  GoblinTest() : SideShopTest(true) {
    shop::InstallOffers();
    auto hero = std::make_shared<HeroBaseInfo>();
    hero->nHeroId = 429;
    hero->strName = "Ruza";
    hero->nRarity = 4;
    hero->nBaseHeroId = 429;
    CGameManager::Instance().GameData().dicHeroDesc.Set(429, hero);
  }

  // The dates span 2000 to 2099, so the event counts as running whatever the clock says and the
  // time label has something to show.
  static EventInfo GoblinEvent() {
    EventInfo e;
    e.nEventType = GameEventType::GOBLIN_SHOP_OPEN;
    e.nSDate = 2000010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    e.strValue2 = "1";
    return e;
  }
  // Scripts the answer to the next question for the offer. The doubled braces are literal JSON
  // braces to Format, while {0}, {1} and {2} are filled in. The price is fixed at "G300", and the
  // number defaults to "7", which the buy test expects to see sent back.
  void Offer(const std::string& item, int isBuy, const std::string& no = "7") {
    world_->server().ScriptReply(
        "goblin.open.shop.php",
        {.body = engine::ui::Format(R"({{"result":1,"no":"{0}","item":"{1}","price":"G300","is_buy":{2}}})", no, item,
                                    isBuy)});
  }
  // Opens the merchant on a scripted offer and waits for it to show.
  void Open(const std::string& item, int isBuy = 0) {
    // The answer has to be scripted before GetInfo asks for it.
    Offer(item, isBuy);
    GoblinShopUI::Instance().GetInfo();
    // The item is compared as well as the visibility, since the merchant is a single shared
    // instance that may still hold an earlier offer. A failed ASSERT leaves this helper but not
    // the test that called it.
    ASSERT_TRUE(Until([&] { return GoblinShopUI::IsVisible() && GoblinShopUI::Instance().item() == item; }));
    Frames(5);
  }
  static bool Shows(const std::string& text) {
    const auto texts = engine::ui::VisibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

// Read as an option card, "OP_101" would light the option block, so the block being off is the
// proof that the longer prefix won. The title comes from a numbered reward text, while the toast's
// key holds the whole item code.
TEST_F(GoblinTest, ACardPackOfferIsNoOptionCardAndItsTapToastsItsInfo) {
  Lobby();
  Open("OP_101");
  GoblinShopUI& g = GoblinShopUI::Instance();
  EXPECT_EQ(g.itemIcon()->spriteName(), "item_cardpack46");
  EXPECT_TRUE(g.itemIcon()->gameObject().activeInHierarchy());
  EXPECT_FALSE(g.optionBlock()->activeSelf());
  EXPECT_EQ(g.titleLabel()->text(), Localization::Get("REWARD_OPTION_NAME_2"));
  ASSERT_TRUE(Tap(g.itemIcon()->gameObject()));
  EXPECT_TRUE(Until([] { return Toast() == Localization::Get("SMISSION_OP_101_INFO"); }));
}

// Only the icon falls back for number 104: the title and the description still use the texts of
// 104 itself. The count is 0, so the title has no " x" part.
TEST_F(GoblinTest, AWeaponDrawOfAnUnknownNumberUsesTheFirstTicket) {
  Lobby();
  Open("WGACHA_104");
  GoblinShopUI& g = GoblinShopUI::Instance();
  EXPECT_EQ(g.itemIcon()->spriteName(), "weapon01_icon");
  EXPECT_EQ(g.titleLabel()->text(), GoblinShopUI::TitleText(Localization::Get("WGACHA_TITLE_104"), 0));
  g.OnClickItem();
  EXPECT_EQ(Toast(), Localization::Get("WGACHA_DESC_104"));
}

// The card's data is stored under 10123, the id inside the code "O10123", before the offer opens.
// Rarity 5 with level 23 is expected to light five stars, three red ones followed by two gold
// ones.
TEST_F(GoblinTest, AnUpgradedOptionCardShowsItsRedStarsFirst) {
  auto card = std::make_shared<OptionInfo>();
  card->nId = 10123;
  card->nRarity = 5;
  card->nLevel = 23;
  CGameManager::Instance().GameData().dicOptionData.Set(10123, card);
  Lobby();
  Open("O10123");
  GoblinShopUI& g = GoblinShopUI::Instance();
  ASSERT_TRUE(g.optionBlock()->activeSelf());
  std::vector<std::string> stars;
  // Inactive stars are skipped, so the comparison below checks how many are lit as well as their
  // order.
  for (const engine::ui::Sprite* star : g.optionStars())
    if (star->gameObject().activeSelf()) stars.push_back(star->spriteName());
  EXPECT_EQ(stars, (std::vector<std::string>{"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red",
                                             "team_thumb_star_gold", "team_thumb_star_gold"}));
}

TEST_F(GoblinTest, ABoughtHeroPostsItsNoticeAndTheOfferComesBackSold) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.eventList = {GoblinEvent()};
  // "@@" separates the fields of the notice. Left inside the name it would shift the hero and
  // rarity that follow, so "War@@den" has to go out as "Warden".
  u.strName = "War@@den";
  Lobby();
  Open("H429");
  GoblinShopUI& g = GoblinShopUI::Instance();
  EXPECT_TRUE(g.figure()->gameObject().activeSelf());
  EXPECT_FALSE(g.figure()->grey);
  // The leading letter of "G300" is not part of the shown amount.
  EXPECT_EQ(g.priceLabel()->text(), "x 300");
  EXPECT_NE(g.timeLabel()->text(), "-");
  // The buy asks first; its OK sends the offer's number.
  ASSERT_TRUE(Tap(g.buyButton()->gameObject()));
  EXPECT_EQ(PopupText(), Localization::Get("BUY_CONFIRM"));
  // Both answers are scripted before the OK tap, because a successful buy asks for the offer again
  // by itself. That second answer carries is_buy 1, which is what turns the page to sold.
  world_->server().ScriptReply("goblin.buy.item.php", {.body = R"({"result":1})"});
  Offer("H429", 1);
  ASSERT_TRUE(Tap(Localization::Get("BASIC_OK")));
  // The notice's path is taken from the command's own text, up to the "?", so that Arrivals can be
  // asked for it.
  const std::string post = net::notice::PostText("", 26);
  const std::string path = post.substr(0, post.find('?'));
  // The fresh offer and the notice are separate requests, so the wait covers both and does not
  // rely on which arrives first.
  ASSERT_TRUE(Until([&] { return g.soldOut()->activeSelf() && !Arrivals(path).empty(); }));
  const auto buys = Arrivals("goblin.buy.item.php");
  ASSERT_EQ(buys.size(), 1u);
  // rfind from position 0 is a starts-with check; 7 is the default number given by Offer.
  EXPECT_EQ(buys[0].rfind("no=7&", 0), 0u) << buys[0];
  // The notice carries the name without its separator, the hero and its rarity.
  const auto posts = Arrivals(path);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].find("Warden@@429@@4"), std::string::npos) << posts[0];
  EXPECT_NE(posts[0].find("type=26"), std::string::npos) << posts[0];
  // Sold: dimmed, grey, no price, the buy gone, the second description.
  EXPECT_FLOAT_EQ(g.body()->alpha(), 0.5f);
  EXPECT_TRUE(g.figure()->grey);
  EXPECT_FALSE(g.buyButton()->isEnabled());
  EXPECT_FALSE(g.priceLabel()->gameObject().activeInHierarchy());
  EXPECT_EQ(g.descLabel()->text(), Localization::Get("GOBLIN_SHOP_DESC_2"));
}

TEST_F(GoblinTest, WithoutAGoblinEventTheTimeIsADashAndTheDescriptionHasNoTime) {
  // The user data is shared by the tests, so events left by another one are removed first.
  CUserData::Instance().userInfoData.eventList.clear();
  Lobby();
  Open("J671_1");
  GoblinShopUI& g = GoblinShopUI::Instance();
  EXPECT_EQ(g.timeLabel()->text(), "-");
  // The description keeps its text, with an empty string in the place of the time.
  EXPECT_EQ(g.descLabel()->text(), engine::ui::Format(Localization::Get("GOBLIN_SHOP_DESC_1"), ""));
  // A piece count of 1 shows the name alone.
  EXPECT_EQ(g.titleLabel()->text().find(" x"), std::string::npos) << g.titleLabel()->text();
  // Closed by its button through the tap path.
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(GoblinShopUI::IsVisible());
}

TEST_F(GoblinTest, ARefusedOfferToastsItsReasonAndStaysClosed) {
  Lobby();
  world_->server().ScriptReply("goblin.open.shop.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_GOBLIN_SHOP_CLOSED"})"});
  // GetInfo is called directly because Open would wait for a window that a result of 2 never
  // shows.
  GoblinShopUI::Instance().GetInfo();
  EXPECT_TRUE(Until([] { return Toast() == Localization::Get("SERVERERROR_GOBLIN_SHOP_CLOSED"); }));
  EXPECT_FALSE(GoblinShopUI::IsVisible());
}

// The hero choice's pick goes out with the chosen slot's index, and never without a chosen slot.
TEST_F(GoblinTest, APickSendsTheChosenSlotsIndexAndNothingWithoutOne) {
  // Both slots hold hero 429 and differ only in idx, 11 and 12, so a pick sent by hero or by slot
  // position could not pass.
  Lobby();
  world_->server().ScriptReply("hchoice.main.php",
                               {.body = R"({"result":1,"choice_reward":[{"hero":429,"idx":11},{"hero":429,"idx":12}]})",
                                .times = 0});
  LobbyHooks::Current().neighbours.mainScreens->Open(lobby::MainScreen::SuperChoice, nullptr, "");
  shop::SuperChoicePopupDetail& page = *shop::ShopUI2::Instance().choicePopup;
  ASSERT_TRUE(Until([&] { return page.i_objBody->activeSelf(); }));
  // No slot chosen yet: the pick sends nothing.
  page.ProcessBuy();
  // These frames give a wrongly sent request time to arrive before the list is checked for being
  // empty.
  Frames(30);
  EXPECT_TRUE(Arrivals("hchoice.set.status.php").empty());
  // Slots count from 0, so this is the second one, whose idx is 12.
  ASSERT_TRUE(Tap(page.i_objHeros[1]->gameObject()));
  ASSERT_TRUE(Tap(Localization::Get("SUPER_CHOICE_PICK")));
  world_->server().ScriptReply("hchoice.set.status.php", {.body = R"({"result":1,"b_gacha_list":[]})"});
  ASSERT_TRUE(Tap(Localization::Get("BASIC_OK")));
  ASSERT_TRUE(Until([&] { return !Arrivals("hchoice.set.status.php").empty(); }));
  const auto picks = Arrivals("hchoice.set.status.php");
  ASSERT_EQ(picks.size(), 1u);
  // The closing "&" keeps a longer number that begins with 12 from matching.
  EXPECT_NE(picks[0].find("idx=12&"), std::string::npos) << picks[0];
  EXPECT_TRUE(Until([] { return !shop::ShopUI2::IsVisible(); }));
}

}  // namespace
