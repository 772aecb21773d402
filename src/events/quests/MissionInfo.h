// A daily or sub mission as the daily tab of the quest popup and the lobby's mission list read
// it from the mission list answer, and the rules both screens draw it by: the daily row's
// name, the mission list's sort text, the progress bar's part, and the reward icon tables.
#pragma once

#include <string>
#include <vector>

namespace net::mission {
struct MissionRow;
}

class MissionInfo {
 public:
  int nId = 0;
  int nType = 0;         // 2 daily, 1 sub mission
  int nMissionType = 0;  // the kind; daily 101 to 113, 101 the all-clear mission
  std::string strMissionName;
  int nCurrentCount = 0;
  int nGoalCount = 0;
  std::string strRewardType;  // "COINS", "GEMS", "FPOINTS", "STAMINA" or an item code
  int nRewardData = 0;
  int nRewardExp = 0;    // daily missions only
  int nRewardPoint = 0;  // daily missions only
  int nStatus = 0;       // 1 in progress, 2 claimable, 3 claimed

  static constexpr int kAllClearType = 101;

  // The record of one answer row; the mission list keeps no experience or points.
  static MissionInfo FromRow(const net::mission::MissionRow& row, bool withExpAndPoints = true);

  // The progress held to 0..goal.
  int ClampedCount() const;
  // The bar's part: the held progress over the goal. A goal of 0 or less has no part to
  // divide by: the bar is full once any progress was made, else empty.
  float BarValue() const;
  // How far the mission still is from its goal, 1 - progress / goal with the progress as it
  // stands (negative past the goal); a goal of 0 or less counts as done once any progress was
  // made (0) and as not begun otherwise (1).
  float Remaining() const;
};

namespace missions {

// The daily row's name, "Mission_{0}_{1}_{2}": claimable first, then in progress, then the
// rest, each group by title key (the grid orders its rows by name).
std::string DailyRowName(const MissionInfo& m);
// The mission list's sort text, "{0}_{1}_{2}_{3:F5}_{4:D5}": sub missions before others,
// claimable first, kinds of 10000 or more first, nearest to done first, then by kind.
std::string SortValue(const MissionInfo& m);
// Orders the missions by their sort texts compared as plain text (each text made once; equal
// texts keep their order).
void SortMissions(std::vector<MissionInfo>& list);
// The sub missions of a list answer's rows that the mission list shows: those of "TYPE" 1 not
// claimed, without experience or points.
std::vector<MissionInfo> ListedSubMissions(const std::vector<net::mission::MissionRow>& rows);

// One reward picture: a misc icon by name, an item by number, or an option card.
struct RewardIcon {
  enum class Kind { None, Misc, Item, Option } kind = Kind::None;
  std::string misc;  // Kind::Misc
  int id = 0;        // Kind::Item, Kind::Option
  std::string label;
};
// A daily mission's reward icon by its reward type ("COINS" coin, "GEMS" gem, "FPOINTS" heart,
// "STAMINA" the stamina icon, else the item numbered after the first letter).
RewardIcon DailyRewardIcon(const std::string& rewardType);
// A bonus slot of the mission bonus event: the code "NAME_VALUE" read by its first part;
// Kind::None hides the slot.
RewardIcon BonusSlotIcon(const std::string& code);
// A sub mission's reward icon and its "x {0}" count.
RewardIcon SubRewardIcon(const std::string& rewardType, int amount);

// The ticket a running event adds to every daily row: the first active mission lotto, lotto
// 7777 or pickup event of the player's list decides. `found` false: no ticket.
struct TicketIcon {
  bool found = false;
  bool item = false;  // the item picture `id` (pickup), else the sprite `sprite`
  int id = 0;
  std::string sprite;
  std::string label;
};
TicketIcon CurrentTicket();

}  // namespace missions
