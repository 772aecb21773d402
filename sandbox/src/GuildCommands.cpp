// The guild's commands: guilds, members, applications and notices, kept as tables of the
// store (State::guilds, guildMembers, guildApplications, guildNotices), each command one
// transaction. A member's "GUILD_ID" and "RANK" user values follow the member table and are
// answered in "user_data" whenever they change.
//
// - "guild.main.php": the player's own guild; a player without one is refused
//   ("SERVERERROR_GUILDNO"), which sends the client to the guild list.
// - "guild.get.detail.php?guildno=N": a guild of the player's world; another world's or an
//   unknown guild is refused with "SERVERERROR_GUILDNO".
// - "global.get.gdetail.php?guildno=N": a guild of any world, asked with a world token instead
//   of the account; without a token it is refused ("SERVERERROR_WORLD_TOKEN").
// - "guild.find.php?guild_name=B": B the Base64 of a name; the guilds of the player's world
//   whose name holds it (case-blind), all of them when it is empty.
// - "guild.send.regist.php?guildno=N": join type 0 joins at once (rank 3; the join notice
//   "GUILD_CHAT_1" is the joining client's to post), 1 files an application, 2 refuses.
//   Refused too: a player in a guild, below level 13, a full guild, a guild of another world,
//   an application filed twice.
// - "guild.out.php": leaves; a leaving master hands the guild to the member of the next rank
//   (the earliest joined among equals); the last member's leaving closes the guild. The
//   notice "GUILD_CHAT_2" is the leaving client's to post into the room left.
// - "guild.get.notice.php?guildno=N": a member's own guild's notice and ribbon.
// - "guild.set.notice.php?notice=B": rank 2 or less (master, senior) sets the notice.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GuildStore.h"
#include "State.h"
#include "Store.h"
#include "WorldCommands.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"

using nlohmann::json;

