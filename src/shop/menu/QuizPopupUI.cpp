/*
 * Logs each request, then leaves by one of two ways: the installed quiz, or a direct message to
 * the receiver.
 */
#include "shop/menu/QuizPopupUI.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "lobby/LobbyHooks.h"

namespace shop {

// Created at the first call and shared by all requests; ShowQuizPopup only appends to it.
std::vector<std::string>& QuizPopupUI::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void QuizPopupUI::ShowQuizPopup(engine::GameObject* receiver, const std::string& method, int type) {
  const std::string call = engine::ui::Format("QuizPopupUI.ShowQuizPopup {0} {1}", method, type);
  Calls().push_back(call);
  if (const auto& quiz = LobbyHooks::Current().showQuiz) return quiz(receiver, method, type);
  engine::log::Info("quiz", call + ": no quiz yet, passed");
  if (receiver) receiver->SendMessage(method);
}

}  // namespace shop
