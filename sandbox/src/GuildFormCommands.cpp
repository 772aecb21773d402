// The guild form's commands: founding a guild and the master's change of its ribbon, join
// type and description. Each checks before it changes anything, so a refusal (result 2 with
// its reason) leaves the guilds and the gems as they were.
//
// - "guild.creation.php?name=B&symbol=N&status=N&title=B&gems=N": B the Base64 of the text. A
//   player of level 13 or more without a guild founds a guild of the player's world as its
//   master. The name passes the client's rules again (trimmed, 4 to 20 characters, wide ones
//   counted twice up to 20, the characters of the world's language, no banned word) and no
//   guild of the world has it already (letter case aside). The price is the sandbox's own
//   "GUILD_CREATE" row of tables/itemPriceData.tsv; the "gems" the client sends is not read.
//   The banned words of the description are masked with "*".
// - "guild.set.status.php?name=&color=&symbol=N&status=N&title=B&free=0": the master sets the
//   own guild's ribbon (1 to 17), join type (0 to 2) and description; the name and colour are
//   the name page's ("guild.set.name.php", answered with the account commands) and are not
//   read here.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GuildStore.h"
#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "engine/crypto/Crypto.h"

using nlohmann::json;

namespace sandbox {
namespace {

using namespace guilds;

constexpr int kFoundLevel = 13;
constexpr int kRibbons = 17;
constexpr int kMinName = 4;
constexpr int kMaxWeighted = 20;

// --- Name rules, as the client's form checks them on OK ---

struct Range {
  char32_t first, last;
};
constexpr Range kWide[] = {{0x1100, 0x11FF}, {0x3130, 0x318E}, {0xAC00, 0xD7AF}, {0x3040, 0x309F},
                           {0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0x2E80, 0x2EFF}, {0x31C0, 0x31EF},
                           {0x3200, 0x32FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FBF}, {0xF900, 0xFAFF}};
constexpr Range kSyllables[] = {{0xAC00, 0xD7A3}};
constexpr Range kThaiLatin[] = {{0x0E00, 0x0E7F}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
                                {0x00F8, 0x02A8}, {0x1E00, 0x1E9A}, {0x1EA0, 0x1EF9}};
constexpr Range kKana[] = {{0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}};
constexpr Range kHan[] = {{0x2E80, 0x2EFF}, {0x31C0, 0x31EF}, {0x3200, 0x32FF},
                          {0x3400, 0x4DBF}, {0x4E00, 0x9FBF}, {0xF900, 0xFAFF}};

template <std::size_t N>
bool In(char32_t c, const Range (&ranges)[N]) {
  return std::any_of(std::begin(ranges), std::end(ranges), [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool Allowed(char32_t c, const std::string& language) {
  if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U' ') return true;
  if (language == "KO_KR") return In(c, kSyllables);
  if (language == "ZH_TW") return In(c, kHan);
  if (language == "JA_JP") return In(c, kKana) || In(c, kHan);
  return In(c, kSyllables) || In(c, kThaiLatin) || In(c, kKana) || In(c, kHan);
}

// UTF-8 into code points; nothing for malformed text.
std::optional<std::vector<char32_t>> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || s.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
    char32_t c = extra == 0 ? b0 : b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Folded(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The banned words of every list the client reads (sandbox/data/words/ and the banned names),
// letter case folded, and each world's language from the server list; read once.
struct Lists {
  std::vector<std::string> words;
  std::map<int, std::string> languages;
};
const Lists& ReadLists() {
  static Lists lists;
  static std::once_flag once;
  std::call_once(once, [] {
    const std::filesystem::path dir = DefaultDataDir();
    for (const auto& file : {dir / "words" / "BAD_WORD_EN_US.txt", dir / "words" / "BAD_WORD_KO_KR.txt",
                             dir / "tables" / "bad_nickname.tsv"}) {
      std::ifstream in(file);
      for (std::string line; std::getline(in, line);)
        if (const std::string w = Trimmed(line); !w.empty()) lists.words.push_back(Folded(w));
    }
    std::ifstream in(dir / "servers.json");
    const json doc = json::parse(in, nullptr, false);
    if (doc.is_object() && doc.contains("serverlist") && doc["serverlist"].is_array())
      for (const json& w : doc["serverlist"])
        if (w.is_object() && w.value("key", 0) > 0) lists.languages[w.value("key", 0)] = w.value("language", "EN_US");
  });
  return lists;
}

std::string LanguageOf(int world) {
  const auto& languages = ReadLists().languages;
  const auto it = languages.find(world);
  return it == languages.end() ? std::string("EN_US") : it->second;
}

bool HoldsBannedWord(const std::string& text) {
  const std::string folded = Folded(text);
  const auto& words = ReadLists().words;
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& w) { return folded.find(w) != std::string::npos; });
}

// Every banned word masked with one "*" a character (ASCII letter case aside).
std::string Masked(std::string text) {
  for (const std::string& w : ReadLists().words) {
    const std::size_t characters = Decode(w) ? Decode(w)->size() : w.size();
    for (std::size_t at = Folded(text).find(w); at != std::string::npos; at = Folded(text).find(w, at + characters))
      text.replace(at, w.size(), std::string(characters, '*'));
  }
  return text;
}

std::string NameProblem(const State& s, const std::string& name, int world, std::int64_t renamed = 0) {
  if (HoldsBannedWord(name)) return "SERVERERROR_BADWORD";
  const auto codePoints = Decode(name);
  if (!codePoints || codePoints->size() < kMinName) return "SERVERERROR_GUILD_NAME";
  const std::string language = LanguageOf(world);
  int weighted = 0;
  for (char32_t c : *codePoints) {
    if (!Allowed(c, language)) return "SERVERERROR_GUILD_NAME";
    weighted += In(c, kWide) ? 2 : 1;
  }
  if (codePoints->size() > kMaxWeighted || weighted > kMaxWeighted) return "SERVERERROR_GUILD_NAME";
  const std::string folded = Folded(name);
  for (const auto& [id, g] : s.guilds)
    if (id != renamed && g.world == world && Folded(g.name) == folded) return "SERVERERROR_DUPLICATE_GUILD_NAME";
  return {};
}

std::string Base64Text(const CommandContext& c, const char* key) {
  auto text = engine::crypto::Base64Decode(c.Require(key));
  if (!text) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not Base64"};
  return *text;
}

int NumberIn(const CommandContext& c, const char* key, int low, int high) {
  const std::int64_t v = WholeNumber(c.Require(key), key);
  if (v < low || v > high) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is out of range"};
  return static_cast<int>(v);
}

// A price of the sandbox's own price rows: the account key it is paid from and the amount
// (nothing to pay when the row is missing or unreadable).
std::pair<const char*, std::int64_t> RowPrice(const State& s, const char* row) {
  const auto it = s.prices.find(row);
  if (it == s.prices.end() || it->second.size() < 2) return {nullptr, 0};
  const char kind = it->second[0];
  const char* key = kind == 'G' ? "GEMS" : kind == 'C' ? "COINS" : nullptr;
  try {
    return {key, std::stoll(it->second.substr(1))};
  } catch (...) {
    return {nullptr, 0};
  }
}

// The account's balance of `key`; refuses when it is below `cost`.
std::int64_t Balance(const Account& a, const char* key, std::int64_t cost) {
  if (!key) return 0;
  const auto have = a.userData.find(key);
  const std::int64_t balance = have != a.userData.end() && have->is_number_integer() ? have->get<std::int64_t>() : 0;
  if (balance < cost)
    Refuse(key == std::string("GEMS") ? "SERVERERROR_NOT_ENOUGH_GEMS" : "SERVERERROR_USERCOIN", "short of the price");
  return balance;
}

json Creation(CommandContext& c) {
  State& s = c.state;
  const std::string name = Trimmed(Base64Text(c, "name"));
  const std::string title = Trimmed(Base64Text(c, "title"));
  const int symbol = NumberIn(c, "symbol", 1, kRibbons);
  const int status = NumberIn(c, "status", 0, 2);
  if (MemberOf(s, c.account.memberno)) Refuse("SERVERERROR_ALREADY_GUILD", "the player is in a guild");
  if (UserInt(c.account, "LEVEL") < kFoundLevel) Refuse("SERVERERROR_LEVEL", "below the founding level");
  const int world = WorldOf(c.account);
  if (const std::string problem = NameProblem(s, name, world); !problem.empty()) Refuse(problem, "the guild name");
  const auto [key, cost] = RowPrice(s, "GUILD_CREATE");
  const std::int64_t balance = Balance(c.account, key, cost);

  State::Guild g;
  for (const auto& [id, other] : s.guilds) g.id = std::max(g.id, id);
  g.id += 1;
  g.world = world;
  g.name = name;
  g.symbol = symbol;
  g.status = status;
  g.title = Masked(title);
  s.guilds[g.id] = g;
  std::int64_t joined = 0;
  for (const auto& [no, m] : s.guildMembers) joined = std::max(joined, m.joined);
  s.guildMembers[c.account.memberno] = {c.account.memberno, g.id, 1, 0, joined + 1};
  for (auto it = s.guildApplications.begin(); it != s.guildApplications.end();)
    it = it->second == c.account.memberno ? s.guildApplications.erase(it) : std::next(it);
  s.pending.guilds = true;
  json changes = json::object();
  SetMembership(c.account, g.id, 1, changes);
  if (key) {
    c.account.userData[key] = balance - cost;
    changes[key] = balance - cost;
  }
  return {{"result", 1}, {"user_data", changes}};
}

json SetStatus(CommandContext& c) {
  State& s = c.state;
  const std::string title = Trimmed(Base64Text(c, "title"));
  const int symbol = NumberIn(c, "symbol", 1, kRibbons);
  const int status = NumberIn(c, "status", 0, 2);
  const State::GuildMember* m = MemberOf(s, c.account.memberno);
  if (!m) Refuse("SERVERERROR_GUILDNO", "the player has no guild");
  if (m->rank != 1) Refuse("SERVERERROR_GUILD_RANK", "only the master edits the guild");
  State::Guild& g = GuildOrRefuse(s, m->guildId);
  g.symbol = symbol;
  g.status = status;
  g.title = Masked(title);
  s.pending.guilds = true;
  return {{"result", 1}};
}

}  // namespace

namespace guilds {
std::string GuildNameProblem(const State& s, const std::string& name, int world, std::int64_t renamed) {
  return NameProblem(s, name, world, renamed);
}
std::pair<const char*, std::int64_t> PriceOfRow(const State& s, const char* row) { return RowPrice(s, row); }
std::int64_t BalanceOrRefuse(const Account& a, const char* key, std::int64_t cost) { return Balance(a, key, cost); }
}  // namespace guilds

void AddGuildFormCommands(CommandTable& table) {
  table["guild.creation.php"] = Creation;
  table["guild.set.status.php"] = SetStatus;
}

}  // namespace sandbox
