// The guild lobby's services against the sandbox, signed in as the guild sample accounts (1901
// master of guild 230, VIP tier 3 with 1500 points and a shop of 7; 1909 without a guild, whose
// rank reward and attendance the sandbox reports once it joins): the VIP page, the shop page,
// the rank reward table and the entry reward popup, the daily gift's reveal, the chat button,
// each through its button's tap, and the pages' rules on their own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/SettlementTime.h"
#include "gameui/thumbs/ArenaRewardItem.h"
#include "gameui/thumbs/MazeItemThumbScript.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/services/GuildEnterRewardPopup.h"
#include "guild/services/GuildRewardDetail.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "shop/gem/GemShopUI.h"
#include "shop/gem/GuildVIPInfoPopupDetail.h"
#include "shop/popup/GuildShopDetail.h"
#include "shop/popup/ShopUI.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using engine::ui::Format;
using engine::ui::Localization;
using guild::GuildPanel;
using guild::GuildSubDetailPanel;

namespace {

class GuildServicesTest : public guildtest::GuildLobbyTest {
 protected:
  GuildServicesTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    As(1901);
    LoadGuildPrices();
  }
  static void As(long long member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.nGuildId = member == 1909 ? 0 : 230;
    u.nGuildRank = member == 1901 ? 1 : 0;
  }
  // Opens GUILD from the main screen and waits for its first view.
  GuildPanel& Open() { return OpenGuild(); }
  static bool Shown(GuildSubDetailPanel& d, const char* part) {
    engine::GameObject* o = d.Part(part);
    return o && o->activeInHierarchy();
  }
  static std::string Icon(const gameui::MazeItemThumbScript& cell) { return cell.icon()->spriteName(); }
};

// --- The VIP page ---

TEST_F(GuildServicesTest, TheVipButtonShowsTheGuildTierAndItsArrowsBrowseRound) {
  Open();
  ASSERT_TRUE(client_.Tap("GiftButton"));
  Idle(0.3);
  shop::GemShopUI& gem = shop::GemShopUI::Instance();
  ASSERT_TRUE(gem.guildVipPage()->activeInHierarchy());
  shop::GuildVIPInfoPopupDetail& vip = *gem.guildVipDetail();
  EXPECT_EQ(vip.titleLabel()->text(), Format(Localization::Get("GUILD_VIP"), 3));
  EXPECT_EQ(vip.pointLabel()->text(), "[00fefe]1500[-]/2000");
  EXPECT_EQ(vip.nextLabel()->text(), Format(Localization::Get("VIP_INFO_2"), 500));
  EXPECT_FLOAT_EQ(vip.barValue(), 0.75f);
  EXPECT_NE(vip.timeLabel()->text(), "");
  EXPECT_EQ(vip.tabLabel(0)->text(), Format(Localization::Get("GUILD_VIP"), 2));
  EXPECT_EQ(vip.tabPointLabel(2)->text(), Format("({0}:{1})", Localization::Get("MILEAGE"), 2000));
  ASSERT_TRUE(client_.Tap("Next"));
  EXPECT_EQ(vip.level(), 4);
  ASSERT_TRUE(client_.Tap("Prev"));
  ASSERT_TRUE(client_.Tap("Prev"));
  EXPECT_EQ(vip.level(), 2);
  ASSERT_TRUE(client_.Tap(vip.gameObject().transform().Find("Close")->gameObject()));
  Idle(0.3);
  EXPECT_FALSE(gem.guildVipPage()->activeInHierarchy());
}

