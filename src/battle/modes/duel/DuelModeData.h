// What each two-sided mode does differently when its battle scene starts: the lobby panel to
// reopen, its floor, where the two mana pools come from, the order the sides are made in,
// which start-up buffs run, when the intro starts, and the intro's own waits, door, music and
// banner. The frame's scene start and intro read one row; the mode controllers pick theirs.
#pragma once

#include <array>

#include "data/game/GameEnums.h"
#include "data/tables/StageInfo.h"
#include "engine/objects/Math.h"

// Where a side's pool size comes from at scene start.
enum class DuelManaSource { ACCOUNT, ATTACKER, DEFENDER, AWAR_DEFENDER, NONE };
// The order the two sides are made in (RANDOM: a draw below 0.5 makes my side first).
enum class DuelSideOrder { TEAM_FIRST, RANDOM };
// The start-up buffs that run after the sides are made.
enum class DuelStartBuffs { ALL, TOTAL_AND_TRANS, NONE };
// When the intro starts: inside the scene start right after the sides (and before the buffs),
// by the ready panel, or after the buffs, or after the HUD lists.
enum class DuelIntroStart { AFTER_SIDES, BY_READY_FINISH, AFTER_BUFFS, AFTER_HUD_LISTS };

struct DuelIntroData {
  bool walkTeam = true;       // my living units walk to their slots first
  bool walkDefender = false;  // the defenders walk to theirs too
  bool banner = true;         // the start banner with the walk
  float firstWait = 3.0f;     // after the walk (or, without it, after the music)
  bool openDoor = false;      // the floor's entry door opens after the first wait
  float doorWait = 0.0f;
  const char* music = "PVP_Bgm";
  float musicWait = 2.5f;
  bool bottomPanel = true;  // shown unless the battle is a replay
  float tintWait = 1.0f;
  float healOnGo = 0.0f;  // share of full life my units gain as they go (the maze's 5 %)
};

struct DuelModeData {
  StageType type = StageType::PVP;
  const char* logArea = "pvp";  // the trace area of the mode's battle lines
  LobbyMenu nextMenu = LobbyMenu::PVP_INFO;
  const char* floorAsset = "Stage_PVP_V2";
  DuelManaSource teamMana = DuelManaSource::ACCOUNT;
  DuelManaSource defenderMana = DuelManaSource::DEFENDER;
  DuelSideOrder order = DuelSideOrder::TEAM_FIRST;
  DuelStartBuffs buffs = DuelStartBuffs::ALL;
  DuelIntroStart introStart = DuelIntroStart::AFTER_SIDES;
  bool analytics = true;   // the stage entry report
  bool awarSlots = false;  // the defence war's wider formation
  DuelIntroData intro;
};

// The row of a stage type; a type that is no two-sided mode gets the PvP row.
const DuelModeData& DuelModeFor(StageType type);
// The six spawn slots of my side and of the defender side for a row.
std::array<engine::Vec3, 7> DuelTeamSlots(const DuelModeData& mode);
std::array<engine::Vec3, 7> DuelDefenderSlots(const DuelModeData& mode);
