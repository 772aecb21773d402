// The hero quiz's commands (answered by the sandbox's QuizCommands.cpp): whether the server
// issues a quiz "profile.get.quiz.php", the reward of a correct answer "profile.set.quiz.php"
// and the report of a wrong one "sys.get.log.php" ("data=3", the fifth in a row "data=4").
#pragma once

#include <string>

namespace net::quiz {

std::string GetText(int type);
std::string SetText(int type);
std::string LogText(int data);
// The issue answer's "status": 0 (no quiz) when missing, not a number or no JSON object.
int ReadStatus(const std::string& answer);

}  // namespace net::quiz