TEST_F(GuildServicesTest, TheVipSummaryAtTheTopTierAndBelowTheFirst) {
  Enter();
  shop::GemShopUI::Instance().ShowGVIPInfo(10, 123456, 3600);
  shop::GuildVIPInfoPopupDetail& vip = *shop::GemShopUI::Instance().guildVipDetail();
  EXPECT_EQ(vip.nextLabel()->text(), Format("[ff0000]{0}[-]", Localization::Get("VIP_MAX_LEVEL")));
  EXPECT_EQ(vip.pointLabel()->text(), "123456");
  EXPECT_FLOAT_EQ(vip.barValue(), 1.0f);
  EXPECT_EQ(vip.timeLabel()->text(), "") << "no next tier, no time towards it";
  EXPECT_EQ(vip.tabLabel(2)->text(), Format(Localization::Get("GUILD_VIP"), 1)) << "after 10 comes 1";
  vip.OnClickNext();
  EXPECT_EQ(vip.level(), 1);
  vip.OnClickPrev();
  EXPECT_EQ(vip.level(), 10);
  // Tier 0 is drawn as tier 1, whose next tier needs 500 points; the previous tab is tier 10.
  vip.SetInfo(0, 0, 60);
  EXPECT_EQ(vip.level(), 1);
  EXPECT_EQ(vip.titleLabel()->text(), Format(Localization::Get("GUILD_VIP"), 1));
  EXPECT_EQ(vip.tabLabel(0)->text(), Format(Localization::Get("GUILD_VIP"), 10));
  EXPECT_EQ(vip.pointLabel()->text(), "[00fefe]0[-]/500");
  EXPECT_FLOAT_EQ(vip.barValue(), 0.0f);
}

TEST_F(GuildServicesTest, TheBenefitRowsOfATierAndTheirAlternatingStripes) {
  Enter();
  shop::GemShopUI::Instance().ShowGVIPInfo(1, 0, 0);
  shop::GuildVIPInfoPopupDetail& vip = *shop::GemShopUI::Instance().guildVipDetail();
  const struct {
    int tier;
    std::vector<int> shown;
  } cases[] = {
      {1, {0, 1, 4}},                       // no "GUILD_MIL_ONCE_3_1" text: row 9 hidden
      {3, {0, 1, 2, 3, 4, 5, 6, 7, 8}},     //
      {5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // its once-only text exists
  };
  for (const auto& c : cases) {
    vip.SetTabInfo(c.tier);
    std::vector<int> shown;
    for (int r = 0; r < shop::GuildVIPInfoPopupDetail::kRows; ++r)
      if (vip.row(r)->activeSelf()) shown.push_back(r);
    EXPECT_EQ(shown, c.shown) << "tier " << c.tier;
    for (std::size_t k = 0; k < shown.size(); ++k)
      EXPECT_EQ(vip.rowBackground(shown[k])->enabled(), k % 2 == 0) << "tier " << c.tier << " row " << shown[k];
  }
  vip.SetTabInfo(1);
  EXPECT_EQ(vip.rowLabel(0)->text(), Localization::Get("GUILD_MIL_DAILY"));
  EXPECT_EQ(vip.rowLabel(1)->text(), "Daily gift: 10,000 coins");
  EXPECT_EQ(vip.rowLabel(4)->text(), Format(Localization::Get("GVIP_INFO_VALUE_4"), 1));
  vip.SetTabInfo(10);
  EXPECT_EQ(vip.rowLabel(8)->text(), Format(Localization::Get("GVIP_INFO_VALUE_8"), 250));
  EXPECT_EQ(vip.rowLabel(9)->text(), Localization::Get("GUILD_MIL_ONCE_3_10"));
}

// --- The shop page ---

TEST_F(GuildServicesTest, TheShopButtonShowsTheSevenProductsWithOneSoldOutAndScrolls) {
  Open();
  ASSERT_TRUE(client_.Tap("ShopButton"));
  Idle(0.3);
  shop::ShopUI& s = shop::ShopUI::Instance();
  ASSERT_TRUE(s.PageShown(shop::ShopUI::Page::GUILD));
  shop::GuildShopDetail& page = s.guildPage();
  const auto tiles = page.TilesOnShow();
  ASSERT_EQ(tiles.size(), 7u);
  int soldOut = 0;
  for (const auto* t : tiles) soldOut += !t->GetStatus();
  EXPECT_EQ(soldOut, 1);
  EXPECT_TRUE(page.scrollShown()) << "above six products";
  EXPECT_EQ(page.i_labelCoin->text(), Format("x{0}", CUtils::GetItemCount(shop::GuildShopDetail::kCoinItem)));
  // Six products fit without scrolling; a list longer than the tiles shows the first tiles.
  std::string six, many;
  for (int i = 0; i < 20; ++i) {
    const std::string row =
        R"({"PRODUCT_ID":)" + std::to_string(100 + i) +
        R"(,"PRODUCT_KEY":1,"PRODUCT_VALUE":"P21_5","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P14_5","IS_MULTI":0})";
    if (i < 6) six += (six.empty() ? "" : ",") + row;
    many += (many.empty() ? "" : ",") + row;
  }
  s.SetGuildShopList(net::shop::ReadProductRows("[" + six + "]", nullptr).value());
  EXPECT_EQ(page.TilesOnShow().size(), 6u);
  EXPECT_FALSE(page.scrollShown());
  testsupport::LogCapture log;
  s.SetGuildShopList(net::shop::ReadProductRows("[" + many + "]", nullptr).value());
  const auto first = page.TilesOnShow();
  ASSERT_EQ(first.size(), static_cast<std::size_t>(shop::ShopDetail::kPool));
  EXPECT_EQ(first.front()->m_nProductId, 100);
}

TEST_F(GuildServicesTest, ABuyWithTooFewGuildCoinsIsRefusedNamingTheCoins) {
  Open();
  ASSERT_TRUE(client_.Tap("ShopButton"));
  Idle(0.3);
  shop::GuildShopDetail& page = shop::ShopUI::Instance().guildPage();
  shop::ShopItem* coins = nullptr;
  for (shop::ShopItem* t : page.TilesOnShow())
    if (t->m_strPrice == "P14_10") coins = t;
  ASSERT_NE(coins, nullptr) << "the sample's coin product, 10 guild coins";
  CUserData::Instance().userInfoData.itemList.Set("P14", 3);
  ToastUI::Instance().descLabel()->SetText("");
  ASSERT_TRUE(client_.Tap(coins->i_buttonBuy->gameObject()));
  Idle(0.3);
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "Not enough Guild Coins: 7 more needed (you have 3 of 10).");
}

