/*
 * Holds calls by method name until their time has run out, then makes them. Invoke stores each
 * call in a DelayedCalls component on the target's object, adding that component on first use;
 * CancelInvoke and IsInvoking search the same list. Update counts the times down and moves due
 * calls out before running any of them.
 */
#include "engine/messages/DelayedCall.h"

#include <algorithm>
#include <exception>

#include "engine/application/Log.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Invoke(Component& target, std::string_view method, float seconds) {
  GameObject& o = target.gameObject();
  DelayedCalls* calls = o.GetComponent<DelayedCalls>();
  if (!calls) calls = o.AddComponent<DelayedCalls>();
  calls->calls.push_back({Ref<Component>(&target), std::string(method), seconds});
}

void CancelInvoke(Component& target, std::string_view method) {
  DelayedCalls* calls = target.gameObject().GetComponent<DelayedCalls>();
  if (!calls) return;
  // One list serves every component of the object, so a call must match by target as well as by
  // name.
  std::erase_if(calls->calls, [&](const DelayedCalls::Call& c) {
    return c.target.Get() == &target && (method.empty() || c.method == method);
  });
}

bool IsInvoking(const Component& target, std::string_view method) {
  const DelayedCalls* calls = target.gameObject().GetComponent<DelayedCalls>();
  return calls && std::any_of(calls->calls.begin(), calls->calls.end(), [&](const DelayedCalls::Call& c) {
           return c.target.Get() == &target && c.method == method;
         });
}

void DelayedCalls::Update() {
  const float dt = Time::deltaTime();
  std::vector<Call> due;
  for (auto it = calls.begin(); it != calls.end();) {
    // With 0.2 left and frames of 0.15, the call falls due in the second frame.
    it->left -= dt;
    if (!it->target.Get()) {
      it = calls.erase(it);
    } else if (it->left <= 0) {
      due.push_back(std::move(*it));
      it = calls.erase(it);
    } else {
      ++it;
    }
  }
  // Called after the list is settled, so a call may Invoke again.
  for (const Call& c : due) {
    Component* target = c.target.Get();
    // An earlier call of this batch may have destroyed the target.
    if (!target || target->IsDestroying()) continue;
    // The empty Value matches only overloads without a parameter or taking a whole Value.
    const ClassInfo::Method* m = target->GetClass().FindMethod(c.method, Value());
    if (!m) {
      log::Warning("engine", "a delayed call to '" + c.method + "' has no receiver on '" + gameObject().name() + "'");
      continue;
    }
    // A std::exception from one call is logged, so the remaining due calls still run.
    try {
      m->call(*target, Value());
    } catch (const std::exception& e) {
      log::Error("engine", "the delayed call to '" + c.method + "' failed: " + e.what());
    }
  }
}

}  // namespace engine
