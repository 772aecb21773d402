// The guild-war panel's reward popup against the sandbox, signed in as the master of guild 230
// (1901): the panel's reward button opens the guild rank reward table on its week tab with the
// item price table's rows, its tabs and close work by taps, and the table closes with the popup
// whichever way the popup goes (its close, the back key, leaving the panel), so each new
// showing opens it again on the week tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/player/CUserData.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/thumbs/ArenaRewardItem.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/services/GuildRewardDetail.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarRewardPopup.h"
#include "support/SampleTexts.h"

using guild::GuildRewardDetail;
using guild::GuildWarInfoPanel;

namespace {

class GuildWarRewardPopupTest : public guildtest::GuildLobbyTest {
 protected:
  GuildWarRewardPopupTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    u.nUserId = 1901;
    u.strLoginToken = "sandbox-token-1901";
    u.strName = "Guild Keeper";
    u.nGuildId = 230;
    u.nGuildRank = 1;
    LoadGuildPrices();
  }
  // The panel at ten in the morning (UTC), before applications close: the waiting room shows.
  GuildWarInfoPanel& Open() {
    At(10 * 3600);
    return OpenGuildWar();
  }
  static GuildRewardDetail& Table(GuildWarInfoPanel& p) {
    auto* popup = dynamic_cast<guild::GuildWarRewardPopup*>(p.rewardPopup());
    EXPECT_NE(popup, nullptr) << "the panel makes the reward table popup";
    return *popup->table();
  }
  static const engine::GameObject& Child(GuildRewardDetail& t, const char* name) {
    return t.gameObject().transform().Find(name)->gameObject();
  }
  // The popup and its table are both up, on the week tab.
  static void ExpectOpenOnTheWeek(GuildWarInfoPanel& p) {
    EXPECT_TRUE(p.popupLayerShown());
    EXPECT_TRUE(p.rewardShown());
    EXPECT_TRUE(Table(p).gameObject().activeInHierarchy());
    EXPECT_EQ(Table(p).shownTab(), 1);
    EXPECT_TRUE(Table(p).page(1)->activeSelf());
    EXPECT_FALSE(Table(p).page(2)->activeSelf());
  }
  static void ExpectClosed(GuildWarInfoPanel& p) {
    EXPECT_FALSE(p.rewardShown());
    EXPECT_FALSE(Table(p).gameObject().activeSelf()) << "the table closes with the popup";
  }
};

TEST_F(GuildWarRewardPopupTest, TheRewardButtonOpensTheRankRowsAndItsCloseReturnsToThePanel) {
  GuildWarInfoPanel& p = Open();
  ASSERT_TRUE(p.waitingRoomShown());
  ExpectClosed(p);
  ASSERT_TRUE(client_.Tap("RewardButton"));
  ExpectOpenOnTheWeek(p);
  GuildRewardDetail& table = Table(p);
  // The sample's eight weekly rows fill the eight cells, in rank order.
  const struct {
    std::size_t cell;
    const char* icon;
    const char* count;
  } week[] = {
      {0, "item_thumbnail_96", "x2"}, {1, "item_cardpack15", "x3"}, {5, "coin", "x20000"}, {7, "coin", "x10000"}};
  ASSERT_EQ(table.cells(1).size(), 8u);
  ASSERT_EQ(GuildRewardDetail::MakeWeekRewardList().size(), 8u);
  for (const auto& row : week) {
    EXPECT_EQ(table.cells(1)[row.cell]->i_spriteThumbnail->spriteName(), row.icon) << row.cell;
    EXPECT_EQ(table.cells(1)[row.cell]->i_labelCount->text(), row.count) << row.cell;
  }

  ASSERT_TRUE(client_.Tap(Child(table, "SeasonTab")));
  EXPECT_EQ(table.shownTab(), 2);
  EXPECT_TRUE(table.cells(2)[0]->subBox()->activeSelf());
  EXPECT_EQ(table.cells(2)[0]->i_labelSubCount->text(), "x500");

  // The table's close is the panel's reward close: the popup goes, the panel stays.
  ASSERT_TRUE(client_.Tap(Child(table, "Close")));
  ExpectClosed(p);
  EXPECT_TRUE(p.waitingRoomShown());
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GUILD_WAR_INFO);

  // Shown again it opens on the week tab, not where it was left.
  ASSERT_TRUE(client_.Tap("RewardButton"));
  ExpectOpenOnTheWeek(p);
}

TEST_F(GuildWarRewardPopupTest, TheTableOpensAgainAfterTheBackKeyOrLeavingThePanelWithItOpen) {
  GuildWarInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap("RewardButton"));
  ASSERT_TRUE(client_.Tap(Child(Table(p), "SeasonTab")));
  client_.driver().BackKey();
  client_.Frames(2);
  ExpectClosed(p);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GUILD_WAR_INFO);
  ASSERT_TRUE(client_.Tap("RewardButton"));
  ExpectOpenOnTheWeek(p);

  // Left open while the lobby switches to the guild lobby (its shade keeps the panel's own
  // buttons out of reach) and back: the panel's opening resets it, and the reward button still
  // opens the table (it must not close itself on its return).
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::GUILD);
  Settle();
  Idle();
  ASSERT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GUILD);
  GuildWarInfoPanel& again = Open();
  ExpectClosed(again);
  ASSERT_TRUE(client_.Tap("RewardButton"));
  ExpectOpenOnTheWeek(again);
  client_.driver().BackKey();
  client_.Frames(2);
  ExpectClosed(again);
}

}  // namespace
