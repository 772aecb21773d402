// The arena popup host over the lobby: the reward page with its tabs and fixed lists, a second
// opening while open, the result page's two-step cancel with the OK call, and the back key.
#include "modes/ArenaPopupsFixture.h"

#include "battle/hud/results/ArenaResultPopup.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "gameui/thumbs/ArenaRewardItem.h"
#include "modes/popups/ArenaPopupUI.h"
#include "modes/popups/ArenaRewardDetail.h"

namespace modestest {
namespace {

using modes::ArenaPopupUI;
using modes::ArenaRewardDetail;

class OkReceiver : public engine::Component {
  ENGINE_COMPONENT(OkReceiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OkReceiver>& b) { b.Method("OnResultClosed", &OkReceiver::OnResultClosed); }
  void OnResultClosed() { ++calls; }
  int calls = 0;
};

class ArenaPopupUITest : public ArenaPopupsTest {
 protected:
  void Lobby() {
    Enter();
    Seconds(1.0);  // the lobby's cover fades out
  }
  static ArenaPopupUI& Host() { return ArenaPopupUI::Instance(); }
  static std::vector<std::string> Counts(int tab) {
    std::vector<std::string> out;
    for (auto* c : Host().rewardPage()->Cells(tab)) out.push_back(c->i_labelCount->text());
    return out;
  }
};

TEST_F(ArenaPopupUITest, RewardListsPerLeagueAndTab) {
  EXPECT_EQ(ArenaRewardDetail::RewardList(1, 1)[2], "P17_30");
  EXPECT_EQ(ArenaRewardDetail::RewardList(1, 2), ArenaRewardDetail::RewardList(1, 1));
  EXPECT_EQ(ArenaRewardDetail::RewardList(2, 3).size(), 16u);
  EXPECT_EQ(ArenaRewardDetail::RewardList(2, 3).back(), "G_3");
  EXPECT_TRUE(ArenaRewardDetail::RewardList(3, 1).empty());
}

TEST_F(ArenaPopupUITest, RewardPageOpensOnItsFirstTabAndTabsFillTheirCells) {
  Lobby();
  Host().ShowRewardInfoPopup(1);
  client_.Frames(20);
  ASSERT_TRUE(ArenaPopupUI::IsVisible());
  EXPECT_TRUE(Host().rewardPageObject()->activeSelf());
  EXPECT_FALSE(Host().resultPageObject()->activeSelf());
  EXPECT_TRUE(Host().rewardPage()->tab(1)->activeSelf());
  EXPECT_EQ(Counts(1)[0], "x50");
  EXPECT_EQ(Counts(1)[2], "x30");
  EXPECT_EQ(Host().rewardPage()->Cells(1)[2]->i_spriteThumbnail->spriteName(), "item_thumbnail_17");

  // The season tab by a tap: the gem list of league 1.
  ASSERT_TRUE(client_.Tap("Season", 0));
  client_.Frames(2);
  EXPECT_TRUE(Host().rewardPage()->tab(3)->activeSelf());
  EXPECT_FALSE(Host().rewardPage()->tab(1)->activeSelf());
  EXPECT_EQ(Counts(3).front(), "x500");
  EXPECT_EQ(Counts(3).back(), "x5");

  // A second opening while open is ignored: the page stays on its tab.
  Host().ShowRewardInfoPopup(2);
  EXPECT_TRUE(Host().rewardPage()->tab(3)->activeSelf());
  EXPECT_EQ(Host().rewardPage()->m_nType, 1);

  // Close hides the host; the next opening works and shows league 2.
  ASSERT_TRUE(client_.Tap("Close", 0));
  client_.Frames(2);
  EXPECT_FALSE(ArenaPopupUI::IsVisible());
  Host().ShowRewardInfoPopup(2);
  client_.Frames(2);
  EXPECT_EQ(Counts(1)[0], "x30");
  // A league without lists clears every cell.
  Host().rewardPage()->SetType(3);
  for (const std::string& c : Counts(1)) EXPECT_EQ(c, "");
}

// The daily reward's hour: the ranking hour of the server's day, shown in the device's zone
// (past midnight it wraps), wherever in the day the player looks.
TEST_F(ArenaPopupUITest, TheDailyRewardNamesTheRankingHourInTheLocalZone) {
  CGameManager::Instance().GameData().dicZLSetting.Set("RANKING_TIME", 21);
  const struct {
    int secondsIntoDay;
    int zone;
    const char* shown;
  } cases[] = {{15 * 3600 + 1234, 0, "21:00"},
               {15 * 3600 + 1234, 2 * 3600, "23:00"},
               {15 * 3600 + 1234, 5 * 3600 + 1800, "02:30"},
               {1, 0, "21:00"},
               {86399, 0, "21:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsIntoDay);
    SCOPED_TRACE(c.zone);
    engine::WallClock::SetDeviceTime(86400.0 * 20000 + c.secondsIntoDay);
    engine::WallClock::SetZoneOffset(c.zone);
    engine::GameObject* parent = engine::GameObject::Create("RewardParent");
    ArenaRewardDetail* page = ArenaRewardDetail::Make(*parent);
    EXPECT_EQ(page->dailyDescLabel()->text(),
              engine::ui::Format(engine::ui::Localization::Get("ARENA_INFO_SUB_DESC_2"), c.shown));
    engine::GameObject::Destroy(parent);
  }
  engine::WallClock::Reset();
}

TEST_F(ArenaPopupUITest, ResultPageCancelsInTwoStepsThenCallsOk) {
  Lobby();
  engine::GameObject* target = engine::GameObject::Create("Receiver");
  auto* receiver = target->AddComponent<OkReceiver>();
  Host().ShowResultInfoPopup(target, "OnResultClosed");
  Host().resultPage()->SetGradeInfo(3, 2, 0, 10, 0);
  client_.Frames(20);
  ASSERT_TRUE(Host().resultPageObject()->activeSelf());
  EXPECT_FALSE(Host().rewardPageObject()->activeSelf());
  Host().OnPressCancel();
  EXPECT_TRUE(ArenaPopupUI::IsVisible()) << "the first cancel moves the page to its second step";
  EXPECT_TRUE(Host().resultPage()->i_objStep2->activeSelf());
  EXPECT_EQ(receiver->calls, 0);
  ASSERT_TRUE(client_.Tap("ResultClose", 0));
  client_.Frames(2);
  EXPECT_FALSE(ArenaPopupUI::IsVisible());
  EXPECT_EQ(receiver->calls, 1);
}

}  // namespace
}  // namespace modestest
