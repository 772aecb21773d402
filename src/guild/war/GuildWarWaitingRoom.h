// The guild war's waiting room under the information panel: every view of the war below the
// panel header, each a class of its own that the room switches between by the war status: the
// request view and the recruitment view with its member list (GuildWarRecruitView.h: join,
// leave, push requests, the match request and its checks), the match-waiting view
// (GuildWarMatchReady), the two guild cards (GuildWarGuildInfo), the team view
// (GuildWarTeamView: the player's three attack teams over three defence floors of the member
// shown, with its hero picker) and the camps (GuildWarTeamListInfo). The room keeps the war's
// shared state (the flags the cells, the hero card and the views read), takes the views'
// messages and answers by name, and runs the season and recruitment timers on the real clock;
// its answers end in a panel reload.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game/GuildWarDefenderInfo.h"
#include "data/game/HeroInfo.h"
#include "data/game/OpponentTeamText.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "guild/GuildWarStatus.h"
#include "guild/war/GuildWarJoinMemberButton.h"
#include "guild/war/GuildWarRecruitView.h"
#include "guild/war/GuildWarScreens.h"
#include "guild/war/GuildWarTeamView.h"
#include "lobby/neighbours/HeroCellOwner.h"

class UIReuseableGrid;
namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildWarGuildInfo;
class GuildWarInfoHeroButton;
class GuildWarInfoPanel;
class GuildWarMatchReady;
class GuildWarTeamInfo;
class GuildWarTeamListInfo;
class GuildWarTeamScroll;

