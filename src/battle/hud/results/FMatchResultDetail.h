// The friend-match result: the victory or game-over banner, the player's own heroes with the
// ace mark on the battle's best, the statistics popup on request and Next back to the lobby.
// Its template carries the Next panel shown, since no step of the screen shows it. The
// friend-match HUD opens it through its one-flag victory hook.
#pragma once

#include <functional>
#include <vector>

#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"

class CGameController;
class HeroThumbScript;
class ResultDetailPopupUI;

class FMatchResultDetail : public engine::Component {
  ENGINE_COMPONENT(FMatchResultDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<FMatchResultDetail>& b) {
    b.Method("ShowResult", &FMatchResultDetail::ShowResult);
    b.Method("OnClickNext", &FMatchResultDetail::OnClickNext);
    b.Method("OnClickDetail", &FMatchResultDetail::OnClickDetail);
  }

  static constexpr int kThumbs = 5;

  void Build();
  void ShowResult(bool isWin);
  void OnClickNext();
  void OnClickDetail();

  std::function<void()> onLeave;  // replaces leaving through the controller (tests)

  std::vector<HeroThumbScript*> i_heros;
  ResultDetailPopupUI* i_resultDetailPopup = nullptr;
  engine::GameObject* i_objNextPanel = nullptr;
  engine::GameObject* i_objVictory = nullptr;
  engine::GameObject* i_objGameover = nullptr;

  CGameController* m_gameController = nullptr;

 protected:
  void Awake() override { Build(); }
  void OnEnable() override;
  void Update() override;

 private:
  void Leave();
};
