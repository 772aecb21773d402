// A small world for the battle launch: design rows, stages and an account whose every team
// list holds different heroes (inventory id i is design hero 300 + i), plus one case per start
// operation with the stage type, scene and teams it must produce. Shared by the game-data
// tests and the battle-scene tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"

namespace battle_launch_test {

// Fills in the two ids and leaves the other fields at their HeroInfo defaults. A hero built
// without an inventory id gets -1, which stays distinct from the 0 that marks an empty entry in
// ModeCases.
inline HeroInfo Hero(int designId, int inventoryId = -1) {
  HeroInfo h;
  h.nHeroId = designId;
  h.nId = inventoryId;
  return h;
}

// Builds a new list on each call, in the order given, behind the shared pointer that
// DefenderInfo::heroList holds, so two opponents made this way share no hero records.
inline std::shared_ptr<std::vector<HeroInfo>> Heroes(std::vector<int> designIds) {
  auto list = std::make_shared<std::vector<HeroInfo>>();
  for (int id : designIds) list->push_back(Hero(id));
  return list;
}

// Keeps order and duplicates, so comparing the result checks the slot order of a team as well as
// its members.
inline std::vector<int> DesignIds(const std::vector<HeroInfo>& heroes) {
  std::vector<int> ids;
  for (const HeroInfo& h : heroes) ids.push_back(h.nHeroId);
  return ids;
}

// A null list reads as an empty one. A test that must tell "no list" from "empty list" has to
// check the pointer itself.
inline std::vector<int> DesignIds(const std::shared_ptr<std::vector<HeroInfo>>& heroes) {
  return heroes ? DesignIds(*heroes) : std::vector<int>{};
}

inline std::shared_ptr<StageInfo> Stage(int id, int chapter, StageLevel level, StageType type, int enemy) {
  auto s = std::make_shared<StageInfo>();
  s->nId = id;
  s->nChapterId = chapter;
  s->nStageLevel = level;
  s->nStageType = type;
  EnemyHeroInfo e;
  e.nHeroId = enemy;
  s->enemyHeroList.push_back(e);
  return s;
}

// Design rows for every hero the launch generates, the stages, and the tower table.
inline void SeedTables(CGameManager& gm) {
  CGameData& d = gm.GameData();
  auto row = [&d](int id) {
    auto r = std::make_shared<HeroBaseInfo>();
    r->nHeroId = id;
    r->nBaseHeroId = id;
    r->nRarity = 6;
    r->nMaxEvolutionRarirty = 6;
    r->nMaxLevel = 60;
    r->nBaseAttack = 100;
    r->nMaxAttack = 200;
    r->nBaseHP = 1000;
    r->nMaxHP = 2000;
    r->nBaseDefense = 50;
    r->nMaxDefense = 100;
    d.dicHeroDesc.Add(id, r);
  };
  // Covers the twenty heroes the account owns (301 to 320), the heroes handed in by ModeCases (321
  // and 322) and the helper (330).
  for (int id = 301; id <= 330; ++id) row(id);
  // Heroes the account does not own but a start can field: the tutorial team (429, 664, 531, 671,
  // 685), the defence-war tower (494) and the team of the test account (181 to 193).
  for (int id : {429, 664, 531, 671, 685, 494, 181, 184, 187, 190, 193}) row(id);
  d.dicHeroLeaderSkillDesc.Add(0, std::make_shared<LeaderSkillInfo>());
  d.dicHeroSkillDesc.Add(0, std::make_shared<ActiveSkillInfo>());
  d.heroRankUpdata = {0, 100, 300};
  // Each stage serves a branch of the launch: 1001 fields the tutorial team, 1011 keeps its drops
  // during the tutorial, 1040 uses the lost team, and 101012 is compared with the hard progress
  // instead of the normal one. 9001 starts as HELL and NORMAL type so that the infinity start's
  // rewrite of both fields can be seen.
  d.dicStageData.Add(1001, Stage(1001, 100, StageLevel::NORMAL, StageType::NORMAL, 500));
  d.dicStageData.Add(1011, Stage(1011, 101, StageLevel::NORMAL, StageType::NORMAL, 500));
  d.dicStageData.Add(1012, Stage(1012, 101, StageLevel::NORMAL, StageType::NORMAL, 501));
  d.dicStageData.Add(1030, Stage(1030, 103, StageLevel::NORMAL, StageType::NORMAL, 501));
  d.dicStageData.Add(101012, Stage(101012, 10101, StageLevel::HARD, StageType::NORMAL, 501));
  d.dicStageData.Add(1040, Stage(1040, 104, StageLevel::NORMAL, StageType::LOST, 501));
  d.dicStageData.Add(5011, Stage(5011, 300501, StageLevel::HARD, StageType::MEMORY, 502));
  d.dicStageData.Add(9001, Stage(9001, 900, StageLevel::HELL, StageType::NORMAL, 503));
  // The last digit of each value names its row. Upgrade levels count from 1 and rows from 0, so an
  // attack level of 2 reads row 1 and gives 1001.
  for (int level = 0; level < 5; ++level) {
    auto t = std::make_shared<TowerUpgradeInfo>();
    t->nAttack = 1000 + level;
    t->nHP = 20000 + level;
    t->nDefense = 300 + level;
    d.dicTUInfoData.Add(level, t);
  }
}

// An account whose team lists each name different heroes; the chosen helper is hero 330.
inline void SeedAccount() {
  UserInfo u;
  u.nUserId = 77;
  u.strName = "Tester";
  u.nLevel = 33;
  u.nMana = 900;
  u.nArenaGrade = 4;
  u.nArenaStar = 2;
  u.nArenaRank = 15;
  u.nSkyArenaGrade = 7;
  u.nSkyArenaRank = 3;
  u.nSancPoint = 1200;
  u.nGuildSymbol = 12;
  // The key is the inventory id that the team lists below name, and the fifth argument is the
  // design id the tests compare. A slot holding 3 therefore shows up as hero 303.
  for (int i = 1; i <= 20; ++i) u.heroList.Add(i, MyHeroInfo(i, 0, 0, 0, 300 + i, 1, 1, 1, 0, 0, 0, 0, false));
  u.nCurrentTeam = 1;
  u.nHeroTeamList_1 = {1, 2, 0, 0, 0};
  u.nHeroLostTeamList = {3, 0, 0, 0, 0};
  u.nHeroInfinityTeamList = {4, 5, 0, 0, 0};
  // The current team id selects one of three lists: 9, 10 and 11 stand for the first, second and
  // third PvP list, so 10 fields hero 307. The current ids for arena, guild war and sanc also
  // point past their first list, so a start that ignored the id would field the wrong hero.
  u.nCurrentPVPTeam = 10;
  u.nHeroPVPTeamList = {6, 0, 0, 0, 0};
  u.nHeroPVPTeamList_2 = {7, 0, 0, 0, 0, 0};
  u.nHeroPVPTeamList_3 = {8, 0, 0, 0, 0, 0};
  u.nCurrentArenaTeam = 13;
  u.nHeroArenaTeamList = {9, 0, 0, 0, 0, 0};
  u.nHeroArenaTeamList_2 = {10, 0, 0, 0, 0, 0};
  u.nHeroArenaTeamList_3 = {11, 0, 0, 0, 0, 0};
  u.nCurrentGuildWarTeam = 14;
  u.nHeroGuildWarTeamList = {12, 0, 0, 0, 0};
  u.nHeroGuildWarTeamList_2 = {13, 0, 0, 0, 0};
  u.nHeroGuildWarTeamList_3 = {14, 0, 0, 0, 0};
  u.nCurrentSancTeam = 18;
  u.nHeroSancTeamList = {15, 0, 0, 0, 0};
  u.nHeroSancTeamList_2 = {16, 0, 0, 0, 0};
  u.nHeroSancTeamList_3 = {17, 0, 0, 0, 0};
  u.nHeroMazeTeamList = {18, 19, 0, 0, 0};
  u.nHeroFMatchTeamList = {20, 0, 0, 0, 0};
  // The zero between two heroes checks that an empty slot is skipped and does not end the team:
  // the result is 301, 303.
  u.nHeroSkyArenaTeamList = {1, 0, 3, 0, 0, 0, 0, 0, 0};
  u.nHeroAWarTeamList = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0};
  u.helperInfo.nHeroId = 330;
  // Replaces the whole account record, so changes left by an earlier start, such as a cleared
  // helper, are gone after seeding.
  CUserData::Instance().userInfoData = std::move(u);
}

