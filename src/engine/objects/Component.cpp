/*
 * Passes a component's requests on to its owner object and the engine, which know the active state
 * and run the routines. Enabling, per-frame switches and starts by name are checked here first, so
 * that requests with no effect stop early. owner_ begins as null and is used without a test, so
 * these methods need a component already attached to an object.
 */
#include "engine/objects/Component.h"

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Comes before the early return below, so a change on an inactive object is noted too.
  GameObject::NoteComponentChange(*this, true);
  // Here only the flag changes; the engine is told of a switch only while the object is active.
  if (destroying_ || !owner_->activeInHierarchy()) return;
  if (on) {
    owner_->engine_.EnableComponent(*this);
  } else {
    owner_->engine_.DisableComponent(*this);
  }
}

void Component::SetPerFrameCall(ClassInfo::EngineCall call, bool on) {
  if (!(GetClass().engineCalls & call)) return;  // the class does not answer it
  owner_->engine_.SetCaller(*this, call, on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return owner_->engine_.StartRoutine(*this, std::move(routine), "");
}

RoutineHandle Component::StartRoutine(std::string_view name, const Value& arg) {
  const ClassInfo::RoutineEntry* entry = GetClass().FindRoutine(name);
  if (!entry) {
    log::Warning("routine '" + std::string(name) + "' is not registered on " + std::string(GetClass().name));
    return {};
  }
  // Tested before entry->start, so a refused start never calls the routine's function.
  if (destroying_ || !owner_->activeInHierarchy()) {
    log::Warning("routine '" + std::string(name) + "' cannot be started: '" + owner_->name() + "' is inactive");
    return {};
  }
  return owner_->engine_.StartRoutine(*this, entry->start(*this, arg), entry->name, entry->id);
}

void Component::StopRoutine(RoutineHandle handle) { owner_->engine_.StopRoutine(handle); }

void Component::StopRoutine(std::string_view name) {
  // The id comes from the class's table; an unknown name stops nothing and, unlike a start, logs
  // nothing.
  if (const ClassInfo::RoutineEntry* entry = GetClass().FindRoutine(name))
    owner_->engine_.StopRoutines(*this, entry->id);
}

void Component::StopRoutine(RoutineName name) { owner_->engine_.StopRoutines(*this, name); }

void Component::StopRoutines(std::span<const RoutineName> names) { owner_->engine_.StopRoutines(*this, names); }

void Component::StopAllRoutines() { owner_->engine_.StopRoutines(*this, nullptr); }

bool Component::SendMessage(std::string_view method, const Value& arg, bool requireReceiver) const {
  return owner_->SendMessage(method, arg, requireReceiver);
}

}  // namespace engine
