// The guild war's waiting room under the information panel: every view of the war below the
// panel header. By the war status it shows the request view, the recruitment view with its
// member list (join, leave, push requests, the match request and its checks), the
// match-waiting view, the enemy guild's card, the team view (the player's three attack teams
// over three defence floors of the member shown: editing and saving the player's own floors,
// viewing others', and the attack on an enemy member) and the camps. Its season and
// recruitment timers run on the real clock; its answers end in a panel reload.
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
#include "guild/war/GuildWarScreens.h"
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
  static constexpr int MAX_HERO_LENGTH = 5;
  static constexpr int MAX_ATK_TEAM_LENGTH = 3;
  static constexpr int MAX_DEF_TEAM_LENGTH = 3;
  static constexpr int kRows = MAX_ATK_TEAM_LENGTH + MAX_DEF_TEAM_LENGTH;
  static constexpr int kSlots = kRows * MAX_HERO_LENGTH;
  static constexpr std::array<int, 3> kTeamIds = {7, 14, 15};
  static constexpr int kListRows = 5;  // lists are padded to this many rows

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
  void SetButton();
  void OnClickRecruit();
  void OnClickJoin();
  void OnClickEdit();
  void OnClickMatch();
  void GetJoinMemberCount();
  void SuccessGetJoinMemberCount(const std::string& answer);
  void OnClickMatchCancel();
  void SuccessCancelUserMatch(const std::string& answer);
  void OnClickMatchBattleCancel();
  void CancelBattleMatch();
  void SuccessCancelBattleMatch(const std::string& answer);
  void ProcessRequest(std::int64_t nUserId);
  void RequestComplte(const std::string& answer);
  void OnClickBack();
  void ErrorGetData(const std::string& answer);

  // --- The team view ---
  void GetTeamList(std::int64_t nId, bool bMyGuild);
  void SuccessGetTeamList(const std::string& answer);
  void InitTeamList();
  // Fills defence row 3 to 5 from a team text; false when a record of it cannot be read.
  bool CreateHeroList(int nRow, const std::string& text);
  void CreateAttackHeroList();
  void ShowTeamList(bool isScrollResetPosition);
  void RefreshAttackHeroInfo();
  void SetTeam(int nTeam);
  void OnClickLeftButton();
  void OnClickRightButton();
  // A slot tap: a hero opens its card (the guild-war form on the player's own teams, the
  // plain card on others' floors); an empty slot opens the picker for it; while the picker
  // fills a slot, a second slot exchanges the two.
  void OnSelectHero(int nPosition);
  // Picks for the slot at index: the picker opens (from its top when hidden), hero being the
  // slot's hero to replace or none.
  void SelectHeroMode(int index, const HeroInfo* hero);
  // From the hero card: its hero's slot is to be replaced through the picker.
  void ChangeHeroMode(const HeroInfo& hero);
  void JoinSelectPosition(const HeroInfo& hero);
  void SwapSelectPosition(const HeroInfo& hero);
  void ReleaseTeam();
  // A hero changed on its card: the grid is rebuilt from the owned heroes and redrawn.
  void RefreshTeamHero();

  // --- What the hero cells and the hero card read ---
  std::vector<int> CurrentTeam() const override;
  const HeroInfo* SelectedHero() const override { return m_bHasSelectedHero ? &m_selectedHero : nullptr; }
  bool IsSelectMode() const override { return m_isSelectMode; }
  int GuildwarCost() const override { return CostLimit(); }
  int TotalCost() const override;
  std::vector<int> TeamList() const override;
  void ShowInven(bool reset);
  // The shared sort popup over the picker, on the stored "guildwar_sort" keys; applying a
  // choice stores it and refills the picker from its top.
  void OnClickSortPopup();
  void OnChangeSortValue(const std::string& key, int order);
  // The picker's heroes in their shown order (for tests).
  const std::vector<HeroInfo>& invenRows() const { return m_invenRows; }
  std::string sortLabelText() const;
  void OnClickInvenCancel();
  void OnClickMakeTeam();
  void SetTeamList();
  void SuccessSetTeamList(const std::string& answer);
  // The team text of grid row 3 to 5.
  std::string GetTeamData(int nRow) const;
  int GetDefenseTeamPower() const;
  // The player's guild-war cost limit: the account's cost, raised to 100.
  static int CostLimit();
  bool CheckLeaderHero(int nRow) const;
  // Why a hero of the picker cannot fill the selected slot (its mark), or false.
  bool DimReason(const HeroInfo& hero, std::string& mark) const;

  // --- The camps ---
  void GetCampData(bool bMyGuild);
  void GetCampDataWithId(const std::string& strGuildId);
  void SuccessGetCampInfo(const std::string& answer);
  void SetRemainCount(int nCount);

  // --- The attack ---
  void ProcessMatch(std::int64_t nUserId);
  void SuccessMatch(const std::string& answer);
  void CheckStart();
  void ProcessStart();
  void GameStart(const std::string& answer);

  // --- State, read by the cells, the views and tests ---
  GuildWarInfoPanel* panel() const;
  int Status() const;
  const std::vector<GuildWarMemberRow>& memberRows() const { return m_listJoinMember; }
  const HeroInfo& SlotHero(int index) const { return m_heroInfos[index]; }
  int SlotId(int index) const { return m_nHeroGuildWarTeamList[index]; }
  void SetSlot(int index, const HeroInfo& hero);  // for tests and the picker
  GuildWarTeamListInfo* campView() const { return i_objMatchLobby; }
  GuildWarMatchReady* matchReady() const { return i_objMatchReady; }
  GuildWarTeamInfo* teamCard(int i) const { return i_objAttackTeamList[i]; }
  GuildWarTeamScroll* teamScroll() const { return i_scrollTeam; }
  GuildWarInfoHeroButton* slotButton(int i) const { return i_attackHeroButtons[i]; }
  GuildWarGuildInfo* ownCard() const { return i_objMyGuildInfo; }
  GuildWarGuildInfo* enemyCard() const { return i_objEnemyGuildInfo; }
  bool viewShown(const char* view) const;
  std::string titleText() const;
  std::string matchButtonText() const;
  std::string joinButtonText() const;
  bool joinButtonEnabled() const;
  std::string matchReadyText() const;
  std::string startText() const;
  std::string seasonText() const;
  const GuildWarDefenderInfo& defender() const { return m_defenderInfo; }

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
  void Build();
  void BuildTeamView();
  void StartSeasonTimer();
  void StartRecruitTimer();
  engine::Routine CO_SeasonTimer();
  engine::Routine CO_RecruitTimer();
  engine::Routine CO_SlideFloors(bool reset);
  void SendPanel(const char* method);
  void Connect(const std::string& text, const char* success);
  // The hero a card or cell hands over by name with its own object.
  template <void (GuildWarWaitingRoom::*Fn)(const HeroInfo&)>
  void ByObject(engine::GameObject* o);
  void ReleaseByObject(const engine::Value& sender);
  void RefreshHeroListInfo();
  void FillGrid();
  void DrawSlot(int index, bool isDefence);
  void FillCard(int card, int row);
  const HeroInfo* Owned(int id, HeroInfo& out) const;
  bool TeamViewShown() const;

  engine::Ref<engine::GameObject> m_panel;
  std::vector<GuildWarMemberRow> m_listJoinMember;
  std::array<HeroInfo, kSlots> m_heroInfos{};
  std::array<int, kSlots> m_nHeroGuildWarTeamList{};
  std::array<int, kRows> m_nCost{};
  std::string m_strTeamName;  // the shown member's name (title)
  GuildWarDefenderInfo m_defenderInfo;
  engine::RoutineHandle m_seasonTimer, m_recruitTimer, m_slide;
  std::int64_t m_nSeasonStart = 0;  // the season value the timer counts from

  // Views.
  GuildWarGuildInfo* i_objMyGuildInfo = nullptr;
  GuildWarGuildInfo* i_objEnemyGuildInfo = nullptr;
  Arrival m_arrival = Arrival::NONE;                // the arrival being served
  engine::Ref<engine::GameObject> i_objCampButton;  // under the two guild cards in the battle phase
  engine::Ref<engine::GameObject> i_objRequestBattle, i_objRecruitBattle, i_objTeamInfo, i_objInven, i_objStamina;
  GuildWarTeamListInfo* i_objMatchLobby = nullptr;
  GuildWarMatchReady* i_objMatchReady = nullptr;
  UIReuseableGrid* i_gridJoinMember = nullptr;
  engine::ui::Button* i_buttonJoin = nullptr;
  engine::ui::Label* i_labelJoin = nullptr;
  engine::ui::Button* i_buttonRequestMatch = nullptr;
  engine::ui::Label* i_labelRequesstMatch = nullptr;
  engine::ui::Button* i_buttonCancelMatchReady = nullptr;
  engine::ui::Label* i_labelMatchReady = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelSeasonRemainTime = nullptr;
  engine::ui::Label* i_labelTeamInfo = nullptr;
  engine::ui::Label* i_labelStart = nullptr;
  engine::ui::Label* i_labelTeamPage = nullptr;
  engine::ui::Sprite* i_spriteStamina[3] = {};
  std::array<GuildWarInfoHeroButton*, kSlots> i_attackHeroButtons{};
  std::array<GuildWarTeamInfo*, 4> i_objAttackTeamList{};
  GuildWarTeamScroll* i_scrollTeam = nullptr;  // the cards' window and its bar
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::ui::Label* i_labelInvenCost = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  std::vector<HeroInfo> m_invenRows;  // the picker's heroes
};

}  // namespace guild
