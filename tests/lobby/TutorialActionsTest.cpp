// The lobby's side of the tutorial: the touch actions pressing the panels' controls, the
// special actions, the skip question and the end of the main tutorial, and the saves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/QuestInfo.h"
#include "engine/application/Log.h"
#include "lobby/LobbySetup.h"
#include "lobby/StartupPopupChain.h"
#include "lobby/main/MainMissionDetail.h"
#include "lobby/tutorial/TutorialInstall.h"
#include "lobby/tutorial/TutorialUI.h"
#include "net/services/CSDKManager.h"

namespace lobbytest {
namespace {

std::shared_ptr<QuestInfo> Quest(const std::string& id, QuestType type = QuestType::STAGE_CLEAR) {
  auto q = std::make_shared<QuestInfo>();
  q->strId = id;
  q->nQuestType = type;
  q->nMissionGoal = 3;
  return q;
}

class TutorialActionsTest : public LobbyTest {
 protected:
  explicit TutorialActionsTest(bool withServer = false) : LobbyTest(withServer) {
    engine::log::SetTraceEnabled(true);
    CGameData& data = CGameManager::Instance().GameData();
    for (int id : {403, 404, 405, 2605, 3005, 3907}) {
      auto info = std::make_shared<TutorialInfo>();
      info->nTutorialId = id;
      info->nTutorialType = id == 403 || id == 404 ? TutorialType::SP : TutorialType::LC;
      info->nSubData = id == 403 || id == 404 ? 5 : 1;
      data.dicTutorialData.Set(id, info);
    }
    for (int id : {1011, 1013}) {
      auto stage = std::make_shared<StageInfo>();
      stage->nId = id;
      stage->nStamina = 5;
      data.dicStageData.Set(id, stage);
    }
    data.dicMainQuestData.Set("M1", Quest("M1"));
  }
  int Step() const {
    const TutorialInfo* s = TutorialUI::HasInstance() ? TutorialUI::Instance().current() : nullptr;
    return s ? s->nTutorialId : 0;
  }
  lobby::RecordingNeighbours& Recorder() { return *LobbyHooks::Current().neighbours.standIn; }
  testsupport::LogCapture log_;
};

// Against the sandbox: the commands the tutorial sends, as "path?k=v&k=v", each answered 1.
class TutorialSaves : public TutorialActionsTest {
 protected:
  TutorialSaves() : TutorialActionsTest(true) {
    for (const char* path :
         {"profile.update.quest.php", "profile.update.backup.php", "profile.success.tutorial.php", "stage.start.php"})
      world_->server().AddCommand(path, [this, path](sandbox::CommandContext& c) {
        std::string line = std::string(path) + "?";
        for (const auto& [k, v] : c.query.pairs())
          if (k != "params") line += (line.back() == '?' ? "" : "&") + k + "=" + v;
        std::lock_guard<std::mutex> lock(mutex_);
        sent_.push_back(line);
        return nlohmann::json{{"result", 1}};
      });
  }
  // Whether a command starting with the text reaches the sandbox within a few seconds.
  bool Sent(const std::string& start) {
    return RunUntil([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      for (const std::string& line : sent_)
        if (line.rfind(start, 0) == 0) return true;
      return false;
    });
  }
  std::mutex mutex_;
  std::vector<std::string> sent_;
};

TEST_F(TutorialActionsTest, EachPanelActionSendsItsMessageToItsSlotAndNothingToAnUnloadedOne) {
  struct Case {
    int action;
    LobbyMenu menu;
    std::string message;
  } cases[] = {
      {10, LobbyMenu::TEAM, "OnSelectHero 3"},
      {30, LobbyMenu::TEAM, "OnClickLeaderHero"},
      {3, LobbyMenu::DUNGEON, "OnClickChapterButton 101"},
      {56, LobbyMenu::DUNGEON, "OnClickHardButton"},
      {27, LobbyMenu::MAIN, "OnClickQuest"},
      {39, LobbyMenu::TRAINING, "OnClickTrainingRoom 1"},
      {65, LobbyMenu::TRAINING, "OnClickTrainingRoom 8"},
      {32, LobbyMenu::TRAINING, "OnClickTrainingRoom 7"},
      {72, LobbyMenu::TRAINING, "OnClickUpgradeTutorial6"},
      {59, LobbyMenu::ARENA_INFO, "EnterArena 4"},
      {75, LobbyMenu::MEMORY_INFO, "EnterDetailStage 4001"},
      {16, LobbyMenu::STAGE_INFO, "OnClickStart"},
      {25, LobbyMenu::STAGE_INFO, "OnClickHelperTutorial"},
  };
  CLobbyUIManager& m = Enter();
  TutorialUI::Instance().Show(3005, 7);  // hands in the room index of actions 32 and 34
  TutorialUI::Instance().Hide();
  for (const Case& c : cases) {
    if (!m.Panel(c.menu)) {
      m.ClickTutorialNext(c.action);  // no receiver loaded: nothing happens
      EXPECT_EQ(m.Panel(c.menu), nullptr) << c.action;
      m.ShowPanel(c.menu);
      Settle();
    }
    ASSERT_NE(Placeholder(c.menu), nullptr) << c.action;
    Placeholder(c.menu)->ClearMessages();
    m.ClickTutorialNext(c.action);
    const auto& got = Placeholder(c.menu)->messages();
    EXPECT_NE(std::find(got.begin(), got.end(), c.message), got.end()) << c.action << " " << c.message;
    Seconds(0.5);  // a placeholder plays its entrance on any message
  }
  // Unlisted numbers do nothing.
  for (int n : {0, 1, 5, 6, 79}) m.ClickTutorialNext(n);
}

// The actions that mark the offer wall's funnels move each funnel to its step (a step is never
// taken back, so the cases go in the tutorial's order); the funnels an action does not name stay.
TEST_F(TutorialActionsTest, ActionsMarkTheirFunnelSteps) {
  struct Case {
    int action;
    int first, second, fourth;
  } cases[] = {
      {2, 6, 8, 6},
      {8, 9, 12, 6},
      {19, 9, 14, 6},
      {16, 12, 17, 6},
  };
  CLobbyUIManager& m = Enter();
  for (const Case& c : cases) {
    m.ClickTutorialNext(c.action);
    EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::FIRST), c.first) << c.action;
    EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::SECOND), c.second) << c.action;
    EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::FOURTH), c.fourth) << c.action;
  }
}

