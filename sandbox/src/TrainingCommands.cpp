// The training rooms: the room list (with the booster), buying the next room, upgrading a
// room, finishing or cancelling a run, and collecting a finished run. Every time is the
// sandbox clock's; every price is the sandbox's own, whatever the client sends.
//
// A sample account may hold "trainingSeed" (rooms whose times are given relative to the first
// look: "STARTED_AGO" and "LENGTH" seconds) and "trainingBoosterSeed" ("BOOSTER_TYPE",
// "LEFT" seconds); the first room list turns them into the real keys on the clock.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kSpecialRoom = 100;
constexpr int kMaxNumberedRoom = 8;
// The gem price of buying room n (n from 2 to 8): the world's own "TRAINING_UNLOCK_n".
constexpr int kUnlockGems[] = {0, 0, 100, 200, 300, 400, 500, 600, 700};
// The user level needed to buy room n.
constexpr int kUnlockLevel = 1;

std::int64_t Int(const json& o, const char* key, std::int64_t fallback = 0) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

json& Rooms(Account& a) {
  json& list = a.userData["trainingList"];
  if (!list.is_array()) list = json::array();
  return list;
}

void MaterialiseSeeds(Account& a, std::int64_t now) {
  json& d = a.userData;
  if (const auto it = d.find("trainingSeed"); it != d.end() && it->is_array()) {
    json list = json::array();
    for (const json& s : *it) {
      if (!s.is_object()) continue;
      json room = {{"ROOM_NO", Int(s, "ROOM_NO")}, {"ROOM_LV", Int(s, "ROOM_LV", 1)}, {"BOOSTER_END", 0}};
      const std::int64_t status = Int(s, "TRAINING_STATUS");
      room["TRAINING_STATUS"] = status;
      if (status != 0) {
        const std::int64_t start = now - Int(s, "STARTED_AGO");
        room["TRAINING_STIME"] = start;
        room["TRAINING_ETIME"] = start + Int(s, "LENGTH");
        room["INVEN_ID"] = Int(s, "INVEN_ID");
        room["TRAINING_TYPE"] = s.value("TRAINING_TYPE", std::string("exp_1"));
      } else {
        room["TRAINING_STIME"] = now;
        room["TRAINING_ETIME"] = now;
      }
      list.push_back(std::move(room));
    }
    d["trainingList"] = std::move(list);
    d.erase("trainingSeed");
  }
  if (const auto it = d.find("trainingBoosterSeed"); it != d.end() && it->is_object()) {
    d["trainingBooster"] = {
        {"BOOSTER_TYPE", Int(*it, "BOOSTER_TYPE", 1)}, {"STIME", now}, {"ETIME", now + Int(*it, "LEFT")}};
    d.erase("trainingBoosterSeed");
  }
}

json Answer(Account& a, json extra = json::object()) {
  json user = {{"trainingList", Rooms(a)}, {"GEMS", Int(a.userData, "GEMS")}, {"COINS", Int(a.userData, "COINS")}};
  if (const auto it = a.userData.find("trainingBooster"); it != a.userData.end()) user["trainingBooster"] = *it;
  if (const auto it = a.userData.find("invenList"); it != a.userData.end()) user["invenList"] = *it;
  extra["result"] = 1;
  extra["user_data"] = std::move(user);
  return extra;
}

json& RoomOf(CommandContext& c) {
  const std::string& text = c.Require("room_no");
  int id = 0;
  try {
    id = std::stoi(text);
  } catch (...) {
    throw CommandError{"SERVERERROR_PARAMS", "room_no is not a number"};
  }
  for (json& r : Rooms(c.account))
    if (Int(r, "ROOM_NO") == id) return r;
  throw CommandError{"SERVERERROR_TRAINING_ROOM", "no room " + text};
}

