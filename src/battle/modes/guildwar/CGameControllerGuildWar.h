// One guild-war attack: the player's team climbs the defender's tower stair by stair from the
// stair the defender record names, each stair guarded by a team of five on one of two floors
// that take turns. A stair won earns a crown and, below the top stair, is reported at once;
// the attack is won when stair 3 falls and lost on a wipe or after 600 s of real time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/modes/duel/CGameControllerDuelBase.h"

class CGameControllerGuildWar : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerGuildWar, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerGuildWar>& b);

  CGameControllerGuildWar();

  // ===== Overrides =====
  float RealGameTime() override { return m_fLimitTime - m_fRealGameTime; }
  float GameTime() override { return m_fLimitTime - m_fGameTime; }
  bool AutoSkill() override { return m_isAutoSkill; }
  void AutoSkill(bool value) override;
  // The current stair's floor takes the tint.
  void SetFloorTint(engine::Color colour) override;
  void InitStage() override;
  void StopSkillInsensity() override;
  void DoSkill(int nIndex) override { CastSkillOf(nIndex); }
  void SaveDoSkill() override {}
  void ExitByPauseButton() override;
  // Back from the background: more than 720 s since the start loses at once.
  void CheckTime() override;
  // The defenders of the stair being fought.
  void InitializeDefender() override { InitializeDefender(StairNumber()); }
  // The defenders of a stair (1 to 3; another number keeps the last team), with the stair's
  // own pool and its option mana.
  void InitializeDefender(int nWave);
  // My side's option mana only: each stair folds in its defenders' own.
  void SetTotalOption() override;
  // The side-wide effects of the stair's defending leader, at each stair's set-up: as the
  // defender's mirror of mine, but its mana leader adds its share of the record's mana and its
  // skill-power effect stays with the stair's own factor.
  void SetEnemyBuff();

  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::GUILD_WAR); }
  // The frame's scene start with the guild-war row; the intro starts after the buffs.
  void SetUp() override;
  void GuildWarStep();
  bool RealTimerPass();
  // The stair being fought: the wave plus the start stair, less one.
  int StairNumber() const;

  // ===== Posts =====
  void PostWaveClear();
  void SuccessPostWaveClear(const std::string& answer);
  void ErrorGuildWarStair(const std::string& answer);
  void PostGuildWarVictory();
  void PostGuildWarGameOver();
  std::string GuildWarCommand(bool isVictory);
  std::string StairCommand() const;
  std::string EnemyGage() const;
  void GuildWarResult(const std::string& answer);
  void ErrorGuildWar(const std::string& answer);
  void ExitGuildWar();
#if !defined(NDEBUG)
  // Development hooks of scene controls.
  void Win1() { DebugWin(1); }
  void Win2() { DebugWin(m_nStartFloorForDebug() < 3 ? 2 : 1); }
  void Win3() { DebugWin(4 - m_nStartFloorForDebug()); }
  void Lose();
#endif

  // The seconds of a monotonic clock (tests set their own).
  std::function<double()> m_clock;
  float m_fLimitTime = 600.0f;
  double m_fStartSeconds = 0.0;
  std::vector<HeroInfo> m_heroList;
  int m_nCrownCount = 0;
  bool m_isWavePass = false;
  float m_fLeaderBuff224Defender = 0.0f;

 protected:
  void FixedUpdate() override { GuildWarStep(); }
  const std::vector<HeroInfo>& DefenderRecords() const override { return m_heroList; }
  bool DefendersCarryLife() const override { return true; }
  // The scene start's side-wide pass is my side's alone; each stair brings its defender's.
  bool TotalBuffDefenderSide() const override { return false; }
  // My leader's skill-power factor, else the stair's, else 1: the step always runs.
  float WaveBuff224Factor() const override;
  void OnTeamWiped() override { PostGuildWarGameOver(); }
  void OnDefenderWiped() override;
  void OpenWinResult(const std::array<int, 5>&) override;
  void OpenLossResult(int) override { OnClickQuitButton(); }
  void BeforeSceneStart() override { m_fLeaderBuff224Defender = 0.0f; }
  // The start stair of three.
  std::array<int, 2> StartWavePoint() const override { return {StairNumber(), 3}; }
  // Only my pool is halved: the stair's set-up filled the defender's.
  void StartPools() override { m_nCurrentMana = m_nMaxMana / 2; }
  void OnSceneStarted() override { m_fStartSeconds = m_clock(); }
  void OnFightStarted() override;

 private:
  engine::Routine RealTimer();
  engine::Routine NextWave();
  void Send(bool isVictory);
#if !defined(NDEBUG)
  int m_nStartFloorForDebug() const;
  void DebugWin(int nCrowns);
#endif
  bool m_isGuildWarSetUp = false;
  double m_fRealMark = 0.0;
  std::string m_strAnswer;
};
