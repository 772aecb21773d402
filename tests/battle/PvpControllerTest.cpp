// The PvP controller: the request text of its result posts (live, revenge, win and loss), the
// 200 s limit and the 300 s check on a monotonic clock, the replay's single closing and its
// ignored taps, and a refused post leaving the battle.
#include <gtest/gtest.h>

#include "battle/modes/pvp/CGameControllerPVP.h"
#include "data/player/CUserData.h"
#include "data/tables/QuestInfo.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

// Builds the duel directly through SetUpSides, without SetUp, and leaves the game status to each
// test. The clock lambda holds this fixture's address, so a fixture must not be copied or moved
// once built.
struct PvpFixture : ControllerFixture {
  CGameControllerPVP* pvp = nullptr;
  double now = 1000.0;
  // replay: the recorded hero-skill taps a replay plays back.
  explicit PvpFixture(StageType type = StageType::PVP, std::vector<int> replay = {}) {
    CGameManager& gm = CGameManager::Instance();
    // The taps and the sides' records go into the game manager before SetUpSides is called on the
    // controller.
    gm.m_replayData = std::move(replay);
    auto stage = controller_test::Stage({{"H1101_5"}}, 7001);
    stage->nStageType = type;
    gm.m_currentStageInfo = stage;
    gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(203), TeamHero(204)}, {});
    gm.m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::vector<HeroInfo>{TeamHero(201)});
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    pvp = o->AddComponent<CGameControllerPVP>();
    pvp->SetUIManager(&ui);
    pvp->m_currentStageInfo = stage;
    // Reads the member at each call, so a test moves the controller's time just by adding to now.
    pvp->m_clock = [this] { return now; };
    pvp->SetUpSides();
  }
};

TEST(PvpController, TheResultPostsNameTheOpponentAndOrderTheirPowers) {
  PvpFixture f;
  CGameManager& gm = CGameManager::Instance();
  UserInfo& me = CUserData::Instance().userInfoData;
  me.nUserId = 77;
  me.nLevel = 12;
  me.nMana = 31;
  me.nCurrentPVPTeam = 9;
  auto& team = gm.m_playerInfoData.heroList;
  // The ids are replaced after the sides were set up, so the command text must come from the
  // records as they stand when it is built.
  team[0].nHeroId = 1012;
  team[1].nHeroId = 1040;
  team[2].nHeroId = 1103;
  team[1].strSubStat2 = "3@1@2,5";  // a separator inside: written empty
  gm.m_defenderInfoData.isNPC = true;
  // Above the 32-bit range, so the id would come out wrong in the text if it were narrowed on the
  // way.
  gm.m_defenderInfoData.nUserId = 5000000000LL;
  const std::string win = f.pvp->PVPCommand(true);
  // A search with rfind from position 0 can match only at the start, so a result of 0 means the
  // command begins with this text.
  EXPECT_EQ(
      win.rfind("battle.set.status.php?isNPC=1&battle_user=5000000000&battle_status=1&battle_data=77,12,,31#1012,10,",
                0),
      0u)
      << win;
  // The log holds the team number 9, then the three hero ids, then zeros that fill it up to five
  // hero places.
  EXPECT_NE(win.find("&hero_log=9,1012,1040,1103,0,0&team_power="), std::string::npos) << win;
  // The two powers swap places with the outcome: on a win battle_power comes before leader_coin,
  // on a loss after it.
  EXPECT_LT(win.find("&battle_power="), win.find("&leader_coin="));
  EXPECT_NE(win.find("&log=0&current_team=0&herolist_id="), std::string::npos);
  EXPECT_NE(win.find("|1040,10,0,1,1,1,0,0,0,0,0,0,,0|"), std::string::npos);
  const std::string loss = f.pvp->PVPCommand(false);
  EXPECT_LT(loss.find("&leader_coin="), loss.find("&battle_power="));
  EXPECT_NE(loss.find("&battle_status=0"), std::string::npos);
  // A revenge message id other than 0 switches the same call to the revenge command, which names
  // the message and leaves out the isNPC field.
  gm.m_defenderInfoData.nRevengeMessageId = 42;
  const std::string revenge = f.pvp->PVPCommand(true);
  EXPECT_EQ(revenge.rfind("battle.set.revenge.php?message_id=42&battle_user=", 0), 0u) << revenge;
  EXPECT_EQ(revenge.find("isNPC"), std::string::npos);
}

