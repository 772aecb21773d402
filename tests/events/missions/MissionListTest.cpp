// The mission list (lobby menu MISSION) against the sandbox, signed in as the list sample
// 1961: claimable missions first (the over-goal one showing its goal over its goal and a full
// bar), then the 10000s before 205, then the nearest; a claim by tap unlocking its
// achievement's steps, paid by the sandbox and answered with the series' next tier; a second
// claim refused with nothing paid; a list answer that is no JSON keeping the last list.
#include <algorithm>

#include "MissionFixture.h"
#include "core/ui/UIReuseableGrid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "events/quests/MissionButton.h"
#include "events/quests/MissionListPanel.h"
#include "net/services/ServiceLog.h"

using events::MissionButton;
using events::MissionListPanel;

namespace {

class MissionListTest : public missiontest::MissionTest {
 protected:
  explicit MissionListTest(int account = 1961) : MissionTest(account) {}
  MissionListPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MISSION);
    MissionListPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MISSION);
      p = o ? o->GetComponent<MissionListPanel>() : nullptr;
      return p && !p->Missions().empty() && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    client_.Frames(3);
    return *p;
  }
  static std::vector<int> Ids(const MissionListPanel& p) {
    std::vector<int> ids;
    for (const MissionInfo& m : p.Missions()) ids.push_back(m.nId);
    return ids;
  }
  static bool Holds(const MissionListPanel& p, int id) {
    const std::vector<int> ids = Ids(p);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  static MissionButton* Cell(MissionListPanel& p, int id) {
    for (const auto& [index, ref] : p.grid()->activeCells()) {
      auto* cell = ref.Get() ? ref.Get()->GetComponent<MissionButton>() : nullptr;
      if (cell && cell->mission().nId == id) return cell;
    }
    return nullptr;
  }
};

TEST_F(MissionListTest, ClaimableFirstThenTheSpecialSeriesThenTheNearest) {
  MissionListPanel& p = Open();
  EXPECT_EQ(Queries("mission.list.php").back(), "mission_description=sub");
  // 301 (15 of 10) and 1203 claimable; 10001 at 0 % before 205 at 95 %; 501 at 20 %.
  EXPECT_EQ(Ids(p), (std::vector<int>{301, 1203, 10001, 205, 501}));
  MissionButton* over = Cell(p, 301);
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->progress()->text(), "10 / 10");
  EXPECT_EQ(over->gauge()->width(), MissionButton::kGaugeWidth);
  EXPECT_TRUE(over->claimButton()->isEnabled());
  EXPECT_EQ(over->category()->text(), "I");
  EXPECT_EQ(over->title()->text(), engine::ui::Localization::Get("MISSION_TITLE_301"));
  MissionButton* stage = Cell(p, 205);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->category()->text(), "V");
  EXPECT_FALSE(stage->claimButton()->isEnabled());
  // The mission under way shows its claim greyed through, and a tap there claims nothing.
  EXPECT_EQ(over->claimLabel()->color(), engine::Color::White());
  EXPECT_EQ(stage->claimLabel()->color(), MissionButton::kClaimGreyed);
  client_.Tap(stage->claimButton()->gameObject());
  Idle();
  EXPECT_TRUE(Queries("mission.set.sub.status.php").empty());
  EXPECT_EQ(stage->desc()->text(),
            engine::ui::Localization::Get("MISSION_DESC_201")
                .replace(engine::ui::Localization::Get("MISSION_DESC_201").find("{0}"), 3, "200"));
}

TEST_F(MissionListTest, AClaimUnlocksItsAchievementAndTheSandboxPaysIt) {
  MissionListPanel& p = Open();
  services::ServiceLog::Current().Clear();
  const int gems = 800;  // the sample account's gems, as the sandbox keeps them
  const int clears = CUserData::Instance().userInfoData.nMissionClearCount;
  MissionButton* cell = Cell(p, 1203);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(cell->claimButton()->gameObject()));
  // The achievement's steps are unlocked before the claim is sent.
  EXPECT_EQ(services::ServiceLog::Current().Of("games"),
            (std::vector<std::string>{"UnlockAchievement(1201)", "UnlockAchievement(1202)",
                                      "UnlockAchievement(1203)"}));
  ASSERT_TRUE(RunUntil([&] { return !Holds(p, 1203); }));
  EXPECT_EQ(Queries("mission.set.sub.status.php"), std::vector<std::string>{"mission_id=1203&mission_type=1203"});
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, gems + 50);
  EXPECT_EQ(CUserData::Instance().userInfoData.nMissionClearCount, clears - 1);
  EXPECT_EQ(Ids(p), (std::vector<int>{301, 10001, 205, 501}));
  // The same claim again: refused with its reason, nothing paid, the list as it was.
  MissionInfo again;
  again.nId = 1203;
  again.nType = 1;
  again.nMissionType = 1203;
  again.nStatus = 2;
  p.SetMissionClose(again);
  ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_MISSION_ALREADY_CLEAR"));
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, gems + 50);
  EXPECT_EQ(Ids(p), (std::vector<int>{301, 10001, 205, 501}));
}

TEST_F(MissionListTest, ClaimingATierListsTheNextTierOfItsSeries) {
  MissionListPanel& p = Open();
  const std::int64_t coins = 24000;    // the sample account's coins, as the sandbox keeps them
  p.SetMissionClose(p.Missions()[0]);  // 301
  ASSERT_TRUE(RunUntil([&] { return Holds(p, 302); }));
  EXPECT_FALSE(Holds(p, 301));
  EXPECT_EQ(CUserData::Instance().userInfoData.nCoins, coins + 3000);
  // The list is not asked again after a claim.
  EXPECT_EQ(Queries("mission.list.php").size(), 1u);
}

// An account with no mission progress sees each series at its first tier, and each count text
// reads right for its goal: the arena series' first goal is a single win.
class FirstTierMissionTest : public MissionListTest {
 protected:
  FirstTierMissionTest() : MissionListTest(1105) {}
};

TEST_F(FirstTierMissionTest, EachCountTextReadsRightForItsGoal) {
  MissionListPanel& p = Open();
  const struct {
    int id;
    const char* desc;
  } cases[] = {
      {1201, "Win 1 arena battle(s)."},
      {10001, "Reach the lobby 1 time(s) in the first week."},
      {201, "Clear 10 adventure stages."},
  };
  for (const auto& c : cases) {
    MissionButton* cell = Cell(p, c.id);
    ASSERT_NE(cell, nullptr) << c.id;
    EXPECT_EQ(cell->desc()->text(), c.desc) << c.id;
  }
}

TEST_F(MissionListTest, AListAnswerThatIsNoJsonKeepsTheLastList) {
  MissionListPanel& p = Open();
  const auto before = Ids(p);
  p.SaveMissionListRefresh("{\"result\":1,");
  EXPECT_EQ(Ids(p), before);
  // A list without "mission_list" empties it and says so.
  p.SaveMissionListRefresh("{\"result\":1}");
  EXPECT_TRUE(Ids(p).empty());
}

}  // namespace
