// The set-up the duel result screen tests share: the controller of a one-hero stage on the
// virtual clock with a seeded source, the tutorial overlay, a recorder of the messages the
// controller receives, and frame helpers that step at 1/30 s.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "support/battle/CBattleOverlayStandIn.h"
#include "support/battle/ControllerFakes.h"

namespace duel_result_test {

// Counts "SaveTutorial" arriving at the controller's object.
class MessageRecorder : public engine::Component {
  ENGINE_COMPONENT(MessageRecorder, engine::Component)

 public:
  static void Bind(engine::ClassBinder<MessageRecorder>& b) {
    b.Method("SaveTutorial", &MessageRecorder::SaveTutorial);
  }
  void SaveTutorial() { ++saves; }
  int saves = 0;
};

struct Fixture {
  controller_test::ControllerFixture f;
  engine::input::InputSystem input{f.engine};
  engine::input::InputDriver driver{input};
  CGameController* c = nullptr;
  CBattleOverlayStandIn* tutorial = nullptr;
  MessageRecorder* messages = nullptr;

  explicit Fixture(int heroes = 1) {
    std::vector<HeroInfo> team;
    for (int i = 0; i < heroes; ++i) team.push_back(controller_test::TeamHero(201 + i));
    CGameManager::Instance().m_playerInfoData = PlayerInfo(team, {});
    c = f.SetUp(controller_test::Stage({{"H1101_5"}}, 1011));
    messages = c->gameObject().AddComponent<MessageRecorder>();
    tutorial = CBattleOverlayStandIn::Install(CBattleOverlayStandIn::Kind::TUTORIAL);
    tutorial->SetCloseSeconds(0.0f);
    f.engine.Frame();
    engine::Time::SetTimeScale(1.0f);
  }
  template <class Screen>
  Screen* Make() {
    return engine::GameObject::Create("Result")->AddComponent<Screen>();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30.0) f.engine.Frame();
  }
  // Frames until the condition holds; the game seconds it took, or -1 past the limit.
  template <class Done>
  double RunUntil(Done done, double limit = 30.0) {
    double t = 0;
    for (; t < limit && !done(); t += 1.0 / 30.0) f.engine.Frame();
    return done() ? t : -1.0;
  }
  void BackKey() {
    driver.BackKey();
    f.engine.Frame();
  }
  bool Leaving() const { return CGameManager::Instance().NextScene() == "LobbyScene"; }
};

// How a player reads a label's colour: "red" when red leads, "green" when green leads.
inline std::string Hue(engine::Color c) {
  if (c.r > c.g + 0.2f) return "red";
  if (c.g > c.r + 0.2f) return "green";
  return "plain";
}

}  // namespace duel_result_test
