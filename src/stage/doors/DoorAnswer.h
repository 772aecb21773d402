// Reading the main-info answer in the door scripts: the answer as an object (anything else
// reads as an empty one), whole numbers with 0 for a missing key or one of another kind, and
// counts held to ±10^9 so the doors' sums and products of them stay in range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace maindoor {

inline nlohmann::json ParseAnswer(const std::string& text) {
  nlohmann::json d = nlohmann::json::parse(text, nullptr, false);
  return d.is_object() ? d : nlohmann::json::object();
}

inline std::int64_t Num(const nlohmann::json& d, const char* key) {
  const auto it = d.find(key);
  return it != d.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

inline int Int(const nlohmann::json& d, const char* key) {
  return static_cast<int>(std::clamp<std::int64_t>(Num(d, key), -1000000000, 1000000000));
}

}  // namespace maindoor
