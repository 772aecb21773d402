// The stage victory screen: the level bar rule, the stage label and the token cells' width, the
// perfect-clear flourish with taps ignored, the fast-forward, the level rise ending the
// auto-repeat and opening the level-up screen before the heroes, the token reveal and the
// button panel, the leaving at speed 1 and the auto-repeat's next run; its taps and buttons
// pressed by a player.
#include <gtest/gtest.h>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRButtonScript.h"
#include "battle/hud/results/ResultHeroScript.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "data/rules/CUtils.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/DropTessarScript.h"
#include "support/LogCapture.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/HudScene.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using engine::GameObject;

struct Victory {
  ControllerFixture f;
  CGameController* c = nullptr;
  CGameUIManager* hud = nullptr;
  VictoryDetail* v = nullptr;
  int levelUps = 0;
  explicit Victory(int id = 1013, int kills = 1, std::vector<std::string> codes = {"C100"}) {
    CGameData& data = CGameManager::Instance().GameData();
    c = f.SetUp(Stage({{"H1101_5"}}, id));
    data.userRankUpdata = {0, 100, 300, 600, 1000};
    data.dicZLSetting.Set("MAX_LEVEL", 5);
    GameObject* o = GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    hud = o->AddComponent<CGameUIManager>();
    hud->SetScripted(false);
    c->SetUIManager(hud);
    f.engine.Frame();
    engine::Time::SetTimeScale(1.0f);
    c->m_nKillCount = kills;
    c->m_listGetTessar = std::move(codes);
    c->m_prevRankData.nLevel = 2;
    c->m_prevRankData.nExp = 150;
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nLevel = 2;
    u.nExp = 250;
    v = hud->i_objVictoryPopup;
    v->onLevelUp = [this] { ++levelUps; };
  }
  // The first hero fought at 50 experience (level 1) and owns 150 now (level 2).
  void FirstHeroGainsALevel() {
    CGameManager::Instance().GameData().heroRankUpdata = {0, 100, 300, 600};
    HeroInfo& h = CGameManager::Instance().m_playerInfoData.heroList.at(0);
    h.nExp = 50;
    h.nLevel = CUtils::GetHeroLevelByExp(h.nHeroId, h.nExp);
    MyHeroInfo m;
    m.nId = h.nId;
    m.nHeroId = h.nHeroId;
    m.nExp = 150;
    CUserData::Instance().userInfoData.heroList.Set(h.nId, m);
  }
  void Open() { hud->OpenVictoryPopup(); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) f.engine.Frame();
  }
  bool RunUntil(int status, double limit = 30.0) {
    for (double t = 0; t < limit && v->m_nStatus != status; t += 1.0 / 30.0) f.engine.Frame();
    return v->m_nStatus == status;
  }
};

TEST(VictoryScreen, LevelBarRuleAndItsEdges) {
  Victory k;
  struct Case {
    int exp;
    int level;
    const char* text;
    float fill;
  };
  const Case cases[] = {
      {150, 2, "50/200", 0.25f},
      {0, 1, "0/100", 0.0f},
      {-20, 1, "0/100", 0.0f},  // below the table
      {999, 4, "399/400", 399.0f / 400.0f},
  };
  for (const Case& c : cases) {
    const UserLevelBar bar = VictoryDetail::LevelBar(c.exp);
    EXPECT_EQ(bar.nLevel, c.level) << c.exp;
    EXPECT_EQ(bar.strExp, c.text) << c.exp;
    EXPECT_FLOAT_EQ(bar.fFill, c.fill) << c.exp;
  }
  // Above the table and at the maximum: the maximum text and a full bar.
  for (int exp : {1000, 50000}) {
    const UserLevelBar bar = VictoryDetail::LevelBar(exp);
    EXPECT_EQ(bar.nLevel, 5);
    EXPECT_EQ(bar.strExp, engine::ui::Localization::Get("BASIC_MAX"));
    EXPECT_FLOAT_EQ(bar.fFill, 1.0f);
  }
  // A maximum beyond the table: the last level's span is 0, a full bar and no NaN.
  CGameManager::Instance().GameData().dicZLSetting.Set("MAX_LEVEL", 99);
  const UserLevelBar bar = VictoryDetail::LevelBar(5000);
  EXPECT_EQ(bar.nLevel, 5);
  EXPECT_FLOAT_EQ(bar.fFill, 1.0f);
}

