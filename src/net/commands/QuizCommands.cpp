/*
 * Builds the quiz requests and reads the issue answer as a bare number, so a caller can't tell an
 * unreadable answer from a sent status of 0.
 */
#include "net/commands/QuizCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::quiz {

std::string GetText(int type) { return CommandText("profile.get.quiz.php").Add("type", type); }
std::string SetText(int type) { return CommandText("profile.set.quiz.php").Add("type", type); }
std::string LogText(int data) { return CommandText("sys.get.log.php").Add("data", data); }

int ReadStatus(const std::string& answer) {
  const auto a = net::answer::Parse(answer);
  return a ? net::answer::IntOr(*a, "status", 0) : 0;
}

}  // namespace net::quiz
