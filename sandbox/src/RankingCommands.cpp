// The ranking lists, past seasons, and the hunt and level-ranking events.
//
// "ranking.list.php" (ranking_type user, guild, defense or annh) and "ranking.old.list.php"
// rank the sandbox's own accounts and guilds together with the asking account's sample rivals
// ("RANK_RIVALS": entries with "id", "name", "color", "level", "score", "heroData", "world",
// "dlevel"). A player's world score is "RANK_SCORE" (else ten points a level), its past-season
// score "RANK_OLD_SCORE"; a world row's four parts (stage, tower, PvP, missions) are the
// account's "RANK_*_POINT" values, or for a rival or an account without them its score split
// four ways; the defence-war score is "DEFENSE_POINT" with the grade "D_LEVEL"
// (12 to 1 by points), and the grade list ("all=0") keeps the player's grade only. Guilds score
// their members' points (the war) and the raid damage their members dealt this season, each
// member's "ANNH_POINT", which every raid battle raises (the raid). Every row has its
// detail, names are sent quoted and escaped, the guild and defence-war lists carry a world
// token.
//
// "hunt.info.php", "hunt.rank.php" and "level.rank.php" answer while the account's event of
// that kind runs (EVENT_STAGE_HUNT, EVENT_LEVEL_RANK), else refuse with
// "SERVERERROR_HUNT_TIMEOUT" / "SERVERERROR_EVENT_TIMEOUT". The hunt score is "HUNT_SCORE";
// the level ranking orders accounts and rivals by level. Refusals are result 2; nothing here
// changes an account.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kDefensePointsPerGrade = 100;
constexpr std::int64_t kDefenseLowestGrade = 12;
constexpr std::int64_t kSeasonSeconds = 7 * 86400;

// A name as the ranking answers send it: in double quotes, a quote, a backslash and every
// character outside printable ASCII as a "\uXXXX" escape.
std::string QuotedName(const std::string& name) {
  std::string out = "\"";
  for (std::size_t i = 0; i < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    std::uint32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0) n = 4, cp = c & 0x07;
    else if (c >= 0xE0) n = 3, cp = c & 0x0F;
    else if (c >= 0xC0) n = 2, cp = c & 0x1F;
    if (i + n > name.size()) n = 1, cp = '?';
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
    i += n;
    auto unit = [&out](std::uint32_t u) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
      out += buf;
    };
    if (cp == '"' || cp == '\\' || cp < 0x20 || cp >= 0x7F) {
      if (cp >= 0x10000) {
        unit(0xD800 + ((cp - 0x10000) >> 10));
        unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        unit(cp);
      }
    } else {
      out += static_cast<char>(cp);
    }
  }
  return out + "\"";
}

std::string Token(const Account& a) { return "sandbox-world-" + std::to_string(a.memberno); }

std::string RankingCommandsText(const json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return {};
}

std::int64_t DefenseGrade(const json& d) {
  if (d.contains("D_LEVEL")) return std::clamp<std::int64_t>(HeldNumber(d, "D_LEVEL"), 1, kDefenseLowestGrade);
  return std::max<std::int64_t>(1, kDefenseLowestGrade - HeldNumber(d, "DEFENSE_POINT") / kDefensePointsPerGrade);
}

// The representative hero as a ranking hero text "id_exp_fusion_skins_type_potential".
std::string HeroText(const json& d) {
  const std::int64_t leader = HeldNumber(d, "LEADER");
  const auto it = d.find("invenList");
  if (it == d.end() || !it->is_array()) return {};
  for (const json& h : *it)
    if (h.is_object() && HeldNumber(h, "INVEN_ID") == leader)
      return std::to_string(HeldNumber(h, "ITEM_ID")) + "_" + std::to_string(HeldNumber(h, "EXP")) + "_" +
             std::to_string(HeldNumber(h, "FUSION_COUNT")) + "_0_" +
             std::to_string(std::max<std::int64_t>(1, HeldNumber(h, "SKIN"))) + "_" +
             std::to_string(HeldNumber(h, "POTENTIAL"));
  return {};
}

// One ranked player before the ranks are given.
struct Player {
  std::int64_t id = 0;
  std::string name;  // as stored
  int color = 0, level = 0, world = 1;
  std::int64_t score = 0, grade = 0, exp = 0;
  std::string hero;
};

