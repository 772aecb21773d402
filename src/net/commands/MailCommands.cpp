/*
 * Builds the mailbox's command texts and reads the answers into plain structs. The builders chain
 * named fields onto a CommandText; the readers parse the answer first and then take fields by key.
 * ReadList, ReadReplay and ReadClaim return an error when parsing fails, while ReadRevengeCheck
 * and ReadReason fall back to zeros or nothing. No state is kept between calls, so the caller
 * carries a mail's id and kind from the list into the later commands.
 */
#include "net/commands/MailCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::mail {
namespace {

using net::answer::Field;
using net::answer::Int;
using net::answer::IntOr;
using net::answer::TextOr;

// A text field that may also arrive as a number.
std::string Text(const json& o, const char* key) { return TextOr(o, key); }

// Order and duplicates survive, as the pairs go into a vector and not a map. An entry without
// "value" still gives a pair, with 0.
std::vector<std::pair<std::string, int>> Pairs(const json& o, const char* key) {
  std::vector<std::pair<std::string, int>> out;
  const json* list = Field(o, key);
  if (!list || !list->is_array()) return out;
  for (const json& e : *list) {
    if (!e.is_object()) continue;
    out.emplace_back(Text(e, "key"), IntOr(e, "value", 0));
  }
  return out;
}

// Entries that Whole can't read are dropped, so the result may be shorter than the list and
// positions in the two need not match.
std::vector<std::int64_t> Ids(const json& o, const char* key) {
  std::vector<std::int64_t> out;
  const json* list = Field(o, key);
  if (!list || !list->is_array()) return out;
  for (const json& e : *list) {
    if (const auto id = answer::Whole(e)) out.push_back(*id);
  }
  return out;
}

}  // namespace

std::string ListText() { return CommandText("message.list.php").Text(); }

engine::Result<std::vector<MailRow>> ReadList(const std::string& answer) {
  auto o = net::answer::ParseObject(answer);
  if (!o) return engine::Error{o.error()};
  std::string error;
  // On failure NeedArray returns null and leaves its reason in error, which goes to the caller
  // unchanged.
  const json* list = net::answer::NeedArray(*o, "message_list", error);
  if (!list) return engine::Error{error};
  std::vector<MailRow> rows;
  rows.reserve(list->size());
  for (const json& r : *list) {
    if (!r.is_object()) continue;
    // The later commands name a mail by this id, so a row without one is of no use; the other
    // fields just fall back to defaults.
    const auto id = Int(r, "MESSAGE_ID");
    if (!id) continue;
    MailRow m;
    m.messageId = *id;
    m.messageType = IntOr(r, "MESSAGE_TYPE", 0);
    m.rewardKey = Text(r, "REWARD_KEY");
    m.title = Text(r, "TITLE");
    m.rewardValue = Text(r, "REWARD_VALUE");
    m.outdate = IntOr(r, "OUTDATE", 0);
    m.friendId = Int(r, "FRIEND_ID").value_or(0);
    m.friendName = Text(r, "FRIEND_NAME");
    m.level = IntOr(r, "LEVEL", 0);
    m.information = Text(r, "INFORMATION");
    m.status = IntOr(r, "STATUS", 0);
    rows.push_back(std::move(m));
  }
  return rows;
}

std::string StatusText(const std::string& kind, std::int64_t messageId, int status) {
  // The comparison is exact: "friend" in lower case, like any unlisted kind, ends at the last
  // path.
  const char* path = kind == "FRIEND"        ? "friend.set.status.php"
                     : kind == "INVITE"      ? "guild.set.invite.php"
                     : kind == "REGIST"      ? "guild.set.regist.php"
                     : kind == "TICKET_ITEM" ? "ticket.set.item.php"
                                             : "message.set.status.php";
  return CommandText(path).Add("message_id", messageId).Add("message_status", status).Text();
}

std::string MultiText(const std::vector<std::int64_t>& ids, const std::string& kind, std::int64_t count, int status) {
  std::string joined;
  // The bar goes before each id but the first, so 5, 8 and 13 give "5|8|13" with no bar at the
  // end.
  for (std::int64_t id : ids) joined += (joined.empty() ? "" : "|") + std::to_string(id);
  return CommandText("message.set.multi.php")
      .Add("message_id", joined)
      .Add("item_code", kind)
      .Add("item_cnt", count)
      .Add("message_status", status)
      .Text();
}

std::string ReplayText(std::int64_t battleUser, const std::string& replayId) {
  return CommandText("battle.replay.php").Add("battle_user", battleUser).Add("replay_id", replayId).Text();
}

std::string RewardText(std::int64_t messageId) {
  return CommandText("battle.reward.php").Add("message_id", messageId).Text();
}

engine::Result<ReplayAnswer> ReadReplay(const std::string& answer) {
  auto o = net::answer::ParseObject(answer);
  if (!o) return engine::Error{o.error()};
  ReplayAnswer a;
  a.shieldTime = IntOr(*o, "shield_time", 0);
  a.replayData = Text(*o, "replay_data");
  return a;
}

// There is no error result: an answer that can't be parsed gives the same zeros as one without the
// keys.
RevengeCheck ReadRevengeCheck(const std::string& answer) {
  RevengeCheck r;
  auto o = net::answer::Parse(answer);
  if (!o) return r;
  r.shieldTime = IntOr(*o, "shield_time", 0);
  if (const json* info = Field(*o, "battle_info"); info && info->is_object())
    r.tickets = IntOr(*info, "BATTLE_TICKET", 0);
  return r;
}

engine::Result<ClaimAnswer> ReadClaim(const std::string& answer) {
  auto o = net::answer::ParseObject(answer);
  if (!o) return engine::Error{o.error()};
  ClaimAnswer a;
  if (const json* box = Field(*o, "box_item"); box && box->is_object()) {
    a.boxItem = std::make_pair(Text(*box, "REWARD_KEY"), IntOr(*box, "REWARD_VALUE", 0));
    // Needs boxItem set first, because its reward key decides which of the answer's lists holds
    // the draw.
    a.boxDraw = net::box::ReadDraw(*o, a.boxItem->first);
  }
  // The array check keeps rewardFactor absent when the key is missing. An array that Texts can't
  // read becomes an empty list, which still counts as present.
  if (const json* f = Field(*o, "reward_factor"); f && f->is_array())
    a.rewardFactor = net::answer::Texts(*o, "reward_factor").value_or(std::vector<std::string>{});
  a.gachaList = Ids(*o, "gacha_list");
  a.bGachaList = Ids(*o, "b_gacha_list");
  a.opGachaList = net::answer::Texts(*o, "op_gacha_list").value_or(std::vector<std::string>{});
  a.jGachaList = Pairs(*o, "j_gacha_list");
  a.rGachaList = Pairs(*o, "r_gacha_list");
  a.eGachaList = Pairs(*o, "e_gacha_list");
  return a;
}

std::optional<std::string> ReadReason(const std::string& answer) {
  auto o = net::answer::Parse(answer);
  if (!o) return std::nullopt;
  const json* r = Field(*o, "reason");
  // get<std::string> throws on any other JSON type, so the type is checked before it.
  if (!r || !r->is_string()) return std::nullopt;
  return r->get<std::string>();
}

}  // namespace net::mail
