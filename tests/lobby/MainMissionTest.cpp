// The main mission content: drawing by status, acceptance credits, collecting the next quest,
// the reward previews and the go-to navigation with its toasts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/QuestInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "lobby/main/MainMissionDetail.h"

namespace {

using Block = MainMissionDetail::RewardPreview::Block;

// The fixture stands in for the quest popup and the player's data: quests go straight into
// CUserData's list, the main mission content is built only when a test asks for it, and the
// request to hide the popup is counted in hides_ instead of closing anything.
class MainMissionTest : public lobbytest::LobbyTest {
 protected:
  // All links are cleared before the one hook is set, so a link left by earlier code cannot take
  // part in a test.
  MainMissionTest() {
    lobby::MissionLinks::Current() = {};
    lobby::MissionLinks::Current().hideQuestPopup = [this] { ++hides_; };
  }
  // The hook captures this, and the links outlive the fixture, so they must be emptied here or a
  // later call would write to a destroyed object.
  ~MainMissionTest() override { lobby::MissionLinks::Current() = {}; }

  // The quest is only built here. A test must still put it in the player's list with Hold or in
  // the quest table before the code under test can find it.
  static std::shared_ptr<QuestInfo> Quest(const std::string& id, QuestType type, int goal, int stage = 0,
                                          const std::string& reward = "G50") {
    auto q = std::make_shared<QuestInfo>();
    q->strId = id;
    q->nQuestType = type;
    q->nMissionGoal = goal;
    q->nStageId = stage;
    q->strReward = reward;
    return q;
  }
  // Adds a quest to the player's list without replacing those already there; data is the progress
  // reached so far. The returned reference points into the list, so do not keep it across a change
  // to the list.
  UserQuest& Hold(std::shared_ptr<QuestInfo> info, QuestStatus status, int data = 0) {
    UserQuest q;
    q.questInfo = std::move(info);
    q.nStatus = status;
    q.nData = data;
    CUserData::Instance().userInfoData.questList.push_back(q);
    return CUserData::Instance().userInfoData.questList.back();
  }
  // Made on the first call and kept, so each later call in the same test sees the same component
  // and the quest it last drew.
  MainMissionDetail& Detail() {
    if (!detail_) detail_ = MainMissionDetail::Make(*engine::GameObject::Create("MissionTest"));
    return *detail_;
  }
  // Gives the text a player can see now: a hidden toast counts as none, even if it still holds its
  // old text. HasInstance is asked first, so no toast is touched before one exists.
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }

  MainMissionDetail* detail_ = nullptr;
  int hides_ = 0;
};

