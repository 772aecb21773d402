/*
 * Resolves names to the methods and routines that component classes have bound. Methods are
 * searched class by class up the base chain on every call, since the choice depends on the
 * argument. Routines come from a flat index once IndexRoutines has filled it.
 */
#include "engine/messages/ClassInfo.h"

namespace engine {

namespace {
// Must equal ClassBinder::kAnyKind, the mark stored for methods that take a whole Value.
constexpr auto kAny = static_cast<Value::Kind>(255);
}

const ClassInfo::Method* ClassInfo::FindMethod(std::string_view method, const Value& arg) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    const Method* withoutParameter = nullptr;
    const Method* any = nullptr;
    for (const Method& m : c->methods) {
      if (m.name != method) continue;
      if (m.parameter == kAny) {
        any = &m;
      } else if (m.parameter == Value::Kind::None) {
        withoutParameter = &m;
      } else if (arg.Fits(m.parameter)) {
        return &m;
      }
    }
    // No typed overload here fits: a float skips a bool overload and takes the Value one. Either
    // fallback hides even an exact fit in a base.
    if (any) return any;
    if (withoutParameter) return withoutParameter;
  }
  return nullptr;
}

const ClassInfo::RoutineEntry* ClassInfo::FindRoutine(std::string_view routine) const {
  if (indexed) {
    auto it = routineIndex.find(routine);
    return it != routineIndex.end() ? &it->second : nullptr;
  }
  for (const ClassInfo* c = this; c; c = c->base)
    for (const RoutineEntry& r : c->routines)
      if (routine == r.name) return &r;
  return nullptr;
}

void ClassInfo::IndexRoutines() {
  routineIndex.clear();
  for (const RoutineEntry& r : routines) routineIndex.emplace(std::string_view(r.name), r);  // the first wins
  if (base) {
    if (base->indexed) {
      // emplace keeps an existing key, so the class's own routine hides a base's of the same name.
      for (const auto& [key, r] : base->routineIndex) routineIndex.emplace(key, r);
    } else {
      for (const ClassInfo* c = base; c; c = c->base)
        for (const RoutineEntry& r : c->routines) routineIndex.emplace(std::string_view(r.name), r);
    }
  }
  indexed = true;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

}  // namespace engine