// The sandbox's accounts and the asking account's rivals, scored by `score`.
template <class Score>
std::vector<Player> Players(const CommandContext& c, Score score) {
  std::vector<Player> out;
  for (const auto& [no, a] : c.state.accounts) {
    if (!a.named) continue;
    const json& d = a.userData;
    Player p{no,
             RankingCommandsText(d, "NAME"),
             static_cast<int>(HeldNumber(d, "COLOR")),
             static_cast<int>(HeldNumber(d, "LEVEL")),
             static_cast<int>(std::max<std::int64_t>(1, HeldNumber(d, "WORLD_ID"))),
             0,
             DefenseGrade(d),
             HeldNumber(d, "EXP"),
             HeroText(d)};
    p.score = score(d);
    out.push_back(std::move(p));
  }
  if (const auto it = c.account.userData.find("RANK_RIVALS"); it != c.account.userData.end() && it->is_array())
    for (const json& r : *it) {
      if (!r.is_object()) continue;
      Player p{HeldNumber(r, "id"),
               RankingCommandsText(r, "name"),
               static_cast<int>(HeldNumber(r, "color")),
               static_cast<int>(HeldNumber(r, "level")),
               static_cast<int>(std::max<std::int64_t>(1, HeldNumber(r, "world"))),
               HeldNumber(r, "score"),
               std::clamp<std::int64_t>(HeldNumber(r, "dlevel"), 1, kDefenseLowestGrade),
               0,
               RankingCommandsText(r, "heroData")};
      out.push_back(std::move(p));
    }
  std::stable_sort(out.begin(), out.end(), [](const Player& a, const Player& b) { return a.score > b.score; });
  return out;
}

// A world score's four parts: an account's own "RANK_*_POINT" values when it holds any, else
// the score split four ways (stage 40%, tower 20%, PvP 30%, missions the rest), so every row's
// parts add up to the score it shows.
json Points(const json& d, std::int64_t score) {
  const char* keys[] = {"RANK_STAGE_POINT", "RANK_INFINITY_POINT", "RANK_BATTLE_POINT", "RANK_MISSION_POINT"};
  if (std::any_of(std::begin(keys), std::end(keys), [&d](const char* k) { return d.contains(k); }))
    return {{"stagePoint", HeldNumber(d, keys[0])},
            {"infinityPoint", HeldNumber(d, keys[1])},
            {"battlePoint", HeldNumber(d, keys[2])},
            {"missionPoint", HeldNumber(d, keys[3])}};
  const std::int64_t whole = std::max<std::int64_t>(0, score);
  const std::int64_t stage = whole * 4 / 10, tower = whole * 2 / 10, pvp = whole * 3 / 10;
  return {{"stagePoint", stage},
          {"infinityPoint", tower},
          {"battlePoint", pvp},
          {"missionPoint", whole - stage - tower - pvp}};
}

std::int64_t WorldScore(const json& d, bool old) {
  const char* key = old ? "RANK_OLD_SCORE" : "RANK_SCORE";
  return d.contains(key) ? HeldNumber(d, key) : HeldNumber(d, "LEVEL") * 10;
}

json UserList(CommandContext& c, bool old) {
  const std::vector<Player> players = Players(c, [old](const json& d) { return WorldScore(d, old); });
  json total = json::array(), detail = json::array();
  int myRank = 0, rank = 0;
  for (const Player& p : players) {
    ++rank;
    if (p.id == c.account.memberno) myRank = rank;
    const auto acc = c.state.accounts.find(p.id);
    json row = {{"ranking", rank}, {"id", p.id}, {"score", p.score}};
    if (!old) row["point"] = Points(acc != c.state.accounts.end() ? acc->second.userData : json::object(), p.score);
    else row["color"] = p.color;
    total.push_back(std::move(row));
    json det = {{"name", QuotedName(p.name)}, {"level", p.level}, {"heroData", p.hero}};
    if (!old) det["color"] = p.color;
    detail.push_back({{"id", p.id}, {"detail", std::move(det)}});
  }
  const json& d = c.account.userData;
  json own = {{"myScore", WorldScore(d, old)}, {"myRank", myRank}};
  if (!old) own["myPoint"] = Points(d, WorldScore(d, false));
  return {{"result", 1},
          {"total_ranking", total},
          {"detail_ranking", detail},
          {"user_ranking", own},
          {"total_count", static_cast<int>(players.size())}};
}

