/*
 * Builds the JSON answers of the guild requests from the guild, member and account tables of
 * State. GuildAnswer is the outermost step: it takes the guild's own values from GuildObject, the
 * member order from MembersOf and a row for each member from MemberObject, then adds the lobby
 * values for the own guild. A member's data lies in two places, the row in guildMembers and the
 * account's userData, and the helpers here read or write one side at a time.
 * ReadGuildMemberProfiles fills the table that MemberObject falls back on for members without an
 * account.
 */
#include "GuildStore.h"

#include <algorithm>
#include <fstream>

using nlohmann::json;

namespace sandbox::guilds {

// A missing key and a value that is no JSON integer, such as the text "12", both give the
// fallback.
int UserInt(const Account& a, const char* key, int fallback) {
  const auto it = a.userData.find(key);
  return it != a.userData.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string UserName(const Account& a) {
  const auto it = a.userData.find("NAME");
  return it != a.userData.end() && it->is_string() ? PlainNoticeText(it->get<std::string>()) : std::string();
}

int WorldOf(const Account& a) { return UserInt(a, "WORLD_ID", 1); }

// The pointer leads to the stored row itself, so a write through it changes the state; it must not
// be used once that row is erased.
State::GuildMember* MemberOf(State& s, std::int64_t memberno) {
  const auto it = s.guildMembers.find(memberno);
  return it == s.guildMembers.end() ? nullptr : &it->second;
}

State::Guild& GuildOrRefuse(State& s, std::int64_t id) {
  const auto it = s.guilds.find(id);
  // The return below relies on Refuse leaving the function, since there is no row to refer to.
  if (it == s.guilds.end()) Refuse("SERVERERROR_GUILDNO", "no guild " + std::to_string(id));
  return it->second;
}

std::vector<const State::GuildMember*> MembersOf(const State& s, std::int64_t guildId) {
  std::vector<const State::GuildMember*> out;
  for (const auto& [no, m] : s.guildMembers)
    if (m.guildId == guildId) out.push_back(&m);
  // A lower rank number comes first: rows of rank 2 joined at 50, rank 1 at 90 and rank 2 at 10
  // end up as 90, 10, 50.
  std::sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
    return a->rank != b->rank ? a->rank < b->rank : a->joined < b->joined;
  });
  return out;
}

json GuildObject(const State& s, const State::Guild& g) {
  // MEMBER is counted from the member rows at each call, not stored. FREE is inverted: freeName
  // true gives 0.
  return {{"GUILD_ID", g.id},          {"MEMBER", MembersOf(s, g.id).size()},
          {"MAX_MEMBER", g.maxMember}, {"SYMBOL", g.symbol},
          {"STATUS", g.status},        {"NAME", g.name},
          {"COLOR", g.color},          {"TITLE", g.title},
          {"WORLD_ID", g.world},       {"FREE", g.freeName ? 0 : 1}};
}

namespace {
// The honour statistics of a member row, in the answer's keys.
constexpr const char* kStatKeys[] = {"BATTLE_CNT", "QUEST_CNT", "CROWN_CNT", "PAY_CNT", "ARENA_CNT", "GBATTLE_POWER"};
// What a sample profile may give a member without an account.
constexpr const char* kProfileKeys[] = {"NAME",    "COLOR", "LEVEL",        "PLAY_TIME",
                                        "ITEM_ID", "EXP",   "FUSION_COUNT", "HERO_SKIN"};
}  // namespace