inline DefenderInfo Opponent() {
  DefenderInfo d;
  d.nUserId = 900;
  d.strName = "Rival";
  d.heroList = Heroes({401, 402});
  return d;
}

// One start operation and what it must leave behind (hero lists as design ids).
struct ModeCase {
  const char* what;
  // Expects a freshly seeded world, because a start may clear the chosen helper or rewrite a stage
  // record.
  std::function<void(CGameManager&)> start;
  StageType type;
  std::string scene;
  std::vector<int> team;
  std::vector<int> helpers;
  std::vector<int> opponent;  // the opponent's heroes, or the stage's enemies
  bool keepsHelper;           // the account's chosen helper survives the start
};

inline std::vector<ModeCase> ModeCases() {
  // Inventory id 0 gets the middle entry dropped, which leaves 321 and 322. The lambdas below
  // capture the list by value because they outlive this function.
  const std::vector<HeroInfo> given = {Hero(321, 40), Hero(399, 0), Hero(322, 41)};  // the middle one is no hero
  return {
      {"story",
       [](CGameManager& gm) { gm.GameStart(1012, 10, 20, nullptr, 3); },
       StageType::NORMAL,
       "GameScene",
       {301, 302},
       {330},
       {501},
       true},
      {"memory",
       [given](CGameManager& gm) { gm.MemoryGameStart(5011, 1, 2, given, nullptr, 0); },
       StageType::MEMORY,
       "GameSceneMemory",
       {321, 322},
       {},
       {502},
       true},
      {"friend match",
       [](CGameManager& gm) { gm.FMatchGameStart(Opponent()); },
       StageType::FMATCH,
       "GameSceneFMatch",
       {320},
       {},
       {401, 402},
       false},
      {"pvp",
       [](CGameManager& gm) { gm.PVPGameStart(Opponent()); },
       StageType::PVP,
       "GameScenePVP",
       {307},
       {},
       {401, 402},
       false},
      {"pvp replay",
       [](CGameManager& gm) {
         // The replay fields the recorded attacker's heroes, so the expected team is 311, 312 and
         // not the account's PvP hero 307.
         DefenderInfo attacker;
         attacker.heroList = Heroes({311, 312});
         gm.PVPReplayStart(attacker, Opponent(), {1, 2}, {3}, {4});
       },
       StageType::PVP_REPLAY,
       "GameScenePVP",
       {311, 312},
       {},
       {401, 402},
       false},
      {"infinity",
       [](CGameManager& gm) { gm.InfinityGameStart(9001); },
       StageType::INFINITY_,
       "GameSceneInfinity",
       {304, 305},
       {},
       {503},
       false},
      {"arena",
       [](CGameManager& gm) { gm.ArenaGameStart(Opponent(), 1, 2, 5, 6); },
       StageType::ARENA,
       "GameSceneArena",
       {311},
       {},
       {401, 402},
       false},
      {"event arena",
       [given](CGameManager& gm) { gm.EventArenaGameStart(Opponent(), 2, given); },
       StageType::ARENA,
       "GameSceneArena",
       {321, 322},
       {},
       {401, 402},
       false},
      {"test arena",
       [given](CGameManager& gm) { gm.TestArenaGameStart(Opponent(), 3, 0, given); },
       StageType::ARENA,
       "GameSceneArena",
       {321, 322},
       {},
       {401, 402},
       false},
      {"sky arena",
       [](CGameManager& gm) { gm.SkyArenaGameStart(Opponent(), 1, 2, 4); },
       StageType::SKY_ARENA,
       "GameSceneSkyArena",
       {301, 303},
       {},
       {401, 402},
       false},
      {"guild war",
       [](CGameManager& gm) {
         GuildWarDefenderInfo d;
         d.strName = "Guard";
         d.heroList = Heroes({801});
         gm.GuildWarGameStart(d);
       },
       StageType::GUILD_WAR,
       "GameSceneGuildWar",
       {313},
       {},
       {801},
       false},
      {"maze",
       [](CGameManager& gm) { gm.MazeGameStart(Opponent(), 7); },
       StageType::MAZE,
       "GameSceneMaze",
       {318, 319},
       {},
       {401, 402},
       false},
      {"defence war",
       [](CGameManager& gm) {
         // This start builds its team in a separate attacker record and leaves the player's hero
         // list alone, which is why the expected team is empty although the account has a
         // defence-war list.
         TowerUpgradeInfo tower;
         tower.nAttack = tower.nHP = tower.nDefense = tower.nSkill = 2;
         AWarDefenderInfo d;
         d.heroList = {Hero(701), Hero(702)};
         gm.AWarGameStart(tower, d);
       },
       StageType::AWAR,
       "GameSceneAWar",
       {},
       {},
       {701, 702},
       false},
      {"guild raid",
       [](CGameManager& gm) {
         // The empty slot between the enemies must be skipped. The raid uses the story team and
         // the helper, hence 301, 302 and 330 below.
         RaidStep step;
         step.enemyList = {Hero(601), std::nullopt, Hero(602)};
         gm.RaidGameStart(step);
       },
       StageType::RAID,
       "GameSceneRaid",
       {301, 302},
       {330},
       {601, 602},
       true},
      {"sanc",
       [](CGameManager& gm) { gm.SancGameStart(Opponent(), 1, 0.1f, 2, 0.2f); },
       StageType::SANC,
       "GameSceneSanc",
       {317},
       {},
       {401, 402},
       false},
  };
}

}  // namespace battle_launch_test
