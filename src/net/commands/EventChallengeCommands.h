// The special challenge board's commands (answered by the sandbox's EventChallengeCommands.cpp):
// the whole challenge list of the account and the claim of one finished challenge, with the
// typed rows the board reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::challenge {

// "challenge.list.php": every challenge of the account, in the server's order.
std::string ListText();
// "challenge.set.status.php": claims the reward of the finished challenge `challengeNo`.
std::string SetStatusText(std::int64_t challengeNo);

// One element of "challenge_list".
struct ChallengeRow {
  int group = 0;            // "GROUP": the grade, 1 to 5 (5 the grade-wide challenge)
  int no = 0;               // "NO": the challenge number, the key of the claim
  std::string id;           // "CHALLENGE_ID"
  int type = 0;             // "CHALLENGE_TYPE"
  int goal = 0;             // "CHALLENGE_GOAL"
  int count = 0;            // "CHALLENGE_COUNT": progress so far
  int status = 0;           // "STATUS": 0 in progress, 1 waiting for its reward, 2 claimed
  std::string reward;       // "REWARD": the reward text
  bool isPurchase = false;  // "IS_PURCHASE" 1: a row of the grade's package
};

// The rows of a list answer, in order. An element that is no object, whose "GROUP" is outside
// 1 to 5, or whose "NO", "CHALLENGE_TYPE" or "STATUS" is no number, is skipped (and counted in
// `skipped`); an answer without "challenge_list" has no rows.
struct ChallengeListAnswer {
  std::vector<ChallengeRow> rows;
  int skipped = 0;
};
// An error only when the answer is no JSON object.
engine::Result<ChallengeListAnswer> ReadList(const std::string& answer);

}  // namespace net::challenge