// The player stands at stage 1012, past the quest's stage 1005, so acceptance credits 1. That
// meets the goal of 1, and the quest goes from NEW to COMPLETE in a single call.
TEST_F(MainMissionTest, ANewStageQuestAlreadyClearedTurnsCompleteAndStampsHalfASecondLater) {
  Enter();
  CGameManager::Instance().SetCurrentNormalStageId(1012);
  Hold(Quest("M5", QuestType::STAGE_CLEAR, 1, 1005), QuestStatus::NEW);
  MainMissionDetail& d = Detail();
  d.ShowMainMission(CUtils::GetMainQuest(), nullptr, "");
  EXPECT_EQ(d.quest().nStatus, QuestStatus::COMPLETE);
  EXPECT_EQ(d.quest().nData, 1);
  EXPECT_EQ(CUtils::GetMainQuest().nStatus, QuestStatus::COMPLETE);  // the list holds the accepted state
  EXPECT_EQ(d.okLabel()->text(), engine::ui::Localization::Get("QUEST_REWARD"));
  EXPECT_FALSE(d.stamp()->activeSelf());
  // The two waits stand on either side of the half second, at 0.4 s and 0.6 s, so the test does
  // not hang on the exact frame of the stamp.
  Seconds(0.4);
  EXPECT_FALSE(d.stamp()->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(d.stamp()->activeSelf());
}

TEST_F(MainMissionTest, AcceptanceCreditsWhatThePlayerAlreadyHas) {
  UserInfo u;
  // Rooms 100 and 9 are both at level 5 and still add nothing to any count below: only rooms 1 to
  // 4 are credited.
  for (const auto& [id, lv] : std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {3, 5}, {4, 2}, {100, 5}, {9, 5}})
    u.trainingList.push_back([&] {
      TrainingRoom r;
      r.nRoomId = id;
      r.nRoomLv = lv;
      return r;
    }());
  u.nLevel = 17;
  u.nGuildId = 3;
  struct Case {
    QuestType type;
    // The stage the quest asks for, the player's current normal stage, and the progress expected.
    int stage, current, credited;
  };
  // Rooms 2 and 3 reach level 3, which gives 2; room 3 alone reaches level 5, which gives 1. A
  // stage counts as cleared only when it lies below the current one: 1005 against 1012 gives 1,
  // while 1012 against itself gives 0.
  const Case cases[] = {
      {QuestType::TRAINING_ROOM_LV3, 0, 0, 2}, {QuestType::GET_TRAINING_ROOM, 0, 0, 4},
      {QuestType::TRAINING_ROOM_LV5, 0, 0, 1}, {QuestType::STAGE_CLEAR, 1005, 1012, 1},
      {QuestType::STAGE_CLEAR, 1012, 1012, 0}, {QuestType::USER_LEVEL_UP, 0, 0, 17},
      {QuestType::GUILD_JOIN, 0, 0, 1},        {QuestType::GACHA, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The goal is 5 in each case, yet level 17 is credited as 17: the credit is not cut to the
    // goal.
    EXPECT_EQ(MainMissionDetail::CreditedProgress(*Quest("M3", c.type, 5, c.stage), u, c.current), c.credited);
  }
}

TEST_F(MainMissionTest, CollectingTheTwentiethQuestAddsTheNextAndAsksForAReviewFirst) {
  Enter();
  CGameData& data = CGameManager::Instance().GameData();
  // Both quests go into the table, since the one that follows M20 has to be found there when M20
  // is collected.
  data.dicMainQuestData.Add("M20", Quest("M20", QuestType::GACHA, 1));
  data.dicMainQuestData.Add("M21", Quest("M21", QuestType::GACHA, 1));
  Hold(Quest("M20", QuestType::GACHA, 1), QuestStatus::COMPLETE, 1);
  MainMissionDetail& d = Detail();
  d.ShowMainMission(CUtils::GetMainQuest(), nullptr, "");
  d.OnClickOkButton();
  const auto& list = CUserData::Instance().userInfoData.questList;
  // The collected quest leaves the list as its successor enters, so the size stays at one.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].questInfo->strId, "M21");
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(d.quest().questInfo->strId, "M21");  // redrawn, and accepted being NEW
  EXPECT_EQ(d.quest().nStatus, QuestStatus::PROGRESS);
  EXPECT_FALSE(CUserData::Instance().userInfoData.isMainQuestAlert);
}

TEST_F(MainMissionTest, GoToRequestsThatCannotBeServedToastAndKeepThePopup) {
  Enter();
  CGameManager::Instance().SetCurrentNormalStageId(1012);
  CUserData::Instance().userInfoData.nLevel = 5;
  // Stage 1020 lies beyond the current 1012, so the player cannot enter it yet.
  MainMissionDetail::TryMoveToStageQuestAndFallbackOther(1020, QuestType::STAGE_CLEAR, CLobbyUIManager::Find());
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("QUEST_IMPOSSIBLE"));
  MainMissionDetail::InternalMoveToQuest(QuestType::PVP_PLAY, CLobbyUIManager::Find());
  // Only the first five characters of the level message are looked for, so the check does not
  // depend on how the rest of it is filled in.
  EXPECT_NE(Toast().find(engine::ui::Localization::Get("ERROR_LEVEL").substr(0, 5)), std::string::npos);
  // The level toast is still up; without this the next check would read its text as the answer to
  // SANC_WIN.
  ToastUI::Instance().Hide();
  MainMissionDetail::InternalMoveToQuest(QuestType::SANC_WIN, CLobbyUIManager::Find());
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(hides_, 0);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

TEST_F(MainMissionTest, AReachableStageQuestHidesThePopupAndOpensItsStageList) {
  Enter();
  CGameManager::Instance().GameData().dicZLSetting.Add("WORLD_OPEN", 3);
  CGameManager::Instance().SetCurrentNormalStageId(1012);
  MainMissionDetail::TryMoveToStageQuestAndFallbackOther(1005, QuestType::STAGE_CLEAR, CLobbyUIManager::Find());
  // Checked before Settle, because the popup is hidden within the call itself, while the panel
  // change needs time to finish.
  EXPECT_EQ(hides_, 1);
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::NORMAL_STAGE);
}

