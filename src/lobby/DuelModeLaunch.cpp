#include "lobby/DuelModeLaunch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/modes/arena/CGameControllerArena.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/AlertUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "net/CWWWConnect.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/EventArenaCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/SkyArenaCommands.h"

namespace lobby {

namespace {

constexpr std::array<std::string_view, 6> kModes = {"arena", "arena:event", "arena:test", "sanc", "fmatch", "skyarena"};
constexpr std::int64_t kSampleUserId = 9001;
constexpr int kTestRepeats = 3;

// The inventory ids of the owned heroes, in the account's order.
std::vector<int> OwnedIds() {
  std::vector<int> ids;
  for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) ids.push_back(id);
  return ids;
}

// Fills a team list from the owned heroes when it names none of them.
void DuelModeLaunchFillTeam(std::vector<int>& team, std::size_t size) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  if (std::any_of(team.begin(), team.end(), [&u](int id) { return id != 0 && u.heroList.Find(id); })) return;
  const std::vector<int> owned = OwnedIds();
  team.assign(size, 0);
  for (std::size_t i = 0; i < size && i < owned.size(); ++i) team[i] = owned[i];
  engine::log::Info("lobby", "the mode team was empty; it takes the first owned heroes");
}

// A sample opponent fielding the account's heroes, repeated up to `count` records.
DefenderInfo SampleOpponent(std::size_t count) {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& user = CUserData::Instance().userInfoData;
  DefenderInfo rival;
  rival.nUserId = kSampleUserId;
  rival.strName = "Rival";
  rival.nLevel = user.nLevel;
  rival.nMana = std::max(user.nMana, 1);
  auto team = std::make_shared<std::vector<HeroInfo>>();
  std::vector<HeroInfo> owned;
  for (const auto& [id, hero] : user.heroList) owned.push_back(gm.GenerateHeroInfoData(hero));
  for (std::size_t i = 0; i < count && !owned.empty(); ++i) team->push_back(owned[i % owned.size()]);
  rival.heroList = team;
  return rival;
}

std::vector<HeroInfo> OwnRecords(const std::vector<int>& team) {
  CGameManager& gm = CGameManager::Instance();
  std::vector<HeroInfo> records;
  for (int id : team)
    if (const MyHeroInfo* hero = CUserData::Instance().userInfoData.heroList.Find(id))
      records.push_back(gm.GenerateHeroInfoData(*hero));
  return records;
}

// Keeps the answer of a command the launcher asks before its battle (the event arena's start,
// the sky arena's league).
class LaunchAnswer : public engine::Component {
  ENGINE_COMPONENT(LaunchAnswer, engine::Component)
 public:
  static void Bind(engine::ClassBinder<LaunchAnswer>& b) {
    b.Method("OnAnswer", &LaunchAnswer::OnAnswer);
    b.Method("OnFail", &LaunchAnswer::OnFail);
  }
  void OnAnswer(const std::string& answer) {
    text = answer;
    done = true;
  }
  void OnFail(const std::string& answer) {
    engine::log::Info("lobby", what + " was refused: " + CWWWConnect::ReasonOf(answer));
    done = true;
  }
  std::string what;
  std::string text;
  bool done = false;
};

// The league the sky arena's battle is fought in: the account's own from the sky arena's main
// answer ("atype", 1 gold, 2 silver); an account that has chosen none fights in the silver one.
// The answer's grade and rank become the account's, as the sky arena's page takes them, so the
// battle's name block shows the player's own grade.
int SkyLeague(const std::string& answer) {
  constexpr int kSilver = 2;
  const auto main = net::sky::ReadMain(answer);
  if (main) CUserData::Instance().SetSkyArenaInfo(main->nLevel, main->nRank);
  if (main && (main->nArenaType == 1 || main->nArenaType == kSilver)) return main->nArenaType;
  engine::log::Info("lobby", "the account has no sky league; the battle is fought in the silver league");
  return kSilver;
}

// The arena's season as its main answer gives it (and the account's grade with it, as the arena's
// page takes it): the account's league ("ARENA_TYPE", 1 gold,
// 2 silver, 3 champion, 4 newcomers) and the season's rule ("ban_list": the rule's code, then the
// champion hero's piece and the two champion rules). An account that has chosen no league (the
// answer refuses with the league choice) fights in the silver league without a rule.
struct ArenaSeason {
  int nArenaType = 2;
  int nBan = 0;
  int nChampionBan1 = 0, nChampionBan2 = 0;
};
ArenaSeason ArenaSeasonOf(const std::string& answer) {
  ArenaSeason season;
  const auto main = net::arena::ReadMain(answer);
  if (!main || main->nArenaType < 1 || main->nArenaType > 4) {
    engine::log::Info("lobby", "the account has no arena league; the battle is fought in the silver league");
    return season;
  }
  season.nArenaType = main->nArenaType;
  // The account's grade, star and master rank as the arena's page keeps them for its battles.
  CUserData::Instance().SetArenaInfo(main->nArenaLevel, main->nArenaStar, main->nArenaRank);
  const std::vector<int>& bans = main->banList;
  // Newcomers play without a rule.
  if (!bans.empty() && season.nArenaType != 4) season.nBan = bans[0];
  if (bans.size() > 2) season.nChampionBan1 = bans[2];
  if (bans.size() > 3) season.nChampionBan2 = bans[3];
  return season;
}

}  // namespace

