// The infinity tower's and the maze's result screens: the token cells' width by the number of
// codes, the reveal with codes of unknown letters or without a count left closed, the finish 1 s
// after the token block when there are no codes, the fast-forward and the leaving at time scale
// 1 from a controller's end routine; the maze's count-ups, its banners, HP cells and ace mark,
// and its back key closing the statistics popup first.
#include <gtest/gtest.h>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/InfinityResultDetail.h"
#include "battle/hud/results/MazeResultDetail.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "engine/time/Time.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "gameui/popups/DropTessarScript.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/ResultCellStandIns.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

// A controller whose end routine opens the tower result through the HUD, as the tower does.
class EndingController : public CGameController {
  // The raw HUD pointer has to be set before End is started; Tower does that in its constructor.
  ENGINE_COMPONENT(EndingController, CGameController)
 public:
  static void Bind(engine::ClassBinder<EndingController>&) {}
  IGameUIManager* hud = nullptr;
  engine::Routine End() {
    co_await engine::WaitSeconds(0.5f);
    // Leaves a battle speed of 3 behind just before the screen opens, so a scale of 1 read later
    // shows that it was set back after this point.
    engine::Time::SetTimeScale(3.0f);
    hud->OpenVictoryPopup(120, 3, 450, 75);
  }
};

struct Tower {
  ControllerFixture f;
  EndingController* c = nullptr;
  CGameUIManager* hud = nullptr;
  InfinityResultDetail* screen = nullptr;

  // The frame runs once both objects are tagged and joined, and the screen is taken from the HUD
  // after it. The codes sit on the controller, not in the call that opens the screen, so they have
  // to be there before Open or End.
  explicit Tower(std::vector<std::string> codes) {
    GameObject* o = GameObject::Create("GameController");
    o->SetTag("GameController");
    c = o->AddComponent<EndingController>();
    GameObject* ui = GameObject::Create("UIManager");
    ui->SetTag("GameUIManager");
    hud = ui->AddComponent<CGameUIManager>();
    hud->SetScripted(false);
    c->SetUIManager(hud);
    c->hud = hud;
    f.engine.Frame();
    c->m_listGetTessar = std::move(codes);
    screen = hud->i_objInfinityResult;
  }
  void Open() { hud->OpenVictoryPopup(120, 3, 450, 75); }
  void Run(double seconds) {
    // Counts whole frames of 1/30 s and rounds up: 0.85 s takes 26 frames. The time scale is left
    // out of the count, so a higher one fits more of the screen into the same run.
    for (double t = 0; t < seconds; t += 1.0 / 30.0) f.engine.Frame();
  }
  int Shown() const {
    int n = 0;
    for (DropTessarScript* cell : screen->i_tessar) n += cell->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
};

TEST(InfinityResult, TokenCellsByTheNumberOfCodes) {
  struct Case {
    std::size_t codes;
    float width;
  };
  // 5 and 6 are the two sides of the change from wide to narrow cells; an empty list keeps the
  // wide ones.
  for (const Case& k : {Case{5, 140.0f}, Case{6, 90.0f}, Case{0, 140.0f}, Case{8, 90.0f}}) {
    Tower t(std::vector<std::string>(k.codes, "C10"));
    t.Open();
    EXPECT_FLOAT_EQ(t.screen->i_gridTessar->cellWidth, k.width) << k.codes;
    t.Run(2.2);
    EXPECT_EQ(t.Shown(), static_cast<int>(k.codes)) << k.codes;
  }
  // More codes than cells: the extra ones are neither shown nor revealed.
  Tower many(std::vector<std::string>(11, "C10"));
  many.Open();
  // Long enough for the reveal to end: status 2 shows that codes without a cell do not hold up the
  // finish.
  many.Run(8.0);
  EXPECT_EQ(many.Shown(), InfinityResultDetail::kTokenCells);
  EXPECT_EQ(many.screen->m_nStatus, 2);
}

TEST(InfinityResult, ValuesThenTheRevealWithUnknownAndCountlessCodesClosed) {
  // X9 has an unknown letter and P101 lacks the count that P101_2 carries; they are cells 4 and 5.
  // J17_1 after them shows that the reveal goes on past closed cells.
  Tower t({"H201", "C150", "G5", "P101_2", "X9", "P101", "J17_1"});
  t.Open();
  EXPECT_EQ(t.screen->i_labelPoint->text(), "450");
  EXPECT_EQ(t.screen->i_labelCoin->text(), "75");
  EXPECT_FALSE(t.screen->i_objFloorInfo->activeSelf());
  // The blocks open one after another: the floor block is there by 0.6 s, the token block only by
  // 1.2 s.
  t.Run(0.6);
  EXPECT_TRUE(t.screen->i_objFloorInfo->activeSelf());
  EXPECT_FALSE(t.screen->i_objTessarInfo->activeSelf());
  t.Run(0.6);
  EXPECT_TRUE(t.screen->i_objTessarInfo->activeSelf());
  EXPECT_EQ(t.screen->m_nStatus, 1);
  // The hero's token lies closed as that hero before the reveal.
  EXPECT_EQ(t.screen->i_tessar[0]->face(), DropTessarScript::Face::HERO);
  EXPECT_FALSE(t.screen->i_tessar[0]->successShown());
  t.Run(6.0);
  ASSERT_EQ(t.screen->m_nStatus, 2);
  EXPECT_TRUE(t.screen->i_objNextPanel->activeSelf());
  const bool open[] = {true, true, true, true, false, false, true};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(t.screen->i_tessar[i]->successShown(), open[i]) << i;
  for (std::size_t i : {4u, 5u}) EXPECT_EQ(t.screen->i_tessar[i]->face(), DropTessarScript::Face::NONE) << i;
  EXPECT_EQ(t.screen->i_tessar[0]->face(), DropTessarScript::Face::HERO);
  EXPECT_EQ(t.screen->i_tessar[3]->face(), DropTessarScript::Face::ITEM);
}

TEST(InfinityResult, NoCodesFinishOneSecondAfterTheTokenBlock) {
  Tower t({});
  t.Open();
  t.Run(1.1);  // the token block opens at 1.05 s
  EXPECT_TRUE(t.screen->i_objTessarInfo->activeSelf());
  EXPECT_EQ(t.Shown(), 0);
  // About 1.95 s in all, just short of the end at 1.05 + 1 = 2.05 s; the 0.2 s below carries it
  // past.
  t.Run(0.85);
  EXPECT_NE(t.screen->m_nStatus, 2);
  EXPECT_FALSE(t.screen->i_objNextPanel->activeSelf());
  t.Run(0.2);
  EXPECT_EQ(t.screen->m_nStatus, 2);
  EXPECT_TRUE(t.screen->i_objNextPanel->activeSelf());
}

TEST(InfinityResult, FromTheEndRoutineATapFastForwardsAndNextLeavesAtSpeedOne) {
  Tower t({"C10", "C20", "C30", "C40"});
  t.c->StartRoutine(t.c->End());
  t.Run(0.6);
  ASSERT_TRUE(t.screen->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // each phase starts at 1
  // Stops while the reveal is running: in status 1 the next tap is a fast-forward, in status 2 it
  // would leave.
  t.Run(1.2);
  ASSERT_EQ(t.screen->m_nStatus, 1);
  t.screen->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), InfinityResultDetail::kFastForward);
  EXPECT_EQ(CGameManager::Instance().NextScene(), "");
  // Four codes at twenty times speed are open within a few frames.
  t.Run(0.3);
  ASSERT_EQ(t.screen->m_nStatus, 2);
  // The speed stays up after the reveal; the tap that leaves is what puts it back to 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), InfinityResultDetail::kFastForward);
  t.screen->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(CGameManager::Instance().NextScene(), "LobbyScene");
}