class GuildWarWaitingRoom : public engine::Component, public IGuildWarWaitingRoom, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(GuildWarWaitingRoom, engine::Component)
 public:
  static constexpr int MAX_HERO_LENGTH = GuildWarTeamView::kHeroes;
  static constexpr int MAX_ATK_TEAM_LENGTH = GuildWarTeamView::kAttackTeams;
  static constexpr int MAX_DEF_TEAM_LENGTH = GuildWarTeamView::kDefenceTeams;
  static constexpr int kRows = GuildWarTeamView::kRows;
  static constexpr int kSlots = GuildWarTeamView::kSlots;
  static constexpr std::array<int, 3> kTeamIds = {7, 14, 15};
  static constexpr int kListRows = 5;  // lists are padded to this many rows
  // The hero picker's stored sort.
  static constexpr const char* kSortKey = "guildwar_sort";
  static constexpr const char* kSortOrderKey = "guildwar_sort_order";
  static constexpr const char* kDefaultSortKey = "RARITY";

  // Where the next battle-phase arrival goes at once (the headless routes): the enemy camp,
  // or the attack view on its first standing member. Consumed by that arrival.
  enum class Arrival { NONE, CAMPS, ATTACK };
  static Arrival& NextArrival();

  static void Bind(engine::ClassBinder<GuildWarWaitingRoom>& b);
  static GuildWarWaitingRoom* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);
  // Joined members a guild needs before it may ask for a match (1 in development builds).
  static int MinJoinMembers();

  // --- Driven by the panel after each main answer ---
  void InitData() override;
  void SetGuildInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                    const std::string& strRecord, int nJoin, int nTotal, int nRank, std::int64_t nRemainTime,
                    bool isMyGuild, int nWorld, std::int64_t nBattleIndex) override;
  void SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& applied,
                         const std::vector<net::guildwar::WarGuildMember>& members) override;
  void SetMatchReadyDesc(int nMatchStatus) override;
  void SetStatus(int nStatus) override;
  engine::GameObject& RoomObject() override { return gameObject(); }
  // Closes the hero picker, else leaves the team view (asking first when its floors changed);
  // false when neither shows.
  bool OnBackKey() override;

  // --- Lobby side: views, join, recruit, push, match ---
  void HideViews();
  void ShowJoinMemberList();
  void ShowMatchReady();
  void SetButton() { m_recruit.SetButton(); }
  void OnClickRecruit() { m_request.OnClickRecruit(); }
  void OnClickJoin() { m_recruit.OnClickJoin(); }
  void OnClickEdit();
  void OnClickMatch() { m_recruit.OnClickMatch(); }
  void GetJoinMemberCount() { m_recruit.GetJoinMemberCount(); }
  void SuccessGetJoinMemberCount(const std::string& answer) { m_recruit.SuccessGetJoinMemberCount(answer); }
  void OnClickMatchCancel() { m_recruit.OnClickMatchCancel(); }
  void SuccessCancelUserMatch(const std::string& answer) { m_recruit.SuccessCancelUserMatch(answer); }
  void OnClickMatchBattleCancel();
  void CancelBattleMatch();
  void SuccessCancelBattleMatch(const std::string& answer);
  void ProcessRequest(std::int64_t nUserId) { m_recruit.ProcessRequest(nUserId); }
  void RequestComplte(const std::string& answer) { m_recruit.RequestComplte(answer); }
  void OnClickBack();
  void ErrorGetData(const std::string& answer);

  // --- The team view ---
  void GetTeamList(std::int64_t nId, bool bMyGuild) { m_team.GetTeamList(nId, bMyGuild); }
  void SuccessGetTeamList(const std::string& answer) { m_team.SuccessGetTeamList(answer); }
  void InitTeamList() { m_team.InitTeamList(); }
  // Fills defence row 3 to 5 from a team text; false when a record of it cannot be read.
  bool CreateHeroList(int nRow, const std::string& text) { return m_team.CreateHeroList(nRow, text); }
  void CreateAttackHeroList() { m_team.CreateAttackHeroList(); }
  void ShowTeamList(bool isScrollResetPosition) { m_team.ShowTeamList(isScrollResetPosition); }
  void RefreshAttackHeroInfo() { m_team.RefreshAttackHeroInfo(); }
  void SetTeam(int nTeam) { m_team.SetTeam(nTeam); }
  void OnClickLeftButton() { m_team.OnClickLeftButton(); }
  void OnClickRightButton() { m_team.OnClickRightButton(); }
  // A slot tap: a hero opens its card (the guild-war form on the player's own teams, the
  // plain card on others' floors); an empty slot opens the picker for it; while the picker
  // fills a slot, a second slot exchanges the two.
  void OnSelectHero(int nPosition) { m_team.OnSelectHero(nPosition); }
  // Picks for the slot at index: the picker opens (from its top when hidden), hero being the
  // slot's hero to replace or none.
  void SelectHeroMode(int index, const HeroInfo* hero) { m_team.SelectHeroMode(index, hero); }
  // From the hero card: its hero's slot is to be replaced through the picker.
  void ChangeHeroMode(const HeroInfo& hero) { m_team.ChangeHeroMode(hero); }
  void JoinSelectPosition(const HeroInfo& hero) { m_team.JoinSelectPosition(hero); }
  void SwapSelectPosition(const HeroInfo& hero) { m_team.SwapSelectPosition(hero); }
  void ReleaseTeam() { m_team.ReleaseTeam(); }
  // A hero changed on its card: the grid is rebuilt from the owned heroes and redrawn.
  void RefreshTeamHero() { m_team.RefreshTeamHero(); }

  // --- What the hero cells and the hero card read ---
  std::vector<int> CurrentTeam() const override { return m_team.CurrentTeam(); }
  const HeroInfo* SelectedHero() const override { return m_bHasSelectedHero ? &m_selectedHero : nullptr; }
  bool IsSelectMode() const override { return m_isSelectMode; }
  int GuildwarCost() const override { return CostLimit(); }
  int TotalCost() const override { return m_team.TotalCost(); }
  std::vector<int> TeamList() const override { return m_team.TeamList(); }
  void ShowInven(bool reset) { m_team.picker().ShowInven(reset); }
  // The shared sort popup over the picker, on the stored "guildwar_sort" keys; applying a
  // choice stores it and refills the picker from its top.
  void OnClickSortPopup() { m_team.picker().OnClickSortPopup(); }
  void OnChangeSortValue(const std::string& key, int order) { m_team.picker().OnChangeSortValue(key, order); }
  // The picker's heroes in their shown order (for tests).
  const std::vector<HeroInfo>& invenRows() const { return m_team.picker().rows(); }
  std::string sortLabelText() const { return m_team.picker().sortLabelText(); }
  void OnClickInvenCancel() { m_team.picker().OnClickInvenCancel(); }
  void OnClickMakeTeam() { m_team.OnClickMakeTeam(); }
  void SetTeamList() { m_team.SetTeamList(); }
  void SuccessSetTeamList(const std::string& answer) { m_team.SuccessSetTeamList(answer); }
  // The team text of grid row 3 to 5.
  std::string GetTeamData(int nRow) const { return m_team.GetTeamData(nRow); }
  int GetDefenseTeamPower() const { return m_team.GetDefenseTeamPower(); }
  // The player's guild-war cost limit: the account's cost, raised to 100.
  static int CostLimit();
  bool CheckLeaderHero(int nRow) const { return m_team.CheckLeaderHero(nRow); }
  // Why a hero of the picker cannot fill the selected slot (its mark), or false.
  bool DimReason(const HeroInfo& hero, std::string& mark) const { return m_team.picker().DimReason(hero, mark); }

  // --- The camps ---
  void GetCampData(bool bMyGuild);
  void GetCampDataWithId(const std::string& strGuildId);
  void SuccessGetCampInfo(const std::string& answer);
  void SetRemainCount(int nCount) { m_team.SetRemainCount(nCount); }

  // --- The attack ---
  void ProcessMatch(std::int64_t nUserId) { m_team.ProcessMatch(nUserId); }
  void SuccessMatch(const std::string& answer) { m_team.SuccessMatch(answer); }
  void CheckStart() { m_team.CheckStart(); }
  void ProcessStart() { m_team.ProcessStart(); }
  void GameStart(const std::string& answer) { m_team.GameStart(answer); }

  // --- State, read by the cells, the views and tests ---
  GuildWarInfoPanel* panel() const;
  int Status() const;
  const std::vector<GuildWarMemberRow>& memberRows() const { return m_recruit.rows(); }
  const HeroInfo& SlotHero(int index) const { return m_team.SlotHero(index); }
  int SlotId(int index) const { return m_team.SlotId(index); }
  void SetSlot(int index, const HeroInfo& hero) { m_team.SetSlot(index, hero); }  // for tests and the picker
  GuildWarTeamListInfo* campView() const { return i_objMatchLobby; }
  GuildWarMatchReady* matchReady() const { return i_objMatchReady; }
  GuildWarTeamInfo* teamCard(int i) const { return m_team.teamCard(i); }
  GuildWarTeamScroll* teamScroll() const { return m_team.teamScroll(); }
  GuildWarInfoHeroButton* slotButton(int i) const { return m_team.slotButton(i); }
  GuildWarGuildInfo* ownCard() const { return i_objMyGuildInfo; }
  GuildWarGuildInfo* enemyCard() const { return i_objEnemyGuildInfo; }
  bool viewShown(const char* view) const;
  std::string titleText() const;
  std::string matchButtonText() const { return m_recruit.matchButtonText(); }
  std::string joinButtonText() const { return m_recruit.joinButtonText(); }
  bool joinButtonEnabled() const { return m_recruit.joinButtonEnabled(); }
  std::string matchReadyText() const;
  std::string startText() const { return m_team.startText(); }
  std::string seasonText() const;
  const GuildWarDefenderInfo& defender() const { return m_team.defender(); }

  int m_nRemainTime = 0;
  float m_fStartUpTime = 0;
  int m_nJoinMemberCount = 0;
  int m_nJoinMember = 0;
  bool m_bJoin = false;
  bool m_bTopGuildInfo = false;
  int m_nGuildSymbol = 0;
  std::int64_t m_nBattleIndex = 0;
  bool m_bVisitor = false;
  int m_nGuildWarMaxCount = 3;
  int m_nEnterCnt = 0;
  int m_nCurrentTeam = 1;
  bool m_bEditable = false;
  bool m_bMyGuildTeamList = false;
  bool m_bShowAttackTeam = false;
  bool m_bChangeTeam = false;
  int m_nTeamCost = 0;
  int m_nClosedFloor = 0;
  GuildWarGauge m_gauge;
  int m_nSelectedPosition = -1;
  bool m_bInvenSelect = false;  // the picker fills the selected slot
  bool m_isSelectMode = false;  // a slot's hero or the picker is being chosen
  HeroInfo m_selectedHero;      // the hero of the slot last tapped (with m_bHasSelectedHero)
  bool m_bHasSelectedHero = false;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // The views work on the room's state and reach the panel through it.
  friend class GuildWarRequestView;
  friend class GuildWarRecruitView;
  friend class GuildWarTeamView;
  friend class GuildWarHeroPicker;

  void Build();
  void StartSeasonTimer();
  void StartRecruitTimer();
  engine::Routine CO_SeasonTimer();
  engine::Routine CO_RecruitTimer();
  void SendPanel(const char* method);
  void Connect(const std::string& text, const char* success);
  // The hero a card or cell hands over by name with its own object.
  template <void (GuildWarWaitingRoom::*Fn)(const HeroInfo&)>
  void ByObject(engine::GameObject* o);
  void ReleaseByObject(const engine::Value& sender);
  bool TeamViewShown() const { return m_team.shown(); }

  engine::Ref<engine::GameObject> m_panel;
  engine::RoutineHandle m_seasonTimer, m_recruitTimer;
  GuildWarRequestView m_request{*this};
  GuildWarRecruitView m_recruit{*this};
  GuildWarTeamView m_team{*this};

  // The room's own widgets and the views made by other classes.
  GuildWarGuildInfo* i_objMyGuildInfo = nullptr;
  GuildWarGuildInfo* i_objEnemyGuildInfo = nullptr;
  Arrival m_arrival = Arrival::NONE;                // the arrival being served
  engine::Ref<engine::GameObject> i_objCampButton;  // under the two guild cards in the battle phase
  GuildWarTeamListInfo* i_objMatchLobby = nullptr;
  GuildWarMatchReady* i_objMatchReady = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelSeasonRemainTime = nullptr;
};

}  // namespace guild
