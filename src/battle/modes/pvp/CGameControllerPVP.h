// The PvP battle: a live fight against another player's stored team (or a revenge on one), or
// the replay of a stored fight with its recorded inputs fed back. The per-step update counts
// the frames, runs the clock and both mana pools, and loses the battle past its 200 s limit;
// the result posts send the battle to the game server, and their answer runs the closing
// sequence that opens the PvP result screen. A replay posts nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "battle/modes/pvp/CReplayFeed.h"

class CGameControllerPVP : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerPVP, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerPVP>& b);
  using CGameController::SetOptionBuff;

  CGameControllerPVP();

  // ===== Overrides =====
  float GameTime() override { return m_fLimitTime - m_fGameTime; }
  bool AutoSkill() override { return m_isAutoSkill; }
  void AutoSkill(bool value) override;
  bool IsRageMode() override { return false; }
  void StopSkillInsensity() override;
  void DoSkill(int nIndex) override;
  void SaveDoSkill() override {}
  void CheckTime() override;
  void ExitByPauseButton() override;

  // The scene start of the frame (the PvP row: the intro starts right after both sides are
  // made, and its fight 6.5 s in), then the start clock and, in a replay, its inputs.
  void SetUp() override;
  // Both sides, the start clock and, in a replay, its inputs (without the rest of the start).
  void SetUpSides();
  // One physics step of the update.
  void PvpStep();

  // ===== Posts =====
  void PostPVPVictory();
  void PostPVPGameOver();
  // The request text of a result post.
  std::string PVPCommand(bool isVictory);
  // The answer of a post (by name, "PVPResult"), and its failure ("PVPError").
  void PVPResult(const std::string& answer);
  void PVPError(const std::string& answer);
  std::string GetPVPData() const;
  int GetPVPPower() const;
  int GetEnemyPower() const;
  std::string GetHeroLog() const;
  std::int64_t GetBattleLog() const;
  bool IsReplayEnded() const { return m_isReplayEnded; }
#ifndef NDEBUG
  // A scene control's debug hook of development builds; it changes nothing. Release builds
  // have no such entry at all.
  void SkipWin() {}
#endif

  // The seconds of a monotonic clock the 300 s check reads (tests set their own).
  std::function<double()> m_clock;
  float m_fLimitTime = 200.0f;
  double m_fStartSeconds = 0.0;

 protected:
  void FixedUpdate() override { PvpStep(); }
  const std::vector<HeroInfo>& DefenderRecords() const override;
  bool DefenderAcceptsDragon() const override { return true; }
  void OnTeamWiped() override { PostPVPGameOver(); }
  void OnDefenderWiped() override { PostPVPVictory(); }
  void OpenWinResult(const std::array<int, 5>& values) override;
  void OpenLossResult(int nDailyPoints) override;

 private:
  // The 300 s check's start, and in a replay its recorded inputs.
  void StartClockAndFeed();
  void Post(bool isVictory);
  bool m_isPvpSetUp = false;
  CReplayFeed m_replay;
  bool m_isReplayEnded = false;
};