// Action 11 joins the owned hero with inventory id 3 the way the TEAM screen takes a hero: by
// the shown cell that carries it, as a tap would hand it over; without such a cell nothing goes.
TEST_F(TutorialActionsTest, ActionElevenHandsTheTeamScreenTheCellOfHeroThree) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::TEAM);
  Settle();
  PlaceholderPanel* team = Placeholder(LobbyMenu::TEAM);
  ASSERT_NE(team, nullptr);
  std::map<engine::GameObject*, HeroInfo> shown;
  for (int id : {4, 3}) {
    HeroInfo h;
    h.nId = id;
    h.nHeroId = 300 + id;
    shown[engine::GameObject::Create("HeroCell" + std::to_string(id), &team->gameObject())] = h;
  }
  auto& heroOfCell = LobbyHooks::Current().neighbours.stageHeroCells.heroOfCell;
  heroOfCell = [&shown](engine::GameObject* cell) -> const HeroInfo* {
    const auto it = shown.find(cell);
    return it == shown.end() ? nullptr : &it->second;
  };
  team->ClearMessages();
  m.ClickTutorialNext(11);
  EXPECT_EQ(team->messages(), (std::vector<std::string>{"JoinSelectPosition HeroCell3"}));
  // No cell of hero 3 shown: no message.
  for (auto& [cell, hero] : shown) hero.nId = 9;
  team->ClearMessages();
  m.ClickTutorialNext(11);
  EXPECT_TRUE(team->messages().empty());
  heroOfCell = nullptr;
}

