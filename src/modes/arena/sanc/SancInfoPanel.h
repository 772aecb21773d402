// The Sanc ladder's lobby panel (lobby menu SANC_INFO): the information view (grade, points,
// rank, season time, the season's attribute and hero buffs, the day's entry marks, the three
// teams of five on the ladders' team editor and the buttons) and the opponent view (five cards
// of players of other worlds, the paid refresh). The main answer fills it, a card's battle
// button starts a battle through CGameManager::SancGameStart (net::sanc builds every command).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/OverlayCountdown.h"
#include "data/game/PlayerInfo.h"
#include "data/rules/PlayerRuleTypes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/opponents/OpponentLobbies.h"
#include "heroes/opponents/SancEnemyPlayer.h"
#include "modes/ladder/LadderPanel.h"
#include "modes/ladder/LadderPolicy.h"

class HeroThumbScript;
namespace engine::ui {
class Button;
}
namespace heroes {
class SancEnemyPlayerDetail;
}
namespace net::sanc {
struct BattleEntry;
}

namespace modes {

class LadderTeamEditor;
class SancPopup;

class SancInfoPanel : public LadderPanel, public heroes::SancInfoPanel {
  ENGINE_COMPONENT(SancInfoPanel, LadderPanel)
 public:
  static constexpr int kTeamIds[3] = {16, 17, 18};
  static constexpr int kSlots = 5;
  static constexpr int kMarks = 5;  // entry marks
  static constexpr int kCards = 5;  // opponent cards
  static constexpr int kHelpTutorial = 801;
  static constexpr int kTutorialStep = 78;
  static void Bind(engine::ClassBinder<SancInfoPanel>& b);
  // Makes the panel under parent (registered as the SANC_INFO builder).
  static engine::GameObject* Make(engine::GameObject& parent);
  // The Sanc row of the ladders' table: teams 16, 17, 18 of five, edited in place, no cost cap,
  // the "sanc_sort" list, the "SANC" save (sent by the panel whenever it is disabled).
  static LadderPolicy TeamPolicy();
  // The icon of an attribute buff id (1 to 13); other ids give the empty name.
  static std::string GetBuffSprite(int buffId);
  // An opponent entry of a list answer as its card shows it (heroes by position, mana).
  static heroes::SancEnemyPlayer ReadEnemy(const net::sanc::BattleEntry& entry);

  void OnActive() override;
  void OnActiveWithHelp();
  void OnClose() override;

  // --- Main request and answer ---
  void GetServerData();
  void SetInfo(const std::string& answer);
  void ErrorSanc(const std::string& answer);
  void SetGradeInfo(int grade, int point, int rank);
  void SetBuffInfo(int attr, int attrAmount, int hero, int heroAmount);
  void RefreshStamina(int used);
  void RefreshInfo();
  void RefreshPlayerStatPanel();

  // --- Opponents and start ---
  void OnClickMatch();
  void SetBattleList(const std::string& answer);
  void OnClickRefresh();
  void ProcessRefresh();
  void RefreshServerList(const std::string& answer);
  void OnClickBackToInfo();
  void OnClickStart(const heroes::SancEnemyPlayer& enemy) override;
  void SetDefender(const heroes::SancEnemyPlayer& enemy);
  void ProcessStart();
  void GameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);

  // --- Buttons ---
  void OnClickRewardPopup();
  void OnClickTopUser();
  void OnClickSancShop();
  void OnClickHelp();