// --- The rank reward table ---

TEST_F(GuildServicesTest, TheRankRewardTableShowsTheWeekAndSeasonRowsInItsCells) {
  Open();
  ASSERT_TRUE(client_.Tap("RankRewardButton"));
  GuildSubDetailPanel& d = *CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD)->GetComponent<GuildPanel>()->detailPanel();
  guild::GuildRewardDetail& table = *d.rewardDetail();
  ASSERT_TRUE(table.gameObject().activeInHierarchy());
  EXPECT_EQ(table.shownTab(), 1);
  EXPECT_EQ(table.description(1)->text(),
            Format(Localization::Get("GUILD_RANK_REWARD_DESC_1"), DailySettlementTime("RANKING_TIME_2")));
  // The sample world's eight weekly rows, one per rank place of the table's eight cells.
  const auto& week = table.cells(1);
  ASSERT_EQ(week.size(), 8u);
  EXPECT_EQ(week[0]->i_spriteThumbnail->spriteName(), "item_thumbnail_96");
  EXPECT_EQ(week[0]->i_labelCount->text(), "x2");
  EXPECT_EQ(week[1]->i_spriteThumbnail->spriteName(), "item_cardpack15");
  EXPECT_EQ(week[1]->i_labelCount->text(), "x3");
  EXPECT_FALSE(week[0]->subBox()->activeSelf()) << "a one-code row hides the sub box";
  for (std::size_t i = 0; i < week.size(); ++i) {
    EXPECT_NE(week[i]->i_spriteThumbnail->spriteName(), "") << "rank " << i + 1;
    EXPECT_NE(week[i]->i_labelCount->text(), "") << "rank " << i + 1;
  }
  const int builds = table.builds();
  ASSERT_TRUE(client_.Tap("SeasonTab"));
  EXPECT_EQ(table.shownTab(), 2);
  EXPECT_EQ(table.builds(), builds + 1);
  // The season rows hold two codes each, every rank place filled.
  const auto& season = table.cells(2);
  EXPECT_TRUE(season[0]->subBox()->activeSelf());
  EXPECT_EQ(season[0]->i_labelSubCount->text(), "x500");
  for (std::size_t i = 0; i < season.size(); ++i) {
    EXPECT_NE(season[i]->i_spriteThumbnail->spriteName(), "") << "rank " << i + 1;
    EXPECT_TRUE(season[i]->subBox()->activeSelf()) << "rank " << i + 1;
  }
  // The season tab again rebuilds nothing; the week tab always does.
  ASSERT_TRUE(client_.Tap("SeasonTab"));
  EXPECT_EQ(table.builds(), builds + 1);
  ASSERT_TRUE(client_.Tap("WeekTab"));
  EXPECT_EQ(table.shownTab(), 1);
  EXPECT_EQ(table.builds(), builds + 2);
  ASSERT_TRUE(client_.Tap(table.gameObject().transform().Find("Close")->gameObject()));
  EXPECT_FALSE(table.gameObject().activeSelf());
  // Left open while the lobby goes away (the guild list), it is closed when the lobby returns.
  d.OnClickRankReward();
  ASSERT_TRUE(table.gameObject().activeInHierarchy());
  d.OnClickList();
  Idle();
  d.gameObject().SetActive(true);
  EXPECT_FALSE(table.gameObject().activeSelf());
}

