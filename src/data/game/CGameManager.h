// The game-wide manager: one scene component kept across scene changes. It owns the static
// design tables and carries what must outlive a scene change between the lobby and a battle
// (stage, teams, opponents, replays, mode parameters, the next scene and panel), and builds
// the battle hero records from design rows and growth state.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/CSingletonGameObj.h"
#include "data/tables/OrderedMap.h"
#include "data/game/GameEnums.h"
#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "data/player/MyHeroInfo.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnemyHeroInfo.h"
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
  // The local-notification service listens here for the application's focus (true when it
  // comes back); it is given when that service starts.
  static void SetFocusListener(std::function<void(bool)> listener);
  // Schedules the local notifications, waits half a second and quits the application.
  engine::Routine ExitGame();

  // --- Battle hero records ---
  HeroInfo GenerateHeroInfoData(int heroId, int level, int fusionCount, int skinCount, int type,
                                int activeSkillLevel, int leaderSkillLevel, bool isTeam, int option1, int option2,
                                int option3, int option4, int subStat1, const std::string& subStat2, int subStat3);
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
  AWarDefenderInfo m_AWarAttackerInfoData;
  AWarDefenderInfo m_AWarDefenderInfoData;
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
};