engine::Routine CO_BeforeRoadBattle() {
  if (tavrik::AutoAnswer::enabled) co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  co_await engine::WaitUntil(AlertUI::IsIdle);
}

// Sends a command and waits for its answer: `out` gets the answer's text, empty when refused.
engine::Routine CO_AskBeforeBattle(std::string command, std::string what, std::shared_ptr<std::string> out) {
  engine::GameObject* o = engine::GameObject::Create("LaunchAnswer");
  engine::Ref<LaunchAnswer> answer(o->AddComponent<LaunchAnswer>());
  answer.Get()->what = std::move(what);
  CWWWConnect::Instance().Connect(command, o, "OnAnswer", "OnFail");
  // The condition is a named local, not a temporary of the co_await: GCC 12 destroys such a
  // temporary twice, and a second release of the lambda's copy of the reference freed its
  // watch on the answer while the answer still lived (heap use after free at its end).
  const auto answered = [answer] { return !answer.Get() || answer.Get()->done; };
  co_await engine::WaitUntil(answered);
  if (LaunchAnswer* a = answer.Get()) *out = a->text;
  engine::GameObject::Destroy(o);
}

bool IsDuelModeName(std::string_view name) { return std::find(kModes.begin(), kModes.end(), name) != kModes.end(); }

engine::Routine CO_StartDuelMode(std::string mode) {
  co_await CO_BeforeRoadBattle();
  CGameManager& gm = CGameManager::Instance();
  UserInfo& u = CUserData::Instance().userInfoData;
  engine::log::Trace("lobby", "starts a " + mode + " battle against a sample opponent");
  if (mode == "arena") {
    u.nCurrentArenaTeam = 6;
    DuelModeLaunchFillTeam(u.nHeroArenaTeamList, 6);
    auto main = std::make_shared<std::string>();
    co_await CO_AskBeforeBattle(net::shop::ArenaMainText(), "the arena's main", main);
    const ArenaSeason s = ArenaSeasonOf(*main);
    engine::log::Trace("lobby", "the arena battle is fought in league " + std::to_string(s.nArenaType) +
                                    " under rule " + std::to_string(s.nBan));
    gm.ArenaGameStart(SampleOpponent(5), s.nBan, s.nArenaType, s.nChampionBan1, s.nChampionBan2);
  } else if (mode == "arena:event") {
    DuelModeLaunchFillTeam(u.nHeroArenaTeamList, 6);
    // The server picks the event opponent: the start comes first and the battle fights its
    // answer's opponent (the sample one when the start is refused or unreadable).
    auto start = std::make_shared<std::string>();
    co_await CO_AskBeforeBattle(net::eventarena::StartText(), "the event arena's start", start);
    DefenderInfo rival = SampleOpponent(5);
    if (const auto match = net::eventarena::ReadStart(*start); match)
      rival = CGameControllerArena::TestDefender(*match);
    else if (!start->empty()) engine::log::Info("lobby", "the event start answer cannot be read: " + match.error());
    gm.EventArenaGameStart(rival, 0, OwnRecords(u.nHeroArenaTeamList));
  } else if (mode == "arena:test") {
    DuelModeLaunchFillTeam(u.nHeroArenaTeamList, 6);
    gm.TestArenaGameStart(SampleOpponent(5), 1, kTestRepeats, OwnRecords(u.nHeroArenaTeamList));
  } else if (mode == "sanc") {
    u.nCurrentSancTeam = 16;
    DuelModeLaunchFillTeam(u.nHeroSancTeamList, 5);
    gm.SancGameStart(SampleOpponent(5), 0, 0.0f, 0, 0.0f);
  } else if (mode == "fmatch") {
    DuelModeLaunchFillTeam(u.nHeroFMatchTeamList, 5);
    gm.FMatchGameStart(SampleOpponent(5));
  } else if (mode == "skyarena") {
    DuelModeLaunchFillTeam(u.nHeroSkyArenaTeamList, 9);
    auto main = std::make_shared<std::string>();
    co_await CO_AskBeforeBattle(net::sky::MainText(), "the sky arena's main", main);
    const int league = SkyLeague(*main);
    engine::log::Trace("lobby", "the sky battle is fought in league " + std::to_string(league));
    // The sample rival is drawn from the player's own grade, as the sky arena's match list is.
    DefenderInfo rival = SampleOpponent(9);
    rival.nArenaGrade = u.nSkyArenaGrade;
    gm.SkyArenaGameStart(rival, 0, 0, league);
  }
}

}  // namespace lobby
