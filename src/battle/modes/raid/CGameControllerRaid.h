// The guild raid: the player's team (with a helper) against a step's chain of bosses that
// stand one after another in a single slot. The boss health earlier attempts left comes in,
// the health this attempt leaves goes out; the attempt ends on a wipe, the last boss's fall or
// its real-time limit (real seconds plus the time gained by speeding the battle up), and its
// result goes to the server with the damage done as points.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/modes/duel/CGameControllerDuelBase.h"

class CGameControllerRaid : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerRaid, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerRaid>& b);

  CGameControllerRaid();

  // ===== Overrides =====
  float RealGameTime() override { return m_fLimitTime - m_fRealGameTime; }
  float GameTime() override { return m_fGameTime; }
  int GetDieCount(bool isTeam) override { return isTeam ? m_nTeamDieCount : m_nDefenderDieCount; }
  bool AutoSkill() override { return m_isAutoSkill; }
  void AutoSkill(bool value) override;
  bool IsRageMode() override { return m_fRageStep > 0.0f; }
  void DoSkill(int nIndex) override { CastSkillOf(nIndex); }
  // The player's side revives as in every duel (a skill's revival of one of its dead, bones in
  // the slots of its dead, the helper from its record in the last slot). Nothing of the boss
  // side comes back: its die count is the index of the boss in the chain and its dead are the
  // bosses already beaten, so a revival there would bring an earlier boss back over the one
  // standing and set the chain back.
  bool CheckRevivalBone(bool isTeam) override;
  bool DoSkillRevival(bool isTeam, engine::Vec3 position, float fHP, bool isCheckCount) override;
  void DoRevivalBone(int nLevel, bool isTeam) override;
  // Back from the background: the server's clock says whether the attempt's time ran out.
  void CheckTime() override;
  void ExitByPauseButton() override { PostRaidGameOver(); }
  // The blitz quests of the attempt, posted only when one advanced.
  void CheckQuest() override;
  void InitializeDefender() override;
  void CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  void ReleaseHero(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  std::int64_t GetTotalHP(bool) override;
  std::int64_t GetReadyHP(bool) override;

  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::RAID); }
  // The frame's scene start with the raid row; the intro starts after the HUD lists.
  void SetUp() override;
  // One physics step: frames, the speed padding, game time and both mana pools.
  void RaidStep();
  // One pass of the real-time clock; false once the clock is off.
  bool RealTimerPass();

  // ===== Posts =====
  enum class Post { VICTORY, GAMEOVER, TIMEUP };
  void PostRaidVictory() { PostResult(Post::VICTORY); }
  void PostRaidGameOver() { PostResult(Post::GAMEOVER); }
  void PostRaidTimeUp() { PostResult(Post::TIMEUP); }
  std::string RaidCommand(Post kind);
  std::int64_t PostPoint(Post kind);
  std::string EnemyGage();
  std::string GetTeamData() const;
  int GetPower() const;
  void RaidResultVictory(const std::string& answer);
  void RaidResultGameOver(const std::string& answer);
  void RaidResultTimeUp(const std::string& answer);
  void ErrorRaid(const std::string& answer);
  void ExitRaid();
  // The server-clock check, asked on the return from the background while the attempt runs.
  void CheckServerTime();
  void CheckTimeOver(const std::string& answer);
  bool IsPosted() const { return m_bPostResult; }

  // The seconds of a monotonic clock the real-time limit reads (tests set their own).
  std::function<double()> m_clock;
  float m_fLimitTime = 120.0f;
  std::int64_t m_nStartEnemyLife = 0;
  bool m_bPostResult = false;

 protected:
  void FixedUpdate() override { RaidStep(); }
  const std::vector<HeroInfo>& TeamRecords() const override;
  // The boss chain.
  const std::vector<HeroInfo>& DefenderRecords() const override;
  bool DefenderAcceptsDragon() const override { return true; }
  // A revived hero and a raised bone stand with a full life share.
  void PrepareRevivalRecord(HeroInfo& record, bool) const override { record.fLifeRemind = 1.0f; }
  // The side-wide pass covers my side alone, with the helper's leader skill after mine.
  bool TotalBuffDefenderSide() const override { return false; }
  CAIBaseScript* TotalBuffHelper() override;
  // The limit by the boss count, the damage cap and the end line.
  void BeforeSceneStart() override;
  // Rage step 1.5 on every sixth combo.
  void OnPoolsLoaded() override;
  // The first boss's life as the battle starts.
  void BeforeWaveBuff() override;
  // "Raid_Bgm" against a dragon, else "Boss_Bgm".
  std::string IntroMusic() const override;
  // The boss banner on every sixth combo.
  void BeforeFloorTint() override;
  void OnFightStarted() override;
  void OpenWinResult(const std::array<int, 5>&) override;
  void OpenLossResult(int) override;

 private:
  engine::Routine RealTimer();
  engine::Routine CheckNextHero(engine::Ref<CAIBaseScript> obj);
  engine::Routine TimeUp();
  void PostResult(Post kind);
  int BossCount() const;
  CAIBaseScript* Boss() const;
  bool m_isRaidSetUp = false;
  bool m_isTakenIndex = false;
  double m_fStartMark = 0.0;
  std::vector<HeroInfo> m_teamRecords;
};
