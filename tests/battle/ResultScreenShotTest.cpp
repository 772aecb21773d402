// Headless frames of the battle scene's pause screen (stage and wave lines, the leader's and
// the helper's buffs, the tokens dropped so far), of the victory's level-up screen and of the
// game-over screen, written as PNG files under the test's temporary folder, which a passing test
// removes unless TESSAR_KEEP_TEST_FILES is set (for a look at them).
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/controller/GameScene.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameoverDetail.h"
#include "battle/hud/PauseDetail.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "support/LogCapture.h"
#include "support/TestTempPath.h"
#include "support/battle/ControllerFakes.h"

namespace {

using engine::GameObject;

// Boots the real GameScene on a headless platform with seeded stage, team and texts, so that a
// test only opens its popup through hud or controller and ends with Shot. Both pointers belong to
// the loaded scene.
struct Scene {
  controller_test::ControllerFixture f{false};
  // Declared after f, so it is destroyed first, while the engine it was built on still exists.
  std::unique_ptr<engine::render::Platform> platform;
  CGameUIManager* hud = nullptr;
  CGameController* controller = nullptr;

  Scene() {
    GameObject::Destroy(&f.pool->gameObject());
    engine::render::DisplayOptions options;
    options.headless = true;
    platform = std::make_unique<engine::render::Platform>(f.engine, options);
    // The placeholder {0} takes the skill's power, and the numbers in the keys are the skill ids
    // given to leader and helper below.
    engine::ui::Localization::LoadCsv(
        "EN_US",
        "KEY,EN_US\nBASIC_LV,Lv\nMESSAGE_LIST_PVP,Wave\nCHAPTER_NAME_10,Green Vale\nHERO_LBUFF_NAME_105,Iron Wall\n"
        "HERO_LBUFF_NAME_122,Pack Hunt\nHERO_LBUFF_DESC_105,Team defence +{0}%\nHERO_LBUFF_DESC_122,Team attack "
        "+{0}%\n");
    engine::ui::Localization::SetLocale("EN_US");
    CGameManager& gm = CGameManager::Instance();
    gm.m_currentStageInfo = controller_test::Stage({{"H1101_5"}, {"H1102_5"}}, 1011);
    gm.m_currentStageDrops = {"H1101_5", "N"};
    HeroInfo leader = controller_test::TeamHero(201), helper = controller_test::TeamHero(203);
    // One power for every entry of the array, so the number in the description is 12 whichever
    // entry the skill's level picks.
    auto skill = [](int id) {
      auto s = std::make_shared<LeaderSkillInfo>();
      s->nSkillId = id;
      s->fSkillPowers.fill(12.0f);
      return s;
    };
    leader.leaderSkillInfo = skill(105);
    leader.nLeaderSkillLevel = 3;
    helper.leaderSkillInfo = skill(122);
    helper.nLeaderSkillLevel = 2;
    gm.m_playerInfoData = PlayerInfo({leader, controller_test::TeamHero(202)}, {helper});
    // A helper of type 0 lends no leader skill, so the type must be set for the helper's buff to
    // count.
    CUserData::Instance().userInfoData.helperInfo.nHelperType = 1;
    // Stage, team and texts are in place by now, because the scene's objects start up from this
    // shared data. Registering comes first, as LoadScene finds the scene by its name.
    RegisterGameScene(f.engine.scenes());
    f.engine.scenes().LoadScene("GameScene");
    f.engine.Frame();
    f.engine.Frame();
    // Looked up after two frames on the loaded scene. The results are used directly, so both
    // objects must exist by then.
    hud = GameObject::Find("UIManager")->GetComponent<CGameUIManager>();
    controller = GameObject::FindWithTag("GameController")->GetComponent<CGameController>();
  }
  // Renders one more frame and saves it as a PNG in the test's temporary folder. KeepLastFrame has
  // to come before that frame, or there would be no kept picture for SaveScreenshot to write.
  std::string Shot(const std::string& name) {
    engine::render::Display* display = engine::render::Display::Current();
    display->KeepLastFrame();
    f.engine.Frame();
    const std::string png = ::testing::TempDir() + name;
    testsupport::RemoveWhenTestEnds(png);
    EXPECT_TRUE(display->SaveScreenshot(png));
    EXPECT_TRUE(std::filesystem::exists(png));
    return png;
  }
};

TEST(ResultScreenShot, ThePauseScreenWithTheBuffsAndTokens) {
  Scene s;
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  s.controller->m_nDropCount = 1;
  s.hud->OnClickPauseButton();
  ASSERT_TRUE(s.hud->IsPauseShown());
  auto* detail = s.hud->i_objPausePopup->GetComponent<PauseDetail>();
  // The title joins the name under HERO_LBUFF_NAME_105, the BASIC_LV text and the leader's skill
  // level 3.
  EXPECT_EQ(detail->i_labelLeaderBuffTitle->text(), "Iron Wall [Lv.3]");
  EXPECT_EQ(detail->i_labelHelperBuffDesc->text(), "Team attack +12%");
  s.Shot("battle_pause.png");
}

TEST(ResultScreenShot, TheVictorysLevelUpScreen) {
  Scene s;
  CGameData& data = CGameManager::Instance().GameData();
  // Experience thresholds by rank. Going from 3195 to 3205 crosses the entry 3200, which fits the
  // step from level 9 to level 10 set below.
  data.userRankUpdata = {0, 100, 250, 450, 700, 1000, 1400, 1900, 2500, 3200, 4000, 5000};
  data.dicZLSetting.Set("MAX_LEVEL", 80);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 10;
  u.nExp = 3205;
  u.nMaxStamina = 62;
  // The controller's copy holds the rank before the battle and the user data the rank after it.
  // The difference between the two, level 9 to 10 and stamina 60 to 62, is what calls up the
  // level-up screen.
  s.controller->m_prevRankData.nLevel = 9;
  s.controller->m_prevRankData.nExp = 3195;
  s.controller->m_prevRankData.nMaxStamina = 60;
  s.controller->m_nKillCount = 1;
  engine::Time::SetTimeScale(1.0f);
  s.hud->OpenVictoryPopup();
  VictoryDetail* v = s.hud->i_objVictoryPopup;
  // Waits at most 150 frames, five seconds at 30 frames a second, and stops as soon as the
  // level-up panel shows. The assertion after the loop tells a timeout from success.
  for (int i = 0; i < 30 * 5 && !v->i_objLevelUp->gameObject().activeInHierarchy(); ++i) s.f.engine.Frame();
  ASSERT_TRUE(v->i_objLevelUp->gameObject().activeInHierarchy());
  for (int i = 0; i < 30 * 2; ++i) s.f.engine.Frame();  // the opening
  EXPECT_EQ(v->i_objLevelUp->i_labelLvData->text(), "10");
  s.Shot("battle_victory_level_up.png");
}

TEST(ResultScreenShot, TheVictoryPanelHidesTheBattlesOwnWidgets) {
  Scene s;
  // Created once the scene is up, so the overlap count covers the victory panel and not the
  // loading.
  testsupport::LogCapture log;
  // Checked first, since a bottom bar that was hidden from the start would make the later check
  // pass without proving anything.
  ASSERT_TRUE(s.hud->i_objBottom->activeInHierarchy());
  engine::Time::SetTimeScale(1.0f);
  s.hud->OpenVictoryPopup();
  for (int i = 0; i < 30; ++i) s.f.engine.Frame();
  // The hero slots, AUTO and speed, the tokens and the stage title no longer show through.
  EXPECT_FALSE(s.hud->i_objBottom->activeInHierarchy());
  EXPECT_TRUE(s.hud->i_objVictoryPopup->gameObject().activeInHierarchy());
  // The popup's parent also holds the battle's widgets, so walking its children covers all
  // siblings of the popup without naming them. activeSelf shows that each one was itself switched
  // off.
  GameObject* camera = &s.hud->i_objVictoryPopup->gameObject().transform().parent()->gameObject();
  for (std::size_t i = 0; i < camera->transform().childCount(); ++i) {
    const GameObject& child = camera->transform().GetChild(i)->gameObject();
    if (&child == &s.hud->i_objVictoryPopup->gameObject()) continue;
    EXPECT_FALSE(child.activeSelf()) << child.name() << " shows under the victory panel";
  }
  EXPECT_EQ(log.Count("ui: labels overlap"), 0) << log.Text();
  s.Shot("battle_victory.png");
}

TEST(ResultScreenShot, TheGameoverScreen) {
  Scene s;
  s.controller->m_nDropCount = 1;
  s.hud->OpenGameoverPopup();
  ASSERT_TRUE(s.hud->i_objGameoverPopup->gameObject().activeSelf());
  s.Shot("battle_gameover.png");
}

}  // namespace
