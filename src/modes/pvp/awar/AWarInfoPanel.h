// The defence-war lobby panel (lobby menu AWAR_INFO). The basic view shows the grade block (the
// grade, or the promotion series with its V and X marks), the season time, the play tickets with
// their charge timer and the paid refill, the play-bonus gauge, the tower figure, the roster of
// fifteen (three teams of five on the ladders' team editor, one page, slots opened by purchase) and
// the start; the tower view is the war shop: the tower's stats, the eight upgrade tiles, the war
// gacha and the package offer. Opening asks the war's main answer (net::awar); the shop and the
// gacha answer the same main answer; the start asks the war's start and launches the battle against
// the answer's tower and team (commands in net::awar).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "data/tables/TowerUpgradeInfo.h"
#include "engine/objects/Ref.h"
#include "modes/ladder/LadderPanel.h"
#include "modes/ladder/LadderPolicy.h"
#include "modes/pvp/TicketTimer.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui
class AwarResultPopup;

namespace modes {

class AwarInfoHeroButton;
class AwarPowerupPopup;
class AwarShopItem;
class LadderTeamEditor;

class AWarInfoPanel : public LadderPanel {
  ENGINE_COMPONENT(AWarInfoPanel, LadderPanel)
 public:
  static constexpr int kSlots = 15;
  static constexpr int kOpenSlots = 5;  // slots 0-4 are always open
  static constexpr int kMarks = 5;      // the promotion series' result marks
  static constexpr int kTiles = 8;      // upgrade kinds 2 to 9
  static void Bind(engine::ClassBinder<AWarInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);

  // --- Rules behind the screen, for the panel and its tests ---
  struct Mark {
    std::string label;  // "V", "X" or "-"
    bool win = false, loss = false;
  };
  // The promotion series' marks of a "history" number: the digits after the leading one; "1" a
  // win, any other digit a loss, a missing digit "-".
  static std::vector<Mark> HistoryMarks(std::int64_t history, int count = kMarks);
  // The tower's skin: "{look(defence)}-{look(attack)}", looks 1-4 by bands of five levels.
  static std::string TowerSkin(int attackLevel, int defenceLevel);
  // The package offer of a grade: DEFENCE (46) first, then DEFENCE_0 at grade 0 when not bought,
  // else the first numbered package k >= grade not bought. `bought` names the packages bought.
  static std::vector<int> PackageOffer(int grade, const std::vector<std::string>& bought);
  // The tower view's clip region for n package tiles: {centre y, height}.
  static std::pair<float, float> PackageClip(int tiles);
  // The tower skill's text: "HERO_SKILL_DESC_{id}" with the skill's rate and power at its level.
  static std::string SkillText(const HeroInfo& tower);
  // The ladder row of the roster: one page of fifteen slots (teams 201, 202, 203), no leader
  // rule, no cost cap, the base-hero clean-up at load; `slotOpen` tells the open slots.
  static LadderPolicy RosterPolicy(std::function<bool(int slot)> slotOpen = {});

  void OnActive() override;
  void OnClose() override;

  // --- Main answer ---
  void GetServerData();
  void SetInfo(const std::string& answer);
  void ErrorAWar(const std::string& answer);
  // --- Buttons of the basic view ---
  void OnClickPlayBonus();
  void RefreshPlayBonus(const std::string& answer);
  void OnClickResetStamina();
  void OnClickRank();
  void OnClickGrade();
  void OnClickReward();
  void OnClickAwarShop();
  void CloseAwarShop();
  void OnClickAwarTutorial();
  // Back closes the shop or the result popup first.
  void OnClickBack() override;
  void OnClickLeftButton();
  void OnClickRightButton();
  // --- The war shop ---
  void UpgradeTower(int kind, const std::string& info);
  void OpenHeroSlot();
  void BuyShopItem(int id);
  void BuyProcess(const std::string& answer);
  void ErrorAwarShop(const std::string& answer);
  void OnClickAwarGacha();
  void AwarGacha();
  void GachaProcess(const std::string& answer);
  void BuyItem(const std::string& tileName);
  // --- Roster and start ---
  void SetStageInfo();
  void OnClickStart();
  bool CheckHero() const;
  void ProcessStart();
  void SetDefender(const std::string& answer);
  void GameStart();