// The defence war's players by their points, all grades or the asking account's grade only.
std::vector<Player> DefensePlayers(const CommandContext& c, bool all) {
  std::vector<Player> players = Players(c, [](const json& d) {
    return std::max<std::int64_t>(0, HeldNumber(d, "DEFENSE_POINT"));
  });
  const std::int64_t myGrade = DefenseGrade(c.account.userData);
  if (!all) std::erase_if(players, [myGrade](const Player& p) { return p.grade != myGrade; });
  return players;
}

json DefenseList(CommandContext& c, bool all) {
  const std::vector<Player> players = DefensePlayers(c, all);
  const std::int64_t myGrade = DefenseGrade(c.account.userData);
  json total = json::array(), detail = json::array();
  int myRank = 0, rank = 0;
  for (const Player& p : players) {
    ++rank;
    if (p.id == c.account.memberno) myRank = rank;
    total.push_back({{"ranking", rank}, {"id", p.id}, {"score", p.score}, {"world", p.world}});
    detail.push_back({{"id", p.id},
                      {"detail",
                       {{"name", QuotedName(p.name)},
                        {"color", p.color},
                        {"level", p.level},
                        {"heroData", p.hero},
                        {"dlevel", p.grade}}}});
  }
  json own = {{"myScore", std::max<std::int64_t>(0, HeldNumber(c.account.userData, "DEFENSE_POINT"))},
              {"myRank", myRank},
              {"myData", {{"dlevel", myGrade}}}};
  return {{"result", 1},
          {"total_ranking", total},
          {"detail_ranking", detail},
          {"user_ranking", own},
          {"total_count", static_cast<int>(players.size())},
          {"token", Token(c.account)}};
}

