#include "lobby/LobbyScene.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableLoaders.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"
#include "gameui/opponents/PvpOpponent.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/CarriedModeStarts.h"
#include "lobby/DuelModeLaunch.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/InfinityCommands.h"
#include "net/commands/PvpCommands.h"

namespace lobby {

void RegisterLobbyScene(engine::SceneManager& scenes) {
  scenes.Register(kSceneName,
                  [] { engine::GameObject::Create(CLobbyUIManager::kObjectName)->AddComponent<CLobbyUIManager>(); });
}

namespace {

engine::Routine CO_StartBattle(int nStageId) {
  // With nobody at the screen the lobby is seen for a moment first.
  co_await CO_BeforeRoadBattle();
  const std::vector<int> team = CUtils::GetCurrentTeam();
  const bool hasTeam = std::any_of(team.begin(), team.end(), [](int id) {
    return id != 0 && CUserData::Instance().userInfoData.heroList.Find(id) != nullptr;
  });
  if (!hasTeam) {
    engine::log::Warning("lobby", "the current team has no hero; stage " + std::to_string(nStageId) + " not started");
    co_return;
  }
  engine::log::Trace("lobby", "starts stage " + std::to_string(nStageId));
  // Through the stage start, as a tap on START: the server charges the stamina and answers the
  // stage's experience, coins and drops, which the victory counts up.
  if (CLobbyUIManager* manager = CLobbyUIManager::Find()) manager->GameStartDirect(nStageId);
}

// The tower run as the tower panel's start begins it on floor 1 (the server pays a clear only
// of a run it started), then the battle once the start is answered.
engine::Routine CO_StartInfinity() {
  co_await CO_BeforeRoadBattle();
  engine::log::Trace("lobby", "starts the infinity tower");
  CGameManager& gm = CGameManager::Instance();
  const auto* stage = gm.GameData().dicStageData.Find(tables::kInfinityStageId);
  const int stamina = stage && *stage ? (*stage)->nStamina : 0;
  CWWWConnect& connect = CWWWConnect::Instance();
  connect.Connect(net::infinity::StartText(stamina, 1, ""), nullptr, "", "");
  const auto answered = [&connect] { return connect.QueueSize() == 0 && !connect.IsInFlight(); };
  co_await engine::WaitUntil(answered);
  gm.InfinityGameStart(tables::kInfinityStageId);
}

// The heroes the account fields in its chosen PvP team (ids it does not own are left out).
std::size_t PvpTeamCount() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  const std::vector<int>& team = user.nCurrentPVPTeam == 11   ? user.nHeroPVPTeamList_3
                                 : user.nCurrentPVPTeam == 10 ? user.nHeroPVPTeamList_2
                                                              : user.nHeroPVPTeamList;
  return static_cast<std::size_t>(std::count_if(team.begin(), team.end(), [&user](int id) {
    return id != 0 && user.heroList.Find(id) != nullptr;
  }));
}

// A sample opponent: a computer player fielding the account's first heroes, five unless a
// count is given.
DefenderInfo SampleRival(std::size_t nCount = 5) {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& user = CUserData::Instance().userInfoData;
  DefenderInfo rival;
  rival.isNPC = true;
  rival.strName = "Rival";
  rival.nLevel = user.nLevel;
  rival.nMana = std::max(user.nMana, 1);
  auto team = std::make_shared<std::vector<HeroInfo>>();
  for (const auto& [id, hero] : user.heroList) {
    if (team->size() >= nCount) break;
    team->push_back(gm.GenerateHeroInfoData(hero));
  }
  rival.heroList = team;
  return rival;
}

engine::Routine CO_StartPvp() {
  co_await CO_BeforeRoadBattle();
  // The server takes a result only for a match it gave and saw started: a search and a start
  // against its opponent come first, and the battle names that opponent (a refused search or
  // start is logged, and the result is refused in turn). The commands and answers are named
  // locals across the co_awaits.
  auto found = std::make_shared<std::string>();
  const std::string search = net::pvp::MatchText(std::nullopt, 1);
  co_await CO_AskBeforeBattle(search, "the pillage search", found);
  // The opponent the match named, with its own team, as the pillage panel fields it; without a
  // match (a refused search) the sample rival of the account's heroes stands in.
  std::optional<DefenderInfo> matched;
  {
    // The read answer ends before the next co_await; only the record made of it crosses it.
    const auto match = net::pvp::ReadMatch(*found);
    if (match) matched = gameui::PvpOpponentOf(*match);
  }
  if (matched) {
    net::pvp::StartRequest request;
    request.battleUser = matched->nUserId;
    request.isNPC = matched->isNPC;
    const int team = CUserData::Instance().userInfoData.nCurrentPVPTeam;
    request.currentTeam = team == 10 || team == 11 ? team : 9;
    const std::string start = net::pvp::StartText(request);
    auto started = std::make_shared<std::string>();
    co_await CO_AskBeforeBattle(start, "the pillage start", started);
  }
  engine::log::Trace("lobby", "starts a PvP battle against a sample opponent");
  // The stand-in fields as many heroes as the player's team: an even fight.
  DefenderInfo rival = SampleRival(std::max<std::size_t>(PvpTeamCount(), 1));
  if (matched && matched->heroList && !matched->heroList->empty()) {
    rival = std::move(*matched);
  } else if (matched) {
    rival.nUserId = matched->nUserId;
    rival.isNPC = matched->isNPC;
  }
  CGameManager::Instance().PVPGameStart(rival);
}

// The replay of a sample battle: the account as the recorded attacker against the sample
// opponent, with no recorded inputs (as the stored replays carry), so the units fight it out
// on their own.
engine::Routine CO_StartReplay() {
  co_await CO_BeforeRoadBattle();
  const UserInfo& user = CUserData::Instance().userInfoData;
  DefenderInfo attacker = SampleRival();
  attacker.isNPC = false;
  attacker.strName = user.strName;
  attacker.nUserId = user.nUserId;
  DefenderInfo defender = SampleRival();
  engine::log::Trace("lobby", "plays the replay of a sample PvP battle");
  CGameManager::Instance().PVPReplayStart(attacker, defender, {0}, {0}, {0});
}

void StartPendingBattle() {
  LobbyHooks& hooks = LobbyHooks::Current();
  if (hooks.battleInfinity) {
    hooks.battleInfinity = false;
    if (CLobbyUIManager* manager = CLobbyUIManager::Find()) manager->StartRoutine(CO_StartInfinity());
  }
  if (hooks.battlePvp) {
    hooks.battlePvp = false;
    if (CLobbyUIManager* manager = CLobbyUIManager::Find()) manager->StartRoutine(CO_StartPvp());
  }
  if (hooks.battleReplay) {
    hooks.battleReplay = false;
    if (CLobbyUIManager* manager = CLobbyUIManager::Find()) manager->StartRoutine(CO_StartReplay());
  }
  if (!hooks.battleMode.empty()) {
    std::string mode = std::move(hooks.battleMode);
    hooks.battleMode.clear();
    if (CLobbyUIManager* manager = CLobbyUIManager::Find())
      manager->StartRoutine(IsCarriedModeName(mode) ? CO_StartCarriedMode(mode) : CO_StartDuelMode(std::move(mode)));
  }
  const int stage = hooks.battleStage;
  if (stage <= 0) return;
  hooks.battleStage = 0;
  if (CLobbyUIManager* manager = CLobbyUIManager::Find()) manager->StartRoutine(CO_StartBattle(stage));
}

}  // namespace

void StartModeBattle(const std::string& mode) {
  if (mode == "pvp") LobbyHooks::Current().battlePvp = true;
  else LobbyHooks::Current().battleMode = mode;
  StartPendingBattle();
}

void OpenPendingRoute() {
  StartPendingBattle();
  LobbyHooks& hooks = LobbyHooks::Current();
  if (hooks.openRoute.empty()) return;
  const std::string route = std::move(hooks.openRoute);
  hooks.openRoute.clear();
  CLobbyUIManager* manager = CLobbyUIManager::Find();
  if (!manager) return;
  engine::log::Trace("lobby", "opening " + route);
  if (const auto menu = MenuByName(route); menu && static_cast<int>(*menu) < CLobbyUIManager::kPanelCount) {
    manager->ShowPanel(*menu);
    return;
  }
  if (auto it = hooks.routes.find(route); it != hooks.routes.end() && it->second) {
    it->second(manager->gameObject());
    return;
  }
  engine::log::Warning("lobby", "unknown route '" + route + "'");
}

}  // namespace lobby
