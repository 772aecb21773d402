// Type tests by the class records of ENGINE_COMPONENT instead of dynamic_cast: a walk of a few
// pointers up the record's bases, where dynamic_cast compares type names. Used by the UI's
// per-frame walks (draw lists, alpha and clip lookups, the fit check). The asked class must
// declare itself with ENGINE_COMPONENT (a class derived without the macro shares its base's
// record, so it is found as what its base is).
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace engine {

// The component as a T when its class is T or derives from it; else null.
template <class T>
T* ClassCast(Component* c) {
  return c && c->GetClass().IsA(T::StaticClass()) ? static_cast<T*>(c) : nullptr;
}
template <class T>
const T* ClassCast(const Component* c) {
  return c && c->GetClass().IsA(T::StaticClass()) ? static_cast<const T*>(c) : nullptr;
}

// GameObject::GetComponent<T> by class record: the first T not being destroyed.
template <class T>
T* FirstComponentOf(const GameObject& o) {
  for (const auto& c : o.components())
    if (T* t = ClassCast<T>(c.get()); t && !c->IsDestroying()) return t;
  return nullptr;
}

}  // namespace engine
