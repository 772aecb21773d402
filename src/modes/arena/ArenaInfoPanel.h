// The league arena's lobby panel (lobby menu ARENA_INFO): the player's league, grade and
// stars (or the master rank), the season timer, the daily points, the season ban, the entries
// and the cool time with its rewarded-video offer, the current team, and the start of a
// battle. A player without a league sees the league choice with up to three league tiles and
// the season result. The arena's main answer fills it, the league command chooses a league and
// the start answer starts a battle through CGameManager::ArenaGameStart (net::arena).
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
#include "modes/ladder/LadderPanel.h"

class HeroInfo;
class HelpButton;

namespace net::arena {
struct MainAnswer;
}

namespace modes {

class ArenaEnterRewardPopup;
class ArenaInfoHeroButton;
class ArenaMasterRankPopup;
class ArenaTypeInfo;
class LadderTeamEditor;

class ArenaInfoPanel : public LadderPanel {
  ENGINE_COMPONENT(ArenaInfoPanel, LadderPanel)
 public:
  static constexpr int kTeams = 3;
  static constexpr int kSlots = 6;
  static constexpr std::array<int, kTeams> kTeamIds = {6, 12, 13};
  static void Bind(engine::ClassBinder<ArenaInfoPanel>& b);
  // Makes the panel under parent (registered as the ARENA_INFO builder).
  static engine::GameObject* Make(engine::GameObject& parent);
  // The target rank of the master grade's reward text for a rank among count players.
  static int MasterTargetRank(int rank, int count);

  void OnActive() override;
  void OnClose() override;

  // --- Main request and answer ---
  void GetServerData(const std::string& answer);
  void SetInfo(const std::string& answer);
  void ErrorArena(const std::string& answer);
  void SetGradeInfo(int grade, int star, int rank, int count);
  void ShowNormalStartButton();
  void SetBanList(const std::vector<int>& banList);
  void SetBanInfo(int code);
  bool IsBanHero(const HeroInfo& hero) const;
  bool IsBanTeam() const;
  std::string GetBanName(int code) const;

  // --- Buttons ---
  void OnClickStart();
  void ProcessStart();
  void SetDefender(const std::string& answer);
  void GameStart();
  void SuccessGameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  void OnClickAd();
  void OnCompleteAd();
  void OnClickShop();
  void OnClickRank();
  void OnClickHelpReward();
  // The team slots and the team button: the arena's teams open over the panel with the
  // league's cost cap, the season's bans and the last opponent.
  void OnClickTeam();
  // Leaves the teams (saving them) and redraws the current team and its cost.
  void LeaveTeamEditor();
  void RefreshPlayerStatPanel();

  // --- League choice ---
  void OnClickReward(int type);
  void OnClickEnter(int type);
  void ShowEnterInfoPopup();
  void CloseEnterInfoPopup();
  void EnterArena(int type);
  void EnterChampionArena();
  void CheckLevelUp();

  // Read by tests and screenshots.
  int arenaType() const { return m_nArenaType; }
  int arenaCost() const { return m_nArenaCost; }
  int coolTime() const { return m_nCoolTime; }
  int remainTime() const { return m_nRemainTime; }
  int banList() const { return m_nBanList; }
  int championPiece() const { return m_nChampionPiece; }
  int banChampion1() const { return m_nBanChampion1; }
  int banChampion2() const { return m_nBanChampion2; }
  int rewardExp() const { return m_nRewardExp; }
  bool gameStart() const { return m_bGameStart; }
  bool teamChanged(int team) const { return m_isChange[team]; }
  int currentTeam() const { return m_nCurrentTeam; }
  bool basicShown() const;
  bool enterShown() const;
  bool normalSetShown() const;
  bool adSetShown() const;
  engine::ui::Label* normalButtonLabel() const { return m_normalButtonLabel; }
  engine::ui::Label* arenaTypeLabel() const { return i_labelArenaType; }
  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::ui::Label* masterLeft() const { return i_labelMasterLeft; }
  engine::ui::Label* masterRight() const { return i_labelMasterRight; }
  engine::ui::Label* remainTimeLabel() const { return i_labelRemainTime; }
  engine::ui::Label* teamsRemainTimeLabel() const { return i_labelRemainTime2; }
  engine::ui::Label* adRefreshTimeLabel() const { return i_labelAdRefreshTime; }
  engine::ui::Label* banLabel() const { return i_labelBan; }
  engine::ui::Label* dailyPointLabel() const { return i_labelDailyPoint; }
  engine::ui::Sprite* gradeSprite() const { return i_spriteGrade; }
  engine::GameObject* masterInfo() const { return i_objMasterInfo; }
  engine::GameObject* enterInfoPopup() const { return i_objEnterInfoPopup; }
  ArenaEnterRewardPopup* resultPopup() const { return i_objResultPopup; }
  ArenaTypeInfo* tile(int i) const { return i_arenaType[i]; }
  ArenaInfoHeroButton* heroButton(int i) const { return i_heroButtons[i]; }
  engine::ui::Label* teamCostLabel() const { return i_labelCost; }
  // The teams' editor while it shows over the panel, else null.
  LadderTeamEditor* teamEditor() const;
  ArenaMasterRankPopup* rankingPopup() const { return i_scriptMasterRankingPopup; }
  const std::string& helpType() const { return m_strHelpType; }
  const DefenderInfo* defender() const { return m_defenderInfoData ? &*m_defenderInfoData : nullptr; }

