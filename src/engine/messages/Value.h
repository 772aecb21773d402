// The single argument of a method called by name: none, a flag, an integer, a float, a text,
// an object reference or a JSON document. Popups, answer handlers and battle broadcasts pass
// their parameter through it.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

#include "engine/objects/Ref.h"

namespace engine {

class GameObject;

class Value {
 public:
  enum class Kind { None, Bool, Int, Float, Text, Object, Json };

  Value() = default;
  Value(bool b) : v_(b) {}
  Value(int i) : v_(static_cast<std::int64_t>(i)) {}
  Value(std::int64_t i) : v_(i) {}
  Value(float f) : v_(f) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(Ref<GameObject> o) : v_(std::move(o)) {}
  Value(GameObject* o);
  static Value FromJson(const nlohmann::json& j);

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool IsNone() const { return kind() == Kind::None; }

  // Readers convert between the two number kinds; any other mismatch gives the fallback.
  bool AsBool(bool fallback = false) const;
  std::int64_t AsInt(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0.0f) const;
  const std::string& AsText() const;     // empty text when not a text
  GameObject* AsObject() const;          // null when not an object or when it is gone
  const nlohmann::json& AsJson() const;  // a null document when not JSON

  // Whether this value can be given to a parameter of the given kind.
  bool Fits(Kind parameter) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, float, std::string, Ref<GameObject>,
               std::shared_ptr<const nlohmann::json>>
      v_;
};

}  // namespace engine