// A member's row: the account's name, level, time since it last played (SecondsSinceLastPlay)
// and representative hero (its leader), the honour statistics of the sample profile; a member
// without an account shows its profile's name, level, play time and hero.
json MemberObject(const State& s, const State::GuildMember& m) {
  json o = {{"USER_ID", m.memberno},
            {"GUILD_ID", m.guildId},
            {"RANK", m.rank},
            {"POINT", m.point},
            {"NAME", "Member"},
            {"COLOR", 0},
            {"LEVEL", 1},
            {"ITEM_ID", 0},
            {"EXP", 0},
            {"PLAY_TIME", 0},
            {"BATTLE_CNT", 0},
            {"QUEST_CNT", 0},
            {"CROWN_CNT", 0},
            {"PAY_CNT", 0},
            {"ARENA_CNT", 0},
            {"GBATTLE_POWER", 0}};
  const auto profile = s.guildMemberProfiles.find(m.memberno);
  // Runs before the account lookup, so members with and without an account both get these
  // statistics.
  if (profile != s.guildMemberProfiles.end())
    for (const char* key : kStatKeys)
      if (const auto v = profile->second.find(key); v != profile->second.end() && v->is_number_integer()) o[key] = *v;
  const auto it = s.accounts.find(m.memberno);
  if (it == s.accounts.end()) {
    if (profile != s.guildMemberProfiles.end()) {
      for (const char* key : kProfileKeys)
        if (const auto v = profile->second.find(key); v != profile->second.end() && !v->is_null()) o[key] = *v;
      // ITEM_ID 0 stands for no hero, and the row then goes out without the three HERO_ keys.
      if (o.value("ITEM_ID", 0) != 0) {
        o["HERO_IMAGE"] = 1;
        o["HERO_ACTIVE_SKILL"] = 1;
        o["HERO_LEADER_SKILL"] = 1;
      }
    }
    return o;
  }
  const Account& a = it->second;
  // An account without a NAME text gives an empty name here, replacing the "Member" default.
  o["NAME"] = UserName(a);
  o["COLOR"] = UserInt(a, "COLOR");
  o["LEVEL"] = UserInt(a, "LEVEL", 1);
  o["PLAY_TIME"] = SecondsSinceLastPlay(s, a, UserInt(a, "GUILD_PLAY_TIME"));
  const int leader = UserInt(a, "LEADER");
  if (const auto inven = a.userData.find("invenList"); inven != a.userData.end() && inven->is_array())
    for (const json& h : *inven) {
      // A missing LEADER reads as 0 and a missing INVEN_ID as -1, so two absent values do not
      // match. Without a match ITEM_ID stays 0.
      if (!h.is_object() || h.value("INVEN_ID", -1) != leader) continue;
      o["ITEM_ID"] = h.value("ITEM_ID", 0);
      o["EXP"] = h.value("EXP", 0);
      o["FUSION_COUNT"] = h.value("FUSION_COUNT", 0);
      o["HERO_SKIN"] = h.value("SKIN", 0);
      o["HERO_IMAGE"] = 1;
      o["HERO_ACTIVE_SKILL"] = 1;
      o["HERO_LEADER_SKILL"] = 1;
    }
  return o;
}

// The guild answer of the three guild requests; the own guild's lobby values only for it.
json GuildAnswer(const State& s, const State::Guild& g, bool own, Account* viewer) {
  json data = GuildObject(s, g);
  json list = json::array();
  for (const auto* m : MembersOf(s, g.id)) list.push_back(MemberObject(s, *m));
  data["guildMemberList"] = std::move(list);
  json answer = {{"result", 1},
                 {"guild_data", std::move(data)},
                 {"gbattle_main",
                  {{"REWARD", 0},
                   {"CROWN", 0},
                   {"MCROWN", 0},
                   {"MSYMBOL", 0},
                   {"BWIN", 0},
                   {"BLOSE", 0},
                   {"BDRAW", 0},
                   {"RANK", 0},
                   {"POINT", 0}}}};
  if (own) {
    answer["gbattle_status"] = 0;
    // With a viewer this does more than read: it may pay a rank reward into the viewer's account
    // and mark it as reported.
    AddServiceValues(s, g, viewer, answer);
    AddGuildQuest(s, g, answer);
  }
  return answer;
}

std::int64_t GuildNumber(const CommandContext& c) { return WholeNumber(c.Require("guildno"), "guildno"); }

// Only the account's side is written; the row in guildMembers, which MemberOf reads, is left to
// the caller.
void SetMembership(Account& a, std::int64_t guildId, int rank, json& changes) {
  a.userData["GUILD_ID"] = guildId;
  a.userData["RANK"] = rank;
  changes["GUILD_ID"] = guildId;
  changes["RANK"] = rank;
}

}  // namespace sandbox::guilds

namespace sandbox {

void ReadGuildMemberProfiles(State& state, const std::filesystem::path& dataDir, std::vector<std::string>& errors) {
  // Cleared first, so a missing or unreadable file leaves no profiles from an earlier read.
  state.guildMemberProfiles.clear();
  std::ifstream in(dataDir / "guilds.json");
  if (!in) return;
  const json doc = json::parse(in, nullptr, false);
  if (!doc.is_object()) return;  // the guild seeding reports the file
  const auto profiles = doc.find("member_profiles");
  if (profiles == doc.end()) return;
  if (!profiles->is_object()) {
    errors.push_back("sandbox/data/guilds.json: \"member_profiles\" is no object");
    return;
  }
  for (const auto& [key, profile] : profiles->items()) {
    const auto no = WholeOrNone(key);
    // A bad entry is reported and skipped alone; the other profiles are still read.
    if (!no || !profile.is_object()) {
      errors.push_back("sandbox/data/guilds.json: member profile \"" + key + "\" is not read");
      continue;
    }
    state.guildMemberProfiles[*no] = profile;
  }
}

}  // namespace sandbox
