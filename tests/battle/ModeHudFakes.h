// A mode battle controller that reports what a test sets (time left, or a time left that runs
// down with the virtual clock; rage step, HP still to come) and counts the HUD's hand-over
// calls, and a fixture that puts a mode HUD over it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/CGameUIManager.h"
#include "core/assets/CSoundManager.h"
#include "core/base/CoreHooks.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/ReadyDetailStandIn.h"

namespace modehud_test {

class FakeModeController : public CGameController {
  ENGINE_COMPONENT(FakeModeController, CGameController)

 public:
  static void Bind(engine::ClassBinder<FakeModeController>&) {}
  float GameTime() override { return endsAt ? *endsAt - engine::Time::time() : fTime; }
  float RealGameTime() override { return endsAt ? *endsAt - engine::Time::time() : fRealTime; }
  // Both times left run down from these seconds with the engine's clock.
  void CountDownFrom(float fSeconds) { endsAt = engine::Time::time() + fSeconds; }
  bool IsRageMode() override { return isRage; }
  void ReadyFinish() override {
    ++nReadyFinish;
    CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  }
  std::int64_t GetReadyHP(bool) override { return nReadyHP; }
  std::int64_t GetTotalHP(bool) override { return nTotalHP; }
  int GetTotalHeroCount(bool isTeam) override { return isTeam ? nTeamTotal : nEnemyTotal; }
  int GetDieCount(bool isTeam) override { return isTeam ? nTeamDead : nEnemyDead; }
  int GetTeamId() override { return nTeamId; }
  int GetEnemyTeamId() override { return nEnemyId; }
  void SetSkyArenaWaveBuff(int nBuffNo, bool isTeam) override { buffs.emplace_back(nBuffNo, isTeam); }

  float fTime = 100.0f, fRealTime = 100.0f;
  std::optional<float> endsAt;  // set by CountDownFrom
  bool isRage = false;
  int nReadyFinish = 0;
  std::int64_t nReadyHP = 0, nTotalHP = 0;
  int nTeamTotal = 0, nEnemyTotal = 0, nTeamDead = 0, nEnemyDead = 0;
  int nTeamId = 1, nEnemyId = 1;
  std::vector<std::pair<int, bool>> buffs;  // the wave buffs reported, with their side
};

// The stage's waves give the enemy units; the HUD of the given kind replaces the base one.
template <class Hud>
struct ModeHudFixture {
  controller_test::ControllerFixture f;
  engine::audio::Audio audio{true};
  FakeModeController* c = nullptr;
  Hud* hud = nullptr;

  explicit ModeHudFixture(StageType type, std::vector<std::vector<std::string>> waves = {{"H1101_5"}}) {
    auto stage = controller_test::Stage(std::move(waves));
    stage->nStageType = type;
    CGameManager::Instance().m_currentStageInfo = stage;
    engine::GameObject* co = engine::GameObject::Create("GameController");
    co->SetTag("GameController");
    c = co->AddComponent<FakeModeController>();
    c->SetUIManager(&f.ui);
    c->SetUp();
    // The duel HUDs' versus screens play the timing of the modes' own.
    ReadyDetailStandIn::Install();
    engine::GameObject* o = engine::GameObject::Create("GameUIManager");
    o->SetTag("GameUIManager");
    hud = o->AddComponent<Hud>();
    c->SetUIManager(hud);
    // Every UI sound has a clip, so the plays can be counted.
    CoreHooks::Current().loadClip = [](const std::string&, ASSETPATH) { return true; };
    CSoundManager::Instance().LoadSound();
    CGameManager::Instance().m_gameStatus = GameStatus::READY;
    engine::Time::SetTimeScale(1.0f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) f.engine.Frame();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
  // UI clips played since the last call.
  int Clips() {
    int n = 0;
    for (const auto& call : audio.calls()) n += call.kind == engine::audio::AudioCall::Kind::PlayClip;
    audio.ClearCalls();
    return n;
  }
};

// Runs the HUD's countdown down from 2.5 s on the virtual clock: each whole second shows as it
// comes, the last one reads "0" and so does the time just past the end; a frame within a shown
// second sets nothing (a text put on the label by hand is still there after it).
template <class Hud>
void ExpectCountdownSetOncePerSecond(ModeHudFixture<Hud>& h) {
  engine::ui::Localization::LoadCsv("EN", "INFINITY_MODE_TIMER,{0} s\n");
  engine::ui::Localization::SetLocale("EN");
  h.Frames(1);
  engine::ui::Label& timer = *h.hud->i_labelTimer;
  h.c->CountDownFrom(2.5f);
  h.Frames(1);
  EXPECT_EQ(timer.text(), "2 s");
  timer.SetText("set by hand");
  h.Frames(10);
  EXPECT_EQ(timer.text(), "set by hand") << "a frame within the same second set the countdown again";
  h.Seconds(0.5f);
  EXPECT_EQ(timer.text(), "1 s");
  h.Seconds(1.0f);
  EXPECT_EQ(timer.text(), "0 s") << "the last second";
  h.Seconds(0.5f);
  EXPECT_EQ(timer.text(), "0 s") << "past the end";
}

}  // namespace modehud_test