TEST_F(TutorialSaves, OpeningActionsShowTheirPanelAndTheQuestSavesGoWithMain) {
  CLobbyUIManager& m = Enter();
  m.ClickTutorialNext(43);
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::TEAM);
  EXPECT_EQ(Placeholder(LobbyMenu::TEAM)->messages().back(), "SellTutorial");
  m.ClickTutorialNext(24);
  EXPECT_TRUE(Sent("profile.update.quest.php?quest_complete=&quest_data="));
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::MAIN);
  m.ClickTutorialNext(47);  // turns the door strip to the special stages
  Settle();
  Seconds(0.5);
  EXPECT_EQ(Placeholder(LobbyMenu::MAIN)->messages().back(),
            "ShowMode " + std::to_string(int(LobbyMenu::SPECIAL_STAGE)));
  m.ClickTutorialNext(21);
  Settle();
  ASSERT_NE(m.m_selectStageInfo, nullptr);
  EXPECT_EQ(m.m_selectStageInfo->nId, 1013);
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
}

TEST_F(TutorialSaves, CardPopupAndBattleActionsGoThroughTheirScreens) {
  CLobbyUIManager& m = Enter();
  for (int n : {7, 22, 31, 64, 26, 28, 45, 19}) m.ClickTutorialNext(n);
  for (const char* line : {"HeroDetailUI.OnClickBackStatNormal", "HeroDetailUI.JoinTeam",
                           "HeroDetailUI.OnClickLikeTuto", "HeroDetailUI.OnClickReward1", "QuestPopupUI.Hide",
                           "QuestPopupUI.OnClickOkButton", "PopupUI.ShowHeroSellPopup 201 Sell"})
    EXPECT_TRUE(Recorder().Called(line)) << line;
  EXPECT_EQ(LobbyHooks::Current().neighbours.heroCellStandIn->calls.back(), "HeroDetailUI.Hide");
  // 46: the sell tutorial's end sets mark 4 and saves it.
  m.ShowPanel(LobbyMenu::TEAM);
  Settle();
  m.ClickTutorialNext(46);
  EXPECT_TRUE(CUtils::IsDoneTutorial(4));
  EXPECT_EQ(Placeholder(LobbyMenu::TEAM)->messages().back(), "DoSellTutorial");
  EXPECT_TRUE(Sent("profile.update.backup.php?backup_data=" + std::to_string(1ull << 46) + "_0_0"));
  // 4: the first tutorial battle starts without the stage panel.
  m.ClickTutorialNext(4);
  EXPECT_TRUE(
      Sent("stage.start.php?stage_id=1011&stage_stamina=5&item_count=0&use_coins=0&use_gems=0"
           "&stage_type=NORMAL&bonus_reward=NONE&stage_mode=0&current_team=0&leader_coin=1&leader_exp=1"));
}

TEST_F(TutorialActionsTest, SpecialAction3TurnsAFirstM0IntoANewM1AndLeavesOtherListsAlone) {
  CLobbyUIManager& m = Enter();
  auto& quests = CUserData::Instance().userInfoData.questList;
  quests = {UserQuest{Quest("M0", QuestType::TUTORIAL), 1, QuestStatus::PROGRESS}, UserQuest{Quest("S1"), 2}};
  m.RunSPTutorial(3);
  ASSERT_EQ(quests.size(), 2u);
  EXPECT_EQ(quests[0].questInfo->strId, "M1");
  EXPECT_EQ(quests[0].nStatus, QuestStatus::NEW);
  EXPECT_EQ(quests[0].nData, -1);
  EXPECT_EQ(quests[1].questInfo->strId, "S1");
  EXPECT_EQ(Placeholder(LobbyMenu::MAIN)->messages().back(), "OnClickQuest");
  EXPECT_EQ(CLobbyUIManager::QuestProgressText(), "M1_-1,S1_2");
  quests = {UserQuest{Quest("S1"), 0}, UserQuest{Quest("M0"), 0}};
  m.RunSPTutorial(3);
  EXPECT_EQ(CLobbyUIManager::QuestProgressText(), "S1_0,M0_0");
  quests.clear();
  EXPECT_EQ(CLobbyUIManager::QuestProgressText(), "");
}

