// The guild members' commands: rank changes and expulsions. Refusals answer result 2 with a
// "reason" and leave the guild as it was.
// - "guild.set.rank.php?type=T&rankno=U": the master only, on another member of the guild.
//   Type 1 hands the mastership over (U becomes master, the player a senior), 2 appoints a
//   plain member senior, 9 makes a senior a plain member again.
// - "guild.set.block.php?block_id=U": the master expels anyone but the player, a senior only
//   plain members (rank above 2).
// The notices of these actions are posted by the client into the guild's chat room.
#include <nlohmann/json.hpp>

#include "GuildStore.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

using namespace guilds;

constexpr int kMaster = 1;
constexpr int kSenior = 2;
constexpr int kMember = 3;

// The player's member row, and the member `key` names in the same guild (never the player).
struct Pair {
  State::GuildMember* self = nullptr;
  State::GuildMember* target = nullptr;
};
Pair MembersOfRequest(CommandContext& c, const char* key) {
  const std::int64_t targetNo = WholeNumber(c.Require(key), key);
  Pair p;
  p.self = MemberOf(c.state, c.account.memberno);
  if (!p.self) Refuse("SERVERERROR_GUILDNO", "the player has no guild");
  if (targetNo == c.account.memberno) Refuse("SERVERERROR_GUILD_RANK", "the player cannot act on themself");
  p.target = MemberOf(c.state, targetNo);
  if (!p.target || p.target->guildId != p.self->guildId)
    Refuse("SERVERERROR_GUILD_MEMBER", "member " + std::to_string(targetNo) + " is not in the player's guild");
  return p;
}

// Writes a member's new rank, and the rank user value of an account behind it.
void SetRank(State& s, State::GuildMember& m, int rank) {
  m.rank = rank;
  if (auto a = s.accounts.find(m.memberno); a != s.accounts.end()) {
    a->second.userData["RANK"] = rank;
    s.pending.accounts.insert(m.memberno);
  }
  s.pending.guilds = true;
}

json SetRankCommand(CommandContext& c) {
  const std::int64_t type = WholeNumber(c.Require("type"), "type");
  if (type != 1 && type != 2 && type != 9)
    Refuse("SERVERERROR_PARAMS", "no rank change of type " + std::to_string(type));
  Pair p = MembersOfRequest(c, "rankno");
  if (p.self->rank != kMaster) Refuse("SERVERERROR_GUILD_RANK", "only the master changes ranks");
  State& s = c.state;
  json changes = json::object();
  if (type == 1) {
    SetRank(s, *p.target, kMaster);
    p.self->rank = kSenior;
    SetMembership(c.account, p.self->guildId, kSenior, changes);
  } else if (type == 2) {
    if (p.target->rank <= kSenior) Refuse("SERVERERROR_GUILD_RANK", "the member is a senior already");
    SetRank(s, *p.target, kSenior);
  } else {
    if (p.target->rank != kSenior) Refuse("SERVERERROR_GUILD_RANK", "the member is no senior");
    SetRank(s, *p.target, kMember);
  }
  s.pending.guilds = true;
  json answer = {{"result", 1}};
  if (!changes.empty()) answer["user_data"] = changes;
  return answer;
}

json BlockCommand(CommandContext& c) {
  Pair p = MembersOfRequest(c, "block_id");
  const bool allowed = p.self->rank == kMaster || (p.self->rank == kSenior && p.target->rank > kSenior);
  if (!allowed) Refuse("SERVERERROR_GUILD_RANK", "the player's rank cannot expel that member");
  State& s = c.state;
  const std::int64_t no = p.target->memberno;
  s.guildMembers.erase(no);
  if (auto a = s.accounts.find(no); a != s.accounts.end()) {
    json ignored = json::object();
    SetMembership(a->second, 0, 0, ignored);
    s.pending.accounts.insert(no);
  }
  s.pending.guilds = true;
  return {{"result", 1}};
}

}  // namespace

void AddGuildMemberCommands(CommandTable& table) {
  table["guild.set.rank.php"] = SetRankCommand;
  table["guild.set.block.php"] = BlockCommand;
}

}  // namespace sandbox
