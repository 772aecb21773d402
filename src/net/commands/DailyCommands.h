// The lobby's arrival commands answered by the sandbox's DailyCommands.cpp: the reward
// calendars of a connect type and the lobby touch event, with their answers.
#pragma once

#include <optional>
#include <string>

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

// "profile.set.touch.php": the lobby touch event.
std::string TouchText();
struct TouchAnswer {
  std::optional<int> eventData;  // "event_data": the touches counted today, when given
  bool gemReward = false;        // "event_reward" is "GEM"
};
// An error only when the answer is no JSON object.
engine::Result<TouchAnswer> ReadTouch(const std::string& answer);

}  // namespace net::daily
