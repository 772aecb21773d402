// The referral commands the sandbox's ReferralCommands.cpp answers: claiming the ladder's due
// step ("recommend.set.php"), the owner's name of a code ("recommend.name.php") and entering a
// code ("recommend.write.php"); and the one reader of the referral state that
// "recommend.get.php" (built in FriendCommands) answers.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::referral {

std::string ClaimText();
// The typed code goes with every "&" removed (and escaped once).
std::string NameText(const std::string& code);
std::string WriteText(const std::string& code);
// The code as it is sent: the typed text without its "&".
std::string CleanCode(const std::string& typed);

struct Step {
  int key = 0;       // the referrals the step needs
  std::string rKey;  // the first reward's kind
  std::string rVal;  // its value
  int rCnt = 0;      // its count
};
struct State {
  long long code = 0;  // "code": the player's own code
  int mcnt = 0;        // codes already entered
  int tcnt = 0;        // referrals counted for the ladder
  int acnt = 0;        // every referral
  int rewardno = 0;    // the required count of the last step claimed
  std::vector<Step> rewards;
};
// An error when the answer is no JSON object or has no "recommend" object; missing numbers read
// as 0, a step without its "key" or reward is skipped.
engine::Result<State> ReadState(const std::string& answer);
// "recommend.name.php": the code owner's "name"; an error when it is missing.
engine::Result<std::string> ReadName(const std::string& answer);

}  // namespace net::referral
