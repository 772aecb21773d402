// The scene start of the two-sided modes by their rows: the lobby panel, the pools' sources,
// the mirrored slots, the mode's own floor, and the intro that starts with the sides or waits
// for the ready panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/controller/CStageFloorScript.h"
#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "battle/modes/pvp/CGameControllerPVP.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

// The scene start is all that SetUp runs here, so one class can take any stage type and the duel
// base's rows are tested without a mode's own controller.
class StartDuel : public CGameControllerDuelBase {
  ENGINE_COMPONENT(StartDuel, CGameControllerDuelBase)

 public:
  void SetUp() override { SceneStart(); }
};

// SetUp comes last because the scene start takes its stage, teams and mana from the singletons
// filled before it; a value set after this returns comes too late for the start.
template <typename T>
T* Start(ControllerFixture& f, StageType type) {
  CGameManager& gm = CGameManager::Instance();
  auto stage = controller_test::Stage({{"H1101_5"}}, 7001);
  stage->nStageType = type;
  gm.m_currentStageInfo = stage;
  gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(203)}, {});
  gm.m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::vector<HeroInfo>{TeamHero(201)});
  // Three different pools, 9, 21 and 7, let an expected maximum tell which record it was read
  // from.
  gm.m_defenderInfoData.nMana = 9;
  gm.m_attackerInfoData.nMana = 21;
  CUserData::Instance().userInfoData.nMana = 7;
  auto* c = engine::GameObject::Create("GameController")->AddComponent<T>();
  // Set before SetUp because a scene start may call the HUD at once, as the PVP one does with its
  // banner.
  c->SetUIManager(&f.ui);
  c->SetUp();
  return c;
}

// Looks for an exact name among the recorded HUD calls; how often or in what order it was called
// does not count.
bool Called(const ControllerFixture& f, const std::string& name) {
  return std::find(f.ui.calls.begin(), f.ui.calls.end(), name) != f.ui.calls.end();
}

TEST(DuelStart, EachRowNamesItsPanelAndItsPools) {
  const struct {
    StageType type;
    LobbyMenu menu;
    // 7 is the account's pool, 21 the attacker record's and 9 the defender record's. The raid
    // expects 0 for its defender although the hand-over holds 9.
    int mana, manaDefender;
  } cases[] = {
      {StageType::PVP, LobbyMenu::PVP_INFO, 7, 9},
      {StageType::PVP_REPLAY, LobbyMenu::MESSAGE, 21, 9},  // the recorded attacker's pool
      {StageType::ARENA, LobbyMenu::ARENA_INFO, 21, 9},
      {StageType::FMATCH, LobbyMenu::MAIN, 7, 9},
      {StageType::MAZE, LobbyMenu::MAZE_INFO, 21, 9},
      {StageType::RAID, LobbyMenu::RAID_INFO, 21, 0},
  };
  for (const auto& k : cases) {
    ControllerFixture f;
    StartDuel* c = Start<StartDuel>(f, k.type);
    EXPECT_EQ(c->NextMenu(), k.menu) << EnumName(k.type);
    EXPECT_EQ(c->m_nMaxMana, k.mana) << EnumName(k.type);
    EXPECT_EQ(c->m_nMaxManaDefender, k.manaDefender) << EnumName(k.type);
    // Integer halves: a pool of 7 starts at 3 and one of 21 at 10.
    EXPECT_EQ(c->m_nCurrentMana, k.mana / 2);
    EXPECT_EQ(c->m_objMyHeros.size(), 2u);
    EXPECT_EQ(c->m_objEnemyHeros.size(), 1u);
    EXPECT_FLOAT_EQ(c->m_vPositionDefender[4].x, -c->m_vPosition[4].x);
  }
}

TEST(DuelStart, EachModeStandsOnItsOwnFloorThoughItsStageNamesNone) {
  const struct {
    StageType type;
    const char* floor;
  } cases[] = {
      {StageType::PVP, "Stage_PVP_V2"}, {StageType::RAID, "stage_Raid"}, {StageType::ARENA, "stage_PVP"},
      {StageType::SANC, "stage_Sanc"},  {StageType::MAZE, "stage_MAZE"}, {StageType::AWAR, "Stage_AWar"},
  };
  for (const auto& k : cases) {
    ControllerFixture f;
    testsupport::LogCapture log;
    CGameManager::Instance().m_currentStageInfo.reset();
    StartDuel* c = Start<StartDuel>(f, k.type);
    c->m_currentStageInfo->strMapCode.clear();  // as a mode battle's record
    c->InitStage();
    ASSERT_EQ(c->m_stageFloors.size(), 1u) << k.floor;
    CStageFloorScript* floor = c->m_currentFloor.Get();
    ASSERT_NE(floor, nullptr) << k.floor;
    EXPECT_EQ(floor->gameObject().name(), k.floor);
    EXPECT_EQ(floor->transform().position().y, 0.0f);
    EXPECT_FALSE(log.Has("no floor")) << log.Text();
  }
}

TEST(DuelStart, APvpIntroStartsWithTheSidesAndAnArenaWaitsForItsPanel) {
  {
    ControllerFixture f;
    Start<CGameControllerPVP>(f, StageType::PVP);
    EXPECT_TRUE(Called(f, "ShowStartMessage"));  // inside the scene start
    f.engine.RunFor(7.0);
    EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  }
  ControllerFixture f;
  StartDuel* c = Start<StartDuel>(f, StageType::ARENA);
  // Longer than the 7 s in which the PVP intro is over, so READY here means waiting, not a slow
  // intro.
  f.engine.RunFor(10.0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::READY);
  c->ReadyFinish();
  c->ReadyFinish();  // the intro runs once
  // 6 s and then 1 s put the change to GAME between 6 and 7 s after the panel's end; the 10 s
  // waited before do not count.
  f.engine.RunFor(6.0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::READY);
  f.engine.RunFor(1.0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  EXPECT_FALSE(Called(f, "ShowStartMessage"));  // the arena has no banner
  // A mode whose intro started with the sides ignores the panel's end.
  ControllerFixture g;
  StartDuel* fm = Start<StartDuel>(g, StageType::FMATCH);
  // Comes right after the start, and the battle still has to reach GAME within 7 s.
  fm->ReadyFinish();
  g.engine.RunFor(7.0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
}

}  // namespace
