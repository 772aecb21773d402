// The pickup event board (answered by the sandbox's GachaSideCommands.cpp): the board's state,
// read by the pickup popups, and the pick of one covered cell.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::pickup {

// The board of the running pickup event.
std::string MainText();

struct Step {
  std::string rkey;  // the total of picks that earns the step, as the label shows it
  int nCount = 0;    // the same total as a number
  std::string rval;  // the step's reward code
};
struct Pick {
  int nIndex = 0;    // the cell's board number
  std::string rval;  // the reward under the cell; empty while covered
};
struct MainAnswer {
  int cost = 0;   // pickup coins per pick
  int etime = 0;  // seconds until the board resets
  int rcnt = 0;   // picks made in this event
  std::vector<Step> steps;
  std::vector<Pick> picks;
};
// The board's answer: an error naming the first missing or ill-typed key ("cost", "etime",
// "rcnt", the lists "step" and "pick" and their entries' "rkey" and "rval").
engine::Result<MainAnswer> ReadMain(const std::string& answer);

// The pick of the cell with board number `no` ("pickup.reward.php?no=N").
std::string RewardText(int no);
// The pick's answer: the reward code the picked cell uncovered (an error when "reward" is
// missing or no text).
engine::Result<std::string> ReadReward(const std::string& answer);

}  // namespace net::pickup