// Rows of the item price table changed for one test and put back after it: a text replaces a
// row, an empty text removes it.
class PriceRowsForTest {
 public:
  explicit PriceRowsForTest(std::initializer_list<std::pair<const char*, const char*>> rows) {
    auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
    for (const auto& [id, text] : rows) {
      const auto* row = prices.Find(id);
      kept_.emplace_back(id, row ? *row : nullptr);
      prices.Remove(id);
      if (*text == '\0') continue;
      auto changed = row ? std::make_shared<ItemPriceInfo>(**row) : std::make_shared<ItemPriceInfo>();
      changed->strPrice = text;
      prices.Set(id, changed);
    }
  }
  ~PriceRowsForTest() {
    auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
    for (const auto& [id, row] : kept_) {
      prices.Remove(id);
      if (row) prices.Set(id, row);
    }
  }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<ItemPriceInfo>>> kept_;
};

// A table of five weekly rows and a one-code season row on the eight cells: the cells past the
// rows are cleared and the one-code row hides its sub box.
TEST_F(GuildServicesTest, TheRankRewardTableClearsTheCellsPastItsRows) {
  const PriceRowsForTest rows{{"GUILD_RANK_REWARD_6", ""},        {"GUILD_RANK_REWARD_7", ""},
                              {"GUILD_RANK_REWARD_8", ""},        {"GUILD_SEASON_RANK_REWARD_6", "P24_5"},
                              {"GUILD_SEASON_RANK_REWARD_7", ""}, {"GUILD_SEASON_RANK_REWARD_8", ""}};
  Open();
  ASSERT_TRUE(client_.Tap("RankRewardButton"));
  GuildSubDetailPanel& d = *CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD)->GetComponent<GuildPanel>()->detailPanel();
  guild::GuildRewardDetail& table = *d.rewardDetail();
  const auto& week = table.cells(1);
  for (std::size_t i = 5; i < week.size(); ++i) {
    EXPECT_EQ(week[i]->i_spriteThumbnail->spriteName(), "") << i;
    EXPECT_EQ(week[i]->i_labelCount->text(), "") << i;
  }
  ASSERT_TRUE(client_.Tap("SeasonTab"));
  const auto& season = table.cells(2);
  EXPECT_FALSE(season[5]->subBox()->activeSelf()) << "the one-code season row";
  EXPECT_EQ(season[6]->i_spriteThumbnail->spriteName(), "");
}

