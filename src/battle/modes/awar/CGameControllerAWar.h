// The defence war: each side has a tower in slot 0 and five heroes before it, with a bench of
// standby heroes that walk in, one by one, into the slots of the fallen. The own tower's fall
// loses, the defender's wins; 180 s, or both sides down to their towers, end it as a draw.
// During the last 90 s the battle is in rage (step 2, then 3 in the last 30 s).
#pragma once

#include <string>
#include <vector>

#include "battle/modes/duel/CGameControllerDuelBase.h"

class CGameControllerAWar : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerAWar, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerAWar>& b);

  CGameControllerAWar();

  // ===== Overrides =====
  float GameTime() override { return m_fLimitTime - m_fGameTime; }
  int GetTotalHeroCount(bool isTeam) override { return (isTeam ? m_nTotalTeamCount : m_nTotalEnemyCount) - 1; }
  bool IsTeamAlive(bool isTeam) override;
  bool AutoSkill() override { return m_isAutoSkill; }
  void AutoSkill(bool value) override;
  // Recomputes the rage step from the time left.
  bool IsRageMode() override;
  void StopSkillInsensity() override;
  void DoSkill(int nIndex) override { CastSkillOf(nIndex); }
  void SaveDoSkill() override {}
  void ExitByPauseButton() override;
  void InitializeTeam() override { BuildAWarSide(true); }
  void InitializeDefender() override { BuildAWarSide(false); }
  void CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  // Both sides' option mana over the fielded heroes and the bench: the maxima only.
  void SetTotalOption() override;
  // The defence war has no side-wide leader effects.
  void SetTotalBuff() override {}
  // Transcendence raises both maxima (kind 35); the interval entries (kind 19) do nothing here.
  void SetHeroTransBuff() override;
  // A side has a death to undo only once no stand-by hero is left to fill the slot: more dead
  // than its heroes beyond the six on the field.
  bool CheckRevivalBone(bool isTeam) override;

  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::AWAR); }
  // The frame's scene start with the defence-war row; the intro waits for the ready panel.
  void SetUp() override;
  void AWarStep();
  // A point on the side's entry (mine) or exit (the defender's) line at that depth.
  engine::Vec3 CalInOutPosition(bool isInPosition, float fPosZ);

  // ===== Standby heroes =====
  void CheckNextHero(CAIBaseScript& obj, bool isTeam);
  // The player's own choice of substitute for the first free slot (no control uses it yet).
  void CreateNextHero(const HeroInfo& heroInfo);
  bool IsChangeEnable() const { return !m_nDieHeroIdxList.empty(); }
  void ChangeHero(int, const HeroInfo&) {}

  // ===== Posts =====
  void PostAWarVictory() { Send(1); }
  void PostAWarGameOver(int nStatus) { Send(nStatus); }
  std::string AWarCommand(int nStatus) const;
  std::string GetAWarData() const;
  void AWarResult(const std::string& answer);
  void ErrorAwar(const std::string& answer);
  void ExitAwar();
#if !defined(NDEBUG)
  void SkipWin() {}
  void SkipLose() {}
  void SkipDraw() {}
#endif

  float m_fLimitTime = 180.0f;
  std::vector<HeroInfo> m_heroList, m_enemyHeroList;
  std::vector<HeroInfo> m_listStandByHero, m_listStandByEnemyHero;
  std::vector<int> m_nDieHeroIdxList, m_nEnemyDieHeroIdxList;
  int m_nTotalTeamCount = 0, m_nTotalEnemyCount = 0;

 protected:
  void FixedUpdate() override { AWarStep(); }
  // Both benches on the HUD.
  void OnHudListsSet() override;

 private:
  engine::Routine CreateNextHero(engine::Ref<CAIBaseScript> obj, bool isTeam, int nIndex, HeroInfo hero);
  engine::Routine AWarClear(std::string strData);
  engine::Routine AWarOver(std::string strData);
  void BuildAWarSide(bool isTeam);
  void Send(int nStatus);
  void RefreshStandBy(bool isTeam);
  bool m_isAWarSetUp = false;
};
