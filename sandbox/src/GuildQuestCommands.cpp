// The guild quests: the quests a guild may start, starting one (the master or a senior, while
// none runs) and the running quest with the members' points. The offers and the sample running
// quests come from sandbox/data/guild_quests.json; a started quest begins at 0 points for the
// guild and each member.
//
// The quests are renewed once a day, at the hour the client names as their reset (the
// "ARENA_OPEN_TIME" setting, an hour of UTC): a quest started before the latest such hour is
// over, done or not, and the guild's master or a senior picks the next from the offers.
#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Clock.h"
#include "GuildStore.h"
#include "PlayProgress.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

// The kinds' names as the client reads them ("QUEST_NAME"), by number.
constexpr const char* kQuestNames[] = {"GMISSION_STAGE_CLEAR",    "GMISSION_INFINITY_START", "GMISSION_COLOSSEUM_START",
                                       "GMISSION_SPECIAL_START",  "GMISSION_COLOSSEUM_WIN",  "GMISSION_GET_SOULSTONE",
                                       "GMISSION_NEW_MEMBER",     "GMISSION_GET_COIN",       "GMISSION_WITH_HELPER",
                                       "GMISSION_INFINITY_CLEAR", "GMISSION_ARENA_CLEAR",    "GMISSION_ARENA_WIN",
                                       "GMISSION_MAZE_WIN",       "GMISSION_MAZE_REWARD"};
constexpr int kQuestKinds = static_cast<int>(sizeof kQuestNames / sizeof kQuestNames[0]);

State::GuildQuest ReadQuest(const json& q) {
  State::GuildQuest g;
  g.id = q.value("QUEST_ID", 0);
  g.type = q.value("QUEST_TYPE", 0);
  g.goal = q.value("QUEST_GOAL", 0);
  g.count = q.value("QUEST_COUNT", 0);
  g.rewardNormal = q.value("QUEST_REWARD_NORMAL", std::string());
  g.rewardPlay = q.value("QUEST_REWARD_PLAY", std::string());
  g.rewardTop = q.value("QUEST_REWARD_TOP", 0);
  const auto started = q.find("QUEST_START");
  if (started != q.end() && started->is_number_integer()) g.started = started->get<std::int64_t>();
  return g;
}

json OfferObject(const State::GuildQuest& q) {
  return {{"QUEST_TYPE", q.type},
          {"QUEST_GOAL", q.goal},
          {"QUEST_REWARD_NORMAL", q.rewardNormal},
          {"QUEST_REWARD_PLAY", q.rewardPlay},
          {"QUEST_REWARD_TOP", q.rewardTop}};
}

json QuestObject(const State::GuildQuest& q) {
  json o = OfferObject(q);
  o["QUEST_ID"] = q.id;
  o["QUEST_COUNT"] = q.count;
  if (q.type >= 0 && q.type < kQuestKinds) o["QUEST_NAME"] = kQuestNames[q.type];
  return o;
}

// The latest renewal of the quests at or before `now`: today's renewal hour (UTC), or
// yesterday's before it.
std::int64_t LatestRenewal(const State& s, std::int64_t now) {
  const std::int64_t hour = ((s.guildQuestHour % 24) + 24) % 24 * 3600;
  const std::int64_t into = ((now - hour) % kDaySeconds + kDaySeconds) % kDaySeconds;
  return now - into;
}

const State::GuildMember& MemberOrRefuse(State& s, const Account& a) {
  const State::GuildMember* m = guilds::MemberOf(s, a.memberno);
  if (!m) Refuse("SERVERERROR_GUILDNO", "the player has no guild");
  return *m;
}

// "guild.get.quest.php": the quests on offer.
json QuestList(CommandContext& c) {
  RenewGuildQuests(c.state);
  MemberOrRefuse(c.state, c.account);
  json list = json::array();
  for (const State::GuildQuest& q : c.state.guildQuestOffers) list.push_back(OfferObject(q));
  return {{"result", 1}, {"guild_temp_quest", std::move(list)}};
}

