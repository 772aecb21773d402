// The world notices (answered by the sandbox's NoticeCommands.cpp): the poll of the notices
// after the last one seen, its answer, and a player's post of a notice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::notice {

// The notices after `index`, the last one the client has seen (0: all the server keeps).
std::string PollText(int index);
// A notice the player's game posts: its "{0}@@{1}" text and its type number.
std::string PostText(const std::string& message, int type);

struct Notice {
  std::optional<long long> index;  // absent when the server gave none
  long long type = 0;
  std::string text;
};
struct PollAnswer {
  std::vector<Notice> notices;  // in the answer's order
  int skipped = 0;              // entries without a whole-number "type" or a text "text"
};
// The poll's answer: an error when it holds no "notices" list; broken entries are counted.
engine::Result<PollAnswer> ReadPoll(const std::string& answer);

}  // namespace net::notice
