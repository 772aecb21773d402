// The hero quiz's commands. "profile.get.quiz.php?type=T" issues a quiz of type 1 (a battle
// start) or 2 (the shop's draw) and notes it on the account; "profile.set.quiz.php?type=T"
// pays the reward of a correct answer once per quiz issued, only for the type issued, and
// clears the note; "sys.get.log.php?data=3|4" takes the report of a wrong answer (4: the fifth
// in a row) and counts it. A reward without an issued quiz is refused with result 2 and
// changes nothing.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kQuizGems = 10;  // a solved quiz's reward

int ReadType(CommandContext& c) {
  const std::string& t = c.Require("type");
  if (t != "1" && t != "2") throw CommandError{"SERVERERROR_PARAMS", "type is 1 or 2"};
  return t[0] - '0';
}

json GetQuiz(CommandContext& c) {
  const int type = ReadType(c);
  c.account.userData["QUIZ_ISSUED"] = type;
  return {{"result", 1}, {"status", 1}};
}

json SetQuiz(CommandContext& c) {
  const int type = ReadType(c);
  json& data = c.account.userData;
  if (HeldNumber(data, "QUIZ_ISSUED") != type) Refuse("QUIZ_NOT_ISSUED");
  data["QUIZ_ISSUED"] = 0;
  const std::int64_t gems = HeldNumber(data, "GEMS") + kQuizGems;
  data["GEMS"] = gems;
  return {{"result", 1}, {"user_data", {{"GEMS", gems}}}};
}

json QuizLog(CommandContext& c) {
  const std::string& d = c.Require("data");
  if (d != "3" && d != "4") throw CommandError{"SERVERERROR_PARAMS", "data is 3 or 4"};
  json& data = c.account.userData;
  const char* key = d == "4" ? "QUIZ_BAN_LOGS" : "QUIZ_WRONG_LOGS";
  data[key] = HeldNumber(data, key) + 1;
  return {{"result", 1}};
}

}  // namespace

void AddQuizCommands(CommandTable& table) {
  table["profile.get.quiz.php"] = GetQuiz;
  table["profile.set.quiz.php"] = SetQuiz;
  table["sys.get.log.php"] = QuizLog;
}

}  // namespace sandbox
