#include "lobby/CarriedModeStarts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/game/RaidStep.h"
#include "data/player/CUserData.h"
#include "data/tables/TableEnums.h"
#include "engine/application/Log.h"
#include "lobby/DuelModeLaunch.h"
#include "net/commands/RaidMazeCommands.h"

namespace lobby {

namespace {

constexpr int kSampleMemoryStage = 1040011;
// The defence war's sample defender: five heroes in the field and three on the bench.
constexpr std::size_t kSampleDefenderHeroes = 8, kSampleDefenderField = 5;

// The account's first heroes as battle records, at most n.
std::vector<HeroInfo> FirstHeroes(std::size_t n) {
  CGameManager& gm = CGameManager::Instance();
  std::vector<HeroInfo> heroes;
  for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
    if (heroes.size() == n) break;
    heroes.push_back(gm.GenerateHeroInfoData(hero));
  }
  return heroes;
}

// A mode team left empty takes the account's first heroes.
void FillTeam(std::vector<int>& team, std::size_t n) {
  if (std::any_of(team.begin(), team.end(), [](int id) { return id != 0; })) return;
  team.clear();
  for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
    if (team.size() == n) break;
    team.push_back(id);
  }
}

}  // namespace

bool IsCarriedModeName(const std::string& mode) {
  return mode == "raid" || mode == "maze" || mode == "guildwar" || mode == "awar" || mode == "memory";
}

engine::Routine CO_StartCarriedMode(std::string mode) {
  co_await CO_BeforeRoadBattle();
  CGameManager& gm = CGameManager::Instance();
  UserInfo& user = CUserData::Instance().userInfoData;
  engine::log::Trace("lobby", "starts a " + mode + " battle against a sample opponent");
  if (mode == "memory") {
    // The first stage of the first memory chapter, fought by the account's first heroes.
    gm.MemoryGameStart(kSampleMemoryStage, 0, 0, FirstHeroes(5), nullptr, 0);
  } else if (mode == "raid") {
    // The server counts a raid result only for an entry it gave: the day's free entry on the
    // main boss's step comes first (a refused one is logged, and its result refused in turn).
    auto entry = std::make_shared<std::string>();
    std::string entryText = net::raidmaze::RaidStartText(1, std::nullopt, 1);
    co_await CO_AskBeforeBattle(std::move(entryText), "the raid's entry", entry);
    RaidStep step;
    step.nStepId = 1;
    step.nLevel = 1;
    step.enemyList.assign(3, std::nullopt);
    const std::vector<HeroInfo> bosses = FirstHeroes(2);
    for (std::size_t i = 0; i < bosses.size(); ++i) step.enemyList[i] = bosses[i];
    gm.RaidGameStart(step);
  } else if (mode == "maze") {
    FillTeam(user.nHeroMazeTeamList, 5);
    // A fresh run: every hero whole, the enemy cell open beside the start.
    gm.m_dicHPHero = {};
    for (int id : user.nHeroMazeTeamList)
      if (id != 0) gm.m_dicHPHero.Set(id, 1.0f);
    std::vector<std::int32_t>& cells = user.mazePatternInfo.nMapData;
    if (cells.size() != 16) {
      cells.assign(16, static_cast<int>(MAZE_TYPE::OPEN_ROAD));
      cells[0] = static_cast<int>(MAZE_TYPE::START_POINT);
      cells[1] = static_cast<int>(MAZE_TYPE::OPEN_ENEMY);
    }
    DefenderInfo cell;
    cell.strName = "Maze Guard";
    cell.nLevel = user.nLevel;
    cell.nMana = std::max(user.nMana, 1);
    cell.heroList = std::make_shared<std::vector<HeroInfo>>(FirstHeroes(3));
    gm.MazeGameStart(cell, 1);
  } else if (mode == "guildwar") {
    FillTeam(user.nHeroGuildWarTeamList, 5);
    user.nCurrentGuildWarTeam = 7;
    GuildWarDefenderInfo d;
    d.strName = "Tower Keeper";
    d.nLevel = user.nLevel;
    d.nUserId = 9;
    d.nMana = std::max(user.nMana, 1);
    d.nStartFloor = 1;
    const std::vector<HeroInfo> heroes = FirstHeroes(3);
    // One guard a stair, so a sample climb of three stairs stays short.
    for (std::size_t i = 0; i < heroes.size(); ++i)
      (i == 0 ? d.heroList_1 : i == 1 ? d.heroList_2 : d.heroList_3).push_back(heroes[i]);
    d.heroList = std::make_shared<std::vector<HeroInfo>>(heroes);
    gm.GuildWarGameStart(d);
  } else if (mode == "awar") {
    FillTeam(user.nHeroAWarTeamList, 6);
    AWarDefenderInfo d;
    d.strName = "Fort Warden";
    d.nLevel = user.nLevel;
    d.nMana = std::max(user.nMana, 1);
    d.heroList.push_back(gm.GenerateTowerInfoData(1, 1, 1, 1));
    // A defender fields five heroes before its tower, as every defence team does (a start needs
    // its first five slots filled), and a bench of three; an account of fewer heroes lends them
    // in turn.
    const std::vector<HeroInfo> heroes = FirstHeroes(kSampleDefenderHeroes);
    for (std::size_t i = 0; !heroes.empty() && i < kSampleDefenderHeroes; ++i) {
      const HeroInfo& h = heroes[i % heroes.size()];
      if (i < kSampleDefenderField) {
        d.heroList.push_back(h);
      } else {
        d.standByHeroList.push_back(h);
        d.standByHeroListData.push_back(h);
      }
    }
    gm.AWarGameStart(TowerUpgradeInfo{}, d);
  }
}

}  // namespace lobby
