// The daily tab against the sandbox, signed in as the daily sample 1960: the bonus row first
// with the all-clear goal, the rows ordered claimable, in progress, claimed, every row's
// rewards, the lotto ticket of an event listed before the pickup, a claim by tap that levels
// up (the level-up popup with the values from before, the quests saved, the list asked again),
// the go-to of kind 105 below level 20, the sandbox's refusals of an unfinished and of a second
// claim (nothing paid), and a list answer that is no JSON keeping the last list.
#include <algorithm>
#include <memory>

#include "MissionFixture.h"
#include "data/tables/QuestInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "events/quests/DailyMissionDetail.h"
#include "events/quests/DailyMissonButton.h"
#include "events/quests/QuestPopupUI.h"

using events::DailyMissionDetail;
using events::DailyMissonButton;
using events::QuestPopupUI;

namespace {

class DailyMissionTest : public missiontest::MissionTest {
 protected:
  DailyMissionTest() : MissionTest(1960) {}
  DailyMissionDetail& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t lists = Queries("mission.list.php").size();
    QuestPopupUI::Instance().ShowDailyMission(true, nullptr, "");
    DailyMissionDetail* d = QuestPopupUI::Instance().dailyMission();
    EXPECT_TRUE(RunUntil([&] { return Queries("mission.list.php").size() > lists && !d->missions().empty(); }));
    client_.Frames(3);
    return *d;
  }
  static DailyMissonButton* RowOf(DailyMissionDetail& d, int kind) {
    for (DailyMissonButton* r : d.Rows())
      if (r->gameObject().name() != "Event" && r->mission().nMissionType == kind) return r;
    return nullptr;
  }
};

