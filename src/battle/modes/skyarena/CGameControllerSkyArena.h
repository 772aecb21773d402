// The sky arena battle ("GameSceneSkyArena"): three teams of three a side, fought in rounds by
// the units alone. A wiped team hands the next round to that side's next team, which chooses a
// wave buff, while the survivors recover part of their life; the side that loses its third
// team loses. A round past its limit goes on in sudden death (damage x10): no draw. The result
// post carries a bonus class for the cleanest wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/modes/duel/CGameControllerDuelBase.h"

class CGameControllerSkyArena : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerSkyArena, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerSkyArena>& b);
  static constexpr int kTeamSize = 3;

  float GameTime() override { return m_fLimitTime - m_fGameTime; }
  // Step 10 from the round's limit on, 3 from 10 s left, 2 from 20 s; reading it stores the step.
  bool IsRageMode() override;
  void DoSkill(int) override {}
  void ExitByPauseButton() override;
  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::SKY_ARENA); }
  // The frame's scene start with the sky-arena row (no start-up buffs, no entry report); the
  // intro waits for the ready panel.
  void SetUp() override;
  // Option cards of every round's heroes raise the two maxima only; each round's team set-up
  // sets the intervals from that round's heroes.
  void SetTotalOption() override;
  void InitializeTeam() override;
  void InitializeDefender() override;
  void CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  void ReleaseHero(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  int GetTeamId() override { return m_nTeamId; }
  int GetEnemyTeamId() override { return m_nEnemyId; }
  int GetEnemyId() const { return m_nEnemyId; }
  // The HUD's wave-buff choice for a side's current team.
  void SetSkyArenaWaveBuff(int nBuffNo, bool isTeam) override;
  void SkyArenaStep();

  // The round routine between two rounds, started by name.
  engine::Routine NextBattle();

  void PostArenaVictory() { Post(true); }
  void PostArenaGameOver() { Post(false); }
  std::string SkyArenaCommand(bool isVictory) const;
  void ArenaResult(const std::string& answer);
  void ErrorArena(const std::string& answer);
  std::string GetArenaData() const;
  int GetArenaPower() const;
  std::string GetHeroLog() const;
  std::int64_t GetBattleLog() const;
  // The records of team t (1 to 3) of a side's list: entries 3t-3 to 3t-1; missing ones are
  // empty slots (null).
  static std::vector<const HeroInfo*> TeamOf(const std::vector<HeroInfo>& list, int nTeam);

#ifndef NDEBUG
  void SkipWin() {}
  void SkipFail() {}
  void SkipDraw() {}
#endif

  int m_nTeamId = 0;
  int m_nEnemyId = 0;
  std::vector<HeroInfo> m_heroTeamList, m_heroDefenderList;
  float m_fLimitTime = 40.0f;
  int m_nTeamBuff = 0, m_nEnemyBuff = 0;
  int m_nRound = 1;
  int m_nWinType = 0;
  bool m_isShowTeamBuff = false, m_isShowEnemyBuff = false;

 protected:
  void FixedUpdate() override { SkyArenaStep(); }
  void OpenWinResult(const std::array<int, 5>&) override { OpenResult(); }
  void OpenLossResult(int) override { OpenResult(); }
  // The round limit from the settings.
  void BeforeSceneStart() override;
  // Two immortality charges a side and the first team of each.
  void OnPoolsLoaded() override;
  // Half pools and auto skill.
  void StartPools() override;
  // No team-buff marks until a buff is chosen.
  void OnHudListsSet() override;
  engine::Routine ModeIntro() override { return SkyIntro(); }

 private:
  void BuildTeam(bool isTeam);
  void Post(bool isVictory);
  void OpenResult();
  // The number of units a side's current team fields.
  int FieldedCount(bool isTeam) const;
  // A side's current team is all dead: its next team comes, or the battle is decided.
  void OnSideWiped(bool isTeam);
  void SendToHud(const char* method, const engine::Value& arg);
  void WalkToLine(bool isTeam);
  engine::Routine SkyIntro();
  bool m_isSkySetUp = false;
  std::string m_strAnswer;  // the result answer the result screen opens with
};
