// The game-over screen: the retry price of the row the controller charges (the fixed table
// where a row is missing), the video button before the first retry only, the dropped tokens;
// its buttons pressed by a player.
#include <gtest/gtest.h>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameoverDetail.h"
#include "battle/hud/StageDropTessarScript.h"
#include "core/ui/ErrorPopupUI.h"
#include "engine/ui/Label.h"
#include "net/services/CVideoAdsManager.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/HudScene.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using engine::GameObject;

TEST(GameoverScreen, PriceOfTheChargedRowElseTheTable) {
  ControllerFixture f;
  struct Case {
    int retries;
    int price;
  };
  for (const Case& k : {Case{0, 5}, Case{1, 10}, Case{3, 40}, Case{6, 50}})
    EXPECT_EQ(GameoverDetail::RetryPrice(k.retries), k.price) << k.retries;
  auto row = std::make_shared<ItemPriceInfo>();
  row->strId = "RETRY_5";
  row->strPrice = "G70";
  CGameManager::Instance().GameData().dicItemPriceData.Set("RETRY_5", row);
  EXPECT_EQ(GameoverDetail::RetryPrice(6), 70);  // clamped to the fifth row
  EXPECT_EQ(GameoverDetail::RetryPrice(1), 10);
}

TEST(GameoverScreen, LabelVideoButtonAndTokensFromTheController) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013), {"N", "1_2_3_201", "N", "1_2_3_P7"});
  GameObject* o = GameObject::Create("UIManager");
  o->SetTag("GameUIManager");
  auto* hud = o->AddComponent<CGameUIManager>();
  hud->SetScripted(false);
  c->SetUIManager(hud);
  f.engine.Frame();
  CVideoAdsManager::Instance().IsAdsReady();  // the videos start loading
  f.engine.RunFor(2.0);
  const bool ready = CVideoAdsManager::Instance().IsAdsReady();
  EXPECT_TRUE(ready);
  c->m_nDropCount = 2;
  hud->OpenGameoverPopup();
  GameoverDetail& g = *hud->i_objGameoverPopup;
  ASSERT_TRUE(g.gameObject().activeSelf());
  EXPECT_EQ(hud->OpenPanel(), "OpenGameoverPopup");
  EXPECT_EQ(g.i_labelPrice->text(), "x 5");
  EXPECT_EQ(g.i_objAdButton->activeSelf(), ready);
  EXPECT_TRUE(g.i_dropTessars[0]->gameObject().activeSelf());
  EXPECT_TRUE(g.i_dropTessars[1]->gameObject().activeSelf());
  EXPECT_FALSE(g.i_dropTessars[2]->gameObject().activeSelf());
  c->m_nRetryCount = 1;
  hud->OpenGameoverPopup();
  EXPECT_EQ(g.i_labelPrice->text(), "x 10");
  EXPECT_FALSE(g.i_objAdButton->activeSelf());
  c->m_nRetryCount = 6;
  hud->OpenGameoverPopup();
  EXPECT_EQ(g.i_labelPrice->text(), "x 50");
}

TEST(GameoverScreen, APlayerTapsRetryWithoutTheGemsThenGivesUp) {
  controller_test::HudScene s(Stage({{"H1101_5"}}, 1013));
  CUserData::Instance().userInfoData.nGems = 0;
  auto row = std::make_shared<ItemPriceInfo>();
  row->strId = "RETRY_1";
  row->strPrice = "G5";
  CGameManager::Instance().GameData().dicItemPriceData.Set("RETRY_1", row);
  s.hud->OpenGameoverPopup();
  s.Frames(1);
  GameoverDetail& g = *s.hud->i_objGameoverPopup;
  // A retry that cannot be paid keeps the screen.
  ASSERT_TRUE(s.Tap("RETRY"));
  EXPECT_TRUE(g.gameObject().activeSelf());
  EXPECT_EQ(s.hud->OpenPanel(), "OpenGameoverPopup");
  // The gem shop's offer over it, closed, gives the screen its buttons back.
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  ASSERT_TRUE(s.Tap("Close"));
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  ASSERT_TRUE(s.Tap("GIVE UP"));
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(s.hud->OpenPanel(), "");
  EXPECT_TRUE(CGameManager::Instance().m_isGameTipPopup);  // the failure is posted
}

}  // namespace
