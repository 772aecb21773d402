// The result screens' player block: the level bar's text and fill, the gains counting up over
// two seconds (a quick pass reads them as the difference from the snapshot), the callback at
// once without a level rise or only after the level-up screen closes, and a new Show or a
// disabled block stopping the running count.
#include <gtest/gtest.h>

#include "battle/hud/results/ResultUserLevelExpDetail.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "support/GlobalState.h"

namespace {

using engine::GameObject;
using tavrik::ResultUserLevelExpDetail;

struct Block {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
  ResultUserLevelExpDetail* b = nullptr;
  VictoryLevelUpDetail* levelUp = nullptr;
  int calls = 0;
  UserRankUpInfo prev;
  Block() {
    testsupport::ResetGlobalState();
    CGameData& data = CGameManager::Instance().GameData();
    data.userRankUpdata = {0, 100, 300, 600, 1000};
    data.dicZLSetting.Set("MAX_LEVEL", 5);
    engine::Time::SetTimeScale(1.0f);
    b = GameObject::Create("Block")->AddComponent<ResultUserLevelExpDetail>();
    GameObject* o = GameObject::Create("LevelUp");
    levelUp = o->AddComponent<VictoryLevelUpDetail>();
    o->SetActive(false);
    b->levelUpDetail = levelUp;
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strName = "Mira";
    u.nLevel = 2;
    u.nExp = 250;
    u.nCoins = 12500;
    prev.nLevel = 2;
    prev.nExp = 150;
    prev.nCoins = 10000;
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) engine.Frame();
  }
};

TEST(ResultPlayerBlock, LevelBarTextAndFill) {
  Block k;
  struct Case {
    int level, exp;
    std::string text;
    float fill;
  };
  const Case cases[] = {
      {2, 150, "50/200", 0.25f},
      {1, 0, "0/100", 0.0f},
      {4, 999, "399/400", 399.0f / 400.0f},
      {5, 1000, engine::ui::Localization::Get("BASIC_MAX"), 1.0f},  // the maximum level
  };
  for (const Case& c : cases) {
    k.b->UpdateLvExpGauge(c.level, c.exp);
    EXPECT_EQ(k.b->userLevelLabel->text(), std::to_string(c.level));
    EXPECT_EQ(k.b->userExpLabel->text(), c.text) << c.exp;
    EXPECT_FLOAT_EQ(k.b->userExpGauge->fillAmount(), c.fill) << c.exp;
  }
}

TEST(ResultPlayerBlock, AQuickPassCountsTheDifferenceAndCallsBackAtTheEnd) {
  Block k;
  k.b->Show(k.prev, [&] { ++k.calls; });
  k.Run(0.4);
  EXPECT_EQ(k.b->userNameLabel->text(), "Mira");
  EXPECT_EQ(k.b->gainCoinValueLabel->text(), "0");
  EXPECT_EQ(k.b->userExpLabel->text(), "50/200");
  k.Run(1.5);  // halfway through the two seconds
  EXPECT_NE(k.b->gainCoinValueLabel->text(), "0");
  EXPECT_EQ(k.calls, 0);
  k.Run(1.2);
  EXPECT_EQ(k.b->gainCoinValueLabel->text(), "2,500");
  EXPECT_EQ(k.b->gainExpValueLabel->text(), "100");
  EXPECT_EQ(k.b->userExpLabel->text(), "150/200");
  EXPECT_EQ(k.calls, 1);
  EXPECT_FALSE(k.b->IsShowing());
}

TEST(ResultPlayerBlock, ABattleReadsTheStageRewards) {
  Block k;
  CGameManager::Instance().m_nCurrentStageExp = 1234;
  CGameManager::Instance().m_nCurrentStageCoins = 56789;
  k.b->Show([&] { ++k.calls; });
  k.Run(3.0);
  EXPECT_EQ(k.b->showType, ResultUserLevelExpDetail::ShowTypes::NORMAL);
  EXPECT_EQ(k.b->gainExpValueLabel->text(), "1,234");
  EXPECT_EQ(k.b->gainCoinValueLabel->text(), "56,789");
  // Without a battle controller the snapshot is empty, so level 0 counts as risen.
  EXPECT_TRUE(k.levelUp->gameObject().activeSelf());
}

TEST(ResultPlayerBlock, ALevelRiseOpensTheLevelUpAndCallsBackOnlyWhenItCloses) {
  Block k;
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = true;
  CUserData::Instance().userInfoData.nLevel = 3;
  CUserData::Instance().userInfoData.nExp = 320;
  k.b->Show(k.prev, [&] { ++k.calls; });
  k.Run(3.0);
  EXPECT_TRUE(k.levelUp->gameObject().activeSelf());
  EXPECT_FALSE(gm.m_isStageAuto);
  EXPECT_TRUE(gm.m_isLevelUp);
  EXPECT_EQ(k.calls, 0);
  k.levelUp->OnClickNext();
  k.Run(0.5);
  k.levelUp->OnClickNext();
  k.Run(0.5);
  EXPECT_EQ(k.calls, 1);
  EXPECT_FALSE(k.levelUp->gameObject().activeSelf());
}

TEST(ResultPlayerBlock, ANewShowOrADisabledBlockStopsTheRunningCount) {
  Block k;
  k.b->Show(k.prev, [&] { ++k.calls; });
  k.Run(1.0);
  k.b->Show(k.prev, [&] { k.calls += 10; });  // restarts: only the new callback runs
  k.Run(3.0);
  EXPECT_EQ(k.calls, 10);
  k.b->Show(k.prev, [&] { ++k.calls; });
  k.Run(1.0);
  k.b->SetEnabled(false);
  k.Run(3.0);
  EXPECT_EQ(k.calls, 10);
  EXPECT_FALSE(k.b->IsShowing());
}

}  // namespace