TEST(PvpController, TheLimitIsLostOnlyPastTwoHundredSeconds) {
  PvpFixture f;
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  f.pvp->m_isGamerTimer = true;
  // One fixed step short of the limit: the first PvpStep lands on 200 and the fight goes on, the
  // second goes past it and loses.
  f.pvp->m_fGameTime = 200.0f - engine::Time::fixedDeltaTime();
  f.pvp->PvpStep();
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);  // at 200.00: not over
  f.pvp->PvpStep();
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_FALSE(f.pvp->m_isGamerTimer);
}

TEST(PvpController, ComingBackAfterThreeHundredSecondsLoses) {
  PvpFixture f;
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  // The clock was at 1000 during set-up, so this check sees 299 seconds gone.
  f.now += 299.0;
  f.pvp->CheckTime();
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  // Now 301 seconds from the start but only 2 since the last check. The loss shows that CheckTime
  // does not begin its count again at each call.
  f.now += 2.0;
  f.pvp->CheckTime();
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_FLOAT_EQ(f.pvp->GameTime(), 0.0f);
}

TEST(PvpController, AReplayClosesOnceAndIgnoresThePlayer) {
  PvpFixture f(StageType::PVP_REPLAY);
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  // Set-up may already have made UI calls, so the count is compared with this one and not with
  // zero.
  const std::size_t before = f.ui.calls.size();
  f.pvp->StopSkillInsensity();
  EXPECT_EQ(f.ui.calls.size(), before);  // the release of a button changes nothing
  // The first ending decides the closing: with victory first, the later game-over call adds no
  // message of its own.
  f.pvp->PostPVPVictory();
  f.pvp->PostPVPGameOver();  // a second end: no second closing
  EXPECT_TRUE(f.pvp->IsReplayEnded());
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);  // no post, status untouched
  // Gives a delayed closing time to appear, so that a second message would be counted too.
  f.engine.RunFor(5.0);
  const auto& calls = f.ui.calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowVictoryMessage"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowGameOverMessage"), 0);
}

// Counts the quest posts the answer makes.
class QuestCountingPvp : public CGameControllerPVP {
  ENGINE_COMPONENT(QuestCountingPvp, CGameControllerPVP)

 public:
  int posts = 0;
  // Takes the place of the inherited quest post, so the test counts the calls without sending a
  // command.
  void CheckQuest() override { ++posts; }
};

// Three rounds: k = 0 is a win, k = 1 a loss, and k = 2 a loss with no quests held, where nothing
// may be posted.
TEST(PvpController, TheAnswerAdvancesThePvpQuestsAndPostsThem) {
  auto quest = [](const char* id, QuestType type) {
    auto row = std::make_shared<QuestInfo>();
    row->strId = id;
    row->nQuestType = type;
    // The goal of 3 lies above the largest step here, the 2 items of the win, so no quest reaches
    // its goal.
    row->nMissionGoal = 3;
    UserQuest q;
    q.questInfo = row;
    q.nStatus = QuestStatus::PROGRESS;
    return q;
  };
  for (int k = 0; k < 3; ++k) {
    const bool win = k == 0, none = k == 2;
    PvpFixture f;
    // A second controller beside the fixture's own. It is not set up as a battle, so it borrows
    // the stage before it handles the answer.
    auto* pvp = engine::GameObject::Create("Counting")->AddComponent<QuestCountingPvp>();
    pvp->m_currentStageInfo = f.pvp->m_currentStageInfo;
    auto& quests = CUserData::Instance().userInfoData.questList;
    quests = {quest("S3", QuestType::PVP_PLAY), quest("S4", QuestType::PVP_WIN),
              quest("S5", QuestType::PVP_GET_SOULSTONE)};
    if (none) quests.clear();
    pvp->PVPResult(win ? R"({"battle_status":1,"battle_reward":{"coins":10,"items":2}})" : R"({"battle_status":0})");
    EXPECT_EQ(pvp->posts, none ? 0 : 1) << k;  // posted once, and only when a quest moved
    if (none) continue;
    // A win moves the play and win quests by 1 and the soulstone quest by the 2 items of the
    // reward; a loss moves only the play quest.
    EXPECT_EQ(CGameController::QuestDataText(), win ? "S3_1,S4_1,S5_2" : "S3_1,S4_0,S5_0");
  }
}

// Two ways out of the battle: an error answer with a reason, and a result that can't be parsed as
// JSON.
TEST(PvpController, ARefusedPostLeavesTheBattle) {
  PvpFixture f;
  f.pvp->PVPError(R"({"reason":"SERVERERROR_PVP"})");
  EXPECT_TRUE(f.pvp->IsExiting());
  PvpFixture g;
  g.pvp->PVPResult("not json");
  EXPECT_TRUE(g.pvp->IsExiting());
}

}  // namespace

