// The guild tables' shared reads and writes, for every file of the guild's commands: members,
// guilds and their answers, notices into the guild's chat room, a member's user values.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "State.h"
#include "WorldCommands.h"

namespace sandbox::guilds {

int UserInt(const Account& a, const char* key, int fallback = 0);
std::string UserName(const Account& a);
int WorldOf(const Account& a);
// The member row of a player, null when the player is in no guild.
State::GuildMember* MemberOf(State& s, std::int64_t memberno);
// The guild of that number; refuses the request ("SERVERERROR_GUILDNO") when there is none.
State::Guild& GuildOrRefuse(State& s, std::int64_t id);
// A guild's members by rank, the earliest joined first among equals.
std::vector<const State::GuildMember*> MembersOf(const State& s, std::int64_t guildId);
nlohmann::json GuildObject(const State& s, const State::Guild& g);
nlohmann::json MemberObject(const State& s, const State::GuildMember& m);
// The answer of the guild requests; `own` adds the own guild's lobby values, those of the
// viewer (its attendance, daily gift and a rank reward to report) when it is given.
nlohmann::json GuildAnswer(const State& s, const State::Guild& g, bool own, Account* viewer = nullptr);
// The own guild's running quest: "guild_data"."QUEST_ID" (0 when none runs) and "guild_quest"
// (GuildQuestCommands.cpp).
void AddGuildQuest(const State& s, const State::Guild& g, nlohmann::json& answer);
// The reason a guild name is refused (banned word, length and letters of the world's
// language, another guild of the world by that name; `renamed` is the guild being renamed,
// which may keep its own name), or an empty text (GuildFormCommands.cpp).
std::string GuildNameProblem(const State& s, const std::string& name, int world, std::int64_t renamed = 0);
// A price row of the sandbox's prices: the account key it is paid from ("GEMS", "COINS") and
// the amount; no key when the row is missing or unreadable.
std::pair<const char*, std::int64_t> PriceOfRow(const State& s, const char* row);
// The account's balance of `key`; refuses the request when it is below `cost`.
std::int64_t BalanceOrRefuse(const Account& a, const char* key, std::int64_t cost);
// The "guildno" parameter.
std::int64_t GuildNumber(const CommandContext& c);
// Sets a member's "GUILD_ID" and "RANK" user values and records them in `changes`.
void SetMembership(Account& a, std::int64_t guildId, int rank, nlohmann::json& changes);

// The own guild's service values of the guild answer (GuildServiceCommands.cpp): VIP tier,
// points and time, the attendance and daily gift marks, the shop list and "reward_data".
void AddServiceValues(const State& s, const State::Guild& g, Account* viewer, nlohmann::json& answer);

}  // namespace sandbox::guilds
