// The shop's door to the hero quiz: it records each request (the method and the quiz type)
// and hands it to the quiz screen the modes install (LobbyHooks::showQuiz); without one it lets
// the player through at once, calling the method back on the receiver, so what waits on a
// passed quiz goes on.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace shop {

class QuizPopupUI {
 public:
  static void ShowQuizPopup(engine::GameObject* receiver, const std::string& method, int type);
  // The requests so far: "QuizPopupUI.ShowQuizPopup {method} {type}".
  static std::vector<std::string>& Calls();
};

}  // namespace shop
