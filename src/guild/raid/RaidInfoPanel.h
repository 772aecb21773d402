// The guild raid's lobby panel (lobby menu RAID_INFO, opened from the guild menu): the main
// boss and the sub-boss cells with the entries left, the season's time left, the potion count
// and the member now attacking the main boss, refreshed every 30 s while it is open. An entry
// goes through the groggy or combo confirmation to the stage panel with a RAID stage; the panel
// also opens the reward page, the raid gem shop, the guild chat and the picture tutorial,
// shows a finished season's result and, once per new main boss, the "new level" popup.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/game/RaidStep.h"
#include "data/tables/StageInfo.h"
#include "lobby/LobbyPanel.h"
#include "net/commands/RaidMazeCommands.h"
#include "stage/raid/RaidSubBossScript.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace engine::figure {
class Figure;
}

namespace net::raidmaze {
struct RaidMainAnswer;
struct RaidAttacker;
}  // namespace net::raidmaze

namespace guild {

class RaidHelperPopup;
class RaidLogPopup;

class RaidInfoPanel : public LobbyPanel, public IRaidLobby {
  ENGINE_COMPONENT(RaidInfoPanel, LobbyPanel)
 public:
  static constexpr int kSubBossCells = 2;
  static constexpr int kStaminaSprites = 5;
  static constexpr int kPicTutorial = 701;
  static constexpr int kPotionItem = 51;
  static void Bind(engine::ClassBinder<RaidInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // The stored key of the main boss step the member last saw.
  static std::string RefreshKey();

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override;
  void OnApplicationPause(bool paused) override;

  // --- Requests and answers ---
  void GetServerData() override;
  void GetSeasonData();
  void CheckSeason(const std::string& answer);
  void SetInfo(const std::string& answer) override;
  void SetRewardInfo(const std::string& answer);
  void ErrorGetData(const std::string& answer);

  // --- Entries ---
  void OnClickEnter(int stepIndex) override;
  void EnterTeamSet(int stepIndex);
  void RefreshStamina(int maxCount, int usedCount);
  void SetClearPopup(int level);

  // --- Buttons ---
  void OnClickHelper();
  void OnClickLog();
  void OnClickOldLog();
  void OnClickReward();
  void OnClickOldReward();
  void OnClickOldOK();
  void OnClickShop();
  void OnClickChat();
  void OnClickPosion();
  void OnClickRaidTutorial();
  void OnClickCloseClearPopup();
  void OnClickBack();

  // Read by tests and screenshots.
  int level() const { return m_nLevel; }
  int oldLevel() const { return m_nOldLevel; }
  int combo() const { return m_nCombo; }
  int curCount() const { return m_nCurCount; }
  int maxCount() const { return m_nMaxCount; }
  bool bossHidden() const { return m_bIsBossHide; }
  bool enterGame() const { return m_bEnterGame; }
  const std::vector<RaidStep>& steps() const { return m_raidStepList; }
  const StageInfo& stageInfo() const { return m_stageInfo; }
  RaidSubBossScript* bossCell() const { return i_boss; }
  RaidSubBossScript* attackedBossCell() const { return i_bossAtk; }
  RaidSubBossScript* subBossCell(int i) const { return i >= 0 && i < kSubBossCells ? i_subBoss[i] : nullptr; }
  RaidHelperPopup* helperPopup() const { return m_helperPopup; }
  RaidHelperPopup* initHelperPopup() const { return m_initHelperPopup; }
  RaidLogPopup* logPopup() const { return m_logPopup; }
  bool mainShown() const;
  bool selectShown() const;
  bool resultShown() const;
  bool clearPopupShown() const;
  bool comboShown() const;
  bool groggyShown() const;
  bool attackerShown() const;
  engine::ui::Label* comboLabel() const { return i_labelCombo; }
  engine::ui::Label* remainLabel() const { return i_labelRemain; }
  engine::ui::Label* potionLabel() const { return i_labelPotion; }
  engine::ui::Label* attackerLabel() const { return i_labelHero; }
  engine::figure::Figure* attackerFigure() const { return i_hero; }
  const HeroInfo& attackerHero() const { return m_heroInfo; }
  engine::ui::Label* clearLabel() const { return i_labelClear; }
  engine::ui::Label* resultTitle() const { return i_labelResultTitle; }
  engine::ui::Label* resultPoint() const { return i_labelResultPoint; }
  engine::ui::Label* resultRank() const { return i_labelResultRank; }
  engine::ui::Label* resultRestart() const { return i_labelResultRestart; }
  engine::ui::Sprite* staminaSprite(int i) const {
    return i >= 0 && i < kStaminaSprites ? i_spriteStamina[i] : nullptr;
  }
  bool routineArmed() const { return m_bRefreshArmed; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void HideViews();
  void ApplySteps(const net::raidmaze::RaidMainAnswer& a);
  void SetAttackingHero(const net::raidmaze::RaidAttacker* attacker, std::int64_t startTime);
  void RefreshGuildChatAlert();
  void StartEntrance();
  engine::Routine RefreshRaidData();
  engine::Routine ShowAttackerLabel();
  void Toast(const std::string& key);

  int m_nLevel = 0;
  int m_nOldLevel = 0;
  bool m_bIsInitPanel = false;
  int m_nCurCount = 0, m_nMaxCount = 0;
  int m_nGemRewardCnt = 0, m_nCoinRewardCnt = 0;
  std::vector<RaidStep> m_raidStepList;  // by "STEP"; slot 0 the main boss
  int m_nCombo = 0;                      // the main boss's combo modulo 6
  std::int64_t m_nLastComboUserId = 0;
  int m_nAtkLevel = 0;
  std::string m_strAtkName;                                   // colour-tagged
  std::int64_t m_nAtkTime = 0;                                // server seconds when the attack started
  std::vector<net::raidmaze::RaidLentHero> m_lentHeroes;      // the lent heroes of the last answer
  std::array<int, net::raidmaze::kLentSlots> m_helpCounts{};  // the per-type help counts of the last answer
  bool m_bIsBossHide = false;
  bool m_bEnterGame = false;     // handed over to the stage panel: the raid music stays
  bool m_bRefreshArmed = false;  // the 30 s refresh is waiting
  HeroInfo m_heroInfo;           // the attacker's leader
  StageInfo m_stageInfo;         // the record handed to the stage panel

  engine::GameObject* i_objMain = nullptr;
  engine::GameObject* i_objSelect = nullptr;
  engine::GameObject* i_objResult = nullptr;
  engine::GameObject* i_objClearPopup = nullptr;
  engine::GameObject* i_objAlertGuildChat = nullptr;
  engine::GameObject* i_objCombo = nullptr;
  engine::GameObject* i_objGroggy = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::GameObject* i_objUnlock = nullptr;
  engine::ui::Sprite* i_spriteBossBack = nullptr;
  RaidSubBossScript* i_boss = nullptr;
  RaidSubBossScript* i_bossAtk = nullptr;
  RaidSubBossScript* i_subBoss[kSubBossCells] = {};
  engine::figure::Figure* i_hero = nullptr;  // the attacker's leader, standing by the boss
  engine::ui::Label* i_labelHero = nullptr;
  engine::ui::Label* i_labelCombo = nullptr;
  engine::ui::Label* i_labelRemain = nullptr;
  engine::ui::Label* i_labelPotion = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelClear = nullptr;
  engine::ui::Sprite* i_spriteStamina[kStaminaSprites] = {};
  engine::ui::Label* i_labelResultTitle = nullptr;
  engine::ui::Label* i_labelResultPoint = nullptr;
  engine::ui::Label* i_labelResultRank = nullptr;
  engine::ui::Label* i_labelResultRestart = nullptr;
  engine::ui::Label* i_labelResultGem = nullptr;
  engine::ui::Label* i_labelResultCoin = nullptr;
  RaidHelperPopup* m_helperPopup = nullptr;      // opened by the helper button
  RaidHelperPopup* m_initHelperPopup = nullptr;  // shown instead of the raid until heroes are lent
  RaidLogPopup* m_logPopup = nullptr;
};

}  // namespace guild
