/*
 * Turns one request into one answer: the Base64 text becomes a Query, the path picks a handler or
 * a canned answer, the account is checked, and the handler runs on the live account. A handler
 * reads its parameters through CommandContext and reports trouble by throwing, which
 * RunWorldCommand turns into an answer after restoring the account. The handler table is built in
 * a fixed order, since later families may wrap earlier ones. The rest are small parsers and
 * readers that handlers share; some throw CommandError themselves, others leave the decision to
 * the caller.
 */
#include "WorldCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Holdings.h"
#include "PlayProgress.h"
#include "State.h"
#include "engine/crypto/Crypto.h"

using nlohmann::json;

namespace sandbox {
namespace {

// The whole text must be used: "12x" returns 12 with `ok` false, and an overflow or a text without
// digits returns 0 with `ok` false. Callers must therefore look at `ok` before trusting the
// number.
std::int64_t ParseInt(const std::string& text, bool* ok) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used, 10);
    *ok = used == text.size();
    return v;
  } catch (...) {
    *ok = false;
    return 0;
  }
}

json Success(json extra = json::object()) {
  json answer = {{"result", 1}};
  // Extra keys are written last, so a "result" among them would replace the 1.
  for (auto& [k, v] : extra.items()) answer[k] = v;
  return answer;
}

// The account's stored values changed by `changes`; the answer carries just those keys.
json Apply(Account& a, const json& changes) {
  for (auto& [k, v] : changes.items()) a.userData[k] = v;
  return changes;
}

// The world's standard offers an account's event list lacks (by kind and value 2) are added.
void GiveStandardOffers(const State& s, Account& a) {
  // Indexing creates a null entry when the key is missing, which the next line turns into an empty
  // array together with any other value that is not a list.
  json& list = a.userData["eventList"];
  if (!list.is_array()) list = json::array();
  for (const json& offer : s.standardOffers) {
    const bool held = std::any_of(list.begin(), list.end(), [&offer](const json& e) {
      // The object test comes first because value() throws on anything else. A key missing on both
      // sides compares null with null and counts as equal.
      return e.is_object() && e.value("OPTION_KEY", json()) == offer.value("OPTION_KEY", json()) &&
             e.value("OPTION_VALUE2", json()) == offer.value("OPTION_VALUE2", json());
    });
    // An added offer is in the list for the next round, so two standard offers with the same pair
    // are added once.
    if (!held) list.push_back(offer);
  }
}

json TokenLogin(CommandContext& c) {
  // A guest that has not named itself yet is not an account of this world.
  if (!c.account.named) return Failure("SERVERERROR_NOT_FOUND_USER_ID");
  GiveStandardOffers(c.state, c.account);
  c.account.processToken = RandomToken();
  // The charge runs before the player data is copied, and its returned keys are then laid over the
  // copy, since they may hold more than what is stored.
  const json stamina = ChargeStamina(c.account, c.state.clock.Now());
  json data = c.account.userData;
  for (auto& [k, v] : stamina.items()) data[k] = v;
  // From here on keys go only into the answer's copy; the tokens, the clock and the default
  // progress are not written to the stored player data.
  data["USER_ID"] = c.account.memberno;
  data["NOW"] = c.state.clock.Now();
  data["LOGIN_TOKEN"] = c.account.loginToken;
  data["PROCESS_TOKEN"] = c.account.processToken;
  data["LOGIN_STATUS"] = 1;
  // The hard and hell progress is answered for every account, 0 before its first clear: the
  // client makes the stage after it the current one of its map (the first stage at 0).
  for (const char* progress : {"HARD_STAGE", "HELL_STAGE"})
    if (!data.contains(progress)) data[progress] = 0;
  // The beginner period's seconds left, which the client counts down from its own clock.
  if (const std::int64_t left = BeginnerSecondsLeft(c.state, c.account.userData, c.state.clock.Now()); left >= 0)
    data["BEGINNER_TIME"] = left;
  return Success({{"user_data", data}});
}

