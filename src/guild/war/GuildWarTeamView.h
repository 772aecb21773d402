// The waiting room's team view: six rows of five heroes, rows 0-2 the player's attack teams 7,
// 14 and 15 on one card with its pager, rows 3-5 the shown member's defence floors on three
// `GuildWarTeamInfo` cards in a scrolling window. The player's own floors are edited and saved
// while recruiting; others' floors are read (mirrored for another guild, fallen floors closed,
// the floor fought next with its gauge); the attack on an enemy member starts from it. The
// hero picker (GuildWarHeroPicker) fills a slot. The room's flags (editable, attack shown,
// changed, the selection) are the room's, which the hero card and the cells read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game/GuildWarDefenderInfo.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "guild/war/GuildWarHeroPicker.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildWarInfoHeroButton;
class GuildWarTeamInfo;
class GuildWarTeamScroll;
class GuildWarWaitingRoom;

class GuildWarTeamView {
 public:
  static constexpr int kHeroes = 5;
  static constexpr int kAttackTeams = 3;
  static constexpr int kDefenceTeams = 3;
  static constexpr int kRows = kAttackTeams + kDefenceTeams;
  static constexpr int kSlots = kRows * kHeroes;

  explicit GuildWarTeamView(GuildWarWaitingRoom& room) : m_room(room), m_picker(room, *this) {}

  // The view under the room, hidden.
  void Build(engine::GameObject& room);
  bool shown() const;
  void Hide();
  GuildWarHeroPicker& picker() { return m_picker; }
  const GuildWarHeroPicker& picker() const { return m_picker; }

  // --- The member's floors ---
  void GetTeamList(std::int64_t nId, bool bMyGuild);
  void SuccessGetTeamList(const std::string& answer);
  void InitTeamList();
  bool CreateHeroList(int nRow, const std::string& text);
  void CreateAttackHeroList();
  void ShowTeamList(bool isScrollResetPosition);
  void RefreshAttackHeroInfo();
  void SetTeam(int nTeam);
  void OnClickLeftButton();
  void OnClickRightButton();

  // --- The slots ---
  void OnSelectHero(int nPosition);
  void SelectHeroMode(int index, const HeroInfo* hero);
  void ChangeHeroMode(const HeroInfo& hero);
  void JoinSelectPosition(const HeroInfo& hero);
  void SwapSelectPosition(const HeroInfo& hero);
  void ReleaseTeam();
  void RefreshTeamHero();
  void SetSlot(int index, const HeroInfo& hero);
  std::vector<int> CurrentTeam() const;
  int TotalCost() const;
  std::vector<int> TeamList() const;

  // --- Saving the defence floors ---
  bool CheckLeaderHero(int nRow) const;
  void OnClickMakeTeam();
  std::string GetTeamData(int nRow) const;
  int GetDefenseTeamPower() const;
  void SetTeamList();
  void SuccessSetTeamList(const std::string& answer);

  // --- The attack ---
  void SetRemainCount(int nCount);
  void ShowStamina(bool on);
  void ProcessMatch(std::int64_t nUserId);
  void SuccessMatch(const std::string& answer);
  void CheckStart();
  void ProcessStart();
  void GameStart(const std::string& answer);

  const HeroInfo& SlotHero(int index) const { return m_heroInfos[index]; }
  int SlotId(int index) const { return m_nHeroGuildWarTeamList[index]; }
  int RowCost(int row) const { return m_nCost[row]; }
  GuildWarTeamInfo* teamCard(int i) const { return i_objAttackTeamList[i]; }
  GuildWarTeamScroll* teamScroll() const { return i_scrollTeam; }
  GuildWarInfoHeroButton* slotButton(int i) const { return i_attackHeroButtons[i]; }
  std::string startText() const;
  const GuildWarDefenderInfo& defender() const { return m_defenderInfo; }

 private:
  friend class GuildWarHeroPicker;  // reads the selected row's slots, cost and card
  engine::Routine CO_SlideFloors(bool reset);
  const HeroInfo* Owned(int id, HeroInfo& out) const;
  void RefreshHeroListInfo();
  void DrawSlot(int index, bool isDefence);
  void FillCard(int card, int row);

  GuildWarWaitingRoom& m_room;
  GuildWarHeroPicker m_picker;
  std::array<HeroInfo, kSlots> m_heroInfos{};
  std::array<int, kSlots> m_nHeroGuildWarTeamList{};
  std::array<int, kRows> m_nCost{};
  std::string m_strTeamName;  // the shown member's name (title)
  GuildWarDefenderInfo m_defenderInfo;
  engine::RoutineHandle m_slide;
  engine::Ref<engine::GameObject> i_objTeamInfo, i_objStamina;
  engine::ui::Label* i_labelTeamInfo = nullptr;
  engine::ui::Label* i_labelStart = nullptr;
  engine::ui::Sprite* i_spriteStamina[3] = {};
  std::array<GuildWarInfoHeroButton*, kSlots> i_attackHeroButtons{};
  std::array<GuildWarTeamInfo*, 4> i_objAttackTeamList{};
  GuildWarTeamScroll* i_scrollTeam = nullptr;  // the cards' window and its bar
};

}  // namespace guild