namespace sandbox {
namespace {

using namespace guilds;

constexpr int kJoinLevel = 13;

json Main(CommandContext& c) {
  State::GuildMember* m = MemberOf(c.state, c.account.memberno);
  if (!m) Refuse("SERVERERROR_GUILDNO", "the player has no guild");
  RenewGuildQuests(c.state);
  return GuildAnswer(c.state, GuildOrRefuse(c.state, m->guildId), true, &c.account);
}

json Detail(CommandContext& c) {
  const State::Guild& g = GuildOrRefuse(c.state, GuildNumber(c));
  if (g.world != WorldOf(c.account)) Refuse("SERVERERROR_GUILDNO", "the guild is of another world");
  const State::GuildMember* m = MemberOf(c.state, c.account.memberno);
  const bool own = m && m->guildId == g.id;
  if (own) RenewGuildQuests(c.state);
  return GuildAnswer(c.state, g, own, own ? &c.account : nullptr);
}

json Find(CommandContext& c) {
  auto name = engine::crypto::Base64Decode(c.Require("guild_name"));
  if (!name) throw CommandError{"SERVERERROR_PARAMS", "guild_name is not Base64"};
  std::string needle = *name;
  std::transform(needle.begin(), needle.end(), needle.begin(), [](unsigned char ch) { return std::tolower(ch); });
  json list = json::array();
  for (const auto& [id, g] : c.state.guilds) {
    if (g.world != WorldOf(c.account)) continue;
    std::string plain = g.name;
    std::transform(plain.begin(), plain.end(), plain.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (needle.empty() || plain.find(needle) != std::string::npos) list.push_back(GuildObject(c.state, g));
  }
  return {{"result", 1}, {"guild_data", {{"guildList", std::move(list)}}}};
}

json Regist(CommandContext& c) {
  State& s = c.state;
  const std::int64_t id = GuildNumber(c);
  if (MemberOf(s, c.account.memberno)) Refuse("SERVERERROR_ALREADY_GUILD", "the player is in a guild");
  const State::Guild& g = GuildOrRefuse(s, id);
  if (g.world != WorldOf(c.account)) Refuse("SERVERERROR_GUILDNO", "the guild is of another world");
  if (UserInt(c.account, "LEVEL") < kJoinLevel) Refuse("SERVERERROR_LEVEL", "below the joining level");
  if (static_cast<int>(MembersOf(s, id).size()) >= g.maxMember) Refuse("SERVERERROR_GUILD_FULL", "the guild is full");
  if (g.status == 2) Refuse("SERVERERROR_GUILD_CLOSED", "the guild takes no members");
  if (g.status == 1) {
    if (!s.guildApplications.insert({id, c.account.memberno}).second)
      Refuse("SERVERERROR_ALREADY_REGIST", "an application is already filed");
    s.pending.guilds = true;
    // The guild's master and seniors find the application in their mailboxes; accepting it
    // ("guild.set.regist.php", MailCommands.cpp) takes the player in.
    const json& u = c.account.userData;
    for (const State::GuildMember* m : MembersOf(s, id)) {
      const auto to = s.accounts.find(m->memberno);
      if (m->rank > 2 || to == s.accounts.end()) continue;
      PostMail(s, to->second,
               {{"MESSAGE_TYPE", 1},
                {"REWARD_KEY", "REGIST"},
                {"TITLE", "A player asks to join"},
                {"REWARD_VALUE", std::to_string(id)},
                {"OUTDATE", 604800},
                {"FRIEND_ID", c.account.memberno},
                {"FRIEND_NAME", UserName(c.account)},
                {"LEVEL", UserInt(c.account, "LEVEL")},
                {"INFORMATION", MailHeroText(u)},
                {"STATUS", 0}});
    }
    return {{"result", 1}};
  }
  std::int64_t joined = 0;
  for (const auto& [no, m] : s.guildMembers) joined = std::max(joined, m.joined);
  s.guildMembers[c.account.memberno] = {c.account.memberno, id, 3, 0, joined + 1};
  for (auto it = s.guildApplications.begin(); it != s.guildApplications.end();)
    it = it->second == c.account.memberno ? s.guildApplications.erase(it) : std::next(it);
  s.pending.guilds = true;
  json changes = json::object();
  SetMembership(c.account, id, 3, changes);
  return {{"result", 1}, {"user_data", changes}};
}

json Out(CommandContext& c) {
  State& s = c.state;
  State::GuildMember* m = MemberOf(s, c.account.memberno);
  if (!m) Refuse("SERVERERROR_GUILDNO", "the player has no guild");
  const std::int64_t id = m->guildId;
  const bool master = m->rank == 1;
  s.guildMembers.erase(c.account.memberno);
  const auto rest = MembersOf(s, id);
  if (rest.empty()) {
    s.guilds.erase(id);
    s.guildNotices.erase(id);
    for (auto it = s.guildApplications.begin(); it != s.guildApplications.end();)
      it = it->first == id ? s.guildApplications.erase(it) : std::next(it);
  } else if (master) {
    // The next rank, the earliest joined first, takes the guild over.
    State::GuildMember& heir = s.guildMembers[rest.front()->memberno];
    heir.rank = 1;
    if (auto a = s.accounts.find(heir.memberno); a != s.accounts.end()) {
      a->second.userData["RANK"] = 1;
      s.pending.accounts.insert(heir.memberno);
    }
  }
  s.pending.guilds = true;
  json changes = json::object();
  SetMembership(c.account, 0, 0, changes);
  return {{"result", 1}, {"user_data", changes}};
}

json GetNotice(CommandContext& c) {
  const std::int64_t id = GuildNumber(c);
  const State::GuildMember* m = MemberOf(c.state, c.account.memberno);
  if (!m || m->guildId != id) Refuse("SERVERERROR_GUILDNO", "not a member of that guild");
  const State::Guild& g = GuildOrRefuse(c.state, id);
  const auto notice = c.state.guildNotices.find(id);
  return {{"result", 1},
          {"guild_data",
           {{"NOTICE", notice == c.state.guildNotices.end() ? std::string() : notice->second}, {"SYMBOL", g.symbol}}}};
}

json SetNotice(CommandContext& c) {
  auto text = engine::crypto::Base64Decode(c.Require("notice"));
  if (!text) throw CommandError{"SERVERERROR_PARAMS", "notice is not Base64"};
  const State::GuildMember* m = MemberOf(c.state, c.account.memberno);
  if (!m) Refuse("SERVERERROR_GUILDNO", "the player has no guild");
  if (m->rank > 2) Refuse("SERVERERROR_GUILD_RANK", "only the master and the seniors set the notice");
  c.state.guildNotices[m->guildId] = *text;
  c.state.pending.guilds = true;
  return {{"result", 1}};
}

State::Guild ReadGuild(const json& o) {
  State::Guild g;
  g.id = o.value("GUILD_ID", std::int64_t{0});
  g.world = o.value("WORLD_ID", 1);
  g.name = o.value("NAME", std::string());
  g.color = o.value("COLOR", 0);
  g.symbol = o.value("SYMBOL", 1);
  g.status = o.value("STATUS", 0);
  g.title = o.value("TITLE", std::string());
  g.maxMember = o.value("MAX_MEMBER", 30);
  g.freeName = o.value("FREE", 0) == 0;
  return g;
}

}  // namespace

void AddGuildCommands(CommandTable& table) {
  table["guild.main.php"] = Main;
  table["guild.get.detail.php"] = Detail;
  // Sent with the account, a guild of any world.
  table["global.get.gdetail.php"] = [](CommandContext& c) {
    return GuildAnswer(c.state, GuildOrRefuse(c.state, GuildNumber(c)), false);
  };
  table["guild.find.php"] = Find;
  table["guild.send.regist.php"] = Regist;
  table["guild.out.php"] = Out;
  table["guild.get.notice.php"] = GetNotice;
  table["guild.set.notice.php"] = SetNotice;
}

std::optional<json> WorldTokenCommand(State& state, const std::string& path, const Query& query) {
  if (path != "global.get.gdetail.php") return std::nullopt;
  const std::string* token = query.Find("world_token");
  if (!token || token->empty()) return Refusal("SERVERERROR_WORLD_TOKEN", "no world token");
  const std::string* number = query.Find("guildno");
  const auto id = number ? WholeOrNone(*number) : std::nullopt;
  if (!id) return Failure("SERVERERROR_PARAMS", "guildno is not a number");
  const auto it = state.guilds.find(*id);
  if (it == state.guilds.end()) return Refusal("SERVERERROR_GUILDNO", "no guild " + std::to_string(*id));
  return GuildAnswer(state, it->second, false);
}

void SeedGuilds(State& state, const std::filesystem::path& dataDir, std::vector<std::string>& errors) {
  if (!state.store || state.store->GuildsSeeded()) return;
  std::ifstream in(dataDir / "guilds.json");
  if (!in) return;
  const json doc = json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    errors.push_back("sandbox/data/guilds.json is no JSON object");
    return;
  }
  for (const json& g : doc.value("guilds", json::array()))
    if (g.is_object()) state.guilds[g.value("GUILD_ID", std::int64_t{0})] = ReadGuild(g);
  std::int64_t order = 0;
  for (const json& m : doc.value("members", json::array())) {
    if (!m.is_object()) continue;
    const std::int64_t no = m.value("USER_ID", std::int64_t{0});
    state.guildMembers[no] = {no, m.value("GUILD_ID", std::int64_t{0}), m.value("RANK", 3), m.value("POINT", 0),
                              ++order};
  }
  const json notices = doc.value("notices", json::object());
  for (const auto& [key, text] : notices.items())
    if (const auto id = WholeOrNone(key); id && text.is_string()) state.guildNotices[*id] = text.get<std::string>();
  bool ok = state.store->Begin() && state.store->PutGuilds(state) && state.store->MarkGuildsSeeded();
  ok = ok && state.store->Commit();
  if (!ok) {
    state.store->Rollback();
    errors.push_back("the sample guilds could not be written: " + state.store->lastError());
  }
}

}  // namespace sandbox
