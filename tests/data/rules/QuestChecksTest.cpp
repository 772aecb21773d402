// Quest progress by type with the stage and target filters, setting types, completion marks
// and banners, event-day sub-quests, and the quest lookups.
#include "RuleFixture.h"

#include "data/tables/QuestInfo.h"

namespace ruletest {
namespace {

class QuestTest : public RuleTest {
 protected:
  // The reference points into questList, so the tests finish with it before they add another
  // quest, or go by index. A stage of 0 means that any stage counts.
  UserQuest& AddQuest(const std::string& id, QuestType type, int goal, int progress, int stage = 0,
                      QuestStatus status = QuestStatus::PROGRESS) {
    // Each quest gets its own row, so a test can set a target on one without changing the others.
    auto row = std::make_shared<QuestInfo>();
    row->strId = id;
    row->nQuestType = type;
    row->nMissionGoal = goal;
    row->nStageId = stage;
    UserQuest q;
    q.questInfo = row;
    q.nData = progress;
    q.nStatus = status;
    account().questList.push_back(q);
    return account().questList.back();
  }
  // CheckQuest takes the quest type as a plain int.
  static int T(QuestType t) { return static_cast<int>(t); }
};

TEST_F(QuestTest, StageFilterAndSeveralQuestsAdvanceTogether) {
  AddQuest("M3", QuestType::STAGE_CLEAR, 3, 2, 1011);
  AddQuest("S4", QuestType::STAGE_CLEAR, 3, 2, 0);
  AddQuest("S5", QuestType::STAGE_CLEAR, 3, 2, 0, QuestStatus::COMPLETE);
  // Stage 1012 does not match M3, which wants 1011, but S4 takes any stage and goes from 2 to its
  // goal of 3. The second call, with 1011, then completes M3.
  EXPECT_TRUE(CUtils::CheckQuest(T(QuestType::STAGE_CLEAR), 1, 1012));
  EXPECT_EQ(account().questList[0].nStatus, QuestStatus::PROGRESS);
  EXPECT_EQ(account().questList[1].nStatus, QuestStatus::COMPLETE);
  EXPECT_EQ(account().questList[2].nData, 2);  // a complete quest is never touched
  EXPECT_TRUE(CUtils::CheckQuest(T(QuestType::STAGE_CLEAR), 1, 1011));
  EXPECT_EQ(account().questList[0].nStatus, QuestStatus::COMPLETE);
  EXPECT_TRUE(account().isMainQuestAlert);
  EXPECT_TRUE(account().isSubQuestAlert);
  // The banners queue in order of completion, not in list order: S4 was done one call before M3.
  EXPECT_EQ(AlertUI::Instance().queue(), (std::vector<std::string>{"Sub 4 done", "Clear three stages done!"}));
  // False means that no quest of this type was there to advance.
  EXPECT_FALSE(CUtils::CheckQuest(T(QuestType::GACHA), 1));
  AlertUI::Kill();
}

// A quest with a target counts only that target's events; one without counts every target.
TEST_F(QuestTest, TheTargetFilterCountsOnlyItsTarget) {
  UserQuest& aimed = AddQuest("M20", QuestType::GACHA, 5, 0);
  aimed.questInfo->nMissionTarget = 429;
  UserQuest& open = AddQuest("M21", QuestType::GACHA, 5, 0);
  // The rows run in order on the same two quests, so the expected values are running totals. An
  // event with target 0 does not count for the aimed quest either. The goal of 5 is out of reach
  // in four events, so neither quest completes and stops counting.
  const struct { int target, aimed, open; } cases[] = {{500, 0, 1}, {429, 1, 2}, {0, 1, 3}, {428, 1, 4}};
  for (const auto& c : cases) {
    EXPECT_TRUE(CUtils::CheckQuest(T(QuestType::GACHA), 1, 0, c.target)) << c.target;
    EXPECT_EQ(account().questList[0].nData, c.aimed) << c.target;
    EXPECT_EQ(account().questList[1].nData, c.open) << c.target;
  }
  (void)open;
  AlertUI::Kill();
}

TEST_F(QuestTest, SettingTypesReplaceProgressWithinTheGoal) {
  // For these types the value replaces the progress, so it can also go down, from 19 to 18. It is
  // held between 0 and the goal: 25 becomes 20 and completes the quest, and -50 becomes 0 for the
  // coins below.
  UserQuest& q = AddQuest("M9", QuestType::USER_LEVEL_UP, 20, 19);
  CUtils::CheckQuest(T(QuestType::USER_LEVEL_UP), 18);
  EXPECT_EQ(q.nData, 18);
  CUtils::CheckQuest(T(QuestType::USER_LEVEL_UP), 25);
  EXPECT_EQ(q.nData, 20);
  EXPECT_EQ(q.nStatus, QuestStatus::COMPLETE);
  UserQuest& coins = AddQuest("M10", QuestType::GET_COIN, 100, 10);
  CUtils::CheckQuest(T(QuestType::GET_COIN), -50);
  EXPECT_EQ(coins.nData, 0);
  AlertUI::Kill();
}

TEST_F(QuestTest, BannersByChain) {
  AddQuest("S25", QuestType::GACHA, 1, 0);
  AddQuest("S30", QuestType::GACHA, 1, 0);
  AddQuest("S12", QuestType::GACHA, 1, 0);  // no sub-quest event: its start stamp 0 has passed
  CUtils::CheckQuest(T(QuestType::GACHA), 1);
  // The number in a banner is the place within the chain: S25 is 25 - 20 = 5 and S12 is 12 - 10 =
  // 2. S30 stands between them in the list but adds no banner.
  EXPECT_EQ(AlertUI::Instance().queue(), (std::vector<std::string>{"Third 5 done", "Event day 2 done"}));
  EXPECT_TRUE(account().isSubQuestAlert3);
  EXPECT_TRUE(account().isSubQuestAlert2);
  AlertUI::Kill();
}

TEST_F(QuestTest, EventDaySubQuestCountsFromItsDay) {
  // Event time 2026-03-10 12:00 (server time plus 9 hours).
  const engine::DateTime eventNow = engine::DateTime::FromCivil(2026, 3, 10, 12);
  // The clock is set nine hours behind the event time, so 12:00 in the event is 03:00 here.
  engine::WallClock::SetDeviceTime(static_cast<double>(eventNow.AddHours(-9).UnixSeconds()));
  EventInfo event;
  event.nEventType = GameEventType::EVENT_SUB_QUEST;
  event.nSDate = 2026030810;  // two days ago at 10:00
  event.nEDate = 2026033100;
  event.nDays = 7;
  account().eventList.push_back(event);
  AddQuest("S13", QuestType::GACHA, 5, 0);  // opens on day 3 of the event
  AddQuest("S14", QuestType::GACHA, 5, 0);  // opens tomorrow
  CUtils::CheckQuest(T(QuestType::GACHA), 1);
  // These references are taken only after both quests have been added, since adding to the list
  // could move its elements.
  const UserQuest& s13 = account().questList[0];
  const UserQuest& s14 = account().questList[1];
  // AddQuest sets no start time, so CheckQuest has filled it in from the event. S13 is day 3, two
  // days after the 10:00 start, and has been open for two hours; S14 opens a day later and must
  // not count yet.
  EXPECT_EQ(s13.questInfo->nStartTime, 2026031010);
  EXPECT_EQ(s14.questInfo->nStartTime, 2026031110);
  EXPECT_EQ(s13.nData, 1);
  EXPECT_EQ(s14.nData, 0);
}

TEST_F(QuestTest, Lookups) {
  // With no quests at all the lookup still returns one whose questInfo can be read, with an empty
  // id.
  EXPECT_EQ(CUtils::GetMainQuest().questInfo->strId, "");
  AddQuest("M3", QuestType::GACHA, 1, 0);
  AddQuest("S21", QuestType::GACHA, 1, 0);
  AddQuest("M4", QuestType::GACHA, 1, 0);
  AddQuest("S30", QuestType::GACHA, 1, 0);
  AddQuest("Sx", QuestType::GACHA, 1, 0);  // unreadable number: 0
  // With two main quests in the list, the later one is current.
  EXPECT_EQ(CUtils::GetMainQuest().questInfo->strId, "M4");
  // The two lookups split the S numbers differently: GetSubQuestId counts S30 under SUB_QUEST_3,
  // while GetSubQuest gives S21 for that chain and S30 for SUB_QUEST_4.
  EXPECT_EQ(CUtils::GetSubQuestId(CUtils::SubQuestType::SUB_QUEST_3), 30);
  EXPECT_EQ(CUtils::GetSubQuest(CUtils::SubQuestType::SUB_QUEST_3)->questInfo->strId, "S21");
  EXPECT_EQ(CUtils::GetSubQuest(CUtils::SubQuestType::SUB_QUEST_4)->questInfo->strId, "S30");
  // An unreadable number counts as 0, which falls into the first chain.
  EXPECT_EQ(CUtils::GetSubQuest(CUtils::SubQuestType::SUB_QUEST_1)->questInfo->strId, "Sx");
  EXPECT_EQ(CUtils::GetSubQuestId(CUtils::SubQuestType::SUB_QUEST_1), 0);
  EXPECT_TRUE(CUtils::CheckQuestId("S21"));
  // CheckQuestId looks at the player's own quests, while GetQuestInfo also finds T1, which the
  // player does not have. An id found nowhere gives a row with an empty strId.
  EXPECT_FALSE(CUtils::CheckQuestId("T1"));
  EXPECT_EQ(CUtils::GetQuestInfo("T1").strId, "T1");
  EXPECT_EQ(CUtils::GetQuestInfo("Q1").strId, "");
}

}  // namespace
}  // namespace ruletest
