// The team editor every ladder's team screen shares: a ladder's teams on a pager of pages
// "1", "2", ... (TeamStrip), each of its slots a LadderSlotButton, with the current team's
// leader text, power (flashing when it changes) and cost against the ladder's cap; the owned
// hero list sorted by the ladder's stored key; and the edit protocol the slots, the hero
// cells and the hero card speak by name ("OnSelectHero", "JoinTeam", "JoinSelectPosition",
// "SwapSelectPosition", "ReleaseTeam", "ChangeHeroMode", "RefreshTeamHero"). What differs by
// ladder is its LadderPolicy row. Team arrays are read from the player model at each use.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/TeamSaveLedger.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "lobby/neighbours/HeroCellOwner.h"
#include "modes/ladder/LadderPolicy.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class TweenAlpha;
}  // namespace ui
}  // namespace engine
class UIReuseableGrid;
class TeamCostAlert;

namespace modes {

class LadderSlotButton;
class TeamStrip;

class LadderTeamEditor : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(LadderTeamEditor, engine::Component)
 public:
  // Place a hero chosen on the hero card, pick for a chosen slot from the list, idle.
  enum class SelectMode { SET_POSITION = 0, SELECT_INVEN = 2, NONE = 3 };
  // A slot tap at or above this is the last opponent's hero (position - 90).
  static constexpr int kOpponentPosition = 90;

  static void Bind(engine::ClassBinder<LadderTeamEditor>& b);
  // Builds the editor of a ladder under parent ("LadderTeam"), closed.
  static LadderTeamEditor* Make(engine::GameObject& parent, LadderPolicy policy);

  // Opening: every changed flag cleared, the teams read from the player model (a later hero
  // of a base hero already in a team, and under the drop rule a banned hero, leave it and
  // mark it changed), the stored current team shown.
  void Open();
  // The teams read again from the player model (a new answer), keeping the changed flags.
  void LoadTeams();
  // Redraws every team: records, costs, powers, slots, the current team's texts.
  void SetTeamInfo();
  // Centres page n and makes it the current team.
  void SetTeam(int n);

  // --- The edit protocol ---
  void OnSelectHero(int position);
  void JoinTeam(const HeroInfo& hero);
  void JoinSelectPosition(const HeroInfo& hero);
  void SwapSelectPosition(const HeroInfo& hero);
  void ReleaseTeam(const HeroInfo& hero);
  void ChangeHeroMode(const HeroInfo& hero);
  void RefreshTeamHero();
  void SelectHeroMode(int position, const HeroInfo* hero);

  // --- The hero list and buttons ---
  void OnClickTeamSelect();
  void ShowInven(bool reset);
  void OnClickSortPopup();
  void OnChangeSortValue(const std::string& key, int order);
  void OnClickCancel();
  void OnClickDim();
  void OnClickLeftArrow();
  void OnClickRightArrow();

  // --- Saving ---
  // The changed teams, in team order, each written by the policy's member writer, joined by
  // "|" (empty when none changed). The save and the ladder's start send it.
  std::string ChangedTeamsText() const;
  // The save command of the current team and the changed teams.
  std::string SaveCommand() const;
  // Sends the save (also with no team changed), or keeps the teams on the device by the
  // policy's store; a closed editor does nothing.
  void Save();
  // The save's answers: a refusal says why and gives the account the server's teams back.
  void SuccessSaveTeam(const std::string& answer);
  void ErrorSaveTeam(const std::string& answer);

  // --- What the hero cells and the hero card read ---
  std::vector<int> CurrentTeam() const override;
  const HeroInfo* SelectedHero() const override { return m_hasSelectedHero ? &m_selectedHero : nullptr; }
  bool IsSelectMode() const override { return m_isSelectMode; }
  int CurrentCost() const override;
  int CurrentLeaderId() const override;
  int ArenaRemindCost() const override;
  const HeroInfo* SupportHero(int id) const override;
  int GetCurrentPosition(int invenId) const;

