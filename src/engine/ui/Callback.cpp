#include "engine/ui/Callback.h"

namespace engine::ui {

void Callback::operator()() const {
  if (fn) {
    fn();
    return;
  }
  if (GameObject* o = receiver.Get(); o && !method.empty()) o->SendMessage(method, arg);
}

void CallAll(const std::vector<Callback>& list) {
  // Most lists are empty (a bar's change, each time its value moves): nothing to copy or call.
  if (list.empty()) return;
  // A copy: a callback may change the list it is on.
  const std::vector<Callback> copy = list;
  for (const Callback& c : copy) c();
}

}  // namespace engine::ui
