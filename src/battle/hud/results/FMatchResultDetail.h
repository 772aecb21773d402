// The friend-match result: the victory or game-over banner, the player's own heroes with the
// ace mark on the battle's best, the statistics popup on request and Next back to the lobby.
// Its template carries the Next panel shown, since no step of the screen shows it. The
// friend-match HUD opens it through its one-flag victory hook.
#pragma once

#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/messages/ClassInfo.h"

class HeroThumbScript;

class FMatchResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(FMatchResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<FMatchResultDetail>& b) {
    b.Method("ShowResult", &FMatchResultDetail::ShowResult);
    b.Method("OnClickNext", &FMatchResultDetail::OnClickNext);
    b.Method("OnClickDetail", &FMatchResultDetail::OnClickDetail);
  }

  static constexpr int kThumbs = 5;

  void Build() override;
  void ShowResult(bool isWin);
  void OnClickNext() override;
  void OnClickDetail();

  std::vector<HeroThumbScript*> i_heros;
  engine::GameObject* i_objVictory = nullptr;
  engine::GameObject* i_objGameover = nullptr;

 protected:
  void OnOpen() override;
  // The back key presses Next whether or not the panel shows.
  bool NextOnBack() const override { return true; }
};
