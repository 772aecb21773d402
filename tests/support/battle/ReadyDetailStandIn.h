// A versus screen for the battle tests, which run without the modes' own: it plays the screens'
// timing (the panel's delay, 0.2 s of opening, 4 s of versus, all in scaled time) and then
// finishes. Install() makes it every duel mode's screen (BattleHooks::makeVersusScreen).
#pragma once

#include "battle/hud/ModeHud.h"
#include "engine/routines/Routine.h"

class ReadyDetailStandIn : public ReadyPanelDetail {
  ENGINE_COMPONENT(ReadyDetailStandIn, ReadyPanelDetail)

 public:
  static constexpr float kOpenSeconds = 0.2f;
  static constexpr float kVersusSeconds = 4.0f;
  static void Install();
  void Show() override;
  float m_fDelay = 0.3f;
  bool IsPlaying() const { return m_isPlaying; }
  // Seconds from Show to the finish.
  float TotalSeconds() const { return m_fDelay + kOpenSeconds + kVersusSeconds; }

 private:
  engine::Routine CO_Versus();
  engine::RoutineHandle m_routine;
  bool m_isPlaying = false;
};