TEST_F(DailyMissionTest, TheBonusRowLeadsThenClaimableInProgressAndClaimedRows) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.eventList = {Event(GameEventType::MISSION_EVENT_LOTTO), Event(GameEventType::EVENT_PICKUP, "1"),
                 Event(GameEventType::MISSION_EVENT_BONUS, "G", "50"),
                 Event(GameEventType::MISSION_EVENT_BONUS, "GACHA", "5")};
  DailyMissionDetail& d = Open();
  EXPECT_EQ(Queries("mission.list.php").back(), "mission_description=daily");
  EXPECT_EQ(d.totalMissionGoal(), 5);
  const auto rows = d.Rows();
  ASSERT_EQ(rows.size(), 14u);  // the bonus row and the 13 daily missions
  ASSERT_EQ(rows[0]->gameObject().name(), "Event");
  EXPECT_TRUE(rows[0]->eventFace()->activeSelf());
  EXPECT_NE(rows[0]->eventDesc()->text().find('5'), std::string::npos);
  EXPECT_TRUE(rows[0]->eventSlot(0)->activeSelf());
  EXPECT_TRUE(rows[0]->eventSlot(1)->activeSelf());
  EXPECT_FALSE(rows[0]->eventSlot(2)->activeSelf());
  // Claimable (102, 103, 104 and 109 reached their goals), then in progress, then the claimed 106.
  EXPECT_EQ(rows[1]->mission().nMissionType, 102);
  EXPECT_EQ(rows[4]->mission().nStatus, 2);
  EXPECT_EQ(rows[5]->mission().nStatus, 1);
  EXPECT_EQ(rows.back()->mission().nMissionType, 106);
  EXPECT_TRUE(rows.back()->completeMark()->activeSelf());
  EXPECT_FALSE(rows.back()->statusButton()->gameObject().activeSelf());
  // The all-clear mission in progress has no button.
  DailyMissonButton* all = RowOf(d, 101);
  ASSERT_NE(all, nullptr);
  EXPECT_FALSE(all->statusButton()->gameObject().activeSelf());
  EXPECT_NE(all->title()->text().find("(1/5)"), std::string::npos);
  // Every mission row shows what it pays, the all-clear mission's experience too.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]->mission().nMissionType);
    for (engine::ui::Label* paid : {rows[i]->rewardLabel(), rows[i]->expLabel(), rows[i]->pointLabel()})
      EXPECT_NE(paid->text(), "x0");
    // Each count stands clear right of its icon and ends before the next icon ("x3000" by the coin).
    engine::Transform* face = rows[i]->rewardIcon()->transform().parent();
    auto icon = [face](const char* name) { return face->Find(name)->gameObject().GetComponent<engine::ui::Sprite>(); };
    const struct {
      engine::ui::Sprite* icon;
      engine::ui::Label* count;
      engine::ui::Widget* next;
    } pairs[] = {{rows[i]->rewardIcon(), rows[i]->rewardLabel(), icon("ExpIcon")},
                 {icon("ExpIcon"), rows[i]->expLabel(), icon("PointIcon")},
                 {icon("PointIcon"), rows[i]->pointLabel(), rows[i]->ticketIcon()},
                 {rows[i]->ticketIcon(), rows[i]->ticketLabel(),
                  rows[i]->statusButton()->gameObject().GetComponent<engine::ui::Sprite>()}};
    for (const auto& p : pairs) {
      const engine::render::Rect text = p.count->TextRect();
      EXPECT_GE(text.x, p.icon->WorldRect().right() + 4.0f) << p.count->gameObject().name() << " " << p.count->text();
      EXPECT_LE(text.right(), p.next->WorldRect().x - 4.0f) << p.count->gameObject().name() << " " << p.count->text();
    }
  }
  EXPECT_EQ(all->expLabel()->text(), "x150");
  // The lotto event listed before the pickup decides every row's ticket.
  DailyMissonButton* stage = RowOf(d, 102);
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(stage->ticket()->activeSelf());
  EXPECT_EQ(stage->ticketIcon()->spriteName(), "lotto");
  EXPECT_EQ(stage->ticketLabel()->text(), "x1");
  EXPECT_EQ(stage->statusLabel()->text(), engine::ui::Localization::Get("MISSION_STATUS_CLEAR"));
  EXPECT_FLOAT_EQ(stage->gauge()->value(), 1.0f);
  // The stamina mission shows the stamina icon.
  DailyMissonButton* stamina = RowOf(d, 106);
  ASSERT_NE(stamina, nullptr);
  EXPECT_EQ(stamina->rewardIcon()->spriteName(), "00_stam_icon");

  // Without a running bonus event there is no bonus row.
  u.eventList = {Event(GameEventType::EVENT_PICKUP, "1")};
  d.ShowMissionList();
  ASSERT_FALSE(d.Rows().empty());
  EXPECT_NE(d.Rows()[0]->gameObject().name(), "Event");
  EXPECT_EQ(RowOf(d, 102)->ticketLabel()->text(), "x30");
}

TEST_F(DailyMissionTest, AClaimThatLevelsUpOpensTheLevelUpPopupAndSavesTheQuests) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 13;
  u.nExp = 7550;
  u.nCoins = 1000;
  auto quest = std::make_shared<QuestInfo>();
  quest->strId = "S40";
  quest->nQuestType = QuestType::DAILY_QUEST;
  quest->nMissionGoal = 3;
  UserQuest held;
  held.questInfo = quest;
  held.nStatus = QuestStatus::PROGRESS;
  u.questList.clear();
  u.questList.push_back(held);
  DailyMissionDetail& d = Open();
  DailyMissonButton* stage = RowOf(d, 102);
  ASSERT_NE(stage, nullptr);
  const std::size_t lists = Queries("mission.list.php").size();
  ASSERT_TRUE(client_.Tap(stage->statusButton()->gameObject()));
  ASSERT_TRUE(RunUntil([&] {
    return Queries("mission.list.php").size() > lists && !Queries("profile.update.quest.php").empty();
  }));
  client_.Frames(3);
  EXPECT_EQ(Queries("mission.set.daily.status.php"), std::vector<std::string>{"mission_id=2&mission_type=102"});
  EXPECT_EQ(d.prevRankData().nLevel, 13);
  EXPECT_EQ(d.prevRankData().nCoins, 1000);
  EXPECT_EQ(u.nLevel, 14);
  EXPECT_TRUE(CGameManager::Instance().m_isLevelUp);
  auto* levelUp = engine::GameObject::FindObjectOfType<VictoryLevelUpDetail>();
  ASSERT_NE(levelUp, nullptr);
  EXPECT_TRUE(levelUp->gameObject().activeInHierarchy());
  EXPECT_FALSE(u.isDailyQuestAlert);
  // The claimed mission comes back claimed from the list asked for again.
  ASSERT_TRUE(RunUntil([&] { return RowOf(d, 102) && RowOf(d, 102)->mission().nStatus == 3; }));
}

