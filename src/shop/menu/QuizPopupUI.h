// The lobby's hero quiz, a stand-in until its screen is built: it records each request (the
// method and the quiz type) and lets the player through at once, calling the method back on
// the receiver, so what waits on a passed quiz goes on.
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