  // Read by tests and screenshots.
  LadderTeamEditor* editor() const { return m_editor; }
  SancPopup* popup() const { return i_sancPopup; }
  heroes::SancEnemyPlayerDetail* card(int i) const { return i_sancEnemyPlayerList[static_cast<std::size_t>(i)]; }
  engine::ui::Sprite* staminaMark(int i) const { return i_spriteStamina[static_cast<std::size_t>(i)]; }
  engine::ui::Sprite* gradeSprite() const { return i_spriteGrade; }
  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::ui::Label* rankLabel() const { return i_labelRank; }
  engine::ui::Label* pointLabel() const { return i_labelPoint; }
  engine::ui::Label* remainTimeLabel() const { return i_labelRemainTime; }
  engine::ui::Label* buffAttrLabel() const { return i_labelBuffAttr; }
  engine::ui::Sprite* buffAttrSprite() const { return i_spriteBuffAttr; }
  engine::ui::Label* buffHeroLabel() const { return i_labelBuffHero; }
  engine::ui::Label* buffDescLabel() const { return i_labelBuffDesc; }
  engine::GameObject* buffInfo() const { return i_objBuffInfo; }
  engine::GameObject* resetFree() const { return i_objResetFree; }
  engine::ui::Button* searchButton() const { return i_buttonSearch; }
  bool infoShown() const;
  bool selectShown() const;
  bool setMode() const { return m_bSetMode; }
  bool gameStart() const { return m_bGameStart; }
  bool showHelpTutorial() const { return m_bShowHelpTutorial; }
  int stamina() const { return m_nStamina; }
  int staminaMax() const { return m_nStaminaMax; }
  int refreshPrice() const { return m_nRefreshPrice; }
  int remainTime() const { return m_nRemainTime; }
  int selectedEnemyId() const { return m_nSelectedEnemyId; }
  std::array<int, 4> buffs() const { return {m_nBuffAttr, m_nBuffAttrAmount, m_nBuffHero, m_nBuffHeroAmount}; }
  const DefenderInfo* defender() const { return m_defenderInfoData ? &*m_defenderInfoData : nullptr; }
  const std::string& lastSeasonReward() const { return m_strSeasonReward; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnEntranceFinished() override;
  // Back from a pause on the information view: the main answer is asked again.
  bool ReloadsOnResume() const override { return infoShown(); }
  void Reload() override { GetServerData(); }
  const char* LogArea() const override { return "sanc"; }

 private:
  void BuildInfo(engine::GameObject* parent);
  void BuildSelect(engine::GameObject* parent);
  void ShowInfoView(bool info);
  void UpdateArenaEndRemainTime();
  void ShowSeasonText(int t, bool shortText);
  void MarkTutorial();

  int m_nStamina = 0, m_nStaminaMax = 0;
  int m_nRefreshCount = 0, m_nRefreshPrice = 0;
  int m_nBuffHero = 0, m_nBuffHeroAmount = 0, m_nBuffAttr = 0, m_nBuffAttrAmount = 0;
  int m_nRemainTime = 0;
  int m_nSelectedEnemyId = 0;
  bool m_bSetMode = false;
  bool m_bShowHelpTutorial = false;
  bool m_bGameStart = false;  // a start request is under way
  std::string m_strSeasonReward;
  UserRankUpInfo m_prevRankData;
  std::optional<DefenderInfo> m_defenderInfoData;
  CountdownSlot m_seasonCountdown;

  LadderTeamEditor* m_editor = nullptr;
  SancPopup* i_sancPopup = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objSelect = nullptr;
  engine::GameObject* i_objTeams = nullptr;  // the team editor's page, put away under a popup
  std::array<engine::ui::Sprite*, kMarks> i_spriteStamina{};
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelRemainTime = nullptr;
  HeroThumbScript* i_spriteBuffHero = nullptr;
  engine::ui::Label* i_labelBuffHero = nullptr;
  engine::ui::Sprite* i_spriteBuffAttr = nullptr;
  engine::ui::Label* i_labelBuffAttr = nullptr;
  engine::ui::Label* i_labelBuffDesc = nullptr;
  engine::GameObject* i_objBuffInfo = nullptr;
  engine::ui::Button* i_buttonSearch = nullptr;
  engine::GameObject* i_objResetFree = nullptr;
  engine::ui::Label* i_labelRefreshPrice = nullptr;
  std::array<heroes::SancEnemyPlayerDetail*, kCards> i_sancEnemyPlayerList{};
};

}  // namespace modes