// The records of one hero belong together by index: hero i is made from 201 + i and has nId 10 +
// i, and the HP table is keyed by nId.
struct Maze {
  ControllerFixture f;
  CGameController* c = nullptr;
  MazeResultDetail* screen = nullptr;

  explicit Maze(std::size_t heroes = 3) {
    CGameManager& gm = CGameManager::Instance();
    std::vector<HeroInfo> team;
    for (std::size_t i = 0; i < heroes; ++i) {
      team.push_back(controller_test::TeamHero(201 + static_cast<int>(i)));
      team.back().nId = 10 + static_cast<int>(i);
    }
    gm.m_playerInfoData = PlayerInfo(team, {});
    c = f.MakeController();
    f.engine.Frame();
    // The statistics of the battle: the second hero leads every one of them.
    c->m_objMyHeros.clear();
    c->m_objEnemyHeros.clear();
    for (std::size_t i = 0; i < heroes; ++i) {
      auto* unit = GameObject::Create("Unit")->AddComponent<battle_test::CTestMeleeScript>();
      unit->m_heroData = team[i];
      // A clear lead in all three numbers leaves no tie, so index 1 is the ace by whichever of
      // them is compared.
      unit->BattleResult = i == 1 ? BattleResultInfo{900, 90, 3} : BattleResultInfo{100, 10, 0};
      c->m_objMyHeros.emplace_back(unit);
    }
    gm.m_dicHPHero.Set(10, 0.5f);
    gm.m_dicHPHero.Set(11, 1.0f);
    gm.m_dicHPHero.Set(12, 0.0f);
    screen = GameObject::Create("MazeResult")->AddComponent<MazeResultDetail>();
    f.engine.Frame();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) f.engine.Frame();
  }
  HeroThumbStandIn& Cell(std::size_t i) { return *dynamic_cast<HeroThumbStandIn*>(screen->i_heros[i]); }
};