TEST_F(TutorialSaves, TheSkipQuestionAndTheEndOfTheMainTutorial) {
  CLobbyUIManager& m = Enter();
  CUserData::Instance().SetTutorialStatus(true);
  m.OnClickTutoPopupCancel(engine::Value(404));
  EXPECT_EQ(Step(), 403);
  m.OnClickTutoPopupCancel(engine::Value(403));
  EXPECT_EQ(Step(), 404);
  m.OnClickTutoPopupOk(engine::Value(403));
  EXPECT_EQ(Step(), 405);
  // OK on 404 skips: a guest's skip.
  m.OnClickTutoPopupOk(engine::Value(404));
  EXPECT_TRUE(Sent("profile.success.tutorial.php?palmor_connection=0&is_skip=1&is_new=1"));
  // The answer ends the main tutorial in the client.
  ASSERT_TRUE(RunUntil([&] { return Step() == 2605; }));
  EXPECT_FALSE(CUserData::Instance().userInfoData.isTutorial);
  EXPECT_EQ(Step(), 2605);
  EXPECT_TRUE(CUtils::IsDoneTutorial(1));
  EXPECT_TRUE(Sent("profile.update.backup.php?backup_data=" + std::to_string(1ull << 49) + "_0_0"));
  const std::string text = log_.Text();
  const auto shown = text.find("tutorial: step 2605");
  const auto saved = text.find("net: send profile.update.backup.php");
  ASSERT_NE(shown, std::string::npos);
  ASSERT_NE(saved, std::string::npos);
  EXPECT_LT(shown, saved);
  // Without step 404 in the table, cancel on 403 does nothing.
  CGameManager::Instance().GameData().dicTutorialData.Remove(404);
  m.OnClickTutoPopupCancel(engine::Value(403));
  EXPECT_EQ(Step(), 2605);
}

// The start-up popup chain's tutorial save and end, and the mission content's quest save,
// reach the lobby manager once the program installs them.
TEST_F(TutorialSaves, TheChainAndTheMissionSaveThroughTheLobbyManager) {
  lobby::StartupPopupLinks::Current() = {};
  lobby::MissionLinks::Current() = {};
  lobby::InstallTutorial();
  lobby::InstallMissionSave();
  Enter();
  CUserData::Instance().userInfoData.questList.clear();
  UserQuest q;
  q.questInfo = Quest("M1");
  q.nData = 2;
  CUserData::Instance().userInfoData.questList.push_back(q);
  CUserData::Instance().SetTutorialDone(1);
  lobby::StartupPopupLinks::Current().saveTutorial();
  EXPECT_TRUE(Sent("profile.update.backup.php?backup_data=" + std::to_string(1ull << 49) + "_0_0"));
  lobby::StartupPopupLinks::Current().endTutorial();
  EXPECT_TRUE(Sent("profile.success.tutorial.php?palmor_connection=0&is_skip=0&is_new=1"));
  engine::GameObject* receiver = engine::GameObject::Create("Receiver");
  lobby::MissionLinks::Current().saveQuest(receiver, "", "M1");
  EXPECT_TRUE(Sent("profile.update.quest.php?quest_complete=M1&quest_data=M1_2"));
  lobby::StartupPopupLinks::Current() = {};
  lobby::MissionLinks::Current() = {};
}

TEST_F(TutorialActionsTest, ThePictureTutorialHandOffsShowTheirSteps) {
  CLobbyUIManager& m = Enter();
  m.gameObject().SendMessage("PictutorialClose");
  EXPECT_EQ(Step(), 3005);
  m.gameObject().SendMessage("PicTutorialClose");
  EXPECT_EQ(Step(), 3907);
  m.RunSPTutorial(6);
  EXPECT_FALSE(TutorialUI::IsShowing());
}

}  // namespace
}  // namespace lobbytest
