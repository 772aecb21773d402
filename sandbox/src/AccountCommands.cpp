// Account naming: the join command a new account sends from the naming scene, and the
// nickname and guild-name changes of the name-edit page. A refused name answers result 2 with
// its reason, so the client's page shows it and stays open (result 0 would log the player out).
#include "WorldCommands.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "GuildStore.h"
#include "State.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kMaxNameCharacters = 16;

std::size_t CharacterCount(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Folded(const std::string& s) {
  std::string out = s;
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The reason a name cannot be given to `self`, or an empty text. Names are compared without
// letter case, across every account of the world.
std::string NameProblem(const State& state, const Account& self, const std::string& name) {
  if (name.empty() || name.find_first_not_of(' ') == std::string::npos) return "SERVERERROR_NICKNAME_EMPTY";
  if (CharacterCount(name) > kMaxNameCharacters) return "SERVERERROR_NICKNAME_LENGTH";
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return "SERVERERROR_NICKNAME_CHARACTER";
  const std::string folded = Folded(name);
  for (const auto& [no, other] : state.accounts) {
    if (no == self.memberno || !other.named) continue;
    const auto it = other.userData.find("NAME");
    if (it != other.userData.end() && it->is_string() && Folded(it->get<std::string>()) == folded)
      return "SERVERERROR_DUPLICATE_NICKNAME";
  }
  return {};
}

json Join(CommandContext& c) {
  const std::string& name = c.Require("nickname");
  if (c.account.named) Refuse("SERVERERROR_ALREADY_JOINED");
  if (const std::string problem = NameProblem(c.state, c.account, name); !problem.empty()) Refuse(problem);
  c.account.named = true;
  const json changes = {{"NAME", name}, {"COLOR", 0}};
  for (auto& [k, v] : changes.items()) c.account.userData[k] = v;
  return {{"result", 1}, {"user_data", changes}};
}

json ChangeNickname(CommandContext& c) {
  const std::string& name = c.Require("nickname");
  if (const std::string problem = NameProblem(c.state, c.account, name); !problem.empty()) Refuse(problem);
  int color = 0;
  if (const std::string* v = c.query.Find("color")) {
    try {
      color = std::stoi(*v);
    } catch (...) {
      throw CommandError{"SERVERERROR_PARAMS", "color is not a number"};
    }
  }
  json changes = {{"NAME", name}, {"COLOR", color}};
  // The first change is free; each later one costs the price of "NICKNAME_CHANGE", whatever
  // the client says about it.
  const auto done = c.account.userData.find("NICKNAME_CHANGES");
  const std::int64_t changed = done != c.account.userData.end() && done->is_number_integer() ? done->get<std::int64_t>()
                                                                                             : 0;
  if (changed > 0) {
    const auto price = c.state.prices.find("NICKNAME_CHANGE");
    if (price != c.state.prices.end() && price->second.size() > 1) {
      const char kind = price->second[0];
      const char* key = kind == 'G' ? "GEMS" : kind == 'C' ? "COINS" : nullptr;
      std::int64_t cost = 0;
      try {
        cost = std::stoll(price->second.substr(1));
      } catch (...) {
        key = nullptr;
      }
      if (key) {
        const auto have = c.account.userData.find(key);
        const std::int64_t balance = have != c.account.userData.end() && have->is_number_integer()
                                         ? have->get<std::int64_t>()
                                         : 0;
        if (balance < cost) Refuse(kind == 'G' ? "SERVERERROR_USERGEM" : "SERVERERROR_USERCOIN");
        changes[key] = balance - cost;
      }
    }
  }
  changes["NICKNAME_CHANGES"] = changed + 1;
  for (auto& [k, v] : changes.items()) c.account.userData[k] = v;
  return {{"result", 1}, {"user_data", changes}};
}

// The guild's name change of the name page: only the guild's master renames it, under the
// guild form's name rules (its own name may stay, letter case changed); the first change is
// free, each later one costs the price of "NICKNAME_CHANGE" that the page shows, whatever the
// client says about it. The guild's members see the new name and colour in the guild answers.
json ChangeGuildName(CommandContext& c) {
  std::string name = c.Require("name");
  name.erase(0, std::min(name.size(), name.find_first_not_of(' ')));
  name.erase(name.find_last_not_of(' ') + 1);
  int color = 0;
  if (const std::string* v = c.query.Find("color")) color = static_cast<int>(WholeNumber(*v, "color"));
  State::GuildMember* member = guilds::MemberOf(c.state, c.account.memberno);
  if (!member) Refuse("SERVERERROR_GUILDNO", "the player is in no guild");
  if (member->rank != 1) Refuse("SERVERERROR_GUILDRANK", "only the master renames the guild");
  State::Guild& guild = guilds::GuildOrRefuse(c.state, member->guildId);
  if (const std::string problem = guilds::GuildNameProblem(c.state, name, guild.world, guild.id); !problem.empty())
    Refuse(problem, "the guild name");
  json changes = json::object();
  if (!guild.freeName) {
    const auto [key, cost] = guilds::PriceOfRow(c.state, "NICKNAME_CHANGE");
    if (key) {
      const std::int64_t balance = guilds::BalanceOrRefuse(c.account, key, cost);
      c.account.userData[key] = balance - cost;
      changes[key] = balance - cost;
    }
  }
  guild.name = name;
  guild.color = color;
  guild.freeName = false;
  c.state.pending.guilds = true;
  json answer = {{"result", 1}};
  if (!changes.empty()) answer["user_data"] = changes;
  return answer;
}

}  // namespace

void AddAccountCommands(CommandTable& table) {
  table["profile.join.php"] = Join;
  table["profile.set.nickname.php"] = ChangeNickname;
  table["guild.set.name.php"] = ChangeGuildName;
}

}  // namespace sandbox
