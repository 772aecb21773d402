// The mailbox: the list, claims and refusals by kind (each paid from the sandbox's own mail
// record, never from what the client sends; a coin, gem or item claim names what it gave in
// the answer's "box_item", a draw mail its hero in "gacha_list" and a piece draw its pieces in
// "j_gacha_list", "r_gacha_list" or "e_gacha_list"; a hero mail's hero is announced in the
// alerts), and the take-all. An account's mails live in its
// "mailbox" key; a mail is taken out of it when it is claimed or refused, so a second claim, or
// a claim of another account's mail, finds nothing and is refused with the box unchanged. A
// friend message is sent into the receiver's box.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GuildStore.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kMaxMultiMails = 200;

std::int64_t NumberOf(const json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end()) return 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_string()) return WholeOrNone(it->get<std::string>()).value_or(0);
  return 0;
}

json& Box(Account& a) {
  json& box = a.userData["mailbox"];
  if (!box.is_array()) box = json::array();
  return box;
}

// A mail's expiry is kept as the server time it goes ("EXPIRES_AT", the sandbox's own key): set
// from its time left ("OUTDATE") when it is posted, or when the box first meets it (the
// sample's mails). The list answers the time left from it and an expired mail leaves the box.
// A mail with no time left given keeps no expiry.
constexpr const char* kExpiresAt = "EXPIRES_AT";
// The number of mails posted since the box was last listed, the lobby's unread mail count.
constexpr const char* kNewMails = "NEW_MESSAGE";
// A mail posted since the box was last listed is marked new (the sandbox's own key), so a new
// mail taken out unseen lowers the count with it.
constexpr const char* kUnseen = "UNSEEN";

// A friend request mail that goes unanswered (refused, or expired) withdraws its request: the
// sender no longer lists the receiver among its requests and may ask again.
void WithdrawFriendRequest(State& s, const Account& receiver, const json& mail) {
  if (HeldText(mail, "REWARD_KEY") != "FRIEND") return;
  const auto from = s.accounts.find(NumberOf(mail, "FRIEND_ID"));
  if (from == s.accounts.end()) return;
  if (const auto requests = from->second.userData.find("friendRequests");
      requests != from->second.userData.end() && requests->is_array()) {
    requests->erase(std::remove(requests->begin(), requests->end(), json(receiver.memberno)), requests->end());
    s.pending.accounts.insert(from->first);
  }
}

}  // namespace

void DropExpiredMails(State& s, Account& a) {
  const std::int64_t now = s.clock.Now();
  for (json& m : Box(a))
    if (m.is_object() && !m.contains(kExpiresAt) && NumberOf(m, "OUTDATE") > 0)
      m[kExpiresAt] = now + NumberOf(m, "OUTDATE");
  RemoveMails(s, a, [&](const json& m) {
    if (!m.is_object() || !m.contains(kExpiresAt) || NumberOf(m, kExpiresAt) > now) return false;
    WithdrawFriendRequest(s, a, m);
    return true;
  });
}

