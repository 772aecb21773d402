/*
 * Turns rows of the mission list answer into MissionInfo records and derives from them what the
 * two screens show: row names, sort order, progress and reward pictures. The order rests on plain
 * text comparison, so the name and sort texts are built with the deciding part first. Reward types
 * and codes are mapped to a RewardIcon, which the screens then draw by its kind. CurrentTicket is
 * the exception to working from arguments alone: it reads the player's event list.
 */
#include "events/quests/MissionInfo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/ui/Format.h"
#include "net/commands/MissionCommands.h"

using engine::ui::Format;

// With withExpAndPoints false, both values are 0 even if the row carries some.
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

// The upper bound is raised to 0 for a negative goal, because std::clamp requires that it not lie
// below the lower one. 7 of 5 gives 5; a goal of -1 gives 0.
int MissionInfo::ClampedCount() const { return std::clamp(nCurrentCount, 0, std::max(nGoalCount, 0)); }

float MissionInfo::BarValue() const {
  // Tested before the division, which a goal of 0 would spoil.
  if (nGoalCount <= 0) return nCurrentCount > 0 ? 1.0f : 0.0f;
  return static_cast<float>(ClampedCount()) / static_cast<float>(nGoalCount);
}

// Uses the raw count, unlike BarValue: 3 of 4 leaves 0.25, while 7 of 5 gives -0.4.
float MissionInfo::Remaining() const {
  if (nGoalCount <= 0) return nCurrentCount > 0 ? 0.0f : 1.0f;
  return 1.0f - static_cast<float>(nCurrentCount) / static_cast<float>(nGoalCount);
}

namespace missions {

std::string DailyRowName(const MissionInfo& m) {
  // The group number leads the name, so claimable rows (0) come before those in progress (1) and
  // all others (2). Within a group, type 1 gets 2 and other types get 1: a claimable daily mission
  // named "A" becomes "Mission_0_1_A".
  const int group = m.nStatus == 2 ? 0 : m.nStatus == 1 ? 1 : 2;
  return Format("Mission_{0}_{1}_{2}", group, m.nType == 1 ? 2 : 1, m.strMissionName);
}

// Each part weighs more than those after it, and a smaller one comes first; type 1 gets 2, so it
// follows other types. A type 1 mission of kind 203 in progress at 3 of 4 gives
// "2_1_1_0.25000_00203". The fixed decimals and leading zeros make text order match number order
// for remainders from 0 to 1 and kinds up to 99999. A minus sign sorts before digits, so a mission
// past its goal precedes one exactly at it.
std::string SortValue(const MissionInfo& m) {
  return Format("{0}_{1}_{2}_{3:F5}_{4:D5}", m.nType == 1 ? 2 : 1, m.nStatus == 2 ? 0 : 1,
                m.nMissionType < 10000 ? 1 : 0, m.Remaining(), m.nMissionType);
}

void SortMissions(std::vector<MissionInfo>& list) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(list.size());
  // Each text is paired with its mission's index, so the sort moves small pairs and not whole
  // missions.
  for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(SortValue(list[i]), i);
  // Only the texts are compared; with a stable sort, equal ones keep their order in the list.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MissionInfo> sorted;
  sorted.reserve(list.size());
  // Each index occurs once among the keys, so no mission is moved from twice. The list holds
  // moved-from records until it is replaced below.
  for (const auto& k : keys) sorted.push_back(std::move(list[k.second]));
  list = std::move(sorted);
}

// Filters the raw rows before converting them and keeps the answer's order; sorting is left to
// SortMissions.
std::vector<MissionInfo> ListedSubMissions(const std::vector<net::mission::MissionRow>& rows) {
  std::vector<MissionInfo> out;
  for (const net::mission::MissionRow& r : rows)
    if (r.type == 1 && r.status != 3) out.push_back(MissionInfo::FromRow(r, false));
  return out;
}

