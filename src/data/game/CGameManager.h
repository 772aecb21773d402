// The game-wide manager: one scene component kept across scene changes. It owns the static
// design tables and carries what must outlive a scene change between the lobby and a battle
// (stage, teams, opponents, replays, mode parameters, the next scene and panel), starts the
// battle of every mode, and builds the battle hero records from design rows and growth state.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/CSingletonGameObj.h"
#include "data/game/GameEnums.h"
#include "data/game/GuildWarDefenderInfo.h"
#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "data/game/RaidDefenderInfo.h"
#include "data/game/RaidStep.h"
#include "data/player/MyHeroInfo.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnemyHeroInfo.h"
#include "data/tables/OrderedMap.h"
#include "data/tables/TableEnums.h"
#include "data/tables/TowerUpgradeInfo.h"

class CGameManager : public CSingletonGameObj<CGameManager> {
  ENGINE_COMPONENT(CGameManager, CSingletonGameObj<CGameManager>)

 public:
  CGameManager();

  // --- Accessors ---
  CGameData& GameData() { return *m_gameData; }
  const std::string& NextScene() const { return m_strNextScene; }
  int InfinityLevel() const;
  void SetInfinityLevel(int level);
  int MazeCurrentFloor() const { return m_nMazeFloor; }
  void SetMazeCurrentFloor(int floor) { m_nMazeFloor = floor; }
  int CurrentNormalStageId() const { return m_nCurrentNormalStageId; }
  int CurrentHardStageId() const { return m_nCurrentHardStageId; }
  int CurrentHellStageId() const { return m_nCurrentHellStageId; }
  int CurrentNormalChapter() const { return m_nCurrentNormalStageId / 10; }
  int CurrentHardChapter() const { return m_nCurrentHardStageId / 10; }
  int CurrentHellChapter() const { return m_nCurrentHellStageId / 10; }
  int GetMaxRegion() const;
  int CurrentNormalRegion() const;
  int CurrentHardRegion() const;
  int ClearHardRegion() const;
  int CurrentHellRegion() const;
  int ClearHellRegion() const;
  void SetCurrentNormalStageId(int id) { m_nCurrentNormalStageId = id; }
  void SetCurrentHardStageId(int id) { m_nCurrentHardStageId = id; }
  void SetCurrentHellStageId(int id) { m_nCurrentHellStageId = id; }
  // A game constant of the settings table, or the fallback when it is absent.
  int Setting(const std::string& key, int fallback = 0) const;
  bool IsBackButtonLock() const { return m_isBackButtonLock; }
  void SetIsBackButtonLock(bool on) { m_isBackButtonLock = on; }
  int Ban() const { return m_nBan; }
  int ChampionBan1() const { return m_nChampionBan1; }
  int ChampionBan2() const { return m_nChampionBan2; }
  int ArenaType() const { return m_nArenaType; }
  const std::array<int, 2>& SancBuff() const { return m_nSancBuff; }
  const std::array<float, 2>& SancBuffPower() const { return m_fSancBuffPower; }
  PlayerInfo& PlayerInfoData() { return m_playerInfoData; }
  DefenderInfo& AttackerInfoData() { return m_attackerInfoData; }
  DefenderInfo& DefenderInfoData() { return m_defenderInfoData; }
  GuildWarDefenderInfo& GuildWarDefenderInfoData() { return m_guildWarDefenderInfoData; }
  AWarDefenderInfo& AWarAttackerInfoData() { return m_AWarAttackerInfoData; }
  AWarDefenderInfo& AWarDefenderInfoData() { return m_AWarDefenderInfoData; }
  RaidDefenderInfo& RaidDenderInfoData() { return m_RaidDefenderInfoData; }
  std::vector<int>& ReplayData() { return m_replayData; }
  std::vector<int>& ReplaySpecialSkillData() { return m_replaySpecialSkillData; }
  std::vector<int>& ReplayAutoSkillData() { return m_replayAutoSkillData; }

  // --- Scene changes ---
  // Fades to the scene; with the loading flag through "LoadingScene", which opens the scene
  // remembered in m_strNextScene (the busy layer shows until the loading scene takes over).
  void LoadScene(const std::string& strSceneName, bool isLoading);