// "guild.unlock.quest.php?quest_type=N": the master or a senior starts an offered quest while
// none runs; the guild and its members start from 0 points.
json Unlock(CommandContext& c) {
  State& s = c.state;
  RenewGuildQuests(s);
  const std::int64_t type = WholeNumber(c.Require("quest_type"), "quest_type");
  const State::GuildMember& me = MemberOrRefuse(s, c.account);
  if (me.rank > 2) Refuse("SERVERERROR_GUILD_RANK", "only the master and seniors start a guild quest");
  if (s.guildQuests.count(me.guildId))
    Refuse("SERVERERROR_GUILD_QUEST_RUNNING", "guild " + std::to_string(me.guildId) + " runs a quest already");
  const State::GuildQuest* offer = nullptr;
  for (const State::GuildQuest& q : s.guildQuestOffers)
    if (q.type == type) offer = &q;
  if (!offer) Refuse("SERVERERROR_GUILD_QUEST_TYPE", "no guild quest of kind " + std::to_string(type) + " is offered");
  State::GuildQuest started = *offer;
  started.id = s.nextGuildQuestId++;
  started.count = 0;
  started.started = s.clock.Now();
  const std::int64_t guildId = me.guildId;
  s.guildQuests[guildId] = started;
  for (auto& [no, m] : s.guildMembers)
    if (m.guildId == guildId) m.point = 0;
  s.pending.guilds = true;
  return {{"result", 1}, {"guild_selected_quest", QuestObject(started)}};
}

// "guild.open.quest.php": the members with their points and the running quest, if any.
json Open(CommandContext& c) {
  State& s = c.state;
  RenewGuildQuests(s);
  const State::GuildMember& me = MemberOrRefuse(s, c.account);
  json list = json::array();
  for (const auto* m : guilds::MembersOf(s, me.guildId)) list.push_back(guilds::MemberObject(s, *m));
  json answer = {{"result", 1}, {"guild_data", {{"GUILD_ID", me.guildId}, {"guildMemberList", std::move(list)}}}};
  if (const auto it = s.guildQuests.find(me.guildId); it != s.guildQuests.end())
    answer["guild_quest"] = QuestObject(it->second);
  return answer;
}

}  // namespace

void RenewGuildQuests(State& s) {
  const std::int64_t now = s.clock.Now();
  const std::int64_t renewal = LatestRenewal(s, now);
  for (auto it = s.guildQuests.begin(); it != s.guildQuests.end();) {
    State::GuildQuest& q = it->second;
    if (q.started == 0) {
      q.started = now;
      s.pending.guilds = true;
    }
    if (q.started < renewal) {
      it = s.guildQuests.erase(it);
      s.pending.guilds = true;
    } else {
      ++it;
    }
  }
}

int RunningGuildQuestId(State& s, const Account& a) {
  const State::GuildMember* me = guilds::MemberOf(s, a.memberno);
  if (!me) return 0;
  RenewGuildQuests(s);
  const auto it = s.guildQuests.find(me->guildId);
  return it == s.guildQuests.end() ? 0 : it->second.id;
}

