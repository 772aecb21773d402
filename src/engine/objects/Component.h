// The base of every scene behaviour: screens, managers, units and widgets derive from it and
// override the lifecycle callbacks they need. The engine calls them in a fixed order, across
// components in creation order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/messages/ClassInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component {
 public:
  static const ClassInfo& StaticClass() {
    static const ClassInfo info = ClassInfo{"Component", nullptr, ClassInfo::kAll, {}, {}, {}, true};
    return info;
  }
  virtual const ClassInfo& GetClass() const { return StaticClass(); }

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const LifeToken& Life() const { return life_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destroy has been called on this component or its object.
  bool IsDestroying() const { return destroying_; }
  // Its Start has run (the per-frame calls reach it from then on).
  bool started() const { return started_; }
  std::uint64_t creationOrder() const { return order_; }

  template <class T>
  T* GetComponent() const;

  // Routines. The first segment runs inside the start call; an inactive object starts none.
  RoutineHandle StartRoutine(Routine routine);
  // Starts a routine registered by name in the class's Bind (for example "SlowMotion").
  RoutineHandle StartRoutine(std::string_view name, const Value& arg = {});
  void StopRoutine(RoutineHandle handle);
  // Stops every routine of this component that was started by that name.
  void StopRoutine(std::string_view name);
  // The same with the name made into a number once (no texts compared).
  void StopRoutine(RoutineName name);
  // Stops every routine of this component started by any of those names.
  void StopRoutines(std::span<const RoutineName> names);
  void StopAllRoutines();

  // Calls a method by name on every component of this component's object.
  bool SendMessage(std::string_view method, const Value& arg = {}, bool requireReceiver = false) const;

 protected:
  friend class Engine;
  friend class GameObject;

  // Takes this component out of the engine's per-frame calls of one kind (an Update with
  // nothing to do), or puts it back; a class's calls are all on when it is attached.
  void SetPerFrameCall(ClassInfo::EngineCall call, bool on);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  // Immediate-mode drawing pass (full-screen fades and the like), once a frame.
  virtual void OnOverlay() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  GameObject* owner_ = nullptr;
  LifeToken life_;
  std::uint64_t order_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  std::uint8_t engineCalls_ = ClassInfo::kAll;  // the class's per-frame calls, set on attaching
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  bool startQueued_ = false;
  bool listed_ = false;                   // in the engine's lists of the per-frame calls it answers
  std::size_t slot_ = 0;                  // index in the engine's component list
  RoutineState* firstRoutine_ = nullptr;  // this component's routines not yet swept, start order
  RoutineState* lastRoutine_ = nullptr;
};

}  // namespace engine
