#include "events/quests/MissionInfo.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "net/commands/MissionCommands.h"

using engine::ui::Format;

MissionInfo MissionInfo::FromRow(const net::mission::MissionRow& r, bool withExpAndPoints) {
  MissionInfo m;
  m.nId = r.id;
  m.nType = r.type;
  m.nMissionType = r.missionType;
  m.strMissionName = r.name;
  m.nCurrentCount = r.count;
  m.nGoalCount = r.goal;
  m.strRewardType = r.rewardType;
  m.nRewardData = r.reward;
  m.nRewardExp = withExpAndPoints ? r.exp : 0;
  m.nRewardPoint = withExpAndPoints ? r.point : 0;
  m.nStatus = r.status;
  return m;
}

int MissionInfo::ClampedCount() const { return std::clamp(nCurrentCount, 0, std::max(nGoalCount, 0)); }

float MissionInfo::BarValue() const {
  if (nGoalCount <= 0) return nCurrentCount > 0 ? 1.0f : 0.0f;
  return static_cast<float>(ClampedCount()) / static_cast<float>(nGoalCount);
}

float MissionInfo::Remaining() const {
  if (nGoalCount <= 0) return nCurrentCount > 0 ? 0.0f : 1.0f;
  return 1.0f - static_cast<float>(nCurrentCount) / static_cast<float>(nGoalCount);
}

namespace missions {

std::string DailyRowName(const MissionInfo& m) {
  const int group = m.nStatus == 2 ? 0 : m.nStatus == 1 ? 1 : 2;
  return Format("Mission_{0}_{1}_{2}", group, m.nType == 1 ? 2 : 1, m.strMissionName);
}

std::string SortValue(const MissionInfo& m) {
  return Format("{0}_{1}_{2}_{3:F5}_{4:D5}", m.nType == 1 ? 2 : 1, m.nStatus == 2 ? 0 : 1,
                m.nMissionType < 10000 ? 1 : 0, m.Remaining(), m.nMissionType);
}

void SortMissions(std::vector<MissionInfo>& list) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(SortValue(list[i]), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MissionInfo> sorted;
  sorted.reserve(list.size());
  for (const auto& k : keys) sorted.push_back(std::move(list[k.second]));
  list = std::move(sorted);
}

std::vector<MissionInfo> ListedSubMissions(const std::vector<net::mission::MissionRow>& rows) {
  std::vector<MissionInfo> out;
  for (const net::mission::MissionRow& r : rows)
    if (r.type == 1 && r.status != 3) out.push_back(MissionInfo::FromRow(r, false));
  return out;
}

namespace {

bool Starts(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

RewardIcon Misc(std::string name, std::string label = {}) {
  return {RewardIcon::Kind::Misc, std::move(name), 0, std::move(label)};
}
RewardIcon Item(int id, std::string label = {}) { return {RewardIcon::Kind::Item, {}, id, std::move(label)}; }

// The number after a code's first letter ("P13" -> 13).
int NumberAfterFirst(const std::string& code) { return code.size() > 1 ? CUtils::ParseInt(code.substr(1)) : 0; }

// The draw tickets' pictures by draw number.
RewardIcon GachaIcon(const std::string& v) {
  static const std::array<std::pair<const char*, int>, 8> items{
      {{"5", 95}, {"3", 95}, {"32", 100}, {"6", 99}, {"27", 99}, {"28", 96}, {"29", 96}, {"126", 126}}};
  for (const auto& [value, id] : items)
    if (v == value) return Item(id);
  if (v == "34") return Item(501);
  if (v == "36") return Item(502);
  static const std::array<std::pair<const char*, const char*>, 4> misc{
      {{"35", "u2"}, {"37", "gacha_bless"}, {"39", "gacha_forest"}, {"40", "gacha_demonoid"}}};
  for (const auto& [value, name] : misc)
    if (v == value) return Misc(name);
  const int n = CUtils::ParseInt(v);
  if (n >= 128 && n <= 132 && std::to_string(n) == v) return Misc("00_col_gg");
  if (n >= 133 && n <= 137 && std::to_string(n) == v) return Misc("00_col_bb");
  return Misc("00_hero_icon");
}

// The piece draws: "10" and "50" have pictures of their own.
RewardIcon PieceIcon(const std::string& base, const std::string& v) {
  if (v == "10" || v == "50") return Misc(base + "_" + v);
  return Misc(base);
}

}  // namespace

RewardIcon DailyRewardIcon(const std::string& type) {
  if (type == "COINS") return Misc("coin");
  if (type == "GEMS") return Misc("gem");
  if (type == "FPOINTS") return Misc("heart");
  if (type == "STAMINA") return Misc("00_stam_icon");
  return Item(NumberAfterFirst(type));
}

RewardIcon BonusSlotIcon(const std::string& code) {
  const std::size_t bar = code.find('_');
  const std::string name = code.substr(0, bar);
  const std::string v = bar == std::string::npos ? std::string() : code.substr(bar + 1);
  // The longer heads first: "GACHA" before "G", "OP" before "O".
  if (Starts(code, "GACHA")) return GachaIcon(v);
  if (Starts(code, "OP")) {
    if (v == "102") return Misc("item_cardpack_p");
    if (v == "103") return Misc("item_cardpack_p56");
    if (v == "13") return Misc("item_cardpack46");
    if (v == "19") return Misc("item_cardpack15");
    return Misc("item_cardpack");
  }
  if (Starts(code, "JGACHA")) return PieceIcon("item_piece", v);
  if (Starts(code, "RGACHA")) return PieceIcon("item_piece_rare", v);
  if (Starts(code, "EGACHA")) return PieceIcon("item_piece_event", v);
  if (Starts(code, "G")) return Misc("gem", "x" + v);
  if (Starts(code, "C")) return Misc("coin", "x" + v);
  if (Starts(code, "P")) return Item(NumberAfterFirst(name), "x" + v);
  if (Starts(code, "O")) return {RewardIcon::Kind::Option, {}, NumberAfterFirst(name), {}};
  return {};
}

RewardIcon SubRewardIcon(const std::string& type, int amount) {
  const std::string count = Format("x {0}", amount);
  if (type == "COINS") return Misc("coin", count);
  if (type == "GEMS") return Misc("gem", count);
  if (type == "FPOINTS") return Misc("heart", count);
  if (type == "GACHA") return Misc("00_hero_icon", "x 1");
  if (type == "OP") return Misc("item_cardpack", "x 1");
  return Item(NumberAfterFirst(type), count);
}

TicketIcon CurrentTicket() {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    const GameEventType t = e.nEventType;
    if (t != GameEventType::MISSION_EVENT_LOTTO && t != GameEventType::MISSION_EVENT_LOTTO_7777 &&
        t != GameEventType::EVENT_PICKUP)
      continue;
    if (!CUtils::IsEventActiveByEventInfo(e)) continue;
    if (t == GameEventType::EVENT_PICKUP) return {true, true, 33, {}, "x30"};
    return {true, false, 0, t == GameEventType::MISSION_EVENT_LOTTO ? "lotto" : "lotto_7777", "x1"};
  }
  return {};
}

}  // namespace missions
