// The opponent team text: another player's battle team as one line, "hero|hero|...#mana", each
// hero "id,level,fusion,type,active,leader,opt1..opt4[,skin[,sub1,sub2,sub3]]". One tokenizer
// and one named reader per ladder that receives it (the arena start, the sky line-up, the Sanc
// slots, the ranking rows, the event arena's rented heroes), and the writers of team lists and
// of the test arena's own team. The arena battle, the ladder panels and their popups use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"

// The keys of a start answer's "match_data" that make the opponent record, read by the command
// layer and handed here.
struct OpponentMatchData {
  std::int64_t nUserId = 0;  // "USER_ID"
  std::string strName;       // "NAME", as sent
  int nColor = 0;            // "COLOR": the name's colour id
  int nLevel = 0;            // "LEVEL"
  int nArenaLevel = 0;       // "ARENA_LEVEL"
  int nArenaStar = 0;        // "ARENA_STAR"
  int nArenaRank = -1;       // "ARENA_RANK"; -1 when absent
  std::string strTeam;       // "DEFENSE_TEAM"; empty when absent
};

// A team read by position: place i holds the hero of entry i, or nothing when that entry could
// not be read (or was not there).
struct PlacedTeam {
  std::vector<std::optional<HeroInfo>> places;
  int nMana = 0;  // the value after "#"; 0 without one
};

// One record of a guild-war team text, as read: the hero (nothing for an empty slot: a design
// id of 0 or less, or no number) with its `nId` the owner's inventory id (value 10), and the
// owner's cost limit and mana (values 11 and 12) the record carried. `isValid` is false for a
// record under 13 values, which carries nothing.
struct GuildWarRecord {
  std::optional<HeroInfo> hero;
  int nTeamCost = 0;
  int nMana = 0;
  bool isValid = false;
};

// The defence gauge of a guild-war team answer: the floor (1-based) whose heroes carry damage
// and their remaining life in slot order of the present heroes; floor 0 is no gauge.
struct GuildWarGauge {
  int nFloor = 0;
  std::vector<float> lives;
  // The life of the k-th present hero (0-based) on `floor` when that floor is the one fought
  // next (`closedFloor` + 1) and is the gauge floor; 1 otherwise or past the list's end.
  float LifeOf(int floor, int closedFloor, std::size_t k) const;
};

// One team of a team list: its id and its slots' inventory ids in slot order (0 empty).
struct TeamListEntry {
  int nTeamId = 0;
  std::vector<int> ids;
};

class OpponentTeamText {
 public:
  // The pieces of a text between separators, empty pieces kept ("a||b" three, "" one). The
  // views point into the text.
  static std::vector<std::string_view> Cut(std::string_view text, char separator);
  // The hero entries of a team text: the text before the first "#" cut at "|".
  static std::vector<std::string_view> Entries(std::string_view text);
  // The mana after the first "#", when the text has one.
  static std::optional<int> Mana(std::string_view text);

  // One hero entry of the opponent layout, or nothing when it has fewer than ten fields.
  // Position 10 (skin) is read from 11 fields on, 11 to 13 (sub stats, 12 as text) from 14.
  static std::optional<HeroInfo> ReadHero(std::string_view entry);

  // The league, event and test arenas' start answer: the opponent record (mana 100 unless the
  // text gives one; heroes of ten or more fields in entry order; the name without the colour
  // marks it came with, wrapped in its colour id's mark).
  static DefenderInfo ReadStartDefender(const OpponentMatchData& match);
  // The sky arena's drawn line-up: every entry but the last, by position, nine places; a level
  // below 1 reads 1; mana 0 without "#".
  static PlacedTeam ReadSkyLineUp(std::string_view text);
  // The Sanc ladder's opponent slots: as the sky line-up, five places.
  static PlacedTeam ReadSancSlots(std::string_view text);
  // A ranking row's thumbnails: entry i on thumbnail i for every thumbnail that has an entry
  // (an empty or short entry is a blank), levels as sent, the mana ignored.
  static std::vector<std::optional<HeroInfo>> ReadRankingRow(std::string_view text, int nThumbs);
  // The event arena's rented heroes ("rent"): entries without the type field (type 1), nine
  // fields or more; each record's id is minus its hero id, one record per id (a repeated hero
  // replaces the earlier record in its place).
  static std::vector<HeroInfo> ReadEventRent(std::string_view text);

