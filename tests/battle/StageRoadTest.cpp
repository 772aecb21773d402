// The roads out of a stage battle against the sandbox, on the virtual clock: a won stage
// through the clear post, the reward tokens, the quest post and the victory panel (once);
// auto repeat fetching helpers and starting the next run until its limit, and buying stamina
// when it is short; a lost stage through the failure post to the lobby or, with auto repeat on
// losses, to the next run; a paid retry that brings the team back and one the server refuses,
// which shows the game-over panel again; a start failure without a reason.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameoverDetail.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/services/CVideoAdsManager.h"
#include "net/services/PlatformServices.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using controller_test::TeamHero;

int StageRoadCount(const std::vector<std::string>& calls, const std::string& name) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

int Lines(const std::string& text, const std::string& line) {
  int n = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

// A stage of the sandbox's sample set (it checks the id) fought by melee units.
class Road {
 public:
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  testsupport::LogCapture log;
  testsupport::SandboxWorld world;
  CGameController* c = nullptr;

  Road() {
    engine::log::SetTraceEnabled(true);
    EXPECT_TRUE(world.Start()) << world.server().error();
    world.SignIn();
    controller_test::AddTestFigures({"hero_201", "hero_202", "enemy_1101"});
    CGameManager& gm = CGameManager::Instance();
    auto price = [&gm](const std::string& key, const std::string& code, const std::string& server) {
      auto p = std::make_shared<ItemPriceInfo>();
      p->strId = key;
      p->strPrice = code;
      p->strServerCode = server;
      gm.GameData().dicItemPriceData.Set(key, p);
    };
    for (int n = 1; n <= 5; ++n)
      price("RETRY_" + std::to_string(n), "G" + std::to_string(10 * n), "stage_retry_" + std::to_string(n));
    price("STAMINA", "G30", "itemShopStamina");
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nGems = 500;
    u.nMaxStamina = 60;
  }
  ~Road() { engine::log::SetTraceEnabled(false); }

  // Stage 1011 (or another of the sandbox's stages) with one wave of one enemy; the team's
  // attack and life as given.
  CGameController* SetUp(int attack, int hp, int stamina = 0, std::shared_ptr<StageInfo> stage = nullptr) {
    CGameManager& gm = CGameManager::Instance();
    std::vector<HeroInfo> team;
    for (int id : {201, 202}) {
      HeroInfo h = TeamHero(id);
      h.nAttack = attack;
      h.nHP = hp;
      team.push_back(h);
    }
    gm.m_playerInfoData = PlayerInfo(team, {});
    if (!stage) stage = Stage({{"H1101_5"}}, 1011);
    stage->nStamina = stamina;
    gm.GameData().dicStageData.Set(stage->nId, std::make_shared<StageInfo>(*stage));
    c = f.SetUp(stage);
    return c;
  }
  bool Until(const std::function<bool()>& done, double limit = 30.0) {
    return world.RunUntil(f.engine, done, limit, 1.0 / 30.0);
  }
  std::string Trace() const { return log.Text(); }
};

// The player's only quest: a sub quest of stage clears at that progress and goal. The client's
// table knows it too: the sandbox answers the quest back in the player data.
void HoldStageClearQuest(const std::string& id, int goal, int progress) {
  auto row = std::make_shared<QuestInfo>();
  row->strId = id;
  row->nQuestType = QuestType::STAGE_CLEAR;
  row->nMissionGoal = goal;
  CGameManager::Instance().GameData().dicSubQuestData.Set(id, row);
  UserQuest q;
  q.questInfo = row;
  q.nData = progress;
  q.nStatus = QuestStatus::PROGRESS;
  CUserData::Instance().userInfoData.questList = {q};
}

TEST(StageRoad, AWonStageGoesThroughTheTokensAndTheQuestPostToTheVictoryPanelOnce) {
  Road r;
  // A quest that the clear advances.
  HoldStageClearQuest("S7", 5, 0);
  CGameController* c = r.SetUp(5000, 100000);
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenRewardPopup") == 1; })) << r.Trace();
  c->CheckQuest();  // the tokens' Next
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenVictoryPopup") == 1; })) << r.Trace();
  r.f.engine.RunFor(1.0);
  EXPECT_EQ(StageRoadCount(r.f.ui.calls, "OpenVictoryPopup"), 1);
  EXPECT_EQ(CUserData::Instance().userInfoData.questList[0].nData, 1);
  const std::string t = r.Trace();
  const std::size_t clear = t.find("net: stage.clear.php -> result 1"),
                    quest = t.find("net: send profile.update.quest.php"),
                    answer = t.find("net: profile.update.quest.php -> result 1"),
                    panel = t.find("battle: victory panel");
  ASSERT_NE(clear, std::string::npos) << t;
  ASSERT_NE(quest, std::string::npos) << t;
  ASSERT_NE(answer, std::string::npos) << t;
  EXPECT_LT(clear, quest);
  EXPECT_LT(answer, panel);
}

// The sandbox refuses the quest post of a client whose count ran past the quest's goal (its S1
// counts three clears): the player is told the reason and the victory panel opens all the same,
// once; before, a refused post left the won battle standing without its panel.
TEST(StageRoad, ARefusedQuestPostIsToldAndTheVictoryPanelStillOpens) {
  Road r;
  HoldStageClearQuest("S1", 50, 10);
  CGameController* c = r.SetUp(5000, 100000);
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenRewardPopup") == 1; })) << r.Trace();
  c->CheckQuest();  // the tokens' Next
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenVictoryPopup") == 1; })) << r.Trace();
  EXPECT_NE(r.Trace().find("net: profile.update.quest.php -> result 2 SERVERERROR_QUEST_PROGRESS"), std::string::npos)
      << r.Trace();
  ASSERT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SERVERERROR_QUEST_PROGRESS"));
  r.f.engine.RunFor(1.0);
  EXPECT_EQ(StageRoadCount(r.f.ui.calls, "OpenVictoryPopup"), 1);
  EXPECT_FALSE(CWWWConnect::Instance().IsHeld());
}

// A won hard stage moves the hard progress the stage map reads on to the next hard stage, as
// the sandbox answers it back in the player data.
TEST(StageRoad, AWonHardStageMovesTheHardProgressOnToTheNextHardStage) {
  Road r;
  CGameManager& gm = CGameManager::Instance();
  auto hard = [](int id) {
    auto s = Stage({{"H1101_5"}}, id);
    s->nChapterId = id / 10;
    s->nStageLevel = StageLevel::HARD;
    return s;
  };
  gm.GameData().dicStageData.Set(101012, hard(101012));
  gm.SetCurrentHardStageId(101011);
  CGameController* c = r.SetUp(5000, 100000, 0, hard(101011));
  ASSERT_TRUE(r.Until([&] { return Count(r.f.ui.calls, "OpenRewardPopup") == 1; })) << r.Trace();
  c->CheckQuest();
  ASSERT_TRUE(r.Until([&] { return Count(r.f.ui.calls, "OpenVictoryPopup") == 1; })) << r.Trace();
  EXPECT_NE(r.Trace().find("net: stage.clear.php -> result 1"), std::string::npos) << r.Trace();
  EXPECT_EQ(gm.CurrentHardStageId(), 101012);
}

TEST(StageRoad, AutoRepeatStartsTwoMoreRunsThenReturnsToTheLobby) {
  Road r;
  CGameManager& gm = CGameManager::Instance();
  CGameController* c = r.SetUp(5000, 100000);
  gm.m_isStageAuto = true;
  gm.m_nStageAutoMax = 2;
  gm.m_nStageAutoCount = 0;
  CUserData::Instance().userInfoData.nCurrentStamina = 0;  // the stage costs nothing
  for (int run = 1; run <= 2; ++run) {
    gm.m_strNextScene.clear();
    c->AutoReplay();
    ASSERT_TRUE(r.Until([&] { return gm.NextScene() == "GameScene"; })) << run << "\n" << r.Trace();
  }
  const std::string t = r.Trace();
  EXPECT_EQ(Lines(t, "net: send stage.helper.php"), 2);
  EXPECT_EQ(Lines(t, "net: send stage.start.php"), 2);
  EXPECT_EQ(Lines(t, "battle: next run of stage 1011"), 2);
  EXPECT_EQ(Lines(t, "net: send itemshop.buy.item.php"), 0);
  // The sandbox's helper was chosen for the next run.
  EXPECT_EQ(CUserData::Instance().userInfoData.helperInfo.nHelperUserId, 9001);
  gm.m_strNextScene.clear();
  c->AutoReplay();
  EXPECT_EQ(gm.NextScene(), "LobbyScene");
  EXPECT_FALSE(gm.m_isStageAuto);
  EXPECT_EQ(gm.m_nStageAutoCount, 3);
}

TEST(StageRoad, ShortStaminaIsBoughtWhenAllowedAndTheNextRunStarts) {
  Road r;
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nSTAGE_AUTO_STAMINA_ALERT,{0} gems: stamina up to {1}\n");
  engine::ui::Localization::SetLocale("EN_US");
  CGameManager& gm = CGameManager::Instance();
  CGameController* c = r.SetUp(5000, 100000, 5);
  gm.m_isStageAuto = gm.m_isStageAutoStamina = true;
  gm.m_nStageAutoMax = 3;
  CUserData::Instance().userInfoData.nCurrentStamina = 4;
  gm.m_strNextScene.clear();
  c->AutoReplay();
  ASSERT_TRUE(r.Until([&] { return gm.NextScene() == "GameScene"; })) << r.Trace();
  const std::string t = r.Trace();
  EXPECT_NE(t.find("battle: toast: 30 gems: stamina up to 60"), std::string::npos) << t;
  EXPECT_LT(t.find("net: itemshop.buy.item.php -> result 1"), t.find("net: send stage.helper.php"));
  engine::ui::Localization::Clear();
}

TEST(StageRoad, StaminaEqualToTheCostReplaysWithoutBuying) {
  Road r;
  CGameManager& gm = CGameManager::Instance();
  CGameController* c = r.SetUp(5000, 100000, 5);
  gm.m_isStageAuto = gm.m_isStageAutoStamina = true;
  gm.m_nStageAutoMax = 3;
  CUserData::Instance().userInfoData.nCurrentStamina = 5;
  c->AutoReplay();
  ASSERT_TRUE(r.Until([&] { return r.Trace().find("net: stage.helper.php -> result 1") != std::string::npos; }));
  EXPECT_EQ(r.Trace().find("itemshop.buy.item.php"), std::string::npos);
}

TEST(StageRoad, ALostStageReportsTheFailureAndLeavesOrStartsTheNextRun) {
  for (const bool onLoss : {false, true}) {
    Road r;
    CGameManager& gm = CGameManager::Instance();
    gm.m_isStageAuto = onLoss;
    gm.m_isStageAutoLose = onLoss;
    gm.m_nStageAutoMax = 2;
    CGameController* c = r.SetUp(1, 30);
    gm.m_strNextScene.clear();
    if (!onLoss) {
      // The panel's give up.
      ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenGameoverPopup") == 1; }, 60.0)) << r.Trace();
      c->PostGameOver();
    }
    ASSERT_TRUE(r.Until([&] { return !gm.NextScene().empty(); }, 60.0)) << r.Trace();
    const std::string t = r.Trace();
    EXPECT_NE(t.find("net: stage.fail.php -> result 1"), std::string::npos) << t;
    if (onLoss) {
      // With auto repeat on losses the panel never shows and the next run starts.
      EXPECT_EQ(StageRoadCount(r.f.ui.calls, "OpenGameoverPopup"), 0);
      EXPECT_EQ(gm.NextScene(), "GameScene") << t;
    } else {
      EXPECT_EQ(gm.NextScene(), "LobbyScene");
    }
  }
}

TEST(StageRoad, APaidRetryBringsTheTeamBackAndARefusedOneShowsThePanelAgain) {
  Road r;
  CGameManager& gm = CGameManager::Instance();
  CGameController* c = r.SetUp(1, 30);
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenGameoverPopup") == 1; }, 60.0)) << r.Trace();
  ASSERT_TRUE(c->CheckRetry());
  c->PostRetry();
  ASSERT_TRUE(r.Until([&] { return c->RetryCount() == 1; })) << r.Trace();
  r.f.engine.RunFor(4.5);
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  for (const auto& u : c->m_objMyHeros) {
    ASSERT_TRUE(u);
    EXPECT_NE(u->State(), AIState::Die);
    EXPECT_TRUE(u->gameObject().activeSelf());
  }
  // The next loss: a server code the sandbox does not sell is refused.
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenGameoverPopup") == 2; }, 60.0)) << r.Trace();
  gm.GameData().dicItemPriceData.Find("RETRY_2")->get()->strServerCode = "not_for_sale";
  ASSERT_TRUE(c->CheckRetry());
  c->PostRetry();
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenGameoverPopup") == 3; })) << r.Trace();
  EXPECT_EQ(c->RetryCount(), 1);
}

TEST(StageRoad, ARetryWithNoEnemyLeftBringsTheTeamBackAndThenTheNextWave) {
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  controller_test::AddTestFigures({"hero_201", "enemy_1101", "enemy_1102"});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}, {"H1102_5"}}, 1013));
  f.engine.RunFor(6.0);
  // The wave's last enemy is gone as the last hero falls.
  for (const auto& e : UnitList(c->m_objListEnemy)) e->gameObject().SetActive(false);
  c->m_nEnemyCount = 0;
  c->m_isEnemyDie = true;
  CGameManager::Instance().m_gameStatus = GameStatus::GAMEOVER;
  c->RetryGem();
  f.engine.RunFor(3.0);
  EXPECT_EQ(c->m_nCurrentWave, 1);  // the team is still walking in
  f.engine.RunFor(12.0);
  EXPECT_EQ(c->m_nCurrentWave, 2);
  EXPECT_EQ(c->RetryCount(), 1);
}

