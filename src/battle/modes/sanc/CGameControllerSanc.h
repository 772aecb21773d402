// The Sanc battle ("GameSceneSanc"): the player's Sanc team against an opponent of the Sanc
// ladder, skills by hand or by auto skill, at most 180 s with two rage steps; a battle still
// undecided at the limit is lost (Sanc has no draw). The result post's answer carries the Sanc
// points the closing sequence shows.
#pragma once

#include <cstdint>
#include <string>

#include "battle/modes/duel/CGameControllerDuelBase.h"

class CGameControllerSanc : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerSanc, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerSanc>& b);

  float GameTime() override { return m_fLimitTime - m_fGameTime; }
  // Rage step 3 from 60 s left, 2 from 120 s; reading it stores the step.
  bool IsRageMode() override;
  void ExitByPauseButton() override;
  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::SANC); }
  // The frame's scene start with the Sanc row; the intro waits for the ready panel.
  void SetUp() override;
  void SancStep();

  void PostVictory() { Post(true); }
  void PostGameOver() override { Post(false); }
  std::string SancCommand(bool isVictory) const;
  void GameResult(const std::string& answer);
  void Error(const std::string& answer);
  std::string GetTeamData() const;
  int GetPower() const;
  std::int64_t GetBattleLog() const;

#ifndef NDEBUG
  void SkipWin() {}
  void SkipFail() {}
  void SkipDraw() {}
#endif

  float m_fLimitTime = 180.0f;

 protected:
  void FixedUpdate() override { SancStep(); }
  bool StopsClockOnWipe() const override { return true; }
  // Sanc's side-wide pass knows the mana, revival, fury, strength and death types; the
  // opening-effect types (196, 202, 221, 222, 224) have no side-wide half here.
  bool TotalBuffKnows(int nType) const override;
  void OnTeamWiped() override { PostGameOver(); }
  void OnDefenderWiped() override { PostVictory(); }
  void OpenWinResult(const std::array<int, 5>& values) override;
  void OpenLossResult(int nPoint) override;

 private:
  void Post(bool isVictory);
  bool m_isSancSetUp = false;
};