// A refused coupon answers its reason: the client's coupon page shows it and stays open.
json Coupon(CommandContext& c) {
  const std::string& code = c.Require("coupon_no");
  // Looking the code up with contains() first keeps the indexing from adding an empty entry for an
  // unknown coupon. Refuse throws, so nothing below runs for a bad code.
  if (!c.state.coupons.contains(code) || !c.state.coupons[code].is_object()) Refuse("SERVERERROR_COUPON_INVALID");
  if (c.account.usedCoupons.count(code)) Refuse("SERVERERROR_COUPON_USED");
  json changes = json::object();
  // The changes hold new totals, not the amounts added: 50 held and a coupon worth 100 give 150. A
  // missing or non-integer held value counts as 0, and a non-integer amount adds 0.
  for (auto& [key, add] : c.state.coupons[code].items()) {
    std::int64_t have = 0;
    const auto it = c.account.userData.find(key);
    if (it != c.account.userData.end() && it->is_number_integer()) have = it->get<std::int64_t>();
    changes[key] = have + (add.is_number_integer() ? add.get<std::int64_t>() : 0);
  }
  c.account.usedCoupons.insert(code);
  return Success({{"user_data", Apply(c.account, changes)}});
}

// Require throws before Apply runs, so a request without the text leaves the old backup in place.
// The text is stored as sent and echoed back.
json SaveBackup(CommandContext& c) {
  return Success({{"user_data", Apply(c.account, {{"backupData", c.Require("backup_data")}})}});
}

}  // namespace

std::optional<Query> Query::Parse(const std::string& text) {
  Query q;
  std::size_t start = 0;
  // The bound includes the text's size, so an empty text or a trailing "&" makes one more round
  // with an empty pair, which is skipped; start then passes the size and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    if (!pair.empty()) {
      const std::size_t eq = pair.find('=');
      // Unescaping follows the splitting, so an escaped "&" or "=" stays part of its key or value.
      // Only the first "=" divides a pair: "a=b=c" gives "b=c", and "a" alone gives an empty
      // value.
      auto key = engine::crypto::FormUnescape(pair.substr(0, eq));
      auto value = engine::crypto::FormUnescape(eq == std::string::npos ? "" : pair.substr(eq + 1));
      if (!key || !value) return std::nullopt;
      q.pairs_.emplace_back(std::move(key).value(), std::move(value).value());
    }
    start = end + 1;
  }
  return q;
}

// The first of several equal keys wins. The pointer leads into this Query's own storage and must
// not outlive it; the same goes for the reference Require returns.
const std::string* Query::Find(const std::string& key) const {
  for (const auto& [k, v] : pairs_) {
    if (k == key) return &v;
  }
  return nullptr;
}

// An empty value counts as present; only an absent key throws.
const std::string& CommandContext::Require(const std::string& key) const {
  const std::string* v = query.Find(key);
  if (!v) throw CommandError{"SERVERERROR_PARAMS", "missing parameter " + key};
  return *v;
}

json Failure(const std::string& reason, const std::string& detail) {
  json answer = {{"result", 0}, {"reason", reason}};
  if (!detail.empty()) answer["detail"] = detail;
  return answer;
}

json Refusal(const std::string& reason, const std::string& detail) {
  json answer = {{"result", kRefusedResult}, {"reason", reason}};
  if (!detail.empty()) answer["detail"] = detail;
  return answer;
}

void Refuse(const std::string& reason, const std::string& detail) { throw CommandRefusal{reason, detail}; }

// The table is a map, so a family that assigns a path already present replaces the earlier
// handler. Check the order before moving a line.
CommandTable BuiltInCommands() {
  CommandTable t;
  t["profile.pocket.php"] = TokenLogin;
  t["profile.coupon.php"] = Coupon;
  t["profile.update.backup.php"] = SaveBackup;
  AddNoticeCommands(t);
  AddGuildWarCommands(t);
  AddRaidMazeCommands(t);
  AddAccountCommands(t);
  AddStageCommands(t);
  AddLobbyCommands(t);
  AddDailyCommands(t);
  AddHeroCommands(t);
  AddTrainingCommands(t);
  AddDuelResultCommands(t);
  AddPvpCommands(t);
  // After the duel results: the arena-family posts wrap their ladders.
  AddModeCommands(t);
  AddTeamCommands(t);
  AddGachaCommands(t);
  AddInventoryCommands(t);
  AddShopCommands(t);
  AddShopMenuCommands(t);
  AddGemShopCommands(t);
  AddPackageShopCommands(t);
  AddOfferCommands(t);
  AddGachaSideCommands(t);
  AddArenaCommands(t);
  AddPromotionCommands(t);
  AddArenaRankCommands(t);
  AddEventArenaCommands(t);
  AddSkyArenaCommands(t);
  AddSancCommands(t);
  AddGuildCommands(t);
  AddGuildMemberCommands(t);
  AddGuildFormCommands(t);
  AddGuildServiceCommands(t);
  AddGuildQuestCommands(t);
  AddQuizCommands(t);
  AddDefenceCommands(t);
  AddRankingCommands(t);
  AddMailCommands(t);
  AddFriendCommands(t);
  AddMissionCommands(t);
  AddSubQuestCommands(t);
  AddMentorCommands(t);
  AddForumCommands(t);
  AddReferralCommands(t);
  AddEventStampCommands(t);
  AddEventBoxCommands(t);
  AddEventChallengeCommands(t);
  AddEventBoardCommands(t);
  AddPlayProgress(t);  // last: it wraps the commands the others added
  return t;
}

