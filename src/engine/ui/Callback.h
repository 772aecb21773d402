// A callback a widget calls: a function, or a method by name on a receiver object (the form
// screens use, "OnClickOk" on a popup). A receiver that is gone makes no call and no error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine::ui {

struct Callback {
  std::function<void()> fn;
  Ref<GameObject> receiver;
  std::string method;
  Value arg;

  static Callback Of(std::function<void()> f) { return {std::move(f), {}, {}, {}}; }
  static Callback ByName(GameObject* receiver, std::string method, Value arg = {}) {
    return {nullptr, Ref<GameObject>(receiver), std::move(method), std::move(arg)};
  }
  void operator()() const;
};

// Calls each in order; callbacks added or removed while calling wait for the next call.
void CallAll(const std::vector<Callback>& list);

}  // namespace engine::ui