  // Read-only views for tests and routes.
  LadderTeamEditor* editor() const { return m_editor; }
  AwarInfoHeroButton* slotMarks(int slot) const;
  AwarShopItem* tile(int i) const { return i_shopItems[static_cast<std::size_t>(i)]; }
  AwarPowerupPopup* powerupPopup() const { return m_powerup; }
  TicketTimer& tickets() { return m_tickets; }
  const TowerUpgradeInfo& towerInfo() const { return m_towerInfo; }
  const AWarDefenderInfo& defender() const { return m_defenderInfoData; }
  int openSlot() const { return m_nOpenSlot; }
  int gradeLevel() const { return m_nGradeLevel; }
  bool shopAlert() const { return m_bShopAlert; }
  bool shopShown() const;
  bool infoShown() const;
  bool answered() const { return m_bAnswered; }
  std::string markText(int i) const;
  std::string winCountText() const;
  std::string ticketText() const;
  std::string resetText() const;
  bool resetEnabled() const;
  std::string towerSkin() const { return m_strTowerSkin; }
  std::string bonusText() const;
  std::string seasonText() const;
  std::string gradeText() const;
  std::vector<std::string> packageTiles() const;
  std::pair<float, float> packageClip() const { return m_packageClip; }

 protected:
  void Awake() override;
  void OnEntranceFinished() override;
  const char* LogArea() const override { return "awar"; }
  // Hero tokens draw over every widget of their screen: while the hero list is open over the
  // roster's lower rows, their tokens hide.
  void LateUpdate() override;

 private:
  static constexpr int kFirstCoveredSlot = 5;  // the list covers the second and third rows
  bool m_bTokensCovered = false;
  void SetTicketLabels();
  void SetPackages();
  void CheckTutorial();
  engine::Routine CO_Ticket();
  engine::Routine CO_Season();

  TowerUpgradeInfo m_towerInfo;
  std::vector<std::pair<int, int>> m_dicUpgradeLevel;  // kind -> level, kinds 2..9 in order
  int m_nOpenSlot = 0;
  int m_nGradeLevel = 0;
  TicketTimer m_tickets;
  int m_nReset = 0, m_nMaxReset = 0, m_nResetPrice = 0;
  int m_nSeasonRemainTime = 0;
  int m_nGachaPrice = 0;
  bool m_bShopAlert = false;
  bool m_bAnswered = false;   // a main answer has been drawn since opening
  bool m_bGameStart = false;  // a start request is out
  bool m_bFirstPanel = false;
  float m_fBonusGauge = 1.0f;  // the play-bonus gauge (filled only by the bonus answer)
  std::string m_strTowerSkin;
  std::pair<float, float> m_packageClip{0, 0};
  AWarDefenderInfo m_defenderInfoData;
  LadderTeamEditor* m_editor = nullptr;
  AwarPowerupPopup* m_powerup = nullptr;
  AwarResultPopup* m_resultPopup = nullptr;
  engine::RoutineHandle m_ticketRoutine, m_seasonRoutine;

  engine::Ref<engine::GameObject> i_objInfo, i_objShop, i_objGrade, i_objPromotion, i_objPackageRow;
  engine::Ref<engine::GameObject> i_objStartSet, i_objResetSet, i_objShopAlert, i_objBonusFull;
  engine::ui::Sprite* i_spriteGradeIcon = nullptr;
  engine::ui::Label* i_labelGradeName = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelPromotionInfo = nullptr;
  std::array<engine::ui::Sprite*, kMarks> i_spriteMarks{};
  std::array<engine::ui::Label*, kMarks> i_labelMarks{};
  engine::ui::Label* i_labelWinCount = nullptr;
  engine::ui::Label* i_labelSeason = nullptr;
  engine::ui::Label* i_labelInfo = nullptr;
  engine::ui::Label* i_labelTicket = nullptr;
  engine::ui::Label* i_labelTicketReset = nullptr;
  engine::ui::Button* i_buttonReset = nullptr;
  engine::ui::Label* i_labelReset = nullptr;
  engine::ui::Sprite* i_spriteBonusGauge = nullptr;
  engine::ui::Label* i_labelBonus = nullptr;
  engine::ui::Label* i_labelTowerSkin = nullptr;
  engine::ui::Label* i_labelShopTowerSkin = nullptr;
  engine::ui::Label* i_labelTowerStats = nullptr;
  engine::ui::Label* i_labelTowerSkill = nullptr;
  engine::ui::Label* i_labelTowerBuff = nullptr;
  engine::ui::Label* i_labelGachaPrice = nullptr;
  engine::ui::Label* i_labelGachaDesc = nullptr;
  engine::ui::Label* i_labelShopSeason = nullptr;
  std::array<AwarShopItem*, kTiles> i_shopItems{};
};

}  // namespace modes
