// The battle launch of the game manager: one start per mode stores what the mode's battle
// scene reads and changes scene through the loading scene, and the team builders that turn
// the account's team lists into battle hero records.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"

namespace {

UserInfo& Account() { return CUserData::Instance().userInfoData; }

// The account's team list of a mode. The modes with three lists pick one by the current team
// id of the mode; known is false when that id is none of the three (the first list is used).
struct TeamChoice {
  const std::vector<int>* list = nullptr;  // null for a mode without a team list
  bool known = true;
  int teamId = 0;
};

TeamChoice ModeTeam(StageType type, const UserInfo& u) {
  // The mode's three team ids name its three lists; any other id falls back to the first.
  auto ofThree = [](int id, std::array<int, 3> ids, const std::vector<int>& a, const std::vector<int>& b,
                    const std::vector<int>& c) {
    if (id == ids[2]) return TeamChoice{&c, true, id};
    if (id == ids[1]) return TeamChoice{&b, true, id};
    return TeamChoice{&a, id == ids[0], id};
  };
  switch (type) {
    case StageType::INFINITY_: return {&u.nHeroInfinityTeamList};
    case StageType::MAZE: return {&u.nHeroMazeTeamList};
    case StageType::FMATCH: return {&u.nHeroFMatchTeamList};
    case StageType::SKY_ARENA: return {&u.nHeroSkyArenaTeamList};
    case StageType::PVP:
      return ofThree(u.nCurrentPVPTeam, {9, 10, 11}, u.nHeroPVPTeamList, u.nHeroPVPTeamList_2, u.nHeroPVPTeamList_3);
    case StageType::SANC:
      return ofThree(u.nCurrentSancTeam, {16, 17, 18}, u.nHeroSancTeamList, u.nHeroSancTeamList_2,
                     u.nHeroSancTeamList_3);
    case StageType::ARENA:
      return ofThree(u.nCurrentArenaTeam, {6, 12, 13}, u.nHeroArenaTeamList, u.nHeroArenaTeamList_2,
                     u.nHeroArenaTeamList_3);
    case StageType::GUILD_WAR:
      return ofThree(u.nCurrentGuildWarTeam, {7, 14, 15}, u.nHeroGuildWarTeamList, u.nHeroGuildWarTeamList_2,
                     u.nHeroGuildWarTeamList_3);
    default: return {};
  }
}

// The battle record of an owned hero; none (logged) for an inventory id the account does not
// own: the team lists come from the server and the team screens, and a stale slot must not
// stop the battle.
std::optional<HeroInfo> OwnedHero(CGameManager& gm, int id, bool logMissing) {
  const MyHeroInfo* owned = Account().heroList.Find(id);
  if (!owned) {
    if (logMissing) engine::log::Info("team slot names hero " + std::to_string(id) + " the account does not own");
    return std::nullopt;
  }
  return gm.GenerateHeroInfoData(*owned);
}

// True when a team slot repeats an inventory id already fielded from this list (logged): one
// owned hero fights once, however many slots a stale or edited list gives it.
bool FieldedBefore(std::vector<int>& fielded, int id) {
  if (std::find(fielded.begin(), fielded.end(), id) != fielded.end()) {
    engine::log::Info("team list names hero " + std::to_string(id) + " twice; it is fielded once");
    return true;
  }
  fielded.push_back(id);
  return false;
}

// Battle records of the owned heroes of a team list, in slot order; 0 is an empty slot, and a
// hero the account does not own or one a slot before already fields is left out.
std::vector<HeroInfo> OwnedHeroes(CGameManager& gm, const std::vector<int>& team, bool logMissing) {
  std::vector<HeroInfo> heroes;
  std::vector<int> fielded;
  for (int id : team) {
    if (id == 0 || FieldedBefore(fielded, id)) continue;
    if (std::optional<HeroInfo> hero = OwnedHero(gm, id, logMissing)) heroes.push_back(std::move(*hero));
  }
  return heroes;
}

// The given heroes that are there (inventory id not 0), in order.
std::vector<HeroInfo> GivenHeroes(const std::vector<HeroInfo>& heroes) {
  std::vector<HeroInfo> out;
  for (const HeroInfo& h : heroes)
    if (h.nId != 0) out.push_back(h);
  return out;
}

// The stage table's shared record of a stage; null (logged) when the table lacks it.
std::shared_ptr<StageInfo> TableStage(CGameData& data, int nStageId) {
  const auto* row = data.dicStageData.Find(nStageId);
  if (!row || !*row) {
    engine::log::Warning("battle start", "stage " + std::to_string(nStageId) + " is not in the stage table");
    return nullptr;
  }
  return *row;
}

std::shared_ptr<StageInfo> NewStage(StageType type) {
  auto stage = std::make_shared<StageInfo>();
  stage->nStageLevel = StageLevel::NORMAL;
  stage->nStageType = type;
  return stage;
}

// The player's own side with the account's name and level and no heroes.
DefenderInfo NewOwnSide() {
  DefenderInfo own;
  own.strName = Account().strName;
  own.nLevel = Account().nLevel;
  return own;
}

// The own side of the arenas: the account's arena standing and mana as well.
DefenderInfo NewArenaSide() {
  const UserInfo& u = Account();
  DefenderInfo own = NewOwnSide();
  own.nArenaGrade = u.nArenaGrade;
  own.nArenaStar = u.nArenaStar;
  own.nArenaRank = u.nArenaRank;
  own.nMana = u.nMana;
  return own;
}

void ClearChosenHelper() { CUserData::Instance().SetUserFriendInfo(HelperHeroInfo{}); }

// The team builders seed the stand-alone test account when no account is loaded.
void EnsureAccount() {
  if (Account().nUserId == 0) CUserData::Instance().InitUserData();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Story, memory and infinity stages

bool CGameManager::SetStoryStage(int nStageId, int nCoins, int nExp, const std::vector<std::string>* dropList,
                                 int nLuckPoint) {
  std::shared_ptr<StageInfo> row = TableStage(*m_gameData, nStageId);
  if (!row) return false;
  m_currentStageInfo = std::move(row);
  if (dropList) m_currentStageDrops = *dropList;
  m_nCurrentStageCoins = nCoins;
  m_nCurrentStageExp = nExp;
  m_nCurrentStageLuckPoint = nLuckPoint;
  if (Account().isTutorial && m_currentStageInfo->nId != 1011) m_currentStageDrops = {};
  return true;
}

void CGameManager::GameStart(int nStageId, int nCoins, int nExp, const std::vector<std::string>* dropList,
                             int nLuckPoint) {
  if (!SetStoryStage(nStageId, nCoins, nExp, dropList, nLuckPoint)) return;
  PlayerInfoSetting();
  // The first tutorial stage goes straight in; it never counts as a replay.
  if (nStageId != 1001) {
    int current = 0;
    switch (m_currentStageInfo->nStageLevel) {
      case StageLevel::NORMAL: current = m_nCurrentNormalStageId; break;
      case StageLevel::HARD: current = m_nCurrentHardStageId; break;
      case StageLevel::HELL: current = m_nCurrentHellStageId; break;
      default: break;
    }
    // A stage behind the frontier is a replay: the stage screen returns to it afterwards.
    m_nLastStageId = nStageId < current ? nStageId : 0;
  }
  LoadScene("GameScene", nStageId != 1001);
}

void CGameManager::MemoryGameStart(int nStageId, int nCoins, int nExp, const std::vector<HeroInfo>& heroes,
                                   const std::vector<std::string>* dropList, int nLuckPoint) {
  if (!SetStoryStage(nStageId, nCoins, nExp, dropList, nLuckPoint)) return;
  m_nMemoryChapter = m_currentStageInfo->nChapterId % 100000;
  m_playerInfoData.heroList = GivenHeroes(heroes);
  m_playerInfoData.friendList = {};
  LoadScene("GameSceneMemory", true);
}

void CGameManager::MemoryGameStart(int nStageId) { InfinityGameStart(nStageId); }

void CGameManager::InfinityGameStart(int nStageId) {
  std::shared_ptr<StageInfo> row = TableStage(*m_gameData, nStageId);
  if (!row) return;
  // The tower's floors are shared stage records; the start marks the one it plays.
  m_currentStageInfo = std::move(row);
  m_currentStageInfo->nStageType = StageType::INFINITY_;
  m_currentStageInfo->nStageLevel = StageLevel::NORMAL;
  m_currentStageDrops = {};
  m_nCurrentStageCoins = 0;
  m_nCurrentStageExp = 0;
  m_nCurrentStageLuckPoint = 0;
  ClearChosenHelper();
  if (!PlayInfoSetting(StageType::INFINITY_)) return;
  LoadScene("GameSceneInfinity", true);
}

// ---------------------------------------------------------------------------------------------
// Duels

bool CGameManager::StartDuel(StageType type, const DefenderInfo* defender) {
  m_currentStageInfo = NewStage(type);
  ClearChosenHelper();
  if (defender) m_defenderInfoData = *defender;
  return PlayInfoSetting(type);
}

void CGameManager::FMatchGameStart(const DefenderInfo& defender) {
  if (!StartDuel(StageType::FMATCH, &defender)) return;
  m_attackerInfoData = NewOwnSide();
  LoadScene("GameSceneFMatch", true);
}

void CGameManager::PVPGameStart(const DefenderInfo& defender) {
  if (!StartDuel(StageType::PVP, &defender)) return;
  m_attackerInfoData = NewOwnSide();
  LoadScene("GameScenePVP", true);
}

void CGameManager::PVPReplayStart(const DefenderInfo& attacker, const DefenderInfo& defender, std::vector<int> replay,
                                  std::vector<int> replaySpecialSkill, std::vector<int> replayAutoSkill) {
  m_replayData = std::move(replay);
  m_replaySpecialSkillData = std::move(replaySpecialSkill);
  m_replayAutoSkillData = std::move(replayAutoSkill);
  m_currentStageInfo = NewStage(StageType::PVP_REPLAY);
  ClearChosenHelper();
  m_attackerInfoData = attacker;
  m_defenderInfoData = defender;
  // The recorded attacker fights again; the helpers of the last battle are not touched.
  m_playerInfoData.heroList = attacker.heroList ? *attacker.heroList : std::vector<HeroInfo>{};
  LoadScene("GameScenePVP", true);
}

void CGameManager::ArenaGameStart(const DefenderInfo& defender, int nBan, int nArenaType, int nChampionBan1,
                                  int nChampionBan2) {
  m_nBan = nBan;
  // Only the champion league (type 3) bans champions.
  m_nChampionBan1 = nArenaType == 3 ? nChampionBan1 : 0;
  m_nChampionBan2 = nArenaType == 3 ? nChampionBan2 : 0;
  m_nArenaType = nArenaType;
  if (!StartDuel(StageType::ARENA, &defender)) return;
  DefenderInfo own = NewArenaSide();
  const TeamChoice team = ModeTeam(StageType::ARENA, Account());
  if (!team.known) engine::log::Info("Error ArenaGameStart");
  own.heroList = std::make_shared<std::vector<HeroInfo>>(OwnedHeroes(*this, *team.list, false));
  m_attackerInfoData = std::move(own);
  LoadScene("GameSceneArena", true);
}

void CGameManager::StartGivenTeamArena(const DefenderInfo& defender, const std::vector<HeroInfo>& heroes) {
  m_currentStageInfo = NewStage(StageType::ARENA);
  ClearChosenHelper();
  m_defenderInfoData = defender;
  m_playerInfoData.heroList = GivenHeroes(heroes);
  m_playerInfoData.friendList = {};
  DefenderInfo own = NewArenaSide();
  own.heroList = std::make_shared<std::vector<HeroInfo>>(m_playerInfoData.heroList);
  m_attackerInfoData = std::move(own);
  LoadScene("GameSceneArena", true);
}

void CGameManager::EventArenaGameStart(const DefenderInfo& defender, int nBan, const std::vector<HeroInfo>& heroes) {
  m_nBan = nBan;
  m_nChampionBan1 = 0;
  m_nChampionBan2 = 0;
  m_nArenaType = 10;
  StartGivenTeamArena(defender, heroes);
}

void CGameManager::TestArenaGameStart(const DefenderInfo& defender, int nOpponentIndex, int nRepeatCount,
                                      const std::vector<HeroInfo>& heroes) {
  m_nBan = 0;
  m_nChampionBan1 = nOpponentIndex;  // the test arena keeps its opponent index here
  if (nRepeatCount > 0) {
    m_nStageAutoCount = 1;
    m_nStageAutoMax = nRepeatCount;
  }
  m_nArenaType = 20;
  StartGivenTeamArena(defender, heroes);
}

void CGameManager::SkyArenaGameStart(const DefenderInfo& defender, int nBuff, int nDebuff, int nArenaType) {
  // The sky arena keeps its wave buff and debuff where the champion bans live.
  m_nChampionBan1 = nBuff;
  m_nChampionBan2 = nDebuff;
  m_nArenaType = nArenaType;
  if (!StartDuel(StageType::SKY_ARENA, &defender)) return;
  const UserInfo& u = Account();
  DefenderInfo own = NewOwnSide();
  own.nArenaGrade = u.nSkyArenaGrade;
  own.nArenaRank = u.nSkyArenaRank;
  own.nMana = u.nMana;
  own.heroList = std::make_shared<std::vector<HeroInfo>>(OwnedHeroes(*this, u.nHeroSkyArenaTeamList, false));
  m_attackerInfoData = std::move(own);
  LoadScene("GameSceneSkyArena", true);
}

void CGameManager::GuildWarGameStart(const GuildWarDefenderInfo& defender) {
  m_guildWarDefenderInfoData = defender;
  if (!StartDuel(StageType::GUILD_WAR, nullptr)) return;
  const UserInfo& u = Account();
  DefenderInfo own = NewOwnSide();
  own.nGuildSymbol = u.nGuildSymbol;
  const std::vector<int>& team = *ModeTeam(StageType::GUILD_WAR, u).list;
  own.heroList = std::make_shared<std::vector<HeroInfo>>(OwnedHeroes(*this, team, false));
  m_attackerInfoData = std::move(own);
  LoadScene("GameSceneGuildWar", true);
}

void CGameManager::MazeGameStart(const DefenderInfo& defender, int nFloor) {
  SetMazeCurrentFloor(nFloor);
  if (!StartDuel(StageType::MAZE, &defender)) return;
  const UserInfo& u = Account();
  DefenderInfo own = NewOwnSide();
  own.nGuildSymbol = u.nGuildSymbol;
  own.nMana = u.nMana;
  // The own side shows the maze team at full life; the carried HP is on the fighting team.
  own.heroList = std::make_shared<std::vector<HeroInfo>>(OwnedHeroes(*this, u.nHeroMazeTeamList, false));
  m_attackerInfoData = std::move(own);
  LoadScene("GameSceneMaze", true);
}

void CGameManager::SancGameStart(const DefenderInfo& defender, int nBuff1, float fBuffPower1, int nBuff2,
                                 float fBuffPower2) {
  m_nSancBuff = {nBuff1, nBuff2};
  m_fSancBuffPower = {fBuffPower1, fBuffPower2};
  if (!StartDuel(StageType::SANC, &defender)) return;
  const UserInfo& u = Account();
  DefenderInfo own = NewOwnSide();
  own.nSancPoint = u.nSancPoint;
  own.nMana = u.nMana;
  const TeamChoice team = ModeTeam(StageType::SANC, u);
  if (!team.known) engine::log::Info("Error SancGameStart");
  own.heroList = std::make_shared<std::vector<HeroInfo>>(OwnedHeroes(*this, *team.list, false));
  m_attackerInfoData = std::move(own);
  LoadScene("GameSceneSanc", true);
}

// ---------------------------------------------------------------------------------------------
// Defence war and guild raid

void CGameManager::AWarGameStart(const TowerUpgradeInfo& tower, const AWarDefenderInfo& defender) {
  m_currentStageInfo = NewStage(StageType::AWAR);
  ClearChosenHelper();
  m_AWarDefenderInfoData = defender;
  AWarPlayerInfoSetting(tower);
  m_AWarAttackerInfoData.strName = Account().strName;
  m_AWarAttackerInfoData.nLevel = Account().nLevel;
  LoadScene("GameSceneAWar", true);
}

void CGameManager::RaidGameStart(const RaidStep& step) {
  RaidDefenderInfo raid;
  for (const std::optional<HeroInfo>& enemy : step.enemyList)
    if (enemy) raid.heroList.push_back(*enemy);
  raid.bIsClear = step.bIsClear;
  raid.bIsLock = step.bIsLock;
  raid.nAttr1 = step.nAttr1;
  raid.nAttr2 = step.nAttr2;
  raid.nCombo = step.nCombo;
  raid.strHP = step.strHP;
  raid.nLevel = step.nLevel;
  raid.nStatus = step.nStatus;
  raid.nStepId = step.nStepId;
  raid.isBuff = step.bPotionUsed;
  m_RaidDefenderInfoData = std::move(raid);
  m_currentStageInfo = NewStage(StageType::RAID);
  PlayerInfoSetting();
  DefenderInfo own = NewOwnSide();
  own.nMana = Account().nMana;
  m_attackerInfoData = std::move(own);
  LoadScene("GameSceneRaid", true);
}

// ---------------------------------------------------------------------------------------------
// Team builders

bool CGameManager::PlayerInfoSetting() {
  EnsureAccount();
  SetHeroList();
  return true;
}

bool CGameManager::PlayInfoSetting(StageType type) {
  EnsureAccount();
  return SetHeroList(type);
}

bool CGameManager::AWarPlayerInfoSetting(const TowerUpgradeInfo& tower) {
  EnsureAccount();
  SetAwarTeamList(tower);
  return true;
}

void CGameManager::SetHeroList() {
  const UserInfo& u = Account();
  if (u.isTutorial && m_currentStageInfo && m_currentStageInfo->nId == 1001) {
    // The first tutorial battle is fought with a fixed team of five grown heroes.
    struct Fixed {
      int heroId, type, leaderLevel;
    };
    static constexpr Fixed kTeam[] = {{429, 2, 1}, {664, 0, 20}, {531, 2, 20}, {671, 2, 20}, {685, 2, 20}};
    std::vector<HeroInfo> heroes;
    for (const Fixed& f : kTeam)
      heroes.push_back(GenerateHeroInfoData(f.heroId, 60, 6, 0, f.type, 1, f.leaderLevel, true, 0, 0, 0, 0, 0, "", 0));
    m_playerInfoData.heroList = std::move(heroes);
    m_playerInfoData.friendList = {};
    return;
  }
  const bool lost = m_currentStageInfo && m_currentStageInfo->nStageType == StageType::LOST;
  const std::vector<int> team = lost ? u.nHeroLostTeamList : CUtils::GetCurrentTeam();
  m_playerInfoData.heroList = OwnedHeroes(*this, team, true);
  m_playerInfoData.friendList = {};
  if (u.helperInfo.nHeroId != 0) m_playerInfoData.friendList.push_back(GenerateHeroInfoData(u.helperInfo));
}

bool CGameManager::SetHeroList(StageType type) {
  const UserInfo& u = Account();
  const TeamChoice team = ModeTeam(type, u);
  if (!team.list) {
    engine::log::Info("Error SetHeroList");
    return false;
  }
  if (!team.known) {
    switch (type) {
      case StageType::PVP: engine::log::Info("Error SetHeroList : PVP - " + std::to_string(team.teamId)); break;
      case StageType::ARENA: engine::log::Info("Error SetHeroList : ARENA"); break;
      case StageType::GUILD_WAR: engine::log::Info("Error SetHeroList : GBATTLE"); break;
      case StageType::SANC: engine::log::Info("Error SetHeroList : SANC"); break;
      default: break;
    }
  }
  std::vector<HeroInfo> heroes = OwnedHeroes(*this, *team.list, true);
  if (type == StageType::MAZE) {
    for (HeroInfo& h : heroes) {
      // The maze screens record every maze hero's HP share; a hero they missed starts whole.
      if (const float* life = m_dicHPHero.Find(h.nId)) {
        h.fLifeRemind = *life;
      } else {
        engine::log::Info("maze", "no carried HP for hero " + std::to_string(h.nId) + ", starting at full life");
      }
    }
  }
  m_playerInfoData.heroList = std::move(heroes);
  m_playerInfoData.friendList = {};
  return true;
}

void CGameManager::SetAwarTeamList(const TowerUpgradeInfo& tower) {
  AWarDefenderInfo& side = m_AWarAttackerInfoData;
  side.heroList = {};
  side.standByHeroList = {};
  side.standByHeroListData = {};
  side.towerUpgradeInfo = tower;
  side.heroList.push_back(GenerateTowerInfoData(tower));
  const std::vector<int>& team = Account().nHeroAWarTeamList;
  std::vector<int> fielded;
  for (std::size_t i = 0; i < team.size(); ++i) {
    if (team[i] == 0 || FieldedBefore(fielded, team[i])) continue;
    const std::optional<HeroInfo> hero = OwnedHero(*this, team[i], true);
    if (!hero) continue;
    if (i < 5) {
      side.heroList.push_back(*hero);
    } else {
      side.standByHeroList.push_back(*hero);
      side.standByHeroListData.push_back(*hero);
    }
  }
  m_playerInfoData.friendList = {};
}
