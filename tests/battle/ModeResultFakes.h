// Test stand-ins for the mode result screens: a mode controller that answers the dead bosses and
// the raid HP from its fields, units of both sides built from records and states, the back key,
// and a "LobbyScene" to leave to, on the virtual clock with a seeded source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

namespace mode_result_test {

class FakeModeController : public CGameController {
  ENGINE_COMPONENT(FakeModeController, CGameController)

 public:
  static void Bind(engine::ClassBinder<FakeModeController>&) {}
  int nEnemyDead = 0;
  std::int64_t nReadyHP = 0, nTotalHP = 0;
  int GetDieCount(bool isTeam) override { return isTeam ? 0 : nEnemyDead; }
  std::int64_t GetReadyHP(bool) override { return nReadyHP; }
  std::int64_t GetTotalHP(bool) override { return nTotalHP; }
  // The sides are the test's own: nothing is fielded.
  void SetUp() override {}
};

struct Unit {
  int nHeroId;
  bool isDead = false;
  int nLife = 0;
};

struct ModeFixture {
  controller_test::ControllerFixture f;
  engine::input::InputSystem input{f.engine};
  engine::input::InputDriver driver{input};
  FakeModeController* c = nullptr;
  engine::Ref<FakeModeController> controller;  // gone once the loading scene has taken the battle
  engine::GameObject* uiRoot = nullptr;

  ModeFixture() {
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    c = o->AddComponent<FakeModeController>();
    controller = engine::Ref<FakeModeController>(c);
    f.engine.scenes().Register("LoadingScene", [] {});
    uiRoot = engine::GameObject::Create("UIManager");
    f.engine.Frame();
    engine::Time::SetTimeScale(1.0f);
  }

  // The battle was left for the lobby (through the loading scene): the controller is on its way
  // out, or the loading scene has come and taken it with the battle's objects.
  bool Left() {
    if (CGameManager::Instance().m_strNextScene != "LobbyScene") return false;
    if (const FakeModeController* now = controller.Get()) return now->IsExiting();
    return f.engine.scenes().activeSceneName() == "LoadingScene";
  }

  static std::vector<engine::Ref<CAIBaseScript>> Units(const std::vector<Unit>& units) {
    std::vector<engine::Ref<CAIBaseScript>> out;
    for (const Unit& u : units) {
      auto* unit = engine::GameObject::Create("Unit")->AddComponent<battle_test::CTestMeleeScript>();
      unit->m_heroData = controller_test::TeamHero(u.nHeroId);
      unit->NLife(u.nLife);
      if (u.isDead) unit->State(AIState::Die);
      unit->gameObject().SetActive(false);  // a record and a state; no fighting
      out.emplace_back(unit);
    }
    return out;
  }

  // The screen's object under the UI root, switched off until the test opens it.
  template <class Screen>
  Screen* MakeScreen(const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name, uiRoot);
    auto* screen = o->AddComponent<Screen>();
    o->SetActive(false);
    return screen;
  }

  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30.0) f.engine.Frame();
  }
  // Frames until the condition holds; the game seconds that took (at time scale 1), or -1.
  template <class Done>
  double RunUntil(Done done, double limit = 60.0) {
    double t = 0;
    for (; t < limit && !done(); t += 1.0 / 30.0) f.engine.Frame();
    return done() ? t : -1.0;
  }
};

}  // namespace mode_result_test