TEST(StageRoad, ATeamBroughtBackByARetryIsNoLongerAmongTheEnemies) {
  // A fallen enemy gives its object back to the pool, and the retry's fresh heroes may be made
  // from it: they must leave the enemy side, or the heroes take themselves for targets and the
  // wave is never cleared.
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  controller_test::AddTestFigures({"hero_201", "enemy_1101"});
  CGameController* c = f.SetUp(Stage({{"H1101_5", "H1101_5"}}, 1013));
  f.engine.RunFor(6.0);
  ASSERT_EQ(c->m_objListEnemy.size(), 2u);
  CAIBaseScript* fallen = c->m_objListEnemy[0].Get();
  ASSERT_TRUE(fallen);
  fallen->State(AIState::Die);
  c->ReleaseHero(*fallen, 0, false);
  c->m_nEnemyCount = 1;
  for (std::size_t i = 0; i < c->m_objMyHeros.size(); ++i)
    if (CAIBaseScript* h = c->m_objMyHeros[i].Get()) {
      h->State(AIState::Die);
      c->ReleaseHero(*h, static_cast<int>(i), true);
    }
  CGameManager::Instance().m_gameStatus = GameStatus::GAMEOVER;
  c->RetryGem();
  f.engine.RunFor(5.0);
  ASSERT_EQ(c->RetryCount(), 1);
  for (const auto& hero : c->m_objMyHeros) {
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->gameObject().activeSelf());
    for (const auto& enemy : c->m_objListEnemy) EXPECT_NE(enemy.Get(), hero.Get()) << "a hero listed as an enemy";
    EXPECT_TRUE(std::any_of(c->m_objListTeam.begin(), c->m_objListTeam.end(),
                            [&](const auto& t) { return t.Get() == hero.Get(); }));
  }
}

