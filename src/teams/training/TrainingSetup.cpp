#include "teams/training/TrainingSetup.h"

#include <utility>

#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/training/EffectPopupUI.h"
#include "teams/training/TrainingPanel.h"
#include "teams/training/TrainingRoomSetPanel.h"

namespace training {

namespace {
// Plays the player's part in the result popup for the `training-result` route: it taps past
// the bonus banner, so the popup goes on to its count and stat panel, then goes away.
class ResultRouteTapper : public engine::Component {
  ENGINE_COMPONENT(ResultRouteTapper, engine::Component)
 protected:
  void Update() override {
    if (!EffectPopupUI::IsVisible()) {
      if (seenShown_) engine::GameObject::Destroy(&gameObject());
      return;
    }
    seenShown_ = true;
    EffectPopupUI& p = EffectPopupUI::Instance();
    if (p.step() == 2) p.Next();
  }

 private:
  bool seenShown_ = false;
};
}  // namespace

void InstallTraining() {
  InstallSetPanel();
  LobbyHooks::Current().panels[LobbyMenu::TRAINING] = [](engine::GameObject& parent) {
    return TrainingPanel::Make(parent);
  };
  // The room information of a busy and of an idle room, for `tessar --open`.
  for (const auto& [name, busy] : {std::pair{"room:busy", 1}, std::pair{"room:idle", 0}}) {
    const int state = busy;
    LobbyRoutes::Register(name, [state](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::TRAINING, "ShowTrainingRoomOfState", engine::Value(state));
    });
  }
  // The result popup of the first finished room, collected as a tap on its tile would.
  LobbyRoutes::Register("training-result", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    engine::GameObject::Create("TrainingResultRoute")->AddComponent<ResultRouteTapper>();
    m->ShowPanel(LobbyMenu::TRAINING, "ShowTrainingRoomOfState", engine::Value(2));
  });
}

}  // namespace training
