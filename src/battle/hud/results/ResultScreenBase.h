// The life cycle every battle result screen shares: it builds its widgets once when made, finds
// the battle's controller each time it is enabled, takes the back key (never in the tutorial:
// first whatever covers the screen closes, the statistics popup by default; else Next, by
// default only while the Next panel shows) and leaves through one road (the battle's speed back
// to 1, then the host's onLeave, else the controller's quit to the lobby). Each screen keeps its
// own content, layout and Next; the stage victories share the next-stage, replay and quit buttons.
#pragma once

#include <functional>

#include "engine/objects/Component.h"

class CGameController;
class ResultDetailPopupUI;

class ResultScreenBase : public engine::Component {
  ENGINE_COMPONENT(ResultScreenBase, engine::Component)

 public:
  // The screen's Next button.
  virtual void OnClickNext() = 0;
  // The back key's step (the tutorial ignores it).
  void OnBackKey();
  // Whether the Next panel shows.
  bool IsNextShown() const;

  // The stage victories' buttons: the next stage (NextStageOf the current one), the same stage
  // again, and the lobby; each leaves the battle.
  void OnClickNextStage();
  void OnClickReplayStage();
  void OnClickQuit();

  // Replaces leaving through the controller (the HUD that hosts the screen, tests).
  std::function<void()> onLeave;

  engine::GameObject* i_objNextPanel = nullptr;
  // The battle statistics popup, on the screens that have one.
  ResultDetailPopupUI* i_resultDetailPopup = nullptr;
  CGameController* m_gameController = nullptr;

 protected:
  void Awake() override { Build(); }
  void OnEnable() override;
  void Update() override;

  // Builds the widget tree (called once, when the screen is made).
  virtual void Build() {}
  // The screen's own resets each time it is enabled, after the controller is found.
  virtual void OnOpen() {}
  // The back key's first step: closes what covers the screen; true when it closed something.
  virtual bool CloseCoverOnBack();
  // Whether the back key presses Next once nothing covers the screen.
  virtual bool NextOnBack() const { return IsNextShown(); }
  // The stage the next-stage button goes to from the given one.
  virtual int NextStageOf(int nStageId) const;

  // The battle's speed back to 1, then onLeave, else the controller's quit to the lobby.
  void Leave();
  void FindController();
};