namespace {

// The account's mail of that id; refused when there is none. Expired mails are dropped by the
// caller first.
json& FindMail(Account& a, std::int64_t id) {
  for (json& m : Box(a))
    if (m.is_object() && NumberOf(m, "MESSAGE_ID") == id) return m;
  Refuse("SERVERERROR_MESSAGE_NOT_FOUND", "no mail " + std::to_string(id));
}

void RemoveMail(State& s, Account& a, std::int64_t id) {
  RemoveMails(s, a, [id](const json& m) { return NumberOf(m, "MESSAGE_ID") == id; });
}

std::int64_t MessageId(CommandContext& c) {
  const auto id = WholeOrNone(c.Require("message_id"));
  if (!id) throw CommandError{"SERVERERROR_PARAMS", "message_id is no number"};
  return *id;
}
int Status(CommandContext& c) {
  const auto s = WholeOrNone(c.Require("message_status"));
  if (!s || (*s != 3 && *s != 4)) throw CommandError{"SERVERERROR_PARAMS", "message_status is 3 or 4"};
  return static_cast<int>(*s);
}

// A mail's value, written as a number or as whole-number text.
std::int64_t MailValue(const json& mail) {
  return WholeOrNone(HeldText(mail, "REWARD_VALUE")).value_or(NumberOf(mail, "REWARD_VALUE"));
}

// Pays n of a mail's reward kind into the account at the server's time `now` by its reward code
// ("COIN" coins, "GEM" gems, "STAMINA", "POINT" friend points, "P<item>", "J<hero>" pieces,
// "O<card>" option cards; "JGACHA", "RGACHA", "EGACHA" a piece draw of n pieces, "WGACHA" the
// weapon draw of ticket n), noting the changed keys and, in `shown`, the piece draw's list. The
// other kinds pay nothing here.
void Pay(Account& a, const State& s, const std::string& kind, std::int64_t n, std::int64_t now, json& changed,
         json* shown = nullptr) {
  const std::string count = std::to_string(n);
  const bool draw = RewardDrawOf(kind) != nullptr;
  const std::string code = kind == "COIN"      ? "C" + count
                           : kind == "GEM"     ? "G" + count
                           : kind == "STAMINA" ? "STAMINA_" + count
                           : kind == "POINT"   ? "F" + count
                           : draw              ? kind + "_" + count
                           : kind.size() > 1 && (kind[0] == 'P' || kind[0] == 'J' || (kind[0] == 'O' && kind[1] != 'P'))
                               ? kind + "_" + count
                               : std::string();
  if (!code.empty()) PayRewardCode(a, s, code, 1, now, changed, shown);
}

// The kinds a mail gives a hero by: "HERO" the hero of its value, "GACHA" a draw of its value's
// gacha row. They are claimed one by one, each answering what it gave.
bool HeroMail(const std::string& kind) { return kind == "HERO" || kind == "GACHA"; }

// The kinds claimed one by one, each by its own rule, never by the take-all: those with their
// own command (a friend request, a guild invitation or application, a ticket's item), the hero
// mails, the event boxes and the lotto tickets.
bool OwnCommandKind(const std::string& kind) {
  return kind == "FRIEND" || kind == "INVITE" || kind == "REGIST" || kind == "TICKET_ITEM";
}
bool TakenAlone(const std::string& kind) {
  return OwnCommandKind(kind) || HeroMail(kind) || EventBoxKind(kind) || kind == "LOTTO" || kind == "LOTTO_7777";
}

// A hero mail's claim: the hero joins the account's heroes, unless they are full. A "HERO" mail
// announces it in the answer's alerts (the mailbox shows it with the important news); a draw
// mail answers it in "gacha_list", which opens the summon result.
void GiveMailHero(CommandContext& c, const json& mail, const std::string& kind, json& changed, json& shown) {
  Account& a = c.account;
  const json& heroes = a.userData["invenList"];
  if (const std::int64_t cap = HeldNumber(a.userData, "MAX_INVEN", -1);
      cap >= 0 && heroes.is_array() && static_cast<std::int64_t>(heroes.size()) >= cap)
    Refuse("SERVERERROR_INVEN_FULL");
  const std::int64_t value = MailValue(mail);
  if (kind == "GACHA") {
    const int hero = value > 0 && value <= std::numeric_limits<int>::max()
                         ? DrawRewardHero(a, c.state, static_cast<int>(value))
                         : DrawRewardHero(a, c.state, kPremiumGachaRow);
    if (hero == 0) Refuse("SERVERERROR_GACHA_CLOSED", "no summon row to draw from");
    shown["gacha_list"].push_back(GiveHero(a, hero, 0, changed));
    return;
  }
  if (value <= 0 || value > std::numeric_limits<int>::max() || !c.state.heroBases.contains(static_cast<int>(value)))
    Refuse("SERVERERROR_PARAMS", "mail hero " + std::to_string(value) + " is no hero");
  const std::int64_t id = GiveHero(a, static_cast<int>(value), 0, changed);
  changed["alertList"].push_back({{"type", "HERO"}, {"val", id}});
}

// An event box mail's claim opens its boxes as the gold box event opens one (OpenGoldBox): its
// value's number of them, one when it names none; a single box is answered as the event's box
// result (its "box_item" and draw list). A box whose content the sandbox cannot pay refuses the
// claim, so the mail stays in the box.
void OpenMailBoxes(CommandContext& c, const json& mail, json& changed, json& boxItem, json& shown) {
  const std::int64_t value = MailValue(mail);
  if (!OpenEventBoxes(c.account, c.state, value > 1 ? value : 1, c.state.clock.Now(), changed, &shown, &boxItem))
    Refuse("SERVERERROR_UNKNOWN", "the mail's gold box holds nothing the sandbox pays");
}

json Answer(const json& changed) {
  json out = {{"result", 1}};
  if (!changed.empty()) out["user_data"] = changed;
  return out;
}

json List(CommandContext& c) {
  DropExpiredMails(c.state, c.account);
  // The list shows every mail: none is new any more.
  if (c.account.userData.contains(kNewMails)) c.account.userData[kNewMails] = 0;
  json rows = json::array();
  for (json& m : Box(c.account))
    if (m.is_object()) {
      m.erase(kUnseen);
      // A battle mail's replay is sent only by "battle.replay.php".
      json row = m;
      row.erase("REPLAY_DATA");
      if (m.contains(kExpiresAt)) row["OUTDATE"] = NumberOf(m, kExpiresAt) - c.state.clock.Now();
      row.erase(kExpiresAt);
      rows.push_back(std::move(row));
    }
  return {{"result", 1}, {"message_list", rows}};
}

// An accepted application: the applicant joins the guild as a member, when it still asked to
// join it, is in no guild and finds room; its other applications go.
void AdmitApplicant(CommandContext& c, std::int64_t guildId, std::int64_t applicant) {
  State& s = c.state;
  if (!s.guildApplications.contains({guildId, applicant}))
    Refuse("SERVERERROR_GUILD_NO_REGIST", "no application of " + std::to_string(applicant));
  const auto other = s.accounts.find(applicant);
  if (other == s.accounts.end()) Refuse("SERVERERROR_USER_NOT_FOUND", "no player " + std::to_string(applicant));
  if (guilds::MemberOf(s, applicant)) Refuse("SERVERERROR_ALREADY_GUILD", "the applicant is in a guild");
  const State::Guild& g = guilds::GuildOrRefuse(s, guildId);
  if (static_cast<int>(guilds::MembersOf(s, guildId).size()) >= g.maxMember)
    Refuse("SERVERERROR_GUILD_FULL", "the guild is full");
  std::int64_t joined = 0;
  for (const auto& [no, m] : s.guildMembers) joined = std::max(joined, m.joined);
  s.guildMembers[applicant] = {applicant, guildId, 3, 0, joined + 1};
  for (auto it = s.guildApplications.begin(); it != s.guildApplications.end();)
    it = it->second == applicant ? s.guildApplications.erase(it) : std::next(it);
  s.pending.guilds = true;
  json changes = json::object();
  guilds::SetMembership(other->second, guildId, 3, changes);
  s.pending.accounts.insert(applicant);
}

// One mail's status: 4 refuses it (gone, nothing paid); 3 claims or accepts it by its kind.
json SetStatus(CommandContext& c, const char* only) {
  const std::int64_t id = MessageId(c);
  const int status = Status(c);
  DropExpiredMails(c.state, c.account);
  json mail = FindMail(c.account, id);
  const std::string kind = HeldText(mail, "REWARD_KEY");
  if (only[0] && kind != only) Refuse("SERVERERROR_MESSAGE_KIND", "mail " + std::to_string(id) + " is a " + kind);
  if (!only[0] && OwnCommandKind(kind))
    Refuse("SERVERERROR_MESSAGE_KIND", "mail " + std::to_string(id) + " has its own command");
  json changed = json::object();
  json boxItem;
  json shown = json::object();  // the draws' lists the claim's result shows
  if (status == 3) {
    json& u = c.account.userData;
    if (kind == "FRIEND") {
      // A friendship is both ways: the sender, who asked, counts the receiver among its friends
      // too. Either side's full list refuses it, the mail kept.
      const auto from = c.state.accounts.find(NumberOf(mail, "FRIEND_ID"));
      if (from == c.state.accounts.end()) Refuse("SERVERERROR_USER_NOT_FOUND");
      const bool already = HasFriend(c.account, from->first);
      if (!already && FriendCount(c.account) >= FriendLimit(c.account)) Refuse("SERVERERROR_FRIEND_LIMIT");
      if (!already && !HasFriend(from->second, c.account.memberno) &&
          FriendCount(from->second) >= FriendLimit(from->second))
        Refuse("SERVERERROR_FRIEND_LIMIT_OTHER");
      MakeFriends(c.state, c.account, from->second);
      changed["CURRENT_FRIENDS_COUNT"] = FriendCount(c.account);
    } else if (kind == "REGIST") {
      // Only the guild's master and seniors take members in.
      const State::GuildMember* me = guilds::MemberOf(c.state, c.account.memberno);
      if (!me || me->rank < 1 || me->rank > 2) Refuse("SERVERERROR_GUILDGRANTED");
      AdmitApplicant(c, me->guildId, NumberOf(mail, "FRIEND_ID"));
    } else if (kind == "INVITE") {
      if (NumberOf(u, "GUILD_ID") > 0) Refuse("SERVERERROR_ALREADY_GUILD");
    } else if (kind == "LOTTO" || kind == "LOTTO_7777") {
      // The ticket's number is the sandbox's own; a first or second prize may be announced once.
      const std::int64_t n = WholeOrNone(HeldText(mail, "INFORMATION")).value_or(-1);
      const std::int64_t d = kind == "LOTTO" ? 1 : 7;
      const std::int64_t notice = n < 0                   ? 0
                                  : n % 10000 == 1111 * d ? (d == 1 ? 18 : 20)
                                  : n % 1000 == 111 * d   ? (d == 1 ? 19 : 21)
                                                          : 0;
      if (notice) {
        json& prizes = u[kLottoPrizes];
        if (!prizes.is_array()) prizes = json::array();
        prizes.push_back(notice);
      }
    } else if (HeroMail(kind)) {
      GiveMailHero(c, mail, kind, changed, shown);
    } else if (EventBoxKind(kind)) {
      OpenMailBoxes(c, mail, changed, boxItem, shown);
    } else {
      const std::int64_t n = MailValue(mail);
      Pay(c.account, c.state, kind, n, c.state.clock.Now(), changed, &shown);
      // The answer names what a coin, gem or item mail gave as its box item, in the client's
      // reward codes ("C" coins, "G" gems, an item by its code), so the claim shows it.
      const std::string boxKey = kind == "COIN"                      ? "C"
                                 : kind == "GEM"                     ? "G"
                                 : kind.size() > 1 && kind[0] == 'P' ? kind
                                                                     : "";
      if (!boxKey.empty()) boxItem = {{"REWARD_KEY", boxKey}, {"REWARD_VALUE", n}};
    }
  }
  if (status != 3) WithdrawFriendRequest(c.state, c.account, mail);
  // A refused application is withdrawn: the applicant may ask again.
  if (const State::GuildMember* me = guilds::MemberOf(c.state, c.account.memberno);
      status != 3 && kind == "REGIST" && me) {
    c.state.guildApplications.erase({me->guildId, NumberOf(mail, "FRIEND_ID")});
    c.state.pending.guilds = true;
  }
  RemoveMail(c.state, c.account, id);
  // A battle mail's revenge goes with it.
  if (const auto revenges = c.account.userData.find("PVP_REVENGES");
      kind == "BATTLE" && revenges != c.account.userData.end() && revenges->is_array())
    revenges->erase(std::remove_if(revenges->begin(), revenges->end(),
                                   [id](const json& r) { return r.is_object() && NumberOf(r, "message_id") == id; }),
                    revenges->end());
  json answer = Answer(changed);
  if (!boxItem.is_null()) answer["box_item"] = std::move(boxItem);
  answer.update(shown);
  return answer;
}

// The take-all: every id must be one of the account's mails of the kind; the sum paid is the
// sandbox's own, whatever "item_cnt" says.
json SetMulti(CommandContext& c) {
  const std::string kind = c.Require("item_code");
  const int status = Status(c);
  std::vector<std::int64_t> ids;
  std::string cur;
  const std::string text = c.Require("message_id") + "|";
  for (char ch : text) {
    if (ch != '|') {
      cur += ch;
      continue;
    }
    const auto id = WholeOrNone(cur);
    if (!id) throw CommandError{"SERVERERROR_PARAMS", "an id is no number"};
    if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    cur.clear();
  }
  if (ids.empty() || ids.size() > kMaxMultiMails) throw CommandError{"SERVERERROR_PARAMS", "no ids"};
  if (TakenAlone(kind)) Refuse("SERVERERROR_MESSAGE_KIND", "a " + kind + " mail is taken alone");
  DropExpiredMails(c.state, c.account);
  std::int64_t sum = 0;
  for (std::int64_t id : ids) {
    const json& mail = FindMail(c.account, id);
    if (HeldText(mail, "REWARD_KEY") != kind)
      Refuse("SERVERERROR_MESSAGE_KIND", "mail " + std::to_string(id) + " is no " + kind);
    sum += MailValue(mail);
  }
  json changed = json::object();
  if (status == 3) Pay(c.account, c.state, kind, sum, c.state.clock.Now(), changed);
  for (std::int64_t id : ids) RemoveMail(c.state, c.account, id);
  return Answer(changed);
}

// "message.send.php?fmemberno=&message=": a short message to another player, kept as a friend
// message mail ("FMSG") in that player's box under the sender's name and level. The text is
// decoded by the query reader and taken as it is shown: 1 to 140 characters, not blank.
json SendMessage(CommandContext& c) {
  const auto to = WholeOrNone(c.Require("fmemberno"));
  if (!to) throw CommandError{"SERVERERROR_PARAMS", "fmemberno is no number"};
  if (*to == c.account.memberno) Refuse("SERVERERROR_PARAMS", "a message to oneself");
  const auto other = c.state.accounts.find(*to);
  if (other == c.state.accounts.end()) Refuse("SERVERERROR_USER_NOT_FOUND", "no player " + std::to_string(*to));
  const std::string& text = c.Require("message");
  std::size_t chars = 0;
  for (const unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos || chars > 140)
    Refuse("SERVERERROR_MESSAGE_LENGTH", "a message of " + std::to_string(chars) + " characters");
  const json& u = c.account.userData;
  PostMail(c.state, other->second,
           {{"MESSAGE_TYPE", 1},
            {"REWARD_KEY", "FMSG"},
            {"TITLE", text},
            {"REWARD_VALUE", ""},
            {"OUTDATE", 604800},
            {"FRIEND_ID", c.account.memberno},
            {"FRIEND_NAME", HeldText(u, "NAME")},
            {"LEVEL", NumberOf(u, "LEVEL")},
            {"STATUS", 0}});
  return {{"result", 1}};
}

}  // namespace