TEST(MazeResult, PointsCountUpInTwoSecondsEach) {
  Maze m;
  m.screen->ShowResult(120, 1000);
  EXPECT_TRUE(m.screen->i_objVictory->activeSelf());
  EXPECT_FALSE(m.screen->i_objGameover->activeSelf());
  EXPECT_EQ(m.screen->i_labelGetPoints->text(), "0");
  EXPECT_EQ(m.screen->i_labelTotalPoints->text(), "1000");
  m.Run(1.5);  // 1 s into the first count
  const int half = std::stoi(m.screen->i_labelGetPoints->text());
  // Half of 120 is 60; the margin of 5 either way takes up the frame steps.
  EXPECT_GE(half, 55);
  EXPECT_LE(half, 65);
  EXPECT_EQ(m.screen->i_labelTotalPoints->text(), "1000");
  // Now at 2.6 s: the first count ended at 0.5 + 2 = 2.5 s and the second is 0.1 s in, at about
  // 1000 + 120 * 0.05 = 1006, hence the bound of 1010.
  m.Run(1.1);
  EXPECT_EQ(m.screen->i_labelGetPoints->text(), "120");
  const int total = std::stoi(m.screen->i_labelTotalPoints->text());
  EXPECT_LT(total, 1010);
  EXPECT_NE(m.screen->m_nStatus, 2);
  m.Run(2.0);
  EXPECT_EQ(m.screen->i_labelTotalPoints->text(), "1120");
  EXPECT_EQ(m.screen->m_nStatus, 2);
}

TEST(MazeResult, NoPointsShowTheGameOverAndNextLeavesFromHalfASecond) {
  Maze m;
  m.screen->ShowResult(0, 1000);
  EXPECT_TRUE(m.screen->i_objGameover->activeSelf());
  EXPECT_FALSE(m.screen->i_objVictory->activeSelf());
  // Pressed before any frame has run, so this first press only speeds the screen up; the second
  // one, in status 2, leaves.
  m.screen->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), MazeResultDetail::kFastForward);
  m.Run(0.1);  // 0.5 s of game time at twenty times speed
  EXPECT_EQ(m.screen->m_nStatus, 2);
  EXPECT_EQ(m.screen->i_labelGetPoints->text(), "0");
  EXPECT_EQ(m.screen->i_labelTotalPoints->text(), "1000");
  m.screen->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(CGameManager::Instance().NextScene(), "LobbyScene");
}

TEST(MazeResult, HeroCellsShowTheirHpAndTheMvpTheAce) {
  Maze m(3);
  m.screen->ShowResult(10, 0);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(m.screen->i_heros[i]->CellObject().activeSelf()) << i;
  for (std::size_t i = 3; i < MazeResultDetail::kHeroCells; ++i)
    EXPECT_FALSE(m.screen->i_heros[i]->CellObject().activeSelf()) << i;
  EXPECT_FLOAT_EQ(m.Cell(0).m_fHP, 0.5f);
  // A hero with no life left keeps its cell, with 0 as its HP.
  EXPECT_FLOAT_EQ(m.Cell(2).m_fHP, 0.0f);
  EXPECT_FALSE(m.Cell(0).m_isAce);
  EXPECT_TRUE(m.Cell(1).m_isAce);
  EXPECT_EQ(m.Cell(1).m_nHeroId, 202);
}

TEST(MazeResult, BackKeyClosesTheStatisticsFirstThenActsAsNext) {
  Maze m;
  m.screen->ShowResult(10, 0);
  EXPECT_FALSE(m.screen->i_resultDetailPopup->IsBodyShown());
  m.screen->OnClickDetail();
  EXPECT_TRUE(m.screen->i_resultDetailPopup->IsBodyShown());
  m.screen->OnBackKey();
  EXPECT_FALSE(m.screen->i_resultDetailPopup->IsBodyShown());
  // The press that closed the popup must not count as Next as well.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  m.screen->OnBackKey();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), MazeResultDetail::kFastForward);
  // In the tutorial the back key does nothing.
  CUserData::Instance().userInfoData.isTutorial = true;
  // Without this the scale would still be the fast one from the press above, and the check below
  // could not tell a dead key from a working one.
  engine::Time::SetTimeScale(1.0f);
  m.screen->OnBackKey();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
