// The versus screens' shared timing and the hook that makes a mode's screen on its ready panel:
// a mode's screen when installed (in the mode's battle scene too), none when empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModeHudFakes.h"
#include "battle/controller/GameScene.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/CGameUIManagerDuel.h"
#include "battle/hud/CGameUIManagerSkyArena.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"

namespace {

using engine::GameObject;
using modehud_test::ModeHudFixture;

// Records the steps with the game time each began at.
class RecordingVersus : public ReadyDetailBase {
  ENGINE_COMPONENT(RecordingVersus, ReadyDetailBase)

 public:
  // Each entry pairs a step's name with its time; entries keep call order, so the test reads them
  // by index.
  std::vector<std::pair<std::string, float>> steps;

 protected:
  // The overrides below only note the call and do not go on to the base's own steps, so what gets
  // measured is the base's schedule alone.
  void Note(const char* step) { steps.emplace_back(step, engine::Time::time()); }
  void SetTessar() override { Note("tokens"); }
  void ShowLightning() override { Note("lightning"); }
  void ShowVSEffect() override { Note("effect"); }
  void ShowVS() override { Note("vs"); }
};

// Steps are timed from the lightning, not from Show(), because the wait for the physics step
// varies. The pauses add up: the effect at 0.3 s, the VS at 0.3 + 0.2 = 0.5 s, the finish at 0.5 +
// 4 = 4.5 s.
TEST(VersusScreen, StepsAfterOnePhysicsStepThenPointThreePointTwoAndFour) {
  ModeHudFixture<CGameUIManagerArena> h(StageType::ARENA);
  GameObject* panel = GameObject::Create("Panel");
  auto* v = panel->AddComponent<RecordingVersus>();
  int finished = 0;
  std::vector<float> finishedAt;
  v->onFinish = [&] {
    // The count is kept so that a second finish would show, and the time so that the last pause
    // can be measured.
    ++finished;
    finishedAt.push_back(engine::Time::time());
  };
  h.Frames(1);
  const float start = engine::Time::time();
  v->Show();
  EXPECT_TRUE(v->steps.empty()) << "the tokens wait for the next physics step";
  h.Frames(1);
  ASSERT_EQ(v->steps.size(), 2u);
  EXPECT_EQ(v->steps[0].first, "tokens");
  EXPECT_EQ(v->steps[1].first, "lightning");
  // Stops just short of the end: both later steps must have run, but not the finish. The 0.2 s run
  // further down then crosses it.
  h.Seconds(ReadyDetailBase::TotalSeconds() - 0.1f);
  EXPECT_EQ(finished, 0);
  ASSERT_EQ(v->steps.size(), 4u);
  const float lit = v->steps[1].second;
  EXPECT_NEAR(v->steps[2].second - lit, 0.3f, 0.04f);
  EXPECT_NEAR(v->steps[3].second - lit, 0.5f, 0.04f);
  h.Seconds(0.2f);
  ASSERT_EQ(finished, 1);
  EXPECT_NEAR(finishedAt[0] - lit, 4.5f, 0.04f);
  // Bounds the part the other checks leave out, the wait between Show() and the first steps.
  EXPECT_LE(lit - start, 0.05f);
  EXPECT_FALSE(v->IsPlaying());
}

TEST(VersusScreen, TheHookMakesTheModesScreenAndWithoutOneTheBattleStartsOnceLoaded) {
  std::vector<BattleHooks::VersusMode> asked;
  {
    ModeHudFixture<CGameUIManagerArena> h(StageType::ARENA);
    // Cleared after the fixture is built and before the HUD is added, because the HUD picks its
    // screen inside AddComponent: m_readyDetail is checked with no frame between.
    BattleHooks::Current().makeVersusScreen = nullptr;
    auto* bare = GameObject::Create("BareHud")->AddComponent<CGameUIManagerArena>();
    EXPECT_EQ(bare->m_readyDetail, nullptr) << "no hook: no versus screen";
    EXPECT_EQ(bare->i_objReadyPanel->transform().Find("Versus"), nullptr);
    h.Frames(1);
    // With no screen to play, the panel closes and the controller is told within this one call; no
    // frame runs before the checks.
    bare->gameObject().SendMessage("FinishLoadingScene");
    EXPECT_FALSE(bare->i_objReadyPanel->activeSelf()) << "the panel hands over at once";
    EXPECT_EQ(h.c->nReadyFinish, 1);
  }
  {
    ModeHudFixture<CGameUIManagerArena> h(StageType::ARENA);
    // The fixture reset the hooks; a later HUD asks the installed maker.
    BattleHooks::Current().makeVersusScreen = [&](BattleHooks::VersusMode mode,
                                                  GameObject& panel) -> ReadyPanelDetail* {
      // Noted before the mode is filtered, so the modes that get no screen are counted too.
      asked.push_back(mode);
      if (mode != BattleHooks::VersusMode::ARENA) return nullptr;
      return panel.AddComponent<RecordingVersus>();
    };
    GameObject* o = GameObject::Create("ArenaHud");
    auto* arena = o->AddComponent<CGameUIManagerArena>();
    // The cast gives null for a missing screen and for one of another type, so the assertion
    // proves that the maker's own component was kept.
    auto* mine = dynamic_cast<RecordingVersus*>(arena->m_readyDetail);
    ASSERT_NE(mine, nullptr);
    auto* sanc = GameObject::Create("SancHud")->AddComponent<CGameUIManagerSanc>();
    EXPECT_EQ(sanc->m_readyDetail, nullptr) << "a mode the maker has none for";
    auto* sky = GameObject::Create("SkyHud")->AddComponent<CGameUIManagerSkyArena>();
    EXPECT_EQ(sky->m_readyDetail, nullptr);
    // Three HUDs, three requests: each asks once, with its own mode, in the order they were
    // created.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], BattleHooks::VersusMode::ARENA);
    EXPECT_EQ(asked[1], BattleHooks::VersusMode::SANC);
    EXPECT_EQ(asked[2], BattleHooks::VersusMode::SKY_ARENA);

    // The mode's screen hands over to the battle when it finishes.
    h.Frames(1);
    arena->gameObject().SendMessage("FinishLoadingScene");
    // The extra 0.2 s covers the wait for the physics step that comes before the timed part.
    h.Seconds(ReadyDetailBase::TotalSeconds() + 0.2f);
    EXPECT_FALSE(arena->i_objReadyPanel->activeSelf());
  }
}

// The arena's battle scene, loaded after the arena's start, shows the mode's own versus screen,
// made with the opponent that start set (its name and level, not an empty side).
TEST(VersusScreen, TheArenaBattleSceneShowsTheModesScreenWithTheStartsOpponent) {
  ModeHudFixture<CGameUIManagerArena> h(StageType::ARENA);
  int asked = 0;
  std::string rival;
  int rivalLevel = 0;
  BattleHooks::Current().makeVersusScreen = [&](BattleHooks::VersusMode, GameObject& panel) -> ReadyPanelDetail* {
    ++asked;
    // The opponent is read at the moment the screen is asked for, so the checks at the end fail if
    // the scene makes its HUD before the start has stored the opponent.
    rival = CGameManager::Instance().m_defenderInfoData.strName;
    rivalLevel = CGameManager::Instance().m_defenderInfoData.nLevel;
    return panel.AddComponent<RecordingVersus>();
  };
  // The fixture's own controller and HUD hold these tags. Without giving them up, the lookup after
  // the load could find the fixture's HUD instead of the scene's.
  GameObject::FindWithTag("GameController")->SetTag("Untagged");
  GameObject::FindWithTag("GameUIManager")->SetTag("Untagged");
  DefenderInfo opponent;
  opponent.strName = "Rival";
  opponent.nLevel = 12;
  // A list with no heroes, not a null pointer.
  opponent.heroList = std::make_shared<std::vector<HeroInfo>>();
  // Must come before the load, since the maker reads the opponent while the scene is being set up.
  CGameManager::Instance().ArenaGameStart(opponent, 0, 1, 0, 0);
  RegisterDuelModeScenes(h.f.engine.scenes());
  h.f.engine.scenes().LoadScene("GameSceneArena");
  h.Frames(1);
  GameObject* ui = GameObject::FindWithTag("GameUIManager");
  ASSERT_NE(ui, nullptr);
  auto* hud = ui->GetComponent<CGameUIManagerArena>();
  ASSERT_NE(hud, nullptr);
  EXPECT_NE(dynamic_cast<RecordingVersus*>(hud->m_readyDetail), nullptr);
  // The fixture's HUD was made before the maker was installed, so the one request counted is the
  // loaded scene's.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(rival, "Rival");
  EXPECT_EQ(rivalLevel, 12);
}

}  // namespace