  // --- Static tables ---
  // Resets the lobby-to-battle state, replaces the store, rebuilds the checksum list and runs
  // every table loader in order; false when a table whose failure stops the load failed.
  bool ReloadData();
  // Rebuilds the checksum list from the text asset "patch".
  void DataCheckerLoad();

  // --- Device and application ---
  // Keeps the screen awake when the stored "SCREEN_SAVE" is 1, else leaves the device's own
  // sleep setting.
  static void SetScreenTimeout();
  // The application's focus (true when it comes back) goes to DataHooks::focusListener, the
  // local-notification service.
  // Schedules the local notifications, waits half a second and quits the application.
  engine::Routine ExitGame();

  // --- Battle launch ---
  // Each start stores what the mode's battle scene reads (stage, rewards and drops, mode
  // parameters, the player's team and helper, the opponent and the player's own side, replay
  // input) and changes to the mode's scene through the loading scene. The lobby screens call
  // them once the server has accepted the start. A start overwrites only its own mode's
  // fields. A story, memory or infinity stage missing from the stage table starts nothing.
  // dropList may be null: the drops announced for the last story stage then stay.
  void GameStart(int nStageId, int nCoins, int nExp, const std::vector<std::string>* dropList, int nLuckPoint);
  void MemoryGameStart(int nStageId, int nCoins, int nExp, const std::vector<HeroInfo>& heroes,
                       const std::vector<std::string>* dropList, int nLuckPoint);
  // The same as InfinityGameStart.
  void MemoryGameStart(int nStageId);
  void FMatchGameStart(const DefenderInfo& defender);
  void PVPGameStart(const DefenderInfo& defender);
  void PVPReplayStart(const DefenderInfo& attacker, const DefenderInfo& defender, std::vector<int> replay,
                      std::vector<int> replaySpecialSkill, std::vector<int> replayAutoSkill);
  void InfinityGameStart(int nStageId);
  void ArenaGameStart(const DefenderInfo& defender, int nBan, int nArenaType, int nChampionBan1, int nChampionBan2);
  void EventArenaGameStart(const DefenderInfo& defender, int nBan, const std::vector<HeroInfo>& heroes);
  void TestArenaGameStart(const DefenderInfo& defender, int nOpponentIndex, int nRepeatCount,
                          const std::vector<HeroInfo>& heroes);
  void SkyArenaGameStart(const DefenderInfo& defender, int nBuff, int nDebuff, int nArenaType);
  void GuildWarGameStart(const GuildWarDefenderInfo& defender);
  void MazeGameStart(const DefenderInfo& defender, int nFloor);
  void AWarGameStart(const TowerUpgradeInfo& tower, const AWarDefenderInfo& defender);
  void RaidGameStart(const RaidStep& step);
  void SancGameStart(const DefenderInfo& defender, int nBuff1, float fBuffPower1, int nBuff2, float fBuffPower2);

  // --- Battle hero records ---
  HeroInfo GenerateHeroInfoData(int heroId, int level, int fusionCount, int skinCount, int type, int activeSkillLevel,
                                int leaderSkillLevel, bool isTeam, int option1, int option2, int option3, int option4,
                                int subStat1, const std::string& subStat2, int subStat3);
  HeroInfo GenerateHeroInfoData(const MyHeroInfo& hero);
  HeroInfo GenerateHeroInfoData(const HelperHeroInfo& helper);
  HeroInfo GenerateHeroInfoData(const HeroInfo& hero);
  HeroInfo GenerateHeroInfoData(const EnemyHeroInfo& enemy);
  HeroInfo GenerateEnemyHeroInfoData(const EnemyHeroInfo& enemy);
  HeroInfo GenerateTowerInfoData(int attackLevel, int hpLevel, int defenseLevel, int skillLevel);
  HeroInfo GenerateTowerInfoData(const TowerUpgradeInfo& tower);

