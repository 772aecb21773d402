// Delayed calls by name: Invoke(component, "ShowChampion", 0.2f) calls that component's named
// method (no argument) after the given seconds of game time. The call is kept apart from the
// component's routines, so stopping them leaves it pending; it is dropped with the component,
// waits while the component's object is switched off, and runs even if the component is
// disabled. Each Invoke is its own call: two of one name both run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

void Invoke(Component& target, std::string_view method, float seconds);
// Drops the pending calls of that name on the component (all of them with an empty name).
void CancelInvoke(Component& target, std::string_view method = {});
bool IsInvoking(const Component& target, std::string_view method);

// The object's pending calls; added by Invoke, not by hand.
class DelayedCalls : public Component {
  ENGINE_COMPONENT(DelayedCalls, Component)
 public:
  struct Call {
    Ref<Component> target;
    std::string method;
    float left = 0;
  };
  std::vector<Call> calls;

 protected:
  void Update() override;
};

}  // namespace engine
