// World notices: "notice.set.message.php" records what a player posts ("message", "type") and
// the poll "notice.get.message.php" ("index": the highest notice index the client has) answers
// the notices after it as {"index", "type", "text"}, oldest first. The sample notices of
// sandbox/data/world/notice.get.message.php.json are the world's first (index 1, 2, ...);
// posts are numbered after them. A draw's broadcast (types 1, 2 and 16: "name@@hero@@rarity")
// is posted only when it announces a hero a draw of this sandbox gave the account
// (ClaimDrawBroadcast); any other is refused, so a player cannot announce a hero it never
// drew. So is a legendary weapon's broadcast (types 24 and 25: "name@@WEAPON_<hero>_99"):
// only for a weapon of level 6 or more the sandbox just gave the account (ClaimWeaponBroadcast).
// The other types are posted as sent.
#include "WorldCommands.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "State.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kPollPath = "notice.get.message.php";
constexpr std::size_t kKeptNotices = 200;  // posts remembered for the poll
constexpr std::size_t kMaxAnswered = 30;   // the newest notices one answer carries at most
// The notice types of a draw's broadcast: a hero of five stars or more, the special hero of a
// token box, the special hero of a summon.
constexpr std::int64_t kDrawBroadcasts[] = {1, 2, 16};
// The notice types of a legendary weapon's broadcast: from a dungeon, from a summon.
constexpr std::int64_t kWeaponBroadcasts[] = {24, 25};

// A whole non-negative decimal number, or -1.
std::int64_t ReadCount(const std::string& text) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoll(text);
}

std::int64_t ReadType(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::int64_t v = ReadCount(negative ? text.substr(1) : text);
  if (v < 0) throw CommandError{"SERVERERROR_PARAMS", "type is not a number"};
  return negative ? -v : v;
}

// The sample notices: the world's first ones, numbered from 1.
json Samples(const State& state) {
  json samples = json::array();
  const auto canned = state.cannedAnswers.find(kPollPath);
  if (canned == state.cannedAnswers.end() || !canned->second.is_object()) return samples;
  const auto list = canned->second.find("notices");
  if (list == canned->second.end() || !list->is_array()) return samples;
  for (const json& s : *list) {
    const auto type = s.is_object() ? s.find("type") : s.end();
    const auto text = s.is_object() ? s.find("text") : s.end();
    if (type == s.end() || !type->is_number_integer() || text == s.end() || !text->is_string()) continue;
    samples.push_back({{"index", static_cast<std::int64_t>(samples.size()) + 1}, {"type", *type}, {"text", *text}});
  }
  return samples;
}

json PostNotice(CommandContext& c) {
  const std::string& message = c.Require("message");
  const std::int64_t type = ReadType(c.Require("type"));
  if (std::find(std::begin(kDrawBroadcasts), std::end(kDrawBroadcasts), type) != std::end(kDrawBroadcasts) &&
      !ClaimDrawBroadcast(c.account, message, type))
    Refuse("SERVERERROR_NOTICE_NOT_DRAWN");
  if (std::find(std::begin(kWeaponBroadcasts), std::end(kWeaponBroadcasts), type) != std::end(kWeaponBroadcasts) &&
      !ClaimWeaponBroadcast(c.account, message))
    Refuse("SERVERERROR_NOTICE_NOT_GIVEN");
  // A lotto prize's notice (types 18 to 21): only for a ticket of the account whose claim won
  // that prize, once.
  if (type >= 18 && type <= 21) {
    json& prizes = c.account.userData[kLottoPrizes];
    const auto won = prizes.is_array() ? std::find(prizes.begin(), prizes.end(), json(type)) : prizes.end();
    if (!prizes.is_array() || won == prizes.end()) Refuse("SERVERERROR_NOTICE_NOT_GIVEN", "no such lotto prize");
    prizes.erase(won);
  }
  auto& posted = c.state.postedNotices;
  const std::int64_t index = posted.empty() ? static_cast<std::int64_t>(Samples(c.state).size()) + 1
                                            : posted.back().value("index", std::int64_t{0}) + 1;
  posted.push_back({{"index", index}, {"type", type}, {"text", message}, {"memberno", c.account.memberno}});
  if (posted.size() > kKeptNotices) posted.erase(posted.begin(), posted.begin() + (posted.size() - kKeptNotices));
  c.state.pending.notices = true;
  return {{"result", 1}};
}

json PollNotices(CommandContext& c) {
  const std::string* given = c.query.Find("index");
  const std::int64_t after = given ? ReadCount(*given) : 0;
  if (after < 0) throw CommandError{"SERVERERROR_PARAMS", "index is not a number"};
  json all = Samples(c.state);
  for (const json& p : c.state.postedNotices)
    all.push_back({{"index", p["index"]}, {"type", p["type"]}, {"text", p["text"]}});
  json notices = json::array();
  std::int64_t last = after;
  for (const json& n : all) {
    const std::int64_t index = n["index"].get<std::int64_t>();
    if (index <= after) continue;
    notices.push_back(n);
    last = index;
  }
  if (notices.size() > kMaxAnswered) notices.erase(notices.begin(), notices.begin() + (notices.size() - kMaxAnswered));
  return {{"result", 1}, {"index", last}, {"notices", notices}};
}

}  // namespace

void AddNoticeCommands(CommandTable& table) {
  table["notice.set.message.php"] = PostNotice;
  table[kPollPath] = PollNotices;
}

}  // namespace sandbox
