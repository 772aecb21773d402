// The friend match ("GameSceneFMatch"): the player's team against a friend's stored team, a
// practice battle whose result stays on the device. No clock, no rage and no time limit; the
// mana pools fill on the physics step; a wipe-out runs the closing sequence at once with no
// request, and the pause exit goes straight back to the lobby.
#pragma once

#include "battle/modes/duel/CGameControllerDuelBase.h"

class CGameControllerFMatch : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerFMatch, CGameControllerDuelBase)

 public:
  float GameTime() override { return m_fLimitTime - m_fGameTime; }
  bool AutoSkill() override { return m_isAutoSkill; }
  // Stores the player's choice without marking the auto-play quest.
  void AutoSkill(bool value) override;
  void ExitByPauseButton() override;
  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::FMATCH); }
  // The frame's scene start with the friend-match row; the intro starts with the sides made.
  void SetUp() override;
  // One physics step: only the two mana pools.
  void FMatchStep();

  void PostPVPVictory() { End(true); }
  void PostPVPGameOver() { End(false); }

  float m_fLimitTime = 180.0f;

 protected:
  void FixedUpdate() override { FMatchStep(); }
  void OnTeamWiped() override { PostPVPGameOver(); }
  void OnDefenderWiped() override { PostPVPVictory(); }
  void OpenWinResult(const std::array<int, 5>& values) override;
  void OpenLossResult(int) override;

 private:
  void End(bool isVictory);
  bool m_isFMatchSetUp = false;
};