json RunWorldCommand(State& state, const CommandTable& table, const std::string& path, const std::string* params) {
  if (!params) return Failure("SERVERERROR_PARAMS", "no \"params\" field");
  auto text = engine::crypto::Base64Decode(*params);
  if (!text) return Failure("SERVERERROR_PARAMS", "\"params\" is not Base64: " + text.error());
  auto query = Query::Parse(*text);
  if (!query) return Failure("SERVERERROR_PARAMS", "\"params\" holds a malformed escape");

  // Both sources are looked up before the account is checked, so an unknown path is reported as
  // such even without a login. When a path has both, the handler is used.
  const auto handler = table.find(path);
  const auto canned = state.cannedAnswers.find(path);
  if (handler == table.end() && canned == state.cannedAnswers.end()) return Failure("unknown command: " + path);

  const std::string* member = query->Find("memberno");
  const std::string* token = query->Find("login_token");
  // A request from another world carries a world token in place of the account.
  if (!member && query->Find("world_token"))
    if (auto answer = WorldTokenCommand(state, path, *query)) return *answer;
  if (!member || !token) return Failure("SERVERERROR_PARAMS", "missing parameter memberno or login_token");
  bool ok = false;
  const std::int64_t memberno = ParseInt(*member, &ok);
  auto account = state.accounts.find(memberno);
  if (!ok || account == state.accounts.end() || account->second.loginToken != *token)
    return Failure("SERVERERROR_AUTH", "unknown member or wrong login token");

  // A canned answer still needs a valid login, but returns before the last-play stamp and the
  // commit, so it changes nothing.
  if (handler == table.end()) return canned->second;
  // A command changes the world as a whole or not at all: a handler that fails leaves its
  // account as it was, and what it changed is saved in one transaction before the answer.
  Account& self = account->second;
  // The copy serves both for undoing and for finding changes. It covers this account alone, so a
  // handler must finish the checks that may throw before it touches another account.
  const Account before = self;
  CommandContext context{state, self, *query};
  json answer;
  try {
    // Only an exception restores the account. A handler that returns Failure keeps whatever it
    // changed before, so it should do so before its first change.
    answer = handler->second(context);
  } catch (const CommandRefusal& e) {
    answer = Refusal(e.reason, e.detail);
    self = before;
  } catch (const CommandError& e) {
    answer = Failure(e.reason, e.detail);
    self = before;
  } catch (const std::exception& e) {
    answer = Failure("SERVERERROR_PARAMS", std::string("command failed: ") + e.what());
    self = before;
  }
  // The account played now: friends and guild mates see it as last seen (to the minute).
  const std::int64_t now = state.clock.Now();
  // This follows the restoring, so a refused command counts as play too. With 1000 kept, a command
  // at 1059 writes nothing and one at 1060 writes 1060, which spares a save for each quick read.
  if (now - HeldNumber(self.userData, kLastPlay) >= 60) self.userData[kLastPlay] = now;
  // The comparison finds the handler's changes, so handlers need not mark their own account. The
  // commit below runs even when it is equal, because a handler may have put others in `pending`.
  if (!(self == before)) state.pending.accounts.insert(memberno);
  if (!state.Commit()) return Failure("SERVERERROR_DB", "the change could not be saved");
  return answer;
}

// The lower bound of 1 also covers a last play equal to or later than the clock's present.
std::int64_t SecondsSinceLastPlay(const State& state, const Account& other, std::int64_t sampleAge) {
  constexpr std::int64_t kNeverPlayedHere = 30 * 86400;
  if (const std::int64_t last = HeldNumber(other.userData, kLastPlay); last > 0)
    return std::max<std::int64_t>(1, state.clock.Now() - last);
  return sampleAge > 0 ? sampleAge : kNeverPlayedHere;
}