TEST_F(DailyMissionTest, TheArenaGoToBelowLevelTwentyHidesThePopupAndOnlyToasts) {
  DailyMissionDetail& d = Open();
  CUserData::Instance().userInfoData.nLevel = 19;
  DailyMissonButton* arena = RowOf(d, 105);
  ASSERT_NE(arena, nullptr);
  ASSERT_EQ(arena->mission().nStatus, 1);
  EXPECT_EQ(arena->statusLabel()->text(), engine::ui::Localization::Get("SHORT_CUT"));
  ASSERT_TRUE(client_.Tap(arena->statusButton()->gameObject()));
  EXPECT_FALSE(QuestPopupUI::IsVisible());
  const std::string toast = Toast();
  EXPECT_NE(toast.find("19"), std::string::npos) << toast;
  EXPECT_NE(toast.find("20"), std::string::npos) << toast;
  Seconds(0.5);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

// The defence war's go-to wants level 45 and a running season: without one it only toasts.
TEST_F(DailyMissionTest, TheDefenceWarGoToNeedsARunningSeason) {
  DailyMissionDetail& d = Open();
  CUserData::Instance().userInfoData.nLevel = 50;
  CUserData::Instance().userInfoData.eventList.clear();
  MissionInfo awar;
  awar.nMissionType = 108;
  d.MoveToMenu(awar);
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("AWAR_SEASON_UNOPEN"));
  ASSERT_TRUE(AwaitToastClosed());
  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::DEFENSEMODE_SEASON_OPEN)};
  QuestPopupUI::Instance().ShowDailyMission(true, nullptr, "");
  d.MoveToMenu(awar);
  ASSERT_TRUE(RunUntil([] { return CLobbyUIManager::Find()->CurrentManu() == LobbyMenu::AWAR_INFO; }));
}

TEST_F(DailyMissionTest, TheSandboxRefusesAnUnfinishedAndASecondClaimAndPaysNothing) {
  UserInfo& u = CUserData::Instance().userInfoData;
  DailyMissionDetail& d = Open();
  // An unfinished mission sent as if it were claimable.
  MissionInfo arena = RowOf(d, 105)->mission();
  arena.nStatus = 2;
  const std::int64_t coins = u.nCoins;
  d.SetMissionClose(arena);
  ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_MISSION_NOT_CLEAR"));
  EXPECT_EQ(u.nCoins, coins);
  // The claimed stamina mission again.
  ToastUI::Instance().Hide();
  MissionInfo stamina = RowOf(d, 106)->mission();
  const int stam = u.nCurrentStamina;
  d.SetMissionClose(stamina);
  ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_MISSION_ALREADY_CLEAR"));
  EXPECT_EQ(u.nCurrentStamina, stam);
  EXPECT_EQ(Queries("mission.set.daily.status.php").size(), 2u);
}

TEST_F(DailyMissionTest, AListAnswerThatIsNoJsonKeepsTheLastList) {
  DailyMissionDetail& d = Open();
  const std::size_t missions = d.missions().size();
  d.SaveMissionListRefresh("<html>502</html>");
  EXPECT_EQ(d.missions().size(), missions);
  EXPECT_FALSE(d.Rows().empty());
}

}  // namespace