// The hour is given in UTC and the offset in seconds: 3:00 plus 9 hours is 12:00. Minus 5 hours 30
// minutes passes midnight backwards and must wrap to 21:30, with the half hour kept.
TEST_F(MainMissionTest, TheArenaOpeningHourIsShownInLocalTime) {
  const engine::DateTime now = engine::DateTime::FromCivil(2026, 12, 27, 22, 15);
  EXPECT_EQ(MainMissionDetail::ArenaOpenTime(3, now, 9 * 3600), "12:00");
  EXPECT_EQ(MainMissionDetail::ArenaOpenTime(3, now, -5 * 3600 - 1800), "21:30");
}

TEST_F(MainMissionTest, RewardPreviewsByCode) {
  struct Case {
    const char* code;
    Block block;
    int id;
    const char* icon;
    const char* count;
  };
  // The letter picks the block. For J and P the number is an id and the part after the underscore
  // a count, so J105_3 is id 105, three times. For G, C and F the number is itself the count and
  // the id stays 0. H and O carry an id alone. An unknown letter gives Block::None.
  const Case cases[] = {
      {"J105_3", Block::Piece, 105, "", "x 3"},
      {"P24_2", Block::Item, 24, "", "x 2"},
      {"G50", Block::Etc, 0, "gem", "x 50"},
      {"C1000", Block::Etc, 0, "coin", "x 1000"},
      {"F5", Block::Etc, 0, "heart", "x 5"},
      {"H30012", Block::Hero, 30012, "", ""},
      {"O501", Block::Option, 501, "", ""},
      {"Z9", Block::None, 0, "", ""},
      {"", Block::None, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto p = MainMissionDetail::PreviewOf(c.code);
    EXPECT_EQ(p.block, c.block);
    EXPECT_EQ(p.id, c.id);
    EXPECT_EQ(p.icon, c.icon);
    EXPECT_EQ(p.count, c.count);
  }
  // The same code is now drawn through a held quest, to tie the parsed preview to the blocks and
  // labels on screen; progress 1 of goal 2 is what the sub label shows as (1/2).
  Hold(Quest("M4", QuestType::GACHA, 2, 0, "J105_3"), QuestStatus::PROGRESS, 1);
  MainMissionDetail& d = Detail();
  d.ShowMainMission(CUtils::GetMainQuest(), nullptr, "");
  EXPECT_TRUE(d.block(Block::Piece)->activeSelf());
  EXPECT_FALSE(d.block(Block::Etc)->activeSelf());
  EXPECT_EQ(d.rewardLabel()->text(), "x 3");
  EXPECT_NE(d.subLabel()->text().find(" (1/2)"), std::string::npos);
}

TEST_F(MainMissionTest, QuestIconsByType) {
  EXPECT_EQ(MainMissionDetail::IconOf(QuestType::COLLECTION_REWARD), "quest_icon_collect");
  EXPECT_EQ(MainMissionDetail::IconOf(QuestType::TRAINING_ROOM_LV3), "quest_icon_training");
  EXPECT_EQ(MainMissionDetail::IconOf(QuestType::STAGE_CLEAR), "quest_icon_battle");
  EXPECT_EQ(MainMissionDetail::IconOf(QuestType::SANC_WIN), "");
  EXPECT_EQ(MainMissionDetail::IconOf(QuestType::GUILDWAR_PLAY), "");
}

// The mission route and the start-up chain's main mission open the quest popup of the events
// library: their tests are in tests/events/missions/QuestPopupTest.cpp.

}  // namespace