namespace {

// Goes through the controller's whole SetUp, unlike PvpFixture, and lets engine frames drive the
// fight from the intro to the closing message.
TEST(PvpController, TheSceneStartFieldsBothSidesAndFightsAfterTheIntro) {
  ControllerFixture f;
  CGameManager& gm = CGameManager::Instance();
  auto stage = controller_test::Stage({{"H1101_5"}}, 7001);
  stage->nStageType = StageType::PVP;
  gm.m_currentStageInfo = stage;
  gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(203)}, {});
  gm.m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::vector<HeroInfo>{TeamHero(201)});
  gm.m_defenderInfoData.nMana = 7;
  CUserData::Instance().userInfoData.nMana = 7;
  engine::GameObject* o = engine::GameObject::Create("GameController");
  auto* c = o->AddComponent<CGameControllerPVP>();
  c->SetUIManager(&f.ui);
  c->SetUp();
  EXPECT_EQ(c->m_nCurrentMana, 3);  // a pool of 7 starts at 3
  EXPECT_EQ(c->m_nCurrentManaDefender, 3);
  EXPECT_EQ(c->NextMenu(), LobbyMenu::PVP_INFO);
  EXPECT_EQ(gm.m_gameStatus, GameStatus::READY);
  // After 6 seconds the intro still holds the status at READY and by 7 the fight is on, so the
  // start is pinned between the two.
  f.engine.RunFor(6.0);
  EXPECT_EQ(gm.m_gameStatus, GameStatus::READY);
  f.engine.RunFor(1.0);
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  EXPECT_TRUE(c->m_isGamerTimer);
  // The defender falls: the victory post ends the battle, and its answer closes it.
  CAIBaseScript& enemy = *c->m_objEnemyHeros[0];
  // The loss is meant to be far larger than the unit's life, so that this one call fells it.
  enemy.SetLife(-10000000, nullptr, false, false, true, false, false);
  f.engine.RunFor(5.0);
  // GAMEOVER marks the end of the fight for a win as well; the outcome comes with the answer
  // below.
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_FALSE(c->m_isGamerTimer);
  // The server's answer is handed in by the test; the victory message is looked for after it.
  c->PVPResult(R"({"battle_status":1,"battle_info":{"DAILY_POINT":3},"battle_reward":{"coins":10,"items":1}})");
  f.engine.RunFor(4.0);
  EXPECT_NE(std::find(f.ui.calls.begin(), f.ui.calls.end(), "ShowVictoryMessage"), f.ui.calls.end());
}

// Notes the frame counter of the controller at each "DoSkill" its unit receives by name.
class ReplayCastRecorder : public engine::Component {
  ENGINE_COMPONENT(ReplayCastRecorder, engine::Component)
 public:
  // The binding ties the name "DoSkill" to Record; without it a cast sent by name would not be
  // noted here.
  static void Bind(engine::ClassBinder<ReplayCastRecorder>& b) { b.Method("DoSkill", &ReplayCastRecorder::Record); }
  void Record() { frames.push_back(controller->m_nFrameCounter); }
  // Must be set before the first step, since Record reads the frame counter through it without a
  // check.
  const CGameController* controller = nullptr;
  std::vector<int> frames;
};

// A recorded tap (frame x 10 + slot) reaches the slot's unit once, at the physics step of its
// frame, and no other unit.
TEST(PvpController, AReplaysRecordedTapCastsOnceAtItsFrame) {
  // 1201 is 120 x 10 + 1: frame 120, slot 1, which is the second unit.
  PvpFixture f(StageType::PVP_REPLAY, {1201});
  CGameManager& gm = CGameManager::Instance();
  std::vector<ReplayCastRecorder*> recorders;
  // Every unit gets a recorder, so a cast that went to the wrong slot would show up too.
  for (const auto& r : f.pvp->m_objMyHeros) {
    auto* rec = r->gameObject().AddComponent<ReplayCastRecorder>();
    rec->controller = f.pvp;
    recorders.push_back(rec);
  }
  ASSERT_EQ(recorders.size(), 3u);
  gm.m_gameStatus = GameStatus::GAME;
  // Runs well past frame 120, so a tap played a second time would add another entry to the list.
  for (int step = 0; step < 300; ++step) f.pvp->PvpStep();
  EXPECT_TRUE(recorders[0]->frames.empty());
  // Comparing the whole list checks the frame and the single cast together.
  EXPECT_EQ(recorders[1]->frames, std::vector<int>{120});
  EXPECT_TRUE(recorders[2]->frames.empty());
}

}  // namespace