// Text without digits and an overflow both throw kinds of logic_error, and a partly read text such
// as "12a" falls through, so all three reach the one throw at the end.
std::int64_t WholeNumber(const std::string& text, const std::string& key) {
  try {
    std::size_t used = 0;
    const long long n = std::stoll(text, &used);
    if (used == text.size()) return n;
  } catch (const std::logic_error&) {
  }
  throw CommandError{"SERVERERROR_PARAMS", key + " is not a number"};
}

std::optional<std::int64_t> WholeOrNone(const std::string& text) {
  // Eighteen characters stay below the 64-bit limit of about 9.2 x 10^18, so the stoll at the end
  // cannot overflow. Unlike WholeNumber, this reader refuses "+5" and leading blanks.
  if (text.empty() || text.size() > 18) return std::nullopt;
  const std::size_t first = text[0] == '-' ? 1 : 0;
  if (first == text.size()) return std::nullopt;
  for (std::size_t k = first; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  return std::stoll(text);
}

// There is one part more than there are separators: "a||b" gives "a", "" and "b". The result is
// never empty, so callers may read the first part unchecked.
std::vector<std::string> SplitText(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// With 3 slots, "2,101,0,103" becomes TEAM_ID 2, INDEX_1 101, INDEX_2 0 and INDEX_3 103. A single
// bad team throws away the whole list, and a trailing "|" counts as a bad team because its id is
// empty.
std::vector<json> ReadSentTeams(const std::string& list, const std::vector<std::int64_t>& teamIds, std::size_t slots,
                                std::int64_t current, const std::string& ladder,
                                const std::function<void(const std::vector<std::int64_t>&, bool)>& check) {
  std::vector<json> sent;
  if (list.empty()) return sent;
  std::set<std::int64_t> named;
  for (const std::string& teamText : SplitText(list, '|')) {
    const std::vector<std::string> f = SplitText(teamText, ',');
    const auto id = WholeOrNone(f[0]);
    // The order matters: the id is read only once it is known to exist, and it enters `named` only
    // when it is one of the ladder's teams. A failed insert means the team was named twice.
    if (!id || std::find(teamIds.begin(), teamIds.end(), *id) == teamIds.end() || !named.insert(*id).second)
      throw CommandError{"SERVERERROR_PARAMS", "team " + f[0] + " is not a team of the " + ladder};
    // The extra part is the team id in front of the slots.
    if (f.size() != slots + 1)
      throw CommandError{"SERVERERROR_PARAMS", "a team of the " + ladder + " has " + std::to_string(slots) + " slots"};
    std::vector<std::int64_t> ids;
    json entry = {{"TEAM_ID", *id}};
    for (std::size_t k = 1; k < f.size(); ++k) {
      const auto hero = WholeOrNone(f[k]);
      if (!hero || *hero < 0) throw CommandError{"SERVERERROR_PARAMS", "a slot is not a number"};
      ids.push_back(*hero);
      entry["INDEX_" + std::to_string(k)] = *hero;
    }
    // The check sees a team after all its slots were read and before it joins the result, so an
    // exception from it ends the read.
    check(ids, *id == current);
    sent.push_back(std::move(entry));
  }
  return sent;
}

std::string WithAccountMana(const std::string& team, const json& data) {
  // Without a "#" the whole text is kept and the mana appended; with one, everything after the
  // first "#" is replaced. "x#500" with 320 mana gives "x#320".
  return team.substr(0, team.find('#')) + "#" + std::to_string(HeldNumber(data, "MANA"));
}

void StartDayCounts(json& data, std::int64_t now, const char* dayKey, std::initializer_list<const char*> counts) {
  const std::int64_t day = ServerDay(now);
  // This must be worked out before the kept day is overwritten. An account without the key gets
  // today's day and keeps its counts.
  const bool newDay = data.contains(dayKey) && HeldNumber(data, dayKey) != day;
  data[dayKey] = day;
  if (newDay)
    for (const char* key : counts) data[key] = 0;
}

// A missing key, a text such as "1" and a fractional number all read as false.
bool Flag(const json& data, const char* key) {
  const auto it = data.find(key);
  return it != data.end() && ((it->is_boolean() && it->get<bool>()) || (it->is_number_integer() && *it != 0));
}

// An empty line gives one empty cell, and a tab at the end gives an empty last cell. Only tabs are
// cut, so a carriage return stays in the last cell.
std::vector<std::string> TsvCells(const std::string& line) {
  std::vector<std::string> cells;
  for (std::size_t from = 0;;) {
    const auto tab = line.find('\t', from);
    cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) return cells;
    from = tab + 1;
  }
}

}  // namespace sandbox