  // The PvP texts' hero part (replay records, the revenge team, the maze's defence team):
  // entries each followed by "|", whatever follows the last "|" not read; an entry of fewer
  // than `minFields` fields (at least ten) or naming a hero the tables do not know is skipped.
  static std::vector<HeroInfo> ReadHeroEntries(std::string_view part, std::size_t minFields = 10);
  // The revenge answer's "battle_inven": "header#entries", the mana in the header's fourth
  // field, heroes of eleven fields or more.
  static DefenderInfo ReadRevengeTeam(std::string_view text);

  // The defence war's opponent ("md_team"): entries "id,level,fusion,active,leader,opt1..opt4
  // [,skin[,type[,sub1,sub2,sub3]]]" (skin from 10 fields, type from 11 else 1, sub stats from
  // 14); an entry under nine fields or with an id below 1 gives no hero. Entries 1-5 are
  // appended to the side's fighters (after its tower), 6-15 stand by (a record in each standby
  // list), later ones are ignored; the mana is the value after "#", else 100. With
  // `dropTowerHero` (development builds) an entry naming the tower's own hero also gives none.
  static void ReadAWarTeam(std::string_view text, AWarDefenderInfo& side, bool dropTowerHero = false);
  // The hero id of the defence war's tower unit.
  static constexpr int kTowerHeroId = 494;

  // Team lists as the save and start commands send them: "{id},a,b,..." joined by "|".
  static std::string WriteTeamLists(const std::vector<TeamListEntry>& teams);
  // The test arena's own team: six slots of fourteen values, each followed by "|" (an empty
  // record writes zeros and an empty sub stat 2), then "#" and the mana.
  static std::string WriteTestArenaTeam(const std::vector<HeroInfo>& slots, int nMana);

  // --- The guild war's team text: five records of 17 values joined by "|" ---
  // values: design id, level, fusion, type, active, leader, option cards 1-4, inventory id,
  // cost limit, mana, skin count, sub stats 1, 2 (text), 3. An empty slot writes zeros but for
  // the cost limit and mana; a sub stat 2 holding a separator ("," "|" "#") is written empty.
  static std::string WriteGuildWarTeam(const std::vector<HeroInfo>& slots, int nTeamCost, int nMana);
  // One record: the skin count from 14 values, the sub stats from 17.
  static GuildWarRecord ReadGuildWarRecord(std::string_view record);
  // Every record of a team text in slot order (an empty text gives none).
  static std::vector<GuildWarRecord> ReadGuildWarTeam(std::string_view text);
  // "floor#life|life|..."; used only while the war's revision is above 0. An empty text, one
  // without "#" or a revision of 0 or less gives no gauge.
  static GuildWarGauge ReadGuildWarGauge(std::string_view text, int nRevision);

  // A player's name from a server: colour marks ("[rrggbb]", "[-]") taken out.
  static std::string StripColorMarks(std::string_view name);
  // Backslash escapes turned into their characters as a regular-expression unescape turns them:
  // "\uXXXX" (four hex digits, a pair of surrogates joined), "\xHH", up to three octal digits,
  // and a backslash before any other ASCII character that is no letter, digit or "_" ("\"",
  // "\\", "\/", "\."). Letter escapes ("\n", "\t", "\cX"), an escape that is malformed, and one
  // that names a control character stay as text.
  static std::string UnescapeName(std::string_view name);
  // The name wrapped in the colour id's mark after its own marks are taken out.
  static std::string ColoredPlayerName(std::string_view name, int nColor);
};