json GuildList(CommandContext& c, bool raid, bool old) {
  struct Entry {
    const State::Guild* guild;
    std::int64_t score;
  };
  std::vector<Entry> guilds;
  for (const auto& [id, g] : c.state.guilds) {
    std::int64_t points = 0, damage = 0;
    for (const auto& [no, m] : c.state.guildMembers) {
      if (m.guildId != id) continue;
      points += m.point;
      if (const auto member = c.state.accounts.find(no); member != c.state.accounts.end())
        damage += std::max<std::int64_t>(0, HeldNumber(member->second.userData, "ANNH_POINT"));
    }
    guilds.push_back({&g, raid ? damage : points});
  }
  std::stable_sort(guilds.begin(), guilds.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
  const auto mine = c.state.guildMembers.find(c.account.memberno);
  const std::int64_t myGuild = mine != c.state.guildMembers.end() ? mine->second.guildId : 0;
  json total = json::array(), detail = json::array(), own = {{"myScore", 0}, {"myRank", 0}, {"oldRank", 0}};
  int rank = 0;
  for (const Entry& e : guilds) {
    ++rank;
    const State::Guild& g = *e.guild;
    json row = {{"ranking", rank}, {"id", g.id}, {"score", e.score}};
    if (old) row["color"] = g.color;
    else row.update({{"oldRank", rank}, {"world", g.world}});
    if (!old && !raid) row["point"] = {{"bwin", 0}, {"blose", 0}, {"bdraw", 0}};
    total.push_back(std::move(row));
    json det = {{"name", QuotedName(g.name)}, {"symbol", g.symbol}};
    if (!old) det["color"] = g.color;
    detail.push_back({{"id", g.id}, {"detail", std::move(det)}});
    if (g.id == myGuild) {
      own = {{"myScore", e.score},
             {"myRank", rank},
             {"oldRank", rank},
             {"myData", {{"name", QuotedName(g.name)}, {"color", g.color}, {"symbol", g.symbol}}}};
      if (!raid) own["myPoint"] = {{"bwin", 0}, {"blose", 0}, {"bdraw", 0}};
    }
  }
  json answer = {{"result", 1},
                 {"total_ranking", total},
                 {"detail_ranking", detail},
                 {"user_ranking", own},
                 {"total_count", static_cast<int>(guilds.size())}};
  if (!old) {
    // The guild war's season ends with the sandbox's week, the raid's with the raid season its
    // panel shows.
    const std::int64_t now = c.state.clock.Now();
    answer["end_time"] = raid ? std::max<std::int64_t>(0, RaidSeasonEnd(c.account.userData, now) - now)
                              : kSeasonSeconds - now % kSeasonSeconds;
    answer["token"] = Token(c.account);
  }
  return answer;
}

std::string Type(const CommandContext& c) {
  const std::string& type = c.Require("ranking_type");
  if (type != "user" && type != "guild" && type != "defense" && type != "annh")
    Refuse("SERVERERROR_PARAMS", "no ranking type " + type);
  return type;
}

json List(CommandContext& c) {
  const std::string type = Type(c);
  if (type == "user") return UserList(c, false);
  if (type == "defense") return DefenseList(c, c.query.Find("all") && *c.query.Find("all") == "1");
  return GuildList(c, type == "annh", false);
}

json OldList(CommandContext& c) {
  const std::string type = Type(c);
  if (type == "defense") Refuse("ERROR_NOT_READY", "the defence war keeps no past season");
  if (type == "user") return UserList(c, true);
  return GuildList(c, type == "annh", true);
}

const json* RunningEvent(const CommandContext& c, const char* kind) {
  const auto it = c.account.userData.find("eventList");
  if (it == c.account.userData.end() || !it->is_array()) return nullptr;
  for (const json& e : *it)
    if (e.is_object() && e.value("OPTION_KEY", "") == kind && EventRunning(e, c.state.clock.Now())) return &e;
  return nullptr;
}

json EventRow(const Player& p, int rank, std::int64_t score) {
  return {{"rank", rank},     {"id", p.id},    {"score", score}, {"level", p.level}, {"name", QuotedName(p.name)},
          {"color", p.color}, {"hero", p.hero}};
}

json HuntInfo(CommandContext& c) {
  if (!RunningEvent(c, "EVENT_STAGE_HUNT")) Refuse("SERVERERROR_HUNT_TIMEOUT", "no hunt event runs");
  const std::vector<Player> players = Players(c, [](const json& d) { return HeldNumber(d, "HUNT_SCORE"); });
  int rank = 0, myRank = 0;
  for (const Player& p : players) {
    ++rank;
    if (p.id == c.account.memberno) myRank = rank;
  }
  return {{"result", 1},
          {"score", HeldNumber(c.account.userData, "HUNT_SCORE")},
          {"rank", myRank},
          {"hreward_list", json::array({{{"cnt", 100}, {"reward", "OP_103_2"}}, {{"cnt", 300}, {"reward", "C500"}}})}};
}

json HuntRank(CommandContext& c) {
  if (!RunningEvent(c, "EVENT_STAGE_HUNT")) Refuse("SERVERERROR_HUNT_TIMEOUT", "no hunt event runs");
  const std::vector<Player> players = Players(c, [](const json& d) { return HeldNumber(d, "HUNT_SCORE"); });
  json rows = json::array();
  int rank = 0;
  for (const Player& p : players)
    if (p.score > 0) rows.push_back(EventRow(p, ++rank, p.score));
  return {{"result", 1}, {"aranking", rows}};
}

json LevelRank(CommandContext& c) {
  if (!RunningEvent(c, "EVENT_LEVEL_RANK")) Refuse("SERVERERROR_EVENT_TIMEOUT", "no level-ranking event runs");
  // Level first, then experience: one score that orders both.
  std::vector<Player> players = Players(c, [](const json& d) {
    return HeldNumber(d, "LEVEL") * 100000000 + HeldNumber(d, "EXP");
  });
  for (Player& p : players)
    if (!c.state.accounts.count(p.id)) p.score = static_cast<std::int64_t>(p.level) * 100000000;
  std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) { return a.score > b.score; });
  json rows = json::array();
  int rank = 0, myRank = 0;
  for (const Player& p : players) {
    ++rank;
    if (p.id == c.account.memberno) myRank = rank;
    rows.push_back(EventRow(p, rank, p.level));
  }
  return {{"result", 1}, {"rank", myRank}, {"score", HeldNumber(c.account.userData, "LEVEL")}, {"lranking", rows}};
}

}  // namespace

int DefenceGradeRank(const CommandContext& c) {
  const std::vector<Player> players = DefensePlayers(c, false);
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].id == c.account.memberno) return static_cast<int>(i) + 1;
  return 0;
}

void AddRankingCommands(CommandTable& table) {
  table["ranking.list.php"] = List;
  table["ranking.old.list.php"] = OldList;
  table["hunt.info.php"] = HuntInfo;
  table["hunt.rank.php"] = HuntRank;
  table["level.rank.php"] = LevelRank;
}

}  // namespace sandbox