TEST_F(GuildServicesTest, TheEntryRewardPopupDrawsTheRankAndItsRow) {
  GuildSubDetailPanel& d = *Open().detailPanel();
  guild::GuildEnterRewardPopup& popup = *d.enterRewardPopup();
  const struct {
    int rank;
    const char* sprite;
  } ranks[] = {{1, "rank_tessar_01"},
               {2, "rank_tessar_02"},
               {3, "rank_tessar_03"},
               {4, "rank_tessar_04"},
               {7, "rank_tessar_04"}};
  for (const auto& r : ranks) {
    popup.SetWeeklyGradeInfo(r.rank, 1, 0);
    EXPECT_EQ(popup.weekly().rankSprite->spriteName(), r.sprite) << r.rank;
    EXPECT_EQ(popup.weekly().rankLabel->text(), std::to_string(r.rank));
  }
  // A one-code weekly row: one slot, centred.
  popup.SetWeeklyGradeInfo(1, 1, 0);
  EXPECT_TRUE(popup.weekly().root->activeSelf());
  EXPECT_FALSE(popup.season().root->activeSelf());
  EXPECT_EQ(popup.weekly().icon[0]->spriteName(), "item_thumbnail_96");
  EXPECT_EQ(popup.weekly().count[0]->text(), "x2");
  EXPECT_FLOAT_EQ(popup.weekly().slot[0]->transform().localPosition().x, 0.0f);
  EXPECT_FALSE(popup.weekly().slot[1]->activeSelf());
  // A season row of two codes fills both slots, side by side.
  popup.SetSeasonGradeInfo(2, 2, 0);
  EXPECT_FALSE(popup.weekly().root->activeSelf());
  EXPECT_EQ(popup.season().icon[0]->spriteName(), "item_cardpack15");
  EXPECT_EQ(popup.season().count[0]->text(), "x5");
  EXPECT_EQ(popup.season().icon[1]->spriteName(), "gem");
  EXPECT_EQ(popup.season().count[1]->text(), "x300");
  EXPECT_TRUE(popup.season().slot[1]->activeSelf());
  EXPECT_LT(popup.season().slot[0]->transform().localPosition().x, 0.0f);
  // A one-code season row is drawn as the weekly form draws it.
  const PriceRowsForTest oneCode{{"GUILD_SEASON_RANK_REWARD_6", "P24_5"}};
  popup.SetSeasonGradeInfo(6, 6, 0);
  EXPECT_FLOAT_EQ(popup.season().slot[0]->transform().localPosition().x, 0.0f);
  EXPECT_FALSE(popup.season().slot[1]->activeSelf());
}

TEST_F(GuildServicesTest, AJoinedPlayerSeesItsRankRewardThenItsAttendanceOnce) {
  As(1909);
  GuildPanel& p = Open();
  ASSERT_TRUE(client_.Tap("Dawn Lancers"));
  Idle();
  ASSERT_TRUE(client_.Tap("Join"));
  ASSERT_TRUE(client_.Tap("OK"));
  GuildSubDetailPanel& d = *p.detailPanel();
  // The first own-guild answer reports the weekly reward of rank 2 and stops there.
  ASSERT_TRUE(RunUntil([&] { return Shown(d, "RankRewardPopup"); }));
  EXPECT_EQ(d.enterRewardPopup()->weekly().rankSprite->spriteName(), "rank_tessar_02");
  EXPECT_EQ(d.enterRewardPopup()->weekly().icon[0]->spriteName(), "item_cardpack15");
  EXPECT_EQ(Count("guild.set.connect.php"), 0u);
  // Closing it reloads the guild, whose answer now asks for the attendance.
  const std::size_t connects = Count("guild.set.connect.php");
  ASSERT_TRUE(client_.Tap(d.Part("RankRewardPopup")->transform().Find("CloseButton")->gameObject()));
  Await("guild.set.connect.php", connects);
  ASSERT_TRUE(RunUntil([&] { return Shown(d, "AttendancePopup"); }));
  EXPECT_EQ(d.attendanceRibbon()->spriteName(), "guild_ribbon_3");
  const std::size_t mains = Count("guild.main.php");
  ASSERT_TRUE(client_.Tap(d.Part("AttendancePopup")->transform().Find("CloseButton")->gameObject()));
  Await("guild.main.php", mains);
  EXPECT_FALSE(Shown(d, "AttendancePopup"));
  EXPECT_FALSE(Shown(d, "RankRewardPopup"));
  EXPECT_EQ(Count("guild.set.connect.php"), connects + 1) << "once a day";
}