namespace {

RewardIcon Misc(std::string name, std::string label = {}) {
  return {RewardIcon::Kind::Misc, std::move(name), 0, std::move(label)};
}
// The braces fill RewardIcon in the order of its fields (kind, misc, id, label), so reordering the
// struct breaks these helpers.
RewardIcon Item(int id, std::string label = {}) { return {RewardIcon::Kind::Item, {}, id, std::move(label)}; }

// The item of a reward type or code by the number after its first letter ("P13" -> 13).
constexpr RewardCodeRule kItemRule[] = {{"", RewardKind::ITEM}};
int NumberAfterFirst(const std::string& code) { return static_cast<int>(RewardCode::Parse(code, kItemRule).id); }

// The bonus slots' reading of reward codes, longer prefixes first.
constexpr RewardCodeRule kBonusRules[] = {
    {"GACHA", RewardKind::GACHA},
    {"OP", RewardKind::OPTION_PACK},
    {"JGACHA", RewardKind::PIECE_GACHA},
    {"RGACHA", RewardKind::PIECE_GACHA},
    {"EGACHA", RewardKind::PIECE_GACHA},
    {"G", RewardKind::GEM},
    {"C", RewardKind::COIN},
    {"P", RewardKind::ITEM},
    {"O", RewardKind::OPTION},
};

// The draw tickets' pictures by draw number.
RewardIcon GachaIcon(std::int64_t v) {
  // Draw numbers with a picture of their own come first, then two ranges; whatever is left gets
  // the hero icon. So 134 gives "00_col_bb" and 127 the hero icon.
  switch (v) {
    case 5:
    case 3: return Item(95);
    case 32: return Item(100);
    case 35: return Misc("u2");
    case 6:
    case 27: return Item(99);
    case 28:
    case 29: return Item(96);
    case 126: return Item(126);
    case 34: return Item(501);
    case 36: return Item(502);
    case 37: return Misc("gacha_bless");
    case 39: return Misc("gacha_forest");
    case 40: return Misc("gacha_demonoid");
    default: break;
  }
  if (v >= 128 && v <= 132) return Misc("00_col_gg");
  if (v >= 133 && v <= 137) return Misc("00_col_bb");
  return Misc("00_hero_icon");
}

// The piece draws: 10 and 50 have pictures of their own.
RewardIcon PieceIcon(const std::string& base, std::int64_t v) {
  // For "item_piece", 50 gives "item_piece_50" and 20 plain "item_piece".
  if (v == 10 || v == 50) return Misc(base + "_" + std::to_string(v));
  return Misc(base);
}

}  // namespace

// Leaves the label empty, since the daily row writes the amount itself. A type not named here is
// read as an item code.
RewardIcon DailyRewardIcon(const std::string& type) {
  if (type == "COINS") return Misc("coin");
  if (type == "GEMS") return Misc("gem");
  if (type == "FPOINTS") return Misc("heart");
  if (type == "STAMINA") return Misc("00_stam_icon");
  return Item(NumberAfterFirst(type));
}

RewardIcon BonusSlotIcon(const std::string& code) {
  const RewardCode r = RewardCode::Parse(code, kBonusRules);
  // Made for every code, but only gems, coins and items use it.
  const std::string count = "x" + std::to_string(r.count);
  switch (r.kind) {
    case RewardKind::GACHA: return GachaIcon(r.id);
    case RewardKind::OPTION_PACK:
      // The pack number is compared as text; an unlisted one gets the common pack picture.
      if (r.detail == "102") return Misc("item_cardpack_p");
      if (r.detail == "103") return Misc("item_cardpack_p56");
      if (r.detail == "13") return Misc("item_cardpack46");
      if (r.detail == "19") return Misc("item_cardpack15");
      return Misc("item_cardpack");
    case RewardKind::PIECE_GACHA:
      // The three piece draws share one kind, so the matched prefix chooses the picture.
      return PieceIcon(r.prefix == "JGACHA"   ? "item_piece"
                       : r.prefix == "RGACHA" ? "item_piece_rare"
                                              : "item_piece_event",
                       r.id);
    case RewardKind::GEM: return Misc("gem", count);
    case RewardKind::COIN: return Misc("coin", count);
    case RewardKind::ITEM: return Item(static_cast<int>(r.id), count);
    case RewardKind::OPTION: return {RewardIcon::Kind::Option, {}, static_cast<int>(r.id), {}};
    // The default icon has Kind::None, which makes SetEventItem hide the slot.
    default: return {};
  }
}

// The amount goes into the label, 5 giving "x 5", except for draws and packs, which read "x 1"
// whatever the amount.
RewardIcon SubRewardIcon(const std::string& type, int amount) {
  const std::string count = Format("x {0}", amount);
  if (type == "COINS") return Misc("coin", count);
  if (type == "GEMS") return Misc("gem", count);
  if (type == "FPOINTS") return Misc("heart", count);
  if (type == "GACHA") return Misc("00_hero_icon", "x 1");
  if (type == "OP") return Misc("item_cardpack", "x 1");
  return Item(NumberAfterFirst(type), count);
}

// List order decides when several events run: the first match returns at once.
TicketIcon CurrentTicket() {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    const GameEventType t = e.nEventType;
    if (t != GameEventType::MISSION_EVENT_LOTTO && t != GameEventType::MISSION_EVENT_LOTTO_7777 &&
        t != GameEventType::EVENT_PICKUP)
      continue;
    // An event that is not active is passed over, so a later one in the list can still supply the
    // ticket.
    if (!CUtils::IsEventActiveByEventInfo(e)) continue;
    // A pickup event shows an item picture, so the sprite name stays empty; the lotto events below
    // do the reverse and leave the id at 0.
    if (t == GameEventType::EVENT_PICKUP) return {true, true, 33, {}, "x30"};
    return {true, false, 0, t == GameEventType::MISSION_EVENT_LOTTO ? "lotto" : "lotto_7777", "x1"};
  }
  return {};
}

}  // namespace missions
