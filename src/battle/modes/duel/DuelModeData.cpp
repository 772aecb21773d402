/*
 * Holds the settings of the two-sided modes as a table of rows, built at the first lookup and
 * unchanged afterwards, and derives the spawn formations from a row. A row starts as a copy of an
 * earlier one and states only its differences, so an edit to pvp, arena or maze also reaches the
 * rows copied from it. The scene start looks up its row by stage type, then passes it on to get
 * the two formations.
 */
#include "battle/modes/duel/DuelModeData.h"

#include <vector>

namespace {

std::vector<DuelModeData> BuildRows() {
  std::vector<DuelModeData> rows;
  DuelModeData pvp;
  // The PvP row is the header's defaults unchanged, and it must stay first because DuelModeFor()
  // falls back to the front row.
  rows.push_back(pvp);

  DuelModeData replay = pvp;
  replay.type = StageType::PVP_REPLAY;
  replay.nextMenu = LobbyMenu::MESSAGE;
  replay.teamMana = DuelManaSource::ATTACKER;  // the recorded attacker's pool, not the viewer's
  replay.analytics = false;
  replay.intro.bottomPanel = false;
  rows.push_back(replay);

  DuelModeData arena = pvp;
  arena.type = StageType::ARENA;
  arena.logArea = "arena";
  arena.nextMenu = LobbyMenu::ARENA_INFO;  // the event and test arenas choose theirs
  arena.floorAsset = "stage_PVP";
  arena.teamMana = DuelManaSource::ATTACKER;
  arena.order = DuelSideOrder::RANDOM;
  arena.introStart = DuelIntroStart::BY_READY_FINISH;
  arena.intro.banner = false;
  rows.push_back(arena);

  // Copied from the arena, so it keeps the attacker's pool, the random order, the start by the
  // ready panel and the missing banner.
  DuelModeData sanc = arena;
  sanc.type = StageType::SANC;
  sanc.logArea = "sanc";
  sanc.nextMenu = LobbyMenu::SANC_INFO;
  sanc.floorAsset = "stage_Sanc";
  rows.push_back(sanc);

  DuelModeData fmatch = pvp;
  fmatch.type = StageType::FMATCH;
  fmatch.logArea = "fmatch";
  fmatch.nextMenu = LobbyMenu::MAIN;
  fmatch.floorAsset = "stage_PVP";
  fmatch.order = DuelSideOrder::RANDOM;
  rows.push_back(fmatch);

  DuelModeData sky = pvp;
  sky.type = StageType::SKY_ARENA;
  sky.logArea = "sky arena";
  sky.nextMenu = LobbyMenu::SKY_ARENA_INFO;
  sky.floorAsset = "stage_Sky";
  sky.teamMana = DuelManaSource::ATTACKER;
  sky.order = DuelSideOrder::RANDOM;
  sky.buffs = DuelStartBuffs::NONE;
  sky.introStart = DuelIntroStart::BY_READY_FINISH;
  sky.analytics = false;
  sky.intro.walkDefender = true;
  sky.intro.banner = false;
  sky.intro.firstWait = 1.0f;
  sky.intro.music = "Sky_Bgm";
  sky.intro.musicWait = 1.5f;
  sky.intro.bottomPanel = false;
  sky.intro.tintWait = 0.2f;
  rows.push_back(sky);

  DuelModeData maze = pvp;
  maze.type = StageType::MAZE;
  maze.logArea = "maze";
  maze.nextMenu = LobbyMenu::MAZE_INFO;
  maze.floorAsset = "stage_MAZE";
  maze.teamMana = DuelManaSource::ATTACKER;
  maze.introStart = DuelIntroStart::AFTER_HUD_LISTS;
  maze.intro.firstWait = 1.5f;
  maze.intro.openDoor = true;
  maze.intro.doorWait = 1.5f;
  maze.intro.healOnGo = 0.05f;
  rows.push_back(maze);

  // Copied from the maze: the door, its waits and the start after the HUD lists carry over, while
  // the maze's heal has to be set back to 0 below.
  DuelModeData raid = maze;
  raid.type = StageType::RAID;
  raid.logArea = "raid";
  raid.nextMenu = LobbyMenu::RAID_INFO;
  raid.floorAsset = "stage_Raid";
  raid.defenderMana = DuelManaSource::NONE;
  raid.intro.music = "Boss_Bgm";  // "Raid_Bgm" against a dragon
  raid.intro.healOnGo = 0.0f;
  rows.push_back(raid);

  DuelModeData guild = pvp;
  guild.type = StageType::GUILD_WAR;
  guild.logArea = "guild war";
  guild.nextMenu = LobbyMenu::GUILD_WAR_INFO;
  guild.floorAsset = "Stage_GUILDWAR_NEW";
  guild.defenderMana = DuelManaSource::NONE;  // each stair's set-up fills it
  guild.order = DuelSideOrder::RANDOM;
  guild.introStart = DuelIntroStart::AFTER_BUFFS;
  guild.intro.firstWait = 1.5f;
  guild.intro.openDoor = true;
  guild.intro.doorWait = 1.5f;
  guild.intro.music = "GuildWar_Bgm";
  guild.intro.bottomPanel = false;
  rows.push_back(guild);

  DuelModeData awar = pvp;
  awar.type = StageType::AWAR;
  awar.logArea = "awar";
  awar.nextMenu = LobbyMenu::AWAR_INFO;
  awar.floorAsset = "Stage_AWar";
  awar.defenderMana = DuelManaSource::AWAR_DEFENDER;
  awar.buffs = DuelStartBuffs::TOTAL_AND_TRANS;
  awar.introStart = DuelIntroStart::BY_READY_FINISH;
  awar.awarSlots = true;
  awar.intro.walkTeam = false;
  awar.intro.banner = false;
  // Neither side walks in this mode, so the music follows at once and the intro lasts 2.5 + 1.0 =
  // 3.5 seconds.
  awar.intro.firstWait = 0.0f;
  awar.intro.music = "AWar_Bgm";
  rows.push_back(awar);
  return rows;
}

}  // namespace

// The table is a local static that is never changed, so the returned reference stays valid while
// the program runs.
const DuelModeData& DuelModeFor(StageType type) {
  static const std::vector<DuelModeData> rows = BuildRows();
  for (const DuelModeData& row : rows)
    if (row.type == type) return row;
  return rows.front();
}

// My side stands at x of 0 or below. Six entries are filled; the seventh is left at its default.
std::array<engine::Vec3, 7> DuelTeamSlots(const DuelModeData& mode) {
  using V = engine::Vec3;
  if (mode.awarSlots)
    return {V{-3, 0, 1}, {-5, 0, -0.5f}, {-7, 0, 2.5f}, {-9, 0, 0.3f}, {-11, 0, 1.7f}, {-8, 0, 3.9f}, {}};
  return {V{0, 0, 1}, {-2, 0, -0.5f}, {-4, 0, 2.5f}, {-6, 0, 0.3f}, {-8, 0, 1.7f}, {-10, 0, 1}, {}};
}

std::array<engine::Vec3, 7> DuelDefenderSlots(const DuelModeData& mode) {
  std::array<engine::Vec3, 7> slots = DuelTeamSlots(mode);
  // The defenders mirror my side across x = 0: {-2, 0, -0.5} becomes {2, 0, -0.5}.
  for (auto& v : slots) v.x = -v.x;
  // Replaces the mirrored {10, 0, 1}. It comes after the loop, which would otherwise turn the 8
  // into -8.
  if (mode.type == StageType::RAID) slots[5] = engine::Vec3(8, 0, -1);
  return slots;
}