  // The buff steps of generation, each changing the record in place and returning it.
  HeroInfo& SetSkinBuff(HeroInfo& hero);
  HeroInfo& SetOptionBuff(HeroInfo& hero);
  HeroInfo& SetHeroTransBuff(HeroInfo& hero);
  HeroInfo& SetHeroSubStatBuff(HeroInfo& hero);
  HeroInfo& SetHeroWeaponBuff(HeroInfo& hero);

  // --- State (public fields, as screens and battles read them directly) ---
  std::shared_ptr<CGameData> m_gameData;
  PlayerInfo m_playerInfoData;
  DefenderInfo m_defenderInfoData;
  DefenderInfo m_attackerInfoData;
  GuildWarDefenderInfo m_guildWarDefenderInfoData;
  AWarDefenderInfo m_AWarAttackerInfoData;
  AWarDefenderInfo m_AWarDefenderInfoData;
  RaidDefenderInfo m_RaidDefenderInfoData;
  std::vector<int> m_replayData;
  std::vector<int> m_replaySpecialSkillData;
  std::vector<int> m_replayAutoSkillData;
  OrderedMap<int, float> m_dicHPHero;  // maze: remaining HP share by inventory id
  int m_nCurrentDoor = 1;
  GameStatus m_gameStatus = GameStatus::LOBBY;
  std::shared_ptr<StageInfo> m_currentStageInfo;
  std::vector<std::string> m_currentStageDrops;
  int m_nCurrentStageCoins = 0;
  int m_nCurrentStageExp = 0;
  int m_nCurrentStageLuckPoint = 0;
  LobbyMenu m_nNextMenu = LobbyMenu::MAIN;
  bool m_isFriendRequest = false;
  bool m_isGameTipPopup = false;
  bool m_isSkyArenaPreseason = true;
  int m_nShowLastStage = 0;
  int m_nTargetStage = 0;
  bool m_isLevelUp = false;
  int m_nFirstClearStageId = 0;
  bool m_isFirstClear = false;
  int m_nLastStageId = 0;
  int m_nMemoryChapter = 0;
  StageLevel m_nLastStageLevel = StageLevel::NORMAL;
  StageLevel m_nMemoryStageLevel = StageLevel::NORMAL;
  int m_nInfinityLevel = 0;
  int m_nMazeFloor = 0;
  int m_nBan = 0;
  int m_nArenaType = 0;
  int m_nChampionBan1 = 0;
  int m_nChampionBan2 = 0;
  std::array<int, 2> m_nSancBuff{};
  std::array<float, 2> m_fSancBuffPower{};
  OrderedMap<std::string, std::string> m_data;  // table checksums by table name
  bool m_isBackButtonLock = false;
  std::string m_strNextScene;
  int m_nCurrentNormalStageId = 0;
  int m_nCurrentHardStageId = 0;
  int m_nCurrentHellStageId = 0;
  bool m_isStageAuto = false;
  int m_nStageAutoMax = 0;
  int m_nStageAutoCount = 0;
  bool m_isStageAutoStamina = false;
  bool m_isStageAutoLose = false;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  // Team builders of the battle launch. Each first seeds the stand-alone test account when no
  // account is loaded.
  bool PlayerInfoSetting();              // the story team and the chosen helper
  bool PlayInfoSetting(StageType type);  // the mode's team; false for a mode without one
  bool AWarPlayerInfoSetting(const TowerUpgradeInfo& tower);
  void SetHeroList();
  bool SetHeroList(StageType type);
  void SetAwarTeamList(const TowerUpgradeInfo& tower);
  // The common beginning of the story and memory starts: the table's stage record, drops,
  // rewards and the tutorial's empty drops; false (nothing changed) when the table lacks the
  // stage.
  bool SetStoryStage(int nStageId, int nCoins, int nExp, const std::vector<std::string>* dropList, int nLuckPoint);
  // Shared steps of the duel starts: an empty stage of the mode, no helper, the opponent (when
  // given), then the mode's team; false when the team could not be built (the start stops).
  bool StartDuel(StageType type, const DefenderInfo* defender);
  // The event and test arenas: the given heroes fight for the player and form the own side.
  void StartGivenTeamArena(const DefenderInfo& defender, const std::vector<HeroInfo>& heroes);
};