  // The current team's six slot ids as the player model holds them now.
  std::vector<int>& TeamList(int team) const;
  // Marks a team edited (the team editor calls it); the start sends edited teams.
  void MarkChanged(int team) { m_isChange[team] = true; }
  // Draws the current team into the slot buttons: a second hero of a base hero already in
  // the team is taken out and the team marked changed.
  void DrawTeam();
  int TeamCost() const;

 protected:
  void Awake() override;
  // Back from the background the league view asks again, unless a start is under way.
  bool ReloadsOnResume() const override;
  void Reload() override { GetServerData(""); }
  const char* LogArea() const override { return "arena"; }

 private:
  void ApplyMain(const net::arena::MainAnswer& a);
  void LeagueChoice(const net::arena::MainAnswer& a);
  void UpdateArenaEndRemainTime();
  void UpdateTime(bool switchSets);
  void ShowSeasonText(int t, bool shortText);
  void BadAnswer(const std::string& what, const std::string& error);
  // The first visit's tutorial step 40 (page 5001), once, while the panel switch runs.
  void CheckArenaTutorial();
  std::array<const HeroInfo*, kSlots> CurrentHeroes(std::array<HeroInfo, kSlots>& store) const;

  int m_nArenaType = 0;
  int m_nArenaCost = 0;
  int m_nCoolTime = 0;
  int m_nRemainTime = 0;
  int m_nRankBonus = 0;
  int m_nRewardExp = 0;
  int m_nBanList = 0;
  int m_nChampionPiece = 0;
  int m_nBanChampion1 = 0;
  int m_nBanChampion2 = 0;
  int m_nCurrentTeam = 1;  // 1 to 3
  bool m_bGameStart = false;
  std::array<bool, kTeams> m_isChange{};
  UserRankUpInfo m_prevRankData;
  std::optional<DefenderInfo> m_defenderInfoData;
  CountdownSlot m_seasonCountdown;
  CountdownSlot m_coolCountdown;

  engine::GameObject* i_objArenaBasic = nullptr;
  engine::GameObject* i_objArenaEnter = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objGradeBlock = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  std::array<engine::GameObject*, 4> i_objStarSet{};
  engine::GameObject* i_objMasterInfo = nullptr;
  engine::ui::Label* i_labelMasterLeft = nullptr;
  engine::ui::Label* i_labelMasterRight = nullptr;
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::ui::Sprite* i_spriteArenaType = nullptr;
  engine::GameObject* i_objFeverTime = nullptr;
  engine::ui::Label* i_labelRemainTime = nullptr;
  engine::ui::Label* i_labelRemainTime2 = nullptr;
  engine::ui::Label* i_labelRemainTimeForEnterPanel = nullptr;
  engine::ui::Label* i_labelDailyPoint = nullptr;
  engine::ui::Label* i_labelBan = nullptr;
  engine::ui::Label* i_labelBanForEnterPanel = nullptr;
  engine::ui::Label* i_labelCost = nullptr;
  engine::GameObject* i_objButtonSetNormal = nullptr;
  engine::ui::Label* m_normalButtonLabel = nullptr;
  engine::GameObject* i_objButtonSetAd = nullptr;
  engine::GameObject* i_btnAdButton = nullptr;
  engine::ui::Label* i_labelAdRefreshTime = nullptr;
  engine::GameObject* i_objEnterInfoPopup = nullptr;
  ArenaEnterRewardPopup* i_objResultPopup = nullptr;  // the ended season's result
  std::array<ArenaTypeInfo*, 3> i_arenaType{};
  std::array<ArenaInfoHeroButton*, kSlots> i_heroButtons{};
  engine::GameObject* i_objTitle = nullptr;
  engine::GameObject* i_objBack = nullptr;
  engine::GameObject* i_objTeamEdit = nullptr;  // the teams' place over the panel, with its Done button
  ArenaMasterRankPopup* i_scriptMasterRankingPopup = nullptr;
  HelpButton* i_helpButton = nullptr;
  std::string m_strHelpType = "ARENA_BAN_INFO";  // the help button's page
};

}  // namespace modes
