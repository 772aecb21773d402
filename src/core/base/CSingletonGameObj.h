// The base of global managers that are scene components: found or made on first use and kept
// across scene changes (the game manager, the request queue, the sound and bundle managers).
// A destroyed instance is replaced on the next request.
#pragma once

#include <string>

#include "engine/objects/GameObject.h"

template <class T>
class CSingletonGameObj : public engine::Component {
 public:
  static const engine::ClassInfo& StaticClass() {
    static const engine::ClassInfo info = engine::ClassInfo::Make<CSingletonGameObj>("CSingletonGameObj",
                                                                                     &engine::Component::StaticClass());
    return info;
  }
  const engine::ClassInfo& GetClass() const override { return StaticClass(); }

  // The live instance: the recorded one, else an active one found in the loaded scenes, else a
  // new object named after the class with a new component.
  static T& Instance() {
    if (T* live = m_instance.Get()) return *live;
    if (T* found = engine::GameObject::FindObjectOfType<T>()) {
      m_instance = found;
      return *found;
    }
    engine::GameObject* object = engine::GameObject::Create(std::string(T::StaticClass().name));
    T* made = object->AddComponent<T>();  // its creation step runs here
    m_instance = made;
    return *made;
  }

  // Whether a live instance is recorded now; never finds or makes one.
  static bool IsValid() { return static_cast<bool>(m_instance); }

 protected:
  // The creation step: the object survives scene changes. Overrides call this first.
  void Awake() override { engine::GameObject::DontDestroyOnLoad(&gameObject()); }
  // The application-quit step forgets the instance.
  void OnApplicationQuit() override { m_instance.Reset(); }

  inline static engine::Ref<T> m_instance;
};
