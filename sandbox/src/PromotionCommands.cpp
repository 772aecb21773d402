// The rewards of watched videos ("promotion.set.reward.php"): a table of the kinds the sandbox
// pays, named by "promotion_type" (8: the stage retry, which pays nothing itself) or by "slot"
// (4: the league arena's cool time, ArenaCommands.cpp; 5: the infinity tower's cool-down, a
// few times a day, StageCommands.cpp; 6: the sky arena's, SkyArenaCommands.cpp; 7: the event
// arena's, EventArenaCommands.cpp), or by the watch-ad board's "slot" 1 to 3 (one pick of the
// slots dealt for the last watched video). Any other kind is refused.
//
// The watch-ad board: "promotion.get.info.php" answers the videos left today,
// "promotion.reset.reward.php" records one watched video (the count falls) and deals its slots,
// and a slot pick pays the slot's reward once, only while a deal waits.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {

json ArenaVideoReward(CommandContext& c);
json InfinityVideoReward(CommandContext& c);
json SkyArenaVideoReward(CommandContext& c);
json EventArenaVideoReward(CommandContext& c);  // slot 7, EventArenaCommands.cpp

namespace {

constexpr int kVideosADay = 3;
constexpr const char* kBoardKey = "AD_BOARD";

// The deals, one a watched video in turn: the slot codes "kind_1_2_3_4_5".
const char* const kDeals[][3] = {
    {"C_0_0_0_500_0", "G_0_0_0_20_0", "P_0_0_0_33_2"},
    {"S_0_0_0_30_0", "C_0_0_0_1000_0", "G_0_0_0_10_0"},
    {"G_0_0_0_30_0", "P_0_0_0_13_1", "C_0_0_0_700_0"},
};

// The board's state of today: videos watched and the deal waiting for its pick.
json& BoardState(CommandContext& c) {
  json& b = c.account.userData[kBoardKey];
  const std::int64_t today = ServerDay(c.state.clock.Now());
  if (!b.is_object() || HeldNumber(b, "day") != today) b = {{"day", today}, {"watched", 0}, {"deal", nullptr}};
  return b;
}

int VideosLeft(const json& b) { return kVideosADay - static_cast<int>(HeldNumber(b, "watched")); }

json BoardInfo(CommandContext& c) { return {{"result", 1}, {"p_current_cnt", VideosLeft(BoardState(c))}}; }

json BoardDeal(CommandContext& c) {
  json& b = BoardState(c);
  if (VideosLeft(b) < 1) Refuse("ALBA_COUNT_OVER_ERROR", "no video is left today");
  const auto watched = static_cast<std::size_t>(HeldNumber(b, "watched"));
  json deal = json::array();
  for (const char* code : kDeals[watched % std::size(kDeals)]) deal.push_back(code);
  b["watched"] = watched + 1;
  b["deal"] = deal;
  return {{"result", 1}, {"slot_data", deal}};
}

// Pays a slot code's reward: "C" coins, "G" gems, "S" stamina (field 4), "P" item field 4 of
// count field 5.
void PaySlot(Account& a, const std::string& code, json& changed) {
  std::vector<std::string> f;
  std::size_t start = 0;
  for (;;) {
    const auto cut = code.find('_', start);
    f.push_back(code.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  if (f.size() < 6) return;
  json& d = a.userData;
  const int n = std::stoi(f[4]);
  if (f[0] == "C") GiveReward(a, "GOLD", n, changed);
  else if (f[0] == "G") GiveReward(a, "GEM", n, changed);
  else if (f[0] == "S") {
    d["CURRENT_STAMINA"] = HeldNumber(d, "CURRENT_STAMINA") + n;
    changed["CURRENT_STAMINA"] = d["CURRENT_STAMINA"];
  } else if (f[0] == "P") GiveReward(a, "P" + f[4], std::stoi(f[5]), changed);
}

json BoardSlot(CommandContext& c) {
  json& b = BoardState(c);
  const json& deal = b["deal"];
  if (!deal.is_array()) Refuse("ALBA_NO_VIDEO_ERROR", "no watched video waits for its pick");
  const std::string& slot = c.Require("slot");
  if (slot.size() != 1 || slot[0] < '1' || static_cast<std::size_t>(slot[0] - '1') >= deal.size())
    Refuse("ALBA_NO_VIDEO_ERROR", "no such slot was dealt");
  json changed = json::object();
  PaySlot(c.account, deal[static_cast<std::size_t>(slot[0] - '1')].get<std::string>(), changed);
  b["deal"] = nullptr;
  return {{"result", 1}, {"user_data", changed}};
}

struct PromotionRow {
  const char* key;  // the parameter naming the kind
  const char* value;
  std::function<json(CommandContext&)> pay;
};

const PromotionRow kPromotions[] = {
    {"promotion_type", "8",
     [](CommandContext&) -> json {
       return {{"result", 1}};
     }},
    {"slot", "1", BoardSlot},
    {"slot", "2", BoardSlot},
    {"slot", "3", BoardSlot},
    {"slot", "4", ArenaVideoReward},
    {"slot", "5", InfinityVideoReward},
    {"slot", "6", SkyArenaVideoReward},
    {"slot", "7", EventArenaVideoReward},
};

json PromotionReward(CommandContext& c) {
  for (const PromotionRow& row : kPromotions)
    if (const std::string* v = c.query.Find(row.key); v && *v == row.value) return row.pay(c);
  Refuse("PROMOTION_UNKNOWN");
}

}  // namespace

void AddPromotionCommands(CommandTable& table) {
  table["promotion.set.reward.php"] = PromotionReward;
  table["promotion.get.info.php"] = BoardInfo;
  table["promotion.reset.reward.php"] = BoardDeal;
}

}  // namespace sandbox
