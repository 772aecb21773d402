// The arena battle ("GameSceneArena"): the league, event (type 10) and test (type 20) arenas,
// fought by the units alone for at most 180 s with rage steps as the time runs down; a battle
// undecided at the limit is a draw. The result posts go to the game server, whose answer runs
// the closing sequence and the arena result screen; the test arena instead fetches its next
// stored opponent and plays again until its repeat count is used up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "net/commands/ModeCommands.h"

class CGameControllerArena : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerArena, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerArena>& b);

  // ===== Overrides =====
  float GameTime() override { return m_fLimitTime - m_fGameTime; }
  // Rage step 3 from 60 s left, 2 from 120 s (from 179 s under ban 59); reading it stores the step.
  bool IsRageMode() override;
  // Arena skills are fired by auto skill only.
  void DoSkill(int) override {}
  void ExitByPauseButton() override;
  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::ARENA); }
  // The test and event arenas reopen their own lobby panels.
  LobbyMenu NextMenu() const override;

  // The frame's scene start with the arena row; the intro waits for the ready panel.
  void SetUp() override;
  // One physics step of the update.
  void ArenaStep();

  // ===== Posts =====
  void PostArenaVictory() { Post(1); }
  void PostArenaGameOver() { Post(0); }
  void PostArenaDraw() { Post(2); }
  // The request text of a post with its status (1 victory, 0 defeat, 2 draw).
  std::string ArenaCommand(int nStatus) const;
  void ArenaResult(const std::string& answer);
  void ErrorArena(const std::string& answer);
  std::string GetArenaData() const;
  int GetArenaPower() const;
  std::string GetHeroLog() const;
  std::int64_t GetBattleLog() const;

  // ===== Test arena =====
  void AutoTest();
  void ProcessAutoPlay();
  void SetDefender(const std::string& answer);
  // The opponent of the test arena's stored team.
  static DefenderInfo TestDefender(const net::mode::TestTeamAnswer& match);

#ifndef NDEBUG
  // Debug controls of the scene: they only look at the build kind.
  void SkipWin() {}
  void SkipFail() {}
  void SkipDraw() {}
#endif

  bool IsTestArena() const;
  bool IsEventArena() const;
  float m_fLimitTime = 180.0f;

 protected:
  void FixedUpdate() override { ArenaStep(); }
  const std::vector<HeroInfo>& TeamRecords() const override;
  bool StopsClockOnWipe() const override { return true; }
  void OnTeamWiped() override { PostArenaGameOver(); }
  void OnDefenderWiped() override { PostArenaVictory(); }
  void OpenWinResult(const std::array<int, 5>& values) override;
  void OpenLossResult(int) override;
  // No mana at the start under ban 32; auto skill on.
  void StartPools() override;
  // The arena entry report with the attacker's grade.
  void OnSceneStarted() override;

 private:
  void Post(int nStatus);
  engine::Routine GameDraw(int nGrade, int nRank, int nStar, int nOldGrade);
  bool m_isArenaSetUp = false;
  std::array<int, 4> m_lossValues{};  // grade, rank, star, old grade of the defeat screen
};
