// The maze run as the server last told it, shared by the maze panel's views: the squad of up to
// ten heroes and their lives, the battle team's five, the pending enemy, the floors and the lock
// of a revealed enemy, the points and the goblin's store. The panel fills it from the answers;
// the views draw it and change what a tap changes. The squad's and the enemy's battle records
// are kept for the visit, so an answer that repeats a hero builds no record again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "data/player/MyHeroInfo.h"
#include "net/commands/MazeCommands.h"

class CGameData;

namespace modes {

class MazeRun {
 public:
  static constexpr int kSquad = 10;
  static constexpr int kFloors = 8;

  std::vector<HeroInfo> squad = std::vector<HeroInfo>(kSquad);
  std::array<HeroInfo, 5> team{};
  DefenderInfo defender;
  int floor = 1;
  int maxFloor = 1;
  bool lock = false;  // a revealed enemy waits: every other cell is closed
  int remainHeroes = 0;
  std::int64_t battlePoint = 0;
  int point = 0;  // the maze points toward the point box, of maxPoint
  int maxPoint = 0;
  bool enableRefresh = false;
  bool changeTeam = false;   // the battle team or the squad was edited since it was last sent
  bool pointReward = false;  // the box on show is the point box
  int shopRemainTime = 0;
  std::vector<net::shop::ProductRow> goblinStore;
  bool clearingAll = false;  // the floor's hidden cells are being uncovered
  bool selectMode = false;   // the squad selection shows

  // The visit starts afresh: no kept records.
  void ForgetRecords();
  // Ten empty squad slots.
  void ClearSquad();
  // The squad from the answer's "id|id|…|" and "life|life|…|" texts: each owned hero's record
  // with its life (0 to 1) written to the battle's life table; the heroes with life left
  // counted.
  void ReadSquad(const std::string& strTeamInfo, const std::string& strTeamLifeInfo);
  // The battle record of an owned hero, reused while the hero and the tables stay the same.
  const HeroInfo& SquadRecordOf(const MyHeroInfo& owned);
  // A hero changed on the card: the squad's records are built again, their lives kept.
  void RebuildSquadRecords();
  // The enemy's records of a defence team's hero part by entry text (an entry no hero reads as
  // none), kept like the squad's.
  std::vector<HeroInfo> EnemyRecords(std::string_view part);
  // The pending enemy from a cell answer (its heroes, lives, mana and name) and the battle
  // team's five of the server's choice; the enemy's power.
  int ReadEncounter(const net::maze::StatusAnswer& status);
  // Battle slot `nIdx` (0-4) holds squad hero `nHeroId` with its life, or nothing when the hero
  // is not owned or has no life left.
  void CreateMyTeamHero(int nIdx, int nHeroId);
  // The battle team written to the account's maze team list.
  void WriteTeamList() const;
  // The squad's heroes with life left that pass the shared list filter, sorted by the stored
  // "maze_sort" key.
  std::vector<HeroInfo> BattleListRows() const;
  // The squad's ids and lives as the squad, skip and give-up commands send them.
  std::string SelectedHeroData() const;
  std::string SelectedHeroHP() const;

 private:
  struct SquadRecord {
    MyHeroInfo owned;
    HeroInfo record;
  };
  // The kept records start afresh when the tables change.
  void FollowTables();
  std::map<int, SquadRecord> m_squadRecords;
  std::shared_ptr<CGameData> m_recordTables;
  static constexpr std::size_t kEnemyRecordsKept = 64;
  std::map<std::string, std::optional<HeroInfo>, std::less<>> m_enemyRecords;
};

// Number readers of the maze's answer texts: a whole number or a share, the whole piece read.
std::optional<int> MazeWhole(std::string_view text);
std::optional<float> MazeShare(std::string_view text);

}  // namespace modes
