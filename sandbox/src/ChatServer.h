// The sandbox's chat server: rooms "world|type|channel" of lines kept in the store, read after
// an index and posted to, with the refusals of what no client of this game sends. Internal to
// the sandbox (Server.cpp routes "/chat/get.chatting.php" and "/chat/set.chatting.php" here).
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace sandbox {

struct State;

// The answer to a chat form (a field by name: null when absent); `post` for the line post.
// Reads: index n > 0 gives the lines after n, 0 the last 50, -1 the newest; a post stores the
// decoded line and answers like a read. A refusal is result 2 with a "reason".
nlohmann::json AnswerChat(State& state, const std::function<const std::string*(const char*)>& field, bool post);

}  // namespace sandbox