TEST(VictoryScreen, StageLabelAndTokenWidth) {
  for (auto [id, label] : {std::pair{1023, "3"}, std::pair{1030, "0"}}) {
    Victory k(id);
    EXPECT_EQ(VictoryDetail::StageLabel(), label);
  }
  EXPECT_EQ(VictoryDetail::TokenCellWidth(5), 140);
  EXPECT_EQ(VictoryDetail::TokenCellWidth(6), 90);
}

TEST(VictoryScreen, APerfectClearFlourishesWithTapsKeptForTheCountUp) {
  Victory k(1013, 0);
  k.Open();
  k.f.engine.Frame();
  EXPECT_TRUE(k.v->i_objPerfectClear->activeSelf());
  k.Run(2.3);
  EXPECT_EQ(k.v->m_nStatus, -1);
  k.v->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the flourish plays out";
  k.Run(0.4);
  EXPECT_EQ(k.v->m_nStatus, 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 10.0f) << "the tap is not lost: the count-up runs fast";
  ASSERT_TRUE(k.RunUntil(1));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // With a death there is no flourish.
  Victory d(1013, 1);
  d.Open();
  d.f.engine.Frame();
  EXPECT_FALSE(d.v->i_objPerfectClear->activeSelf());
  EXPECT_EQ(d.v->m_nStatus, 0);
}

TEST(VictoryScreen, TapsFastForwardEachPhaseAndTheEndLeavesAtSpeedOne) {
  Victory k;
  k.Open();
  k.f.engine.Frame();
  ASSERT_EQ(k.v->m_nStatus, 0);
  k.v->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 10.0f);
  ASSERT_TRUE(k.RunUntil(1));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // the next phase starts again at 1
  k.v->OnClickNextDouble();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 10.0f);
  ASSERT_TRUE(k.RunUntil(3));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(k.v->i_objNextPanel->activeSelf());
  EXPECT_EQ(k.v->i_tessar[0]->face(), DropTessarScript::Face::ITEM);
  // Stage 1014 is not in the tables: no next stage.
  EXPECT_FALSE(k.v->i_buttonNext->isEnabled());
  engine::Time::SetTimeScale(10.0f);
  k.v->OnClickNextDouble();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(CGameManager::Instance().NextScene(), "LobbyScene");
  EXPECT_EQ(k.hud->OpenPanel(), "");
}

TEST(VictoryScreen, ALevelRiseEndsAutoRepeatAndOpensTheLevelUpBeforeTheHeroes) {
  Victory k;
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = true;
  CUserData::Instance().userInfoData.nLevel = 3;
  CUserData::Instance().userInfoData.nExp = 320;
  k.Open();
  EXPECT_FALSE(gm.m_isStageAuto);  // at activation
  k.Run(3.0);
  EXPECT_EQ(k.levelUps, 1);
  EXPECT_TRUE(gm.m_isLevelUp);
  EXPECT_EQ(k.v->m_nStatus, 0);  // the heroes wait for the level-up screen
  EXPECT_EQ(k.v->i_labelUserLevel->text(), "3");
  k.v->OnClickUserLevelUp();
  k.f.engine.Frame();
  EXPECT_EQ(k.v->m_nStatus, 1);
}

TEST(VictoryScreen, MakingTheHudBeforeTheBattlesSnapshotKeepsAutoRepeat) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013));
  CUserData::Instance().userInfoData.nLevel = 2;
  c->m_prevRankData = {};  // the battle has not taken the player's figures yet
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = true;  // set by the lobby before the battle scene loads
  GameObject* o = GameObject::Create("UIManager");
  o->SetTag("GameUIManager");
  o->AddComponent<CGameUIManager>();
  f.engine.Frame();
  EXPECT_TRUE(gm.m_isStageAuto);
}

