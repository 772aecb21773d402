// The game-over screen: the tokens dropped before the defeat, the gem price of the next retry,
// and the three ways out: a paid retry, a video retry (before the first retry, when a video is
// ready) and giving up. Each choice goes to the HUD's presses, which hand it to the controller.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}
class CGameController;
class StageDropTessarScript;

class GameoverDetail : public engine::Component {
  ENGINE_COMPONENT(GameoverDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<GameoverDetail>& b) {
    b.Method("ShowGameover", &GameoverDetail::ShowGameover);
    b.Method("OnClickRetry", &GameoverDetail::OnClickRetry);
    b.Method("OnClickAd", &GameoverDetail::OnClickAd);
    b.Method("OnClickGameOver", &GameoverDetail::OnClickGameOver);
    b.Method("Hide", &GameoverDetail::Hide);
  }

  static constexpr int kCells = 10;

  // The gems the next retry costs: the count of the "RETRY_{n}" price row the controller
  // charges, the fixed table where that row is missing.
  static int RetryPrice(int nRetryCount);
  // The dropped tokens of the battle so far (the controller's drop count of the stage's non-"N"
  // drops) in the first cells, the rest hidden, the row centred; the pause screen shows the same.
  static void FillDropCells(const std::vector<StageDropTessarScript*>& cells, int nDropCount);
  void Build();
  void ShowGameover();
  void ShowAd();
  void OnClickRetry();
  void OnClickAd();
  void OnClickGameOver();
  void Hide();

  // The HUD's presses (gem retry, video, give up).
  std::function<void()> onRetry, onAd, onGiveUp;

  engine::ui::Label* i_labelPrice = nullptr;
  engine::GameObject* i_gridTessar = nullptr;
  std::vector<StageDropTessarScript*> i_dropTessars;
  engine::GameObject* i_objAdButton = nullptr;
  CGameController* m_gameController = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};