  // Read-only views for the owner screen and tests.
  const LadderPolicy& policy() const { return m_policy; }
  int teamCount() const { return static_cast<int>(m_policy.teamIds.size()); }
  int currentTeam() const { return m_nCurrentTeam; }
  SelectMode selectMode() const { return m_selectMode; }
  int targetPosition() const { return m_nTargetPosition; }
  bool isChanged(int team) const;   // team 1-based
  bool isPossible(int team) const;  // no rental of the team has run out
  int teamCost(int team) const;
  int teamPower(int team) const;
  const HeroInfo& record(int team, int slot) const;
  LadderSlotButton* slot(int team, int s) const;  // team 1-based
  TeamStrip* strip() const { return m_strip; }
  bool isInvenShown() const;
  const std::vector<HeroInfo>& invenRows() const { return m_invenRows; }
  UIReuseableGrid* invenGrid() const { return i_objInvenGrid; }
  std::string leaderText() const;
  std::string powerText() const;
  std::string costText() const;
  std::string invenCostText() const;
  int powerFlashes() const { return m_nPowerFlashes; }
  bool topDimShown() const;
  bool isOpen() const { return m_isOpen; }

  // --- The mode panels' additions ---
  // The start checks in order: a rental run out ("ERROR_TEAM_EVOLUTION_HERO"), the cost over
  // the cap ("ERROR_TEAM_COST"), an empty leader slot ("ERROR_TEAM_LEADER_EMPTY"); the key of
  // the first that fails, empty when the shown team may start.
  std::string StartRefusal() const;
  // The start checks with the failing key as a toast; true when the team may start.
  bool CheckStart() const;
  // Anything changed since opening: a slot of any team or the shown team.
  bool isTeamChange() const { return m_isTeamChange; }
  // A copy-kept ladder's teams written into the player model's arrays (no-op in place).
  void WriteBack();
  TeamCostAlert* costAlert() const { return i_AlertCost; }

  // Fills and sorts the hero list rows of the player's heroes by the policy's stored key and
  // the shared filter (the list's work without its grid).
  static std::vector<HeroInfo> ListRows(const LadderPolicy& policy);

 protected:
  void OnDisable() override;

 private:
  template <void (LadderTeamEditor::*Fn)(const HeroInfo&)>
  void ByObject(engine::GameObject* sender);
  std::vector<int>& Team(int index) const;  // the player model's array, sized to the slots
  int Cap() const;
  bool IsBan(const HeroInfo& hero) const;
  void MarkCurrentChanged();
  void ShowPageView();
  void CheckTweenAction(int power);
  void ShowButtons(bool all, const std::string& animation);
  void ClearSelectFrames();

  LadderPolicy m_policy;
  int m_nCurrentTeam = 1;
  std::vector<bool> m_isChange, m_isPossible;
  std::vector<int> m_nCurrentCost, m_nCurrentTeamPower;
  std::vector<std::vector<HeroInfo>> m_heroInfo;  // rebuilt on every redraw
  SelectMode m_selectMode = SelectMode::NONE;
  bool m_isSelectMode = false;
  HeroInfo m_selectedHero;
  bool m_hasSelectedHero = false;
  int m_nTargetPosition = 0;
  int m_nSelectedPosition = 0;
  int m_nTweenTeamPower = 0;
  int m_nPowerFlashes = 0;
  bool m_isOpen = false;  // opened and not yet saved on leaving
  std::vector<HeroInfo> m_invenRows;

  TeamStrip* m_strip = nullptr;
  std::vector<LadderSlotButton*> i_heroButtons;  // team t slot s at (t - 1) * slots + s
  engine::ui::Label* i_labelLeaderSkillTitle = nullptr;
  engine::ui::Label* i_labelCurrentTeamPower = nullptr;
  engine::ui::Label* i_labelCurrentCost = nullptr;
  engine::ui::Label* i_labelInvenCost = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  engine::ui::TweenAlpha* i_tweenPowerActive = nullptr;
  engine::Ref<engine::GameObject> i_objInven;
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::Ref<engine::GameObject> i_objTopDim;
  engine::Ref<engine::GameObject> i_objBottomDim;
  // The mode panels' additions: the copy of a copy-kept ladder's teams, the change since
  // opening, the cost-over banner.
  std::vector<std::vector<int>> m_teamCopy;
  bool m_isTeamChange = false;
  TeamSaveLedger m_saves;  // by team index: the server's lists and the saves not yet answered
  TeamCostAlert* i_AlertCost = nullptr;
};

}  // namespace modes