TEST(VictoryScreen, Hero506WaitsAfterItsSuccessEffect) {
  Victory k(1013, 1, {"H506", "C5"});
  k.Open();
  ASSERT_TRUE(k.RunUntil(2));
  k.Run(1.6);  // 0.5 s, then the cells close for 1 s, then the reveal
  DropTessarScript& hero = *k.v->i_tessar[0];
  DropTessarScript& coins = *k.v->i_tessar[1];
  EXPECT_TRUE(hero.prismSuccessShown());  // hero 506 carries a prism
  EXPECT_EQ(coins.face(), DropTessarScript::Face::NONE);
  k.Run(1.5);
  EXPECT_EQ(coins.face(), DropTessarScript::Face::NONE);  // still the 1.5 s and the 0.5 s
  k.Run(0.6);
  EXPECT_EQ(coins.face(), DropTessarScript::Face::ITEM);
  EXPECT_FALSE(k.v->i_tessar[2]->gameObject().activeSelf());  // cells past the codes hide
}

TEST(VictoryScreen, AutoRepeatRunsFastAndStartsTheNextRun) {
  Victory k;
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = true;
  gm.m_nStageAutoCount = 1;
  gm.m_nStageAutoMax = 2;
  k.Open();
  k.f.engine.Frame();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 10.0f);
  ASSERT_TRUE(k.RunUntil(3, 10.0));
  EXPECT_FALSE(k.v->i_objNextPanel->activeSelf());
  k.Run(2.2);                         // the routine's next look, then 1 s
  EXPECT_EQ(k.hud->OpenPanel(), "");  // the next run has started
  EXPECT_EQ(gm.m_nStageAutoCount, 2);
}

TEST(VictoryScreen, StoppingTheRepeatAfterTheEndShowsTheButtons) {
  Victory k;
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = true;
  gm.m_nStageAutoCount = 1;
  gm.m_nStageAutoMax = 2;
  k.Open();
  ASSERT_TRUE(k.RunUntil(3, 10.0));
  k.v->i_objStageAuto->OnClickStop();
  EXPECT_TRUE(k.v->i_objNextPanel->activeSelf());
  k.Run(1.5);
  EXPECT_EQ(k.hud->OpenPanel(), "OpenVictoryPopup");  // no replay
}

}  // namespace

