// The friends list and the friend search (the referral state is ReferralCommands.cpp's).
//
// A player's friends are the ids of its "friendList"; each row is read from that friend's own
// account: its name, colour and level, and its representative hero (the hero "LEADER" names,
// else its first hero). "Seconds since the last connection" is SecondsSinceLastPlay's, with the
// sample age the asking account keeps for the friend in "friendPlayTimes" (by id).
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"
#include "engine/crypto/Crypto.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::size_t kMaxFound = 20;

bool FriendCommandsLists(const json& data, const char* key, std::int64_t id) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_array()) return false;
  return std::any_of(it->begin(), it->end(), [id](const json& e) { return e.is_number_integer() && e == id; });
}

const json* RepresentativeHero(const json& data) {
  const auto heroes = data.find("invenList");
  if (heroes == data.end() || !heroes->is_array()) return nullptr;
  const std::int64_t leader = HeldNumber(data, "LEADER");
  for (const json& h : *heroes)
    if (h.is_object() && HeldNumber(h, "INVEN_ID") == leader) return &h;
  for (const json& h : *heroes)
    if (h.is_object()) return &h;
  return nullptr;
}

std::int64_t PlayTime(const CommandContext& c, const Account& other) {
  const auto ages = c.account.userData.find("friendPlayTimes");
  const std::int64_t sample = ages != c.account.userData.end() && ages->is_object()
                                  ? HeldNumber(*ages, std::to_string(other.memberno).c_str())
                                  : 0;
  return SecondsSinceLastPlay(c.state, other, sample);
}

json Row(const CommandContext& c, const Account& other, int status) {
  const json& d = other.userData;
  json row = {{"RELATION_ID", other.memberno},
              {"FRIEND_USER_ID", other.memberno},
              {"FRIEND_NAME", d.value("NAME", "")},
              {"FRIEND_COLOR", HeldNumber(d, "COLOR")},
              {"FRIEND_LEVEL", HeldNumber(d, "LEVEL")},
              {"FRIEND_PLAY_TIME", PlayTime(c, other)},
              {"FRIEND_STATUS", status}};
  const json* hero = RepresentativeHero(d);
  const json none = json::object();
  const json& h = hero ? *hero : none;
  row["FRIEND_HERO_ID"] = HeldNumber(h, "ITEM_ID");
  row["FRIEND_HERO_EXP"] = HeldNumber(h, "EXP");
  row["FRIEND_FUSION_COUNT"] = HeldNumber(h, "FUSION_COUNT");
  row["FRIEND_HERO_SKIN"] = HeldNumber(h, "SKIN");
  row["FRIEND_HERO_IMAGE"] = HeldNumber(h, "IMAGE", 1);
  row["FRIEND_ACTIVE_SKILL"] = HeldNumber(h, "ACTIVE_SKILL", 1);
  row["FRIEND_LEADER_SKILL"] = HeldNumber(h, "LEADER_SKILL", 1);
  for (int k = 1; k <= 4; ++k) {
    const std::string key = "OP_" + std::to_string(k);
    row["FRIEND_HERO_OP_" + std::to_string(k)] = HeldNumber(h, key.c_str());
  }
  if (h.contains("HERO_ETC_1")) {
    row["HERO_ETC_1"] = HeldNumber(h, "HERO_ETC_1");
    row["HERO_ETC_2"] = h.value("HERO_ETC_2", "");
    row["HERO_ETC_3"] = HeldNumber(h, "HERO_ETC_3");
  }
  return row;
}

int StatusOf(const Account& asker, std::int64_t id) {
  return FriendCommandsLists(asker.userData, "friendList", id)       ? 1
         : FriendCommandsLists(asker.userData, "friendRequests", id) ? 2
                                                                     : 0;
}

json FriendList(CommandContext& c) {
  json list = json::array();
  if (const auto ids = c.account.userData.find("friendList"); ids != c.account.userData.end() && ids->is_array())
    for (const json& id : *ids) {
      if (!id.is_number_integer()) continue;
      const auto it = c.state.accounts.find(id.get<std::int64_t>());
      if (it != c.state.accounts.end()) list.push_back(Row(c, it->second, 1));
    }
  return {{"result", 1}, {"friend_list", list}, {"user_data", {{"CURRENT_FRIENDS_COUNT", list.size()}}}};
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return s;
}

// The players whose name holds the typed text (any case), the asker left out. An empty text
// proposes players who are not friends yet.
json FriendFind(CommandContext& c) {
  auto name = engine::crypto::Base64Decode(c.Require("fname"));
  if (!name) throw CommandError{"SERVERERROR_PARAMS", "fname is not Base64"};
  const std::string needle = Lower(*name);
  if (needle.size() == 1) Refuse("FRIEND_SERACH_KEYWORD_ERROR");
  json list = json::array();
  for (const auto& [id, other] : c.state.accounts) {
    if (id == c.account.memberno || !other.named || list.size() >= kMaxFound) continue;
    const std::string shown = Lower(other.userData.value("NAME", ""));
    if (needle.empty() ? StatusOf(c.account, id) == 1 : shown.find(needle) == std::string::npos) continue;
    list.push_back(Row(c, other, StatusOf(c.account, id)));
  }
  return {{"result", 1}, {"friend_list", list}};
}

}  // namespace

void AddFriendCommands(CommandTable& table) {
  table["friend.list.php"] = FriendList;
  table["friend.find.php"] = FriendFind;
}

}  // namespace sandbox
