#include "shop/menu/QuizPopupUI.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"

namespace shop {

std::vector<std::string>& QuizPopupUI::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

std::function<void(engine::GameObject*, const std::string&, int)>& QuizPopupUI::Screen() {
  static std::function<void(engine::GameObject*, const std::string&, int)> screen;
  return screen;
}

void QuizPopupUI::ShowQuizPopup(engine::GameObject* receiver, const std::string& method, int type) {
  const std::string call = engine::ui::Format("QuizPopupUI.ShowQuizPopup {0} {1}", method, type);
  Calls().push_back(call);
  if (Screen()) return Screen()(receiver, method, type);
  engine::log::Info("quiz", call + ": no quiz yet, passed");
  if (receiver) receiver->SendMessage(method);
}

}  // namespace shop