// --- The daily gift ---

TEST_F(GuildServicesTest, TheDailyGiftRevealsItsSlotsOneAfterAnother) {
  GuildSubDetailPanel& d = *Open().detailPanel();
  ASSERT_TRUE(Shown(d, "DailyGiftButton")) << "the day's gift is not taken yet";
  const std::size_t gifts = Count("guild.set.dreward.php");
  ASSERT_TRUE(client_.Tap("DailyGiftButton"));
  ASSERT_TRUE(RunUntil([&] { return Count("guild.set.dreward.php") > gifts && Shown(d, "GiftRewardPopup"); }));
  ASSERT_TRUE(RunUntil([&] { return d.giftSlot(0)->activeSelf(); }, 1.0));
  auto* first = d.giftSlot(0)->GetComponent<gameui::MazeItemThumbScript>();
  EXPECT_EQ(first->countLabel()->text(), Format("x {0}", 5000));
  EXPECT_FALSE(d.giftSlot(1)->activeSelf()) << "0.3 s after the first";
  Seconds(0.35);
  EXPECT_TRUE(d.giftSlot(1)->activeSelf());
  // The guild coins draw their item thumbnail (a sprite of another name is a blank square).
  EXPECT_EQ(Icon(*d.giftSlot(0)->GetComponent<gameui::MazeItemThumbScript>()), "00_coin_icon");
  EXPECT_EQ(Icon(*d.giftSlot(1)->GetComponent<gameui::MazeItemThumbScript>()), "item_thumbnail_14");
  Seconds(1.0);
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(d.giftSlot(i)->activeSelf()) << i;
  EXPECT_EQ(
      d.Part("GiftRewardPopup")->transform().Find("Title")->gameObject().GetComponent<engine::ui::Label>()->text(),
      Format(Localization::Get("GUILD_MIL_REWARD_TITLE"), 3));
  // Seven codes show the first six; a code of no known form keeps its slot as it was.
  d.SuccessGetReward(R"({"result":1,"gdaily_reward":["C1","C2","C3","C4","C5","G6","C7"]})");
  Seconds(2.5);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(d.giftSlot(i)->activeSelf()) << i;
  EXPECT_EQ(d.giftSlot(5)->GetComponent<gameui::MazeItemThumbScript>()->countLabel()->text(), Format("x {0}", 6));
  // The popup's close reloads the guild, whose gift is taken for the day.
  const std::size_t mains = Count("guild.main.php");
  ASSERT_TRUE(client_.Tap(d.Part("GiftRewardPopup")->transform().Find("CloseButton")->gameObject()));
  Await("guild.main.php", mains);
  EXPECT_FALSE(Shown(d, "DailyGiftButton"));
}

TEST_F(GuildServicesTest, ABadGiftAnswerShowsAnEmptyGiftAndAChatTapOpensTheGuildRoom) {
  GuildSubDetailPanel& d = *Open().detailPanel();
  {
    testsupport::LogCapture log;
    d.SuccessGetReward("no json");
    Seconds(0.5);
    EXPECT_TRUE(log.Has("the daily gift answer"));
  }
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(d.giftSlot(i)->activeSelf()) << i;
  d.CheckPopup();
  Idle();
  auto& recorded = *LobbyHooks::Current().neighbours.standIn;
  EXPECT_TRUE(recorded.Called("ChatUI.CheckUnread guild")) << "each own-guild answer checks the room";
  d.Part("ChatAlert")->SetActive(true);
  ASSERT_TRUE(client_.Tap("ChatButton"));
  EXPECT_TRUE(recorded.Called("ChatUI.Show 2"));
  EXPECT_FALSE(d.Part("ChatAlert")->activeSelf());
}

}  // namespace
