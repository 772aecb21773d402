// The battle scene with its real HUD on a headless display: the HUD replaces the stand-in on
// the object "UIManager", fills the hero slots, flies the second token of the battle to the
// bag's x = 100 and goes on with the battle, and draws the timing gauge over the first hero
// (the frame is written as a PNG under the test's temporary folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/controller/GameScene.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/InGameHeroScript.h"
#include "battle/hud/InGameSkillInsensityScript.h"
#include "battle/hud/StageDropTessarScript.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "support/TestTempPath.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

TEST(BattleHudScene, TheSceneShowsTheRealHudWithSlotsTokensAndTheGauge) {
  ControllerFixture f(false);
  GameObject::Destroy(&f.pool->gameObject());
  engine::render::DisplayOptions options;
  options.headless = true;
  engine::render::Platform platform(f.engine, options);
  CGameManager& gm = CGameManager::Instance();
  gm.m_currentStageInfo = controller_test::Stage({{"H1101_5", "N1"}, {"G1203_9"}}, 1011);
  gm.m_currentStageDrops = {"H1101_5", "N_0_0_P9001_3"};
  gm.m_playerInfoData = PlayerInfo({controller_test::TeamHero(201), controller_test::TeamHero(203)}, {});
  auto& scenes = f.engine.scenes();
  RegisterGameScene(scenes);
  scenes.LoadScene("GameScene");
  f.engine.Frame();
  f.engine.Frame();

  GameObject* object = GameObject::Find("UIManager");
  ASSERT_NE(object, nullptr);
  auto* hud = object->GetComponent<CGameUIManager>();
  ASSERT_NE(hud, nullptr);
  auto* controller = GameObject::FindWithTag("GameController")->GetComponent<CGameController>();
  EXPECT_EQ(controller->m_gameUIManager, static_cast<IGameUIManager*>(hud));
  EXPECT_TRUE(hud->i_InGameHeroButtons[0]->HasBody());
  EXPECT_TRUE(hud->i_InGameHeroButtons[1]->HasBody());
  EXPECT_FALSE(hud->i_InGameHeroButtons[2]->HasBody());
  EXPECT_EQ(hud->Gages().size(), controller->m_objMyHeros.size() + controller->m_objEnemyHeros.size());

  engine::Time::SetTimeScale(1.0f);
  for (int wave = 1; wave <= 2; ++wave) {
    controller->m_nCurrentWave = wave;
    GameObject* token = CGameSpawnSystem::Instance()->GetObject("tessar");
    ASSERT_NE(token, nullptr);
    token->SetActive(true);
    controller->ShowDropTessar(token);
    controller->PauseAll(true);
    for (int i = 0; i < 30 * 2; ++i) f.engine.Frame();
    EXPECT_FALSE(controller->IsSkillLock()) << wave;
  }
  EXPECT_FLOAT_EQ(hud->i_objDropTessar->transform().localPosition().x, 100.0f);
  EXPECT_TRUE(hud->i_dropTessars[1]->gameObject().activeSelf());
  EXPECT_TRUE(hud->i_dropTessars[1]->i_objEtc->gameObject().activeSelf());

  CAIBaseScript& hero = *controller->m_objMyHeros[0].Get();
  hud->ShowSkillInsensityGage(hero, 0, 1.0f, 1.0f);
  // The last cast's tooltip and combo badge, and a damage number over the hero.
  ActiveSkillInfo skill;
  skill.nSkillId = 4291;
  skill.fSkillPowers[0] = 120.0f;
  hud->ShowSkillTooltip(&skill, 1, true, 2, 0.0f, 1.0f, 0.0f);
  hud->SetBlitzCombo(2);
  ASSERT_NE(hero.m_hudText, nullptr);
  hero.m_hudText->SetAlpha(1.0f);
  hero.m_hudText->AddText("1234", 1.0f, 0.3f, 0.3f, 1.0f, 1.0f, 30, false);
  for (int i = 0; i < 12; ++i) f.engine.Frame();
  EXPECT_TRUE(hud->i_scSkillIntensityPopup->IsActivity());
  EXPECT_TRUE(hud->i_objSkillTooltip->activeSelf());
  EXPECT_GT(hud->i_scSkillIntensityPopup->m_fGage, 0.0f);
  engine::render::Display* display = engine::render::Display::Current();
  ASSERT_NE(display, nullptr);
  display->KeepLastFrame();
  f.engine.Frame();
  const std::string png = ::testing::TempDir() + "battle_hud_gauge.png";
  testsupport::RemoveWhenTestEnds(png);
  EXPECT_TRUE(display->SaveScreenshot(png));
  EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