std::int64_t PostMail(State& state, Account& to, json mail) {
  json& box = Box(to);
  std::int64_t id = to.memberno * 100;
  for (const json& m : box) id = std::max(id, NumberOf(m, "MESSAGE_ID"));
  mail["MESSAGE_ID"] = ++id;
  if (NumberOf(mail, "OUTDATE") > 0) mail[kExpiresAt] = state.clock.Now() + NumberOf(mail, "OUTDATE");
  mail[kUnseen] = true;
  box.push_back(std::move(mail));
  // One more mail the player has not seen: the lobby's new-mail mark ("NEW_MESSAGE").
  to.userData[kNewMails] = NumberOf(to.userData, kNewMails) + 1;
  state.pending.accounts.insert(to.memberno);
  return id;
}

void RemoveMails(State& state, Account& a, const std::function<bool(const json&)>& gone) {
  json& box = Box(a);
  std::int64_t unseen = 0;
  const auto kept = std::remove_if(box.begin(), box.end(), [&](const json& m) {
    if (!gone(m)) return false;
    unseen += m.is_object() && m.contains(kUnseen);
    return true;
  });
  if (kept == box.end()) return;
  box.erase(kept, box.end());
  if (unseen > 0) a.userData[kNewMails] = std::max<std::int64_t>(0, NumberOf(a.userData, kNewMails) - unseen);
  state.pending.accounts.insert(a.memberno);
}

void AddMailCommands(CommandTable& table) {
  table["message.list.php"] = List;
  table["message.set.status.php"] = [](CommandContext& c) { return SetStatus(c, ""); };
  table["friend.set.status.php"] = [](CommandContext& c) { return SetStatus(c, "FRIEND"); };
  table["guild.set.invite.php"] = [](CommandContext& c) { return SetStatus(c, "INVITE"); };
  table["guild.set.regist.php"] = [](CommandContext& c) { return SetStatus(c, "REGIST"); };
  table["ticket.set.item.php"] = [](CommandContext& c) { return SetStatus(c, "TICKET_ITEM"); };
  table["message.set.multi.php"] = SetMulti;
  table["message.send.php"] = SendMessage;
}

}  // namespace sandbox
