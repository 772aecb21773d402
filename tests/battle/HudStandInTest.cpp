// The tests' light in-battle HUD: a reward token's flight ends 0.5 s later (never within
// the call) and releases the battle's pause; the popups asked for are recorded; the start
// banner stays through the intro.
#include <gtest/gtest.h>

#include "support/battle/CGameUIManagerStandIn.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;

TEST(HudStandIn, TheTokenFlightReleasesThePauseHalfASecondLater) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  auto* hud = engine::GameObject::Create("GameUIManager")->AddComponent<CGameUIManagerStandIn>();
  c->SetUIManager(hud);
  const int drops = c->DropCount();
  engine::GameObject* token = f.pool->GetObject("tessar");
  token->SetActive(true);
  const int free = f.pool->FreeCount("tessar");
  c->PauseAll(true);
  c->ShowDropTessar(token);
  EXPECT_EQ(c->DropCount(), drops + 1);
  EXPECT_TRUE(c->IsSkillLock());  // not within the call
  f.engine.RunFor(0.3);
  EXPECT_TRUE(c->IsSkillLock());
  f.engine.RunFor(0.3);
  EXPECT_FALSE(c->IsSkillLock());
  EXPECT_FALSE(token->activeSelf());  // back in the pool
  EXPECT_EQ(f.pool->FreeCount("tessar"), free + 1);

  EXPECT_EQ(engine::GameObject::Find("ResultPanel"), nullptr);  // hidden until a panel opens
  hud->OpenGameoverPopup();
  EXPECT_NE(engine::GameObject::Find("ResultPanel"), nullptr);
  hud->OpenRewardPopup({"H1203"});
  EXPECT_EQ(hud->Popups(), (std::vector<std::string>{"OpenGameoverPopup", "OpenRewardPopup"}));

  hud->ShowStartMessage();
  f.engine.RunFor(3.0);
  EXPECT_EQ(hud->Banner(), "BATTLE START");  // still in the intro
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  f.engine.RunFor(0.1);
  EXPECT_EQ(hud->Banner(), "");
}

TEST(HudStandIn, ScriptedPopupsPressTheirButtons) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  auto* hud = engine::GameObject::Create("GameUIManager")->AddComponent<CGameUIManagerStandIn>();
  hud->SetScripted(true);
  c->SetUIManager(hud);
  CUserData::Instance().userInfoData.questList.clear();
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = false;
  hud->OpenRewardPopup({"H1203", "P9001_3"});
  EXPECT_EQ(hud->OpenPanel(), "OpenRewardPopup");
  EXPECT_EQ(hud->RewardTokens(), (std::vector<std::string>{"H1203", "P9001_3"}));
  f.engine.RunFor(1.2);
  // Next: nothing advanced, so the victory panel at once; then back to the lobby.
  EXPECT_EQ(hud->Popups(), (std::vector<std::string>{"OpenRewardPopup", "OpenVictoryPopup"}));
  f.engine.RunFor(1.2);
  EXPECT_EQ(hud->OpenPanel(), "");
  EXPECT_EQ(gm.NextScene(), "LobbyScene");
  EXPECT_FALSE(gm.m_isStageAuto);
}

}  // namespace