TEST(StageRoad, AWatchedVideoRetriesAndWithoutAVideoThePanelStays) {
  Road r;
  CGameController* c = r.SetUp(1, 30);
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenGameoverPopup") == 1; }, 60.0)) << r.Trace();
  CVideoAdsManager::Instance().IsAdsReady();  // the videos start loading
  c->ShowRetryAd();
  ASSERT_TRUE(r.Until([&] { return c->RetryCount() == 1; })) << r.Trace();
  EXPECT_NE(r.Trace().find("net: promotion.set.reward.php -> result 1"), std::string::npos);
  // Both videos used and none loaded yet: the panel is shown again.
  ASSERT_TRUE(r.Until([&] { return StageRoadCount(r.f.ui.calls, "OpenGameoverPopup") == 2; }, 60.0)) << r.Trace();
  services::PlatformServices::Current().video().Show(0, nullptr);
  services::PlatformServices::Current().video().Show(1, nullptr);
  c->ShowRetryAd();
  EXPECT_EQ(StageRoadCount(r.f.ui.calls, "OpenGameoverPopup"), 3);
}

TEST(StageRoad, UnreadableStartAnswersAreFailuresThatLeave) {
  for (const char* answer : {R"({"result":1})", R"({"result":1,"stage_info":{"stage_id":"x"}})", "[1,2]",
                             R"({"result":1,"helper_list":7})"}) {
    Road r;
    CGameController* c = r.SetUp(5000, 100000);
    CGameManager::Instance().m_strNextScene.clear();
    if (std::string(answer).find("helper_list") != std::string::npos) c->ShowSubFriendList(answer);
    else c->SuccessGameStart(answer);
    EXPECT_EQ(CGameManager::Instance().NextScene(), "LobbyScene") << answer;
    EXPECT_EQ(r.Trace().find("stage.start.php"), std::string::npos) << answer;
  }
}

