// The lobby shell's commands (answered by the sandbox's LobbyCommands.cpp): the stage clear
// list, the red-dot alarms, the push switches, the server clock, the main screen's info, the
// helper points, the event shop list and the end of the main tutorial, with the answers the
// lobby reads itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ShopCommands.h"

namespace net::lobby {

// "eventshop.get.list.php": the goods of an event shop.
std::string EventShopListText(int eventId);
// The event shop's two lists (empty when a list is absent or no list).
struct EventShopListAnswer {
  std::vector<net::shop::ProductLimit> limits;  // "event_shop_limit"
  std::vector<net::shop::ListedRow> goods;      // "event_shop_list"
};
engine::Result<EventShopListAnswer> ReadEventShopList(const std::string& answer);

// "profile.get.stage.php": the stage clear list (the queue reads it into the player model).
std::string ClearListText();

// "profile.check.alarm.php": the red-dot state of the header.
std::string AlarmText();
// A key the answer leaves out is absent (its count stays as it was); a count of another kind
// reads as 0.
struct AlarmAnswer {
  std::optional<int> newMessage;                    // "new_message"
  std::optional<int> subMission;                    // "sub_mission"
  std::optional<std::pair<int, int>> dailyMission;  // "daily_mission": [done, all]
  std::optional<int> guildQuest;                    // "quest_is_on"
  // "main_event": the reward events' ids ("val"; 0 for an entry without one); absent when the
  // list is absent or empty.
  std::optional<std::vector<int>> mainEvent;
};
// An error only when the answer is no JSON object.
engine::Result<AlarmAnswer> ReadAlarm(const std::string& answer);

// "profile.set.push.php": the four push switches.
struct PushRequest {
  bool guild = false, event = false, pvp = false, friends = false;
};
std::string PushText(const PushRequest& r);

// "profile.get.time.php": the server clock and the charged stamina (read by the queue).
std::string ServerTimeText();

// "profile.main.php": the main screen's counts, marks and champions.
std::string MainInfoText(int eventVersion);
// Every key is optional: a missing or ill-typed one reads as 0 or an empty text; numbers past
// the int range are clamped to it.
struct MainInfoAnswer {
  struct Champion {
    bool shown = false;  // the answer names this champion
    int hero = 0, image = 0, color = 0;
    std::string name;
  };
  int eventData = 0, mentorType = 0, adCount = 0, goldBoxEvent = 0, stampEvent = 0, shopMark = 0, rental = 0,
      epMark = 0, premiumFree = 0, levelRankMark = 0, boosterTime = 0;
  std::string popup;
  bool firstGem = false;  // "fp_reward" is a list with entries
  std::int64_t mentorId = 0;
  std::optional<int> gemCharge;  // "gem_charge_n" when the answer has it
  // The arena ("ac_"), sky arena ("sa_"), alliance war ("dc_") and sanctuary ("sc_") champions.
  Champion champions[4];
  // The mode doors' counts and times: whole numbers only (0 otherwise), the counts held to
  // +-10^9 so the doors' sums and products of them stay in range; the moments are unix times.
  struct Doors {
    std::int64_t now = 0;                                           // "now"
    int arenaTime = 0, arenaMax = 0, arenaCount = 0;                // "a_time", "a_max_cnt", "a_cnt"
    int skyArenaTime = 0;                                           // "sa_time"
    int pvpMax = 0, pvpCount = 0, pvpCoolTime = 0;                  // "b_max_cnt", "b_current_cnt", "b_cool_time"
    std::int64_t pvpTime = 0;                                       // "b_time"
    int defenceMax = 0, defenceCount = 0, defenceCoolTime = 0;      // "d_max_cnt", "d_current_cnt", "d_cool_time"
    std::int64_t defenceTime = 0;                                   // "d_time"
    int infinityTime = 0, infinityMax = 0, infinityCount = 0;       // "i_time", "i_max_cnt", "i_current_cnt"
    int mazeStatus = 0;                                             // "m_status"
    int lostMax = 0, lostCount = 0;                                 // "f_max_cnt", "f_current_cnt"
    int sanctuaryMax = 0, sanctuaryCount = 0;                       // "s_max_cnt", "s_current_cnt"
    int trialMax = 0, trialCount = 0;                               // "o_max_cnt", "o_current_cnt"
    int guildWarStatus = 0;                                         // "gbattle_status"
    int guildWarReward = 0, guildSymbol = 0, enemyGuildSymbol = 0;  // "gbattle_main": REWARD, SYMBOL, MSYMBOL
  } doors;
};
// An error only when the answer is no JSON object.
engine::Result<MainInfoAnswer> ReadMainInfo(const std::string& answer);

// "profile.set.points.php": the helper points go to the friendship points.
std::string PointsText();

// "profile.success.tutorial.php": the end of the main tutorial, played or skipped.
std::string TutorialSuccessText(bool linkedAccount, bool skipped);

}  // namespace net::lobby
