/*
 * Plays the versus screen's timing without any pictures: Show starts one routine, which waits
 * through the three phases and then calls onFinish.
 */
#include "support/battle/ReadyDetailStandIn.h"

#include "battle/hud/BattleHooks.h"
#include "engine/objects/GameObject.h"

void ReadyDetailStandIn::Install() {
  BattleHooks::Current().makeVersusScreen = [](BattleHooks::VersusMode,
                                               engine::GameObject& panel) -> ReadyPanelDetail* {
    return panel.AddComponent<ReadyDetailStandIn>();
  };
}

void ReadyDetailStandIn::Show() {
  // A second Show starts the timing over; without the stop, both routines would reach onFinish.
  if (m_isPlaying) StopRoutine(m_routine);
  m_isPlaying = true;
  m_routine = StartRoutine(CO_Versus());
}

engine::Routine ReadyDetailStandIn::CO_Versus() {
  co_await engine::WaitSeconds(m_fDelay);
  co_await engine::WaitSeconds(kOpenSeconds);
  co_await engine::WaitSeconds(kVersusSeconds);
  // Cleared before the callback, so onFinish sees the screen as finished and may call Show again
  // without stopping the routine it runs in.
  m_isPlaying = false;
  if (onFinish) onFinish();
}