namespace {

TEST(VictoryScreen, ItsOwnLevelUpScreenHoldsTheHeroesUntilItCloses) {
  Victory k;
  k.v->onLevelUp = nullptr;
  CUserData::Instance().userInfoData.nLevel = 3;
  CUserData::Instance().userInfoData.nExp = 320;
  k.Open();
  k.Run(3.5);
  ASSERT_TRUE(k.v->i_objLevelUp->gameObject().activeSelf());
  EXPECT_EQ(k.v->m_nStatus, 0);
  k.v->i_objLevelUp->OnClickNext();  // the second page
  k.Run(0.5);
  k.v->i_objLevelUp->OnClickNext();  // closes: the victory's callback runs
  k.Run(0.5);
  EXPECT_FALSE(k.v->i_objLevelUp->gameObject().activeSelf());
  EXPECT_GE(k.v->m_nStatus, 1);
  EXPECT_TRUE(k.v->i_heros[0]->gameObject().activeSelf());
  EXPECT_FALSE(k.v->i_heros[1]->gameObject().activeSelf());
}

TEST(VictoryScreen, TheSoundingHeroIsTheLastLevelRiseElseTheFirstExperienceGain) {
  Victory k;
  CGameData& data = CGameManager::Instance().GameData();
  data.heroRankUpdata = {0, 100, 300, 600};
  struct Case {
    std::vector<std::pair<int, int>> expBeforeAfter;
    int sounding;
  };
  const Case cases[] = {
      {{{50, 50}, {50, 50}}, -1},
      {{{50, 50}, {50, 80}, {50, 90}}, 1},    // first gain
      {{{50, 150}, {50, 80}, {50, 120}}, 2},  // last level rise
      {{{50, 150}, {50, 60}}, 0},
  };
  for (const Case& c : cases) {
    auto& team = CGameManager::Instance().m_playerInfoData.heroList;
    team.clear();
    auto& owned = CUserData::Instance().userInfoData.heroList;
    owned.Clear();
    int id = 9000;
    for (const auto& [before, after] : c.expBeforeAfter) {
      HeroInfo h = controller_test::TeamHero(201);
      h.nId = ++id;
      h.nExp = before;
      h.nLevel = CUtils::GetHeroLevelByExp(201, before);
      team.push_back(h);
      MyHeroInfo m;
      m.nId = id;
      m.nHeroId = 201;
      m.nExp = after;
      owned.Set(id, m);
    }
    EXPECT_EQ(VictoryDetail::SoundingHero(), c.sounding) << c.expBeforeAfter.size();
  }
}

TEST(VictoryScreen, TheHeroCellsRunTheirBarsWhileTheHeroBlockComesIn) {
  Victory k;
  testsupport::LogCapture log;
  k.FirstHeroGainsALevel();
  k.Open();
  ASSERT_TRUE(k.RunUntil(2));
  EXPECT_FALSE(log.Has("is inactive")) << log.Text();
  EXPECT_GT(k.v->i_heros[0]->m_nTicks, 0);                   // the gaining hero's bar ticked
  EXPECT_EQ(k.v->i_heros[0]->i_labelExp->text(), "50/200");  // 150: level 2 from 100, 200 to go
}

// A hero that rose a level shows "LEVEL UP!" above its card, clear of the card's frame and of
// the player's block above the cards: it stood over the frame's top edge.
TEST(VictoryScreen, AHerosLevelUpMarkStandsAboveItsCardClearOfTheFrameAndThePlayerBlock) {
  Victory k;
  k.FirstHeroGainsALevel();
  k.Open();
  ASSERT_TRUE(k.RunUntil(2));
  k.Run(1.5);  // the bar's run ends with the mark
  ResultHeroScript* cell = k.v->i_heros[0];
  ASSERT_TRUE(cell->i_objLevelUpLabel->activeInHierarchy());
  const auto* mark = cell->i_objLevelUpLabel->GetComponent<engine::ui::Label>();
  const auto* frame = cell->i_objBody->GetComponent<engine::ui::Sprite>();
  const auto* block = k.v->i_objUserInfo->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Sprite>();
  ASSERT_TRUE(mark && frame && block);
  const engine::render::Rect m1 = mark->WorldRect(), card = frame->WorldRect(), above = block->WorldRect();
  EXPECT_GE(m1.y, card.top()) << "the mark reaches into the card's frame";
  EXPECT_LE(m1.top(), above.y) << "the mark reaches into the player's block";
  EXPECT_NEAR(m1.x + m1.w / 2, card.x + card.w / 2, 0.5f) << "the mark stands over its own card";
}

TEST(VictoryScreen, APlayerTapsThroughThePhasesAndLeavesByEachButton) {
  struct Case {
    const char* button;
    int targetStage;  // the stage information the lobby opens next, 0 none
  };
  const Case cases[] = {{"LOBBY", 0}, {"RETRY", 1013}, {"NEXT STAGE", 1014}};
  for (const Case& k : cases) {
    controller_test::HudScene s(Stage({{"H1101_5"}}, 1013));
    CGameManager& gm = CGameManager::Instance();
    for (int id : {1013, 1014}) gm.GameData().dicStageData.Set(id, Stage({{"H1101_5"}}, id));
    s.c->m_nKillCount = 1;
    s.c->m_listGetTessar = {"C100"};
    s.hud->OpenVictoryPopup();
    s.Frames(1);
    VictoryDetail& v = *s.hud->i_objVictoryPopup;
    ASSERT_EQ(v.m_nStatus, 0) << k.button;
    ASSERT_TRUE(s.Tap("VICTORY"));  // anywhere on the screen
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 10.0f) << k.button;
    for (int i = 0; i < 600 && v.m_nStatus != 3; ++i) s.Frames(1);
    ASSERT_EQ(v.m_nStatus, 3) << k.button;
    ASSERT_TRUE(s.Tap(k.button)) << k.button;
    EXPECT_EQ(gm.NextScene(), "LobbyScene") << k.button;
    EXPECT_EQ(gm.m_nTargetStage, k.targetStage) << k.button;
  }
}

}  // namespace