// Seconds left of a run on the server clock, booster credit included.
std::int64_t SecondsLeft(const Account& a, const json& room, std::int64_t now) {
  const std::int64_t start = Int(room, "TRAINING_STIME"), end = Int(room, "TRAINING_ETIME");
  std::int64_t left = end - now - Int(room, "BOOSTER_END");
  if (const auto it = a.userData.find("trainingBooster"); it != a.userData.end() && it->is_object()) {
    const std::int64_t bs = Int(*it, "STIME"), be = Int(*it, "ETIME"), type = Int(*it, "BOOSTER_TYPE", 1);
    if (be > start && bs < end) {
      const std::int64_t from = std::max(start, bs), to = std::min({end, be, now});
      if (to > from) left -= (to - from) * (type - 1);
    }
  }
  return std::max<std::int64_t>(0, left);
}

void Free(json& room, std::int64_t now) {
  room["TRAINING_STATUS"] = 0;
  room["TRAINING_TYPE"] = "";
  room["INVEN_ID"] = 0;
  room["BOOSTER_END"] = 0;
  room["TRAINING_STIME"] = now;
  room["TRAINING_ETIME"] = now;
}

void Spend(Account& a, const char* key, std::int64_t amount) {
  const std::int64_t have = Int(a.userData, key);
  if (have < amount) throw CommandError{std::string("SERVERERROR_NOT_ENOUGH_") + key, ""};
  a.userData[key] = have - amount;
}

json GetRooms(CommandContext& c) {
  MaterialiseSeeds(c.account, c.state.clock.Now());
  return Answer(c.account);
}

json BuyRoom(CommandContext& c) {
  MaterialiseSeeds(c.account, c.state.clock.Now());
  json& list = Rooms(c.account);
  int owned = 0;
  for (const json& r : list)
    if (Int(r, "ROOM_NO") != kSpecialRoom) ++owned;
  const int next = owned + 1;
  if (next > kMaxNumberedRoom) throw CommandError{"SERVERERROR_TRAINING_ROOM_FULL", ""};
  if (Int(c.account.userData, "LEVEL") < kUnlockLevel) throw CommandError{"ERROR_LEVEL", ""};
  // The price is the world's own; the client's "gems=" is not read.
  Spend(c.account, "GEMS", kUnlockGems[next]);
  const std::int64_t now = c.state.clock.Now();
  json room = {{"ROOM_NO", next}, {"ROOM_LV", 1}};
  Free(room, now);
  // The numbered rooms stay in order before the special room.
  auto at = std::find_if(list.begin(), list.end(), [](const json& r) { return Int(r, "ROOM_NO") == kSpecialRoom; });
  list.insert(at, std::move(room));
  return Answer(c.account);
}

json Collect(CommandContext& c) {
  json& room = RoomOf(c);
  const std::int64_t now = c.state.clock.Now();
  if (Int(room, "TRAINING_STATUS") == 0) throw CommandError{"SERVERERROR_TRAINING_IDLE", ""};
  if (SecondsLeft(c.account, room, now) > 0) throw CommandError{"SERVERERROR_TRAINING_NOT_DONE", ""};
  const std::string kind = room.value("TRAINING_TYPE", std::string());
  json extra = json::object();
  // The verdict on the run, from the run itself: the same run always gives the same bonus.
  const std::uint64_t seed = static_cast<std::uint64_t>(c.account.memberno) * 1000003u +
                             static_cast<std::uint64_t>(Int(room, "TRAINING_STIME")) * 7919u +
                             static_cast<std::uint64_t>(Int(room, "ROOM_NO"));
  extra["trainingBonus"] = static_cast<int>((seed ^ (seed >> 13)) % 3);
  if (kind == "upgrade") room["ROOM_LV"] = Int(room, "ROOM_LV") + 1;
  Free(room, now);
  return Answer(c.account, std::move(extra));
}

}  // namespace

void AddTrainingCommands(CommandTable& table) {
  table["training.get.rooms.php"] = GetRooms;
  table["training.buy.room.php"] = BuyRoom;
  for (const char* kind :
       {"exp", "fusion", "evolution", "upgrade", "skill", "limit.break", "prism", "max.level", "max.enchant"})
    table[std::string("training.success.") + kind + ".php"] = Collect;
}

}  // namespace sandbox
