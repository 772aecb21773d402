// The battle scene of a stage with its real HUD on a headless display and an input driver: the
// tests press the HUD's screens through the input system, at the place a player sees them
// (testsupport::PlaceOfTap: a button covered or off its picture fails the test), as a finger or a
// mouse click in the window does.
#pragma once

#include <memory>
#include <string_view>

#include "battle/controller/GameScene.h"
#include "battle/hud/CGameUIManager.h"
#include "engine/input/Input.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Finder.h"
#include "support/Taps.h"
#include "support/battle/ControllerFakes.h"

namespace controller_test {

inline engine::render::DisplayOptions HeadlessDisplay() {
  engine::render::DisplayOptions options;
  options.headless = true;
  return options;
}

class HudScene {
 public:
  ControllerFixture f{false};
  engine::render::Platform platform{f.engine, HeadlessDisplay()};
  engine::input::InputDriver driver{platform.input()};
  CGameController* c = nullptr;
  CGameUIManager* hud = nullptr;

  // The scene of the stage with hero 201 in the team, two frames in, at speed 1.
  explicit HudScene(std::shared_ptr<StageInfo> stage) {
    engine::GameObject::Destroy(&f.pool->gameObject());  // the scene brings its own
    CGameManager& gm = CGameManager::Instance();
    gm.m_currentStageInfo = std::move(stage);
    gm.m_playerInfoData = PlayerInfo({TeamHero(201)}, {});
    RegisterGameScene(f.engine.scenes());
    f.engine.scenes().LoadScene("GameScene");
    Frames(2);
    if (engine::GameObject* o = engine::GameObject::FindWithTag("GameController"))
      c = o->GetComponent<CGameController>();
    if (engine::GameObject* o = engine::GameObject::Find("UIManager")) hud = o->GetComponent<CGameUIManager>();
    if (hud) hud->SetScripted(false);
    engine::Time::SetTimeScale(1.0f);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) f.engine.Frame();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) f.engine.Frame();
  }
  // A press and release on what shows the name or text (or on the object), then the frames
  // that handle it; false, with nothing pressed, when it is not on the screen.
  bool Tap(std::string_view what, int frames = 2) {
    if (!testsupport::TapAt(driver, testsupport::PlaceOfTap(what))) return false;
    Frames(frames);
    return true;
  }
  bool Tap(const engine::GameObject& object, int frames = 2) {
    if (!testsupport::TapAt(driver, testsupport::PlaceOfTap(object))) return false;
    Frames(frames);
    return true;
  }
  // A press where a player sees `what` under something that takes the touch (support/Taps.h).
  bool TapCovered(std::string_view what, int frames = 2) {
    if (!testsupport::TapCovered(driver, what)) return false;
    Frames(frames);
    return true;
  }
  void BackKey(int frames = 2) {
    driver.BackKey();
    Frames(frames);
  }
};

}  // namespace controller_test