// The members' play adds points to their guild's running quest: each kind counts its own plays
// (the kinds by number, as kQuestNames names them). A quest at its goal takes no more.
void CountGuildQuest(CommandContext& c, const Plays& plays) {
  State& s = c.state;
  State::GuildMember* me = guilds::MemberOf(s, c.account.memberno);
  if (!me) return;
  RenewGuildQuests(s);
  const auto running = s.guildQuests.find(me->guildId);
  if (running == s.guildQuests.end() || running->second.count >= running->second.goal) return;
  const auto count = [&plays](std::initializer_list<Play> kinds) {
    std::int64_t n = 0;
    for (const Play p : kinds)
      if (const auto it = plays.find(p); it != plays.end()) n += it->second;
    return n;
  };
  static const std::map<int, std::vector<Play>> kKinds = {
      {0,
       {Play::StoryClear, Play::HardClear, Play::HellClear, Play::SpecialClear, Play::EventClear, Play::MemoryClear,
        Play::SideClear}},
      {1, {Play::TowerStart}},
      {2, {Play::PvpStart}},
      {3, {Play::SpecialStart}},
      {4, {Play::PvpWin}},
      {6, {Play::GuildJoined}},
      {7, {Play::CoinsWon}},
      {8, {Play::HelperUsed}},
      {9, {Play::TowerClear}},
      {10, {Play::ArenaPlay}},
      {11, {Play::ArenaWin}},
      {12, {Play::MazeWin}},
      {13, {Play::MazeReward}},
  };
  State::GuildQuest& q = running->second;
  const auto kind = kKinds.find(q.type);
  if (kind == kKinds.end()) return;
  std::int64_t points = 0;
  for (const Play p : kind->second) points += count({p});
  if (points <= 0) return;
  q.count = static_cast<int>(std::min<std::int64_t>(q.goal, q.count + points));
  me->point = static_cast<int>(std::min<std::int64_t>(me->point + points, 1000000000));
  s.pending.guilds = true;
}

namespace guilds {
void AddGuildQuest(const State& s, const State::Guild& g, json& answer) {
  const auto it = s.guildQuests.find(g.id);
  answer["guild_data"]["QUEST_ID"] = it == s.guildQuests.end() ? 0 : it->second.id;
  if (it != s.guildQuests.end()) answer["guild_quest"] = QuestObject(it->second);
}
}  // namespace guilds

void ReadGuildQuests(const std::filesystem::path& dataDir, State& state, std::vector<std::string>& errors) {
  std::ifstream in(dataDir / "guild_quests.json");
  if (!in) return;
  const json doc = json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    errors.push_back("sandbox/data/guild_quests.json is no JSON object");
    return;
  }
  state.guildQuestOffers.clear();
  state.guildQuests.clear();
  for (const json& q : doc.value("offers", json::array()))
    if (q.is_object()) state.guildQuestOffers.push_back(ReadQuest(q));
  const json running = doc.value("running", json::object());
  for (const auto& [key, q] : running.items()) {
    const auto id = WholeOrNone(key);
    if (!id || !q.is_object()) continue;
    const State::GuildQuest quest = ReadQuest(q);
    state.guildQuests[*id] = quest;
    if (quest.id >= state.nextGuildQuestId) state.nextGuildQuestId = quest.id + 1;
  }
}

std::string RunningGuildQuestsText(const State& state) {
  json running = json::object();
  for (const auto& [guildId, q] : state.guildQuests) {
    json& o = running[std::to_string(guildId)] = QuestObject(q);
    if (q.started != 0) o["QUEST_START"] = q.started;
  }
  return json{{"next", state.nextGuildQuestId}, {"running", std::move(running)}}.dump();
}

bool ReadRunningGuildQuests(State& state, const std::string& text) {
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("running") || !doc["running"].is_object()) return false;
  std::map<std::int64_t, State::GuildQuest> running;
  int next = doc.value("next", 1);
  for (const auto& [key, q] : doc["running"].items()) {
    const auto id = WholeOrNone(key);
    if (!id || !q.is_object()) continue;
    running[*id] = ReadQuest(q);
    next = std::max(next, running[*id].id + 1);
  }
  state.guildQuests = std::move(running);
  state.nextGuildQuestId = std::max(next, 1);
  return true;
}

void AddGuildQuestCommands(CommandTable& table) {
  table["guild.get.quest.php"] = QuestList;
  table["guild.unlock.quest.php"] = Unlock;
  table["guild.open.quest.php"] = Open;
}

}  // namespace sandbox
