// The lobby's arrival commands answered by the sandbox's DailyCommands.cpp: the reward
// calendars of a connect type, the lobby touch event and the daily hero gift, with their answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::daily {

// "profile.connect.reward.php": the reward calendar of one connect type.
std::string ConnectRewardText(int connectType);
// Missing keys read as off and 0: an answer without "is_on" shows no calendar.
struct ConnectRewardAnswer {
  bool isOn = false;     // "is_on": true, or a number other than 0
  int code = 0;          // the calendar's code (101, 102, 106)
  int calendarDays = 0;  // "calender_cnt"
};
// An error only when the answer is no JSON object.
engine::Result<ConnectRewardAnswer> ReadConnectReward(const std::string& answer);

// The whole calendar of a "profile.connect.reward.php" answer, as the calendar pages draw it.
struct CalendarDay {
  std::string reward;  // "REWARD": the day's reward code
  int day = 0;         // "EDAY"
};
struct CalendarAnswer {
  int code = 0;                   // picks the layout
  int calendarDays = 0;           // "calender_cnt": the month number of a monthly calendar
  int rewardCount = 0;            // "reward_cnt": days claimed so far
  bool isOn = false;              // today's reward was just given
  std::vector<CalendarDay> days;  // "connect_reward"; entries that are no object are skipped
};
// An error when the answer is no JSON object; a missing "connect_reward" reads as no days.
engine::Result<CalendarAnswer> ReadCalendar(const std::string& answer);

// "daily.get.status.php": the daily hero gift's chain; "daily.set.reward.php": claims the next.
std::string HeroGiftStatusText();
std::string HeroGiftClaimText();
struct HeroGiftAnswer {
  int dailyType = 0;              // gift kind, 1 or 2
  int currentCount = 0;           // gifts claimed today (of 4)
  int maxCount = 0;               // gifts claimed in the chain; the index of the next
  int rewardDate = 0;             // waiting time of each gift, seconds
  int remainTime = 0;             // seconds until the next gift can be claimed
  std::vector<std::string> keys;  // "event_key_list": reward codes in chain order
  std::vector<int> values;        // "event_value_list": counts
  std::vector<int> vips;          // "vip_count": bonus multipliers (kind 2)
};
// An error when the answer is no JSON object or "event_key_list" is no array of texts.
engine::Result<HeroGiftAnswer> ReadHeroGift(const std::string& answer);

// A refusal's "reason"; empty without one (or when the answer is no JSON object).
std::string ReadReason(const std::string& answer);

// "profile.set.touch.php": the lobby touch event.
std::string TouchText();
struct TouchAnswer {
  std::optional<int> eventData;  // "event_data": the touches counted today, when given
  bool gemReward = false;        // "event_reward" is "GEM"
};
// An error only when the answer is no JSON object.
engine::Result<TouchAnswer> ReadTouch(const std::string& answer);

}  // namespace net::daily