TEST(StageRoad, AStartFailureWithoutAReasonSaysUnknownAndLeaves) {
  Road r;
  CGameController* c = r.SetUp(5000, 100000);
  CGameManager::Instance().m_strNextScene.clear();
  c->ErrorGameStart(R"({"result":2})");
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "SERVERERROR_UNKNOWN");
  EXPECT_EQ(CGameManager::Instance().NextScene(), "LobbyScene");
}

}  // namespace

namespace {

// The game-over screen of the battle HUD against the sandbox: its retry button pays, and a
// refused paid retry brings the screen back.
TEST(StageRoad, TheGameoverScreensRefusedPaidRetryOpensItAgain) {
  Road r;
  CGameController* c = r.SetUp(1, 30);
  engine::GameObject* o = engine::GameObject::Create("UIManager");
  o->SetTag("GameUIManager");
  auto* hud = o->AddComponent<CGameUIManager>();
  hud->SetScripted(false);
  c->SetUIManager(hud);
  auto opened = [hud] { return std::count(hud->Popups().begin(), hud->Popups().end(), "OpenGameoverPopup"); };
  ASSERT_TRUE(r.Until([&] { return opened() == 1; }, 60.0)) << r.Trace();
  CGameManager::Instance().GameData().dicItemPriceData.Find("RETRY_1")->get()->strServerCode = "not_for_sale";
  ASSERT_TRUE(hud->i_objGameoverPopup->gameObject().activeSelf());
  hud->i_objGameoverPopup->OnClickRetry();
  EXPECT_FALSE(hud->i_objGameoverPopup->gameObject().activeSelf());
  ASSERT_TRUE(r.Until([&] { return opened() == 2; })) << r.Trace();
  EXPECT_NE(r.Trace().find("stage.retry.php"), std::string::npos);
  EXPECT_TRUE(hud->i_objGameoverPopup->gameObject().activeSelf());
  EXPECT_EQ(c->RetryCount(), 0);
  // Giving up from the screen posts the failure.
  hud->i_objGameoverPopup->OnClickGameOver();
  ASSERT_TRUE(r.Until([&] { return r.Trace().find("stage.fail.php") != std::string::npos; })) << r.Trace();
}

}  // namespace
