// Reading the battle's server answers: each key with a default, so a missing or ill-typed key
// reads as absent and the handler decides what that means. Included by the controller's answer
// handlers only (it brings in the JSON reader).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace battle_answer {

// The answer as an object; nothing when the text is no JSON object.
inline std::optional<nlohmann::json> Parse(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  return j;
}

inline const nlohmann::json* Field(const nlohmann::json& o, const char* key) {
  if (!o.is_object()) return nullptr;
  const auto it = o.find(key);
  return it == o.end() ? nullptr : &*it;
}

// An integer (a whole number, or a text holding one); nothing when absent or of another type.
inline std::optional<std::int64_t> Int(const nlohmann::json& o, const char* key) {
  const nlohmann::json* v = Field(o, key);
  if (!v) return std::nullopt;
  if (v->is_number_integer()) return v->get<std::int64_t>();
  if (v->is_string()) {
    const std::string& t = v->get_ref<const std::string&>();
    if (t.empty() || t.size() > 19) return std::nullopt;
    std::size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    for (std::size_t k = i; k < t.size(); ++k)
      if (t[k] < '0' || t[k] > '9') return std::nullopt;
    try {
      return std::stoll(t);
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

inline int IntOr(const nlohmann::json& o, const char* key, int fallback) {
  const auto v = Int(o, key);
  return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : fallback;
}

inline std::string TextOr(const nlohmann::json& o, const char* key, const std::string& fallback = {}) {
  const nlohmann::json* v = Field(o, key);
  if (v && v->is_string()) return v->get<std::string>();
  if (v && v->is_number_integer()) return std::to_string(v->get<std::int64_t>());
  return fallback;
}

// The texts of an array (other elements skipped); nothing when the key is no array.
inline std::optional<std::vector<std::string>> Texts(const nlohmann::json& o, const char* key) {
  const nlohmann::json* v = Field(o, key);
  if (!v || !v->is_array()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& e : *v)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

}  // namespace battle_answer
