// Per-class tables of the methods and routines that can be called or started by name. Each
// component class declares itself with ENGINE_COMPONENT and lists its names in one static
// `Bind` function next to the class:
//
//   class CFoo : public engine::Component {
//     ENGINE_COMPONENT(CFoo, engine::Component)
//    public:
//     static void Bind(engine::ClassBinder<CFoo>& b) {
//       b.Method("RetryByUser", &CFoo::RetryByUser);
//       b.Routine("SlowMotion", &CFoo::SlowMotion);
//     }
//   };
//
// Names are compile-time strings of our own code; a lookup of an unknown name finds nothing.
// A class sees the names of its base classes too, its own taking precedence.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineName.h"

namespace engine {

class Component;

struct ClassInfo {
  using MethodFn = std::function<void(Component&, const Value&)>;
  using RoutineFn = std::function<Routine(Component&, const Value&)>;

  struct Method {
    std::string_view name;
    Value::Kind parameter;  // Kind::None for a method without argument
    MethodFn call;
  };
  struct RoutineEntry {
    const char* name;
    RoutineFn start;
    RoutineName id;  // the name as a number, for stopping by name
  };

  // The per-frame calls a class answers (it or a base overrides the component's empty one);
  // the engine's passes skip the others. The plain component answers all of them; a class
  // derived without the declaration macro shares its base's table and so its base's calls:
  // every class that adds a per-frame call is declared with the macro.
  enum EngineCall : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kOverlay = 8, kAll = 15 };

  std::string_view name;
  const ClassInfo* base = nullptr;
  std::uint8_t engineCalls = kAll;
  std::vector<Method> methods;
  std::vector<RoutineEntry> routines;
  // Every routine this class can start by name, its bases' included, each name once (the
  // class's own first): made once with the class so a lookup is one hash, not a walk of texts.
  std::unordered_map<std::string_view, RoutineEntry> routineIndex;
  bool indexed = false;
  // Whether the widget walks look at this class (GameObject::SeenByWidgetWalks), as worked out
  // when `seenRound` classes had been named (0: not yet).
  mutable std::uint32_t seenRound = 0;
  mutable bool seenByWalks = false;

  // The method of that name here or in a base; the one whose parameter fits the value when
  // there are several, else one without parameter.
  const Method* FindMethod(std::string_view method, const Value& arg) const;
  const RoutineEntry* FindRoutine(std::string_view routine) const;
  bool IsA(const ClassInfo& other) const;
  // Fills routineIndex from the class's own routines and its base's.
  void IndexRoutines();

  template <class T>
  static ClassInfo Make(std::string_view name, const ClassInfo* base);
};

template <class T>
class ClassBinder {
 public:
  explicit ClassBinder(ClassInfo& info) : info_(info) {}

  void Method(std::string_view name, void (T::*fn)()) {
    Add(name, Value::Kind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); });
  }
  void Method(std::string_view name, void (T::*fn)(const Value&)) {
    // Takes any argument, including none; listed as a JSON-kind parameter so it fits last.
    info_.methods.push_back({name, kAnyKind, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v); }});
  }
  void Method(std::string_view name, void (T::*fn)(bool)) {
    Add(name, Value::Kind::Bool, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v.AsBool()); });
  }
  void Method(std::string_view name, void (T::*fn)(int)) {
    Add(name, Value::Kind::Int,
        [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(static_cast<int>(v.AsInt())); });
  }
  void Method(std::string_view name, void (T::*fn)(std::int64_t)) {
    Add(name, Value::Kind::Int, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v.AsInt()); });
  }
  void Method(std::string_view name, void (T::*fn)(float)) {
    Add(name, Value::Kind::Float, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v.AsFloat()); });
  }
  void Method(std::string_view name, void (T::*fn)(const std::string&)) {
    Add(name, Value::Kind::Text, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v.AsText()); });
  }
  void Method(std::string_view name, void (T::*fn)(GameObject*)) {
    Add(name, Value::Kind::Object, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v.AsObject()); });
  }

  void Routine(const char* name, engine::Routine (T::*fn)()) {
    info_.routines.push_back({name, [fn](Component& c, const Value&) { return (static_cast<T&>(c).*fn)(); },
                              RoutineName(name)});
  }
  void Routine(const char* name, engine::Routine (T::*fn)(const Value&)) {
    info_.routines.push_back({name, [fn](Component& c, const Value& v) { return (static_cast<T&>(c).*fn)(v); },
                              RoutineName(name)});
  }

  // Parameter kind recorded for methods that take a whole Value.
  static constexpr Value::Kind kAnyKind = static_cast<Value::Kind>(255);

 private:
  void Add(std::string_view name, Value::Kind kind, ClassInfo::MethodFn fn) {
    info_.methods.push_back({name, kind, std::move(fn)});
  }
  ClassInfo& info_;
};

template <class T>
ClassInfo ClassInfo::Make(std::string_view name, const ClassInfo* base) {
  ClassInfo info;
  info.name = name;
  info.base = base;
  if constexpr (requires(ClassBinder<T> & b) { T::Bind(b); }) {
    ClassBinder<T> binder(info);
    T::Bind(binder);
  }
  info.IndexRoutines();
  return info;
}

}  // namespace engine

// Declares a component class: its name for logs, its base for name lookups, and its tables.
#define ENGINE_COMPONENT(Class, Base)                                                                            \
 public:                                                                                                         \
  static const ::engine::ClassInfo& StaticClass() {                                                              \
    static const ::engine::ClassInfo info = [] {                                                                 \
      ::engine::ClassInfo i = ::engine::ClassInfo::Make<Class>(#Class, &Base::StaticClass());                    \
      using Empty = void (::engine::Component::*)();                                                             \
      i.engineCalls = static_cast<std::uint8_t>((std::is_same_v<decltype(&Class::Update), Empty> ? 0 : 1) |      \
                                                (std::is_same_v<decltype(&Class::FixedUpdate), Empty> ? 0 : 2) | \
                                                (std::is_same_v<decltype(&Class::LateUpdate), Empty> ? 0 : 4) |  \
                                                (std::is_same_v<decltype(&Class::OnOverlay), Empty> ? 0 : 8));   \
      return i;                                                                                                  \
    }();                                                                                                         \
    return info;                                                                                                 \
  }                                                                                                              \
  const ::engine::ClassInfo& GetClass() const override { return StaticClass(); }                                 \
                                                                                                                 \
 private:
