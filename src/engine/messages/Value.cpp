/*
 * Builds and reads the single argument of a call by name. Each reader asks the variant for its own
 * type and returns a fallback on a mismatch instead of throwing. Fits decides which typed
 * overloads the value may go to.
 */
#include "engine/messages/Value.h"

#include <nlohmann/json.hpp>

#include "engine/objects/GameObject.h"

namespace engine {

Value::Value(GameObject* o) : v_(Ref<GameObject>(o)) {}

Value Value::FromJson(const nlohmann::json& j) {
  Value v;
  // The document is copied once here; copies of the Value then share it.
  v.v_ = std::make_shared<const nlohmann::json>(j);
  return v;
}

bool Value::AsBool(bool fallback) const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return fallback;
}

std::int64_t Value::AsInt(std::int64_t fallback) const {
  if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
  // Cuts toward zero: 2.9 gives 2, -2.9 gives -2.
  if (auto* f = std::get_if<float>(&v_)) return static_cast<std::int64_t>(*f);
  return fallback;
}

float Value::AsFloat(float fallback) const {
  if (auto* f = std::get_if<float>(&v_)) return *f;
  if (auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<float>(*i);
  return fallback;
}

const std::string& Value::AsText() const {
  // Static because the caller receives a reference that must outlive this call.
  static const std::string kEmpty;
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return kEmpty;
}

GameObject* Value::AsObject() const {
  if (auto* o = std::get_if<Ref<GameObject>>(&v_)) return o->Get();
  return nullptr;
}

const nlohmann::json& Value::AsJson() const {
  static const nlohmann::json kNull;
  if (auto* j = std::get_if<std::shared_ptr<const nlohmann::json>>(&v_)) return **j;
  return kNull;
}

bool Value::Fits(Kind parameter) const {
  const Kind k = kind();
  if (k == parameter) return true;
  const bool number = k == Kind::Int || k == Kind::Float;
  const bool numberParam = parameter == Kind::Int || parameter == Kind::Float;
  // An Int may go to a Float parameter and the reverse; a Bool fits only Bool.
  return number && numberParam;
}

}  // namespace engine
