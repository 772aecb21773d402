// The one field reader of the server's answers, used by the command readers in
// src/net/commands/: each key with a default, so a missing or ill-typed key reads as absent and
// the reader decides what that means; the Need* forms give an error naming the key. Included
// by .cpp files only (it brings in the JSON reader).
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/crypto/Result.h"

namespace net::answer {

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

// How a fraction reads: as absent (most readers), or cut toward zero (the readers whose server
// may write a whole number as a float).
enum class Fraction { Absent, Cut };

// The one number reader of the answers, which every reader in src/net/commands/ uses: a JSON
// value as a whole number in [lo, hi]. It takes a whole number, a text of at most 19 characters
// holding an optional "-" and digits, and with Fraction::Cut a finite fraction cut toward zero.
// Anything else reads as absent, and so does every value outside [lo, hi]: a whole number the
// JSON reader keeps unsigned past the signed 64-bit range, a float such as 1e300, a longer text.
// Nothing is ever cast from a value it does not fit.
inline std::optional<std::int64_t> Whole(const nlohmann::json& v, std::int64_t lo = INT64_MIN,
                                         std::int64_t hi = INT64_MAX, Fraction fraction = Fraction::Absent) {
  std::optional<std::int64_t> n;
  if (v.is_number_unsigned()) {
    const std::uint64_t u = v.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) n = static_cast<std::int64_t>(u);
  } else if (v.is_number_integer()) {
    n = v.get<std::int64_t>();
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    // [-2^63, 2^63) holds every double whose cut fits 64 bits; NaN fails both tests.
    if (fraction == Fraction::Cut && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
      n = static_cast<std::int64_t>(d);
  } else if (v.is_string()) {
    const std::string& t = v.get_ref<const std::string&>();
    const std::size_t digits = t.empty() ? 0 : t.size() - (t[0] == '-' ? 1 : 0);
    bool good = digits > 0 && t.size() <= 19;
    for (std::size_t k = t.size() - digits; good && k < t.size(); ++k) good = t[k] >= '0' && t[k] <= '9';
    if (good) {
      // At most 19 characters: the value fits 64 bits unless it is 19 digits past INT64_MAX.
      std::int64_t acc = 0;
      const bool negative = t[0] == '-';
      for (std::size_t k = t.size() - digits; good && k < t.size(); ++k) {
        const int d = t[k] - '0';
        if (acc > (INT64_MAX - d) / 10) good = false;
        else acc = acc * 10 + d;
      }
      if (good) n = negative ? -acc : acc;
    }
  }
  if (n && (*n < lo || *n > hi)) return std::nullopt;
  return n;
}

// The same reader for a count a screen shows, which keeps its side rather than reading as
// absent: a number past [lo, hi] (1e300, 18446744073709551615) is clamped to the nearer end. A
// text past 19 characters, a non-finite number and a fraction without Fraction::Cut stay absent.
inline std::optional<std::int64_t> Clamped(const nlohmann::json& v, std::int64_t lo, std::int64_t hi,
                                           Fraction fraction = Fraction::Absent) {
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return hi;
  if (v.is_number_float() && fraction == Fraction::Cut) {
    const double d = v.get<double>();
    if (d >= 9223372036854775808.0) return hi;
    if (d < -9223372036854775808.0) return lo;
  }
  const auto n = Whole(v, INT64_MIN, INT64_MAX, fraction);
  if (!n) return std::nullopt;
  return std::clamp(*n, lo, hi);
}

// The reader above bounded to the range of T (int ids and counts, 64-bit times and points).
template <std::integral T>
requires(std::is_signed_v<T> ||
         sizeof(T) < sizeof(std::int64_t)) std::optional<T> WholeAs(const nlohmann::json& v,
                                                                    Fraction fraction = Fraction::Absent) {
  const auto n = Whole(v, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                       static_cast<std::int64_t>(std::numeric_limits<T>::max()), fraction);
  if (!n) return std::nullopt;
  return static_cast<T>(*n);
}

// A key's value as a whole number of the signed 64-bit range; nothing when absent, of another
// type or out of range.
inline std::optional<std::int64_t> Int(const nlohmann::json& o, const char* key) {
  const nlohmann::json* v = Field(o, key);
  return v ? Whole(*v) : std::nullopt;
}

// A key's value as a T, or `fallback` when absent, of another type or out of T's range.
template <std::integral T>
T WholeOr(const nlohmann::json& o, const char* key, T fallback, Fraction fraction = Fraction::Absent) {
  const nlohmann::json* v = Field(o, key);
  if (!v) return fallback;
  return WholeAs<T>(*v, fraction).value_or(fallback);
}

inline int IntOr(const nlohmann::json& o, const char* key, int fallback) { return WholeOr<int>(o, key, fallback); }

inline std::string TextOr(const nlohmann::json& o, const char* key, const std::string& fallback = {}) {
  const nlohmann::json* v = Field(o, key);
  if (v && v->is_string()) return v->get<std::string>();
  if (v && v->is_number_unsigned()) return std::to_string(v->get<std::uint64_t>());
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

// The answer text as an object, or an error saying it is none.
inline engine::Result<nlohmann::json> ParseObject(const std::string& text) {
  auto j = Parse(text);
  if (!j) return engine::Error{"the answer is no JSON object"};
  return std::move(*j);
}

// A key that must be there: its value as a whole number, or an error naming the key.
inline engine::Result<std::int64_t> NeedInt(const nlohmann::json& o, const char* key) {
  if (!Field(o, key)) return engine::Error{std::string("missing key \"") + key + "\""};
  const auto v = Int(o, key);
  if (!v) return engine::Error{std::string("key \"") + key + "\" is not a whole number"};
  return *v;
}

// A key that must be there: its value as text (a whole number is written out), or an error
// naming the key.
inline engine::Result<std::string> NeedText(const nlohmann::json& o, const char* key) {
  const nlohmann::json* v = Field(o, key);
  if (!v) return engine::Error{std::string("missing key \"") + key + "\""};
  if (!v->is_string() && !v->is_number_integer())
    return engine::Error{std::string("key \"") + key + "\" is not a text"};
  return TextOr(o, key);
}

// A key that must be there and hold a whole number in T's range; the error names the key.
template <std::integral T>
engine::Result<T> NeedAs(const nlohmann::json& o, const char* key) {
  const auto v = NeedInt(o, key);
  if (!v) return engine::Error{v.error()};
  if (*v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      *v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
    return engine::Error{std::string("key \"") + key + "\" is out of range"};
  return static_cast<T>(*v);
}

// A key that must hold an object or an array; nullptr with the error set when it does not.
inline const nlohmann::json* NeedObject(const nlohmann::json& o, const char* key, std::string& error) {
  const nlohmann::json* v = Field(o, key);
  if (!v) error = std::string("missing key \"") + key + "\"";
  else if (!v->is_object()) error = std::string("key \"") + key + "\" is not an object";
  return v && v->is_object() ? v : nullptr;
}
inline const nlohmann::json* NeedArray(const nlohmann::json& o, const char* key, std::string& error) {
  const nlohmann::json* v = Field(o, key);
  if (!v) error = std::string("missing key \"") + key + "\"";
  else if (!v->is_array()) error = std::string("key \"") + key + "\" is not a list";
  return v && v->is_array() ? v : nullptr;
}

// A key that may be absent (then `fallback`) but, when there, holds a whole number; the error
// names the key.
inline engine::Result<std::int64_t> MayInt(const nlohmann::json& o, const char* key, std::int64_t fallback) {
  if (!Field(o, key)) return fallback;
  return NeedInt(o, key);
}

// A key that may be absent (then `fallback`) but, when there, holds a whole number in T's
// range; the error names the key.
template <std::integral T>
engine::Result<T> MayAs(const nlohmann::json& o, const char* key, T fallback) {
  if (!Field(o, key)) return fallback;
  return NeedAs<T>(o, key);
}

// The texts of a list that may be absent (then empty) but, when there, is a list; the error
// names the key.
inline engine::Result<std::vector<std::string>> MayTexts(const nlohmann::json& o, const char* key) {
  const nlohmann::json* v = Field(o, key);
  if (!v) return std::vector<std::string>{};
  if (!v->is_array()) return engine::Error{std::string("key \"") + key + "\" is not a list"};
  return *Texts(o, key);
}

// Reads several keys of one answer and keeps the first error: each call gives the value (or
// the fallback once something failed), and error() names the first bad key, after `where`
// ("arena_data: ") when the keys sit in an inner object.
class Reading {
 public:
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void Fail(const std::string& where, const std::string& error) {
    if (error_.empty()) error_ = where + error;
  }

  int Need(const nlohmann::json& o, const char* key, const std::string& where = {}) {
    return Narrow(NeedInt(o, key), key, where, 0);
  }
  std::int64_t NeedLong(const nlohmann::json& o, const char* key, const std::string& where = {}) {
    auto v = NeedInt(o, key);
    if (!v) Fail(where, v.error());
    return v ? *v : 0;
  }
  int May(const nlohmann::json& o, const char* key, int fallback, const std::string& where = {}) {
    return Narrow(MayInt(o, key, fallback), key, where, fallback);
  }
  std::string NeedText(const nlohmann::json& o, const char* key, const std::string& where = {}) {
    auto v = net::answer::NeedText(o, key);
    if (!v) Fail(where, v.error());
    return v ? *v : std::string();
  }
  // A text that may be absent (then empty) but, when there, is a text or a whole number.
  std::string MayText(const nlohmann::json& o, const char* key, const std::string& where = {}) {
    return Field(o, key) ? NeedText(o, key, where) : std::string();
  }
  std::vector<std::string> MayTexts(const nlohmann::json& o, const char* key, const std::string& where = {}) {
    auto v = net::answer::MayTexts(o, key);
    if (!v) Fail(where, v.error());
    return v ? std::move(*v) : std::vector<std::string>{};
  }
  // An inner object that must be there; an empty object (and the error) when it is not.
  const nlohmann::json& Object(const nlohmann::json& o, const char* key, const std::string& where = {}) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    std::string error;
    const nlohmann::json* v = NeedObject(o, key, error);
    if (!v) Fail(where, error);
    return v ? *v : kEmpty;
  }

 private:
  int Narrow(const engine::Result<std::int64_t>& v, const char* key, const std::string& where, int fallback) {
    if (!v) {
      Fail(where, v.error());
      return fallback;
    }
    if (*v < INT32_MIN || *v > INT32_MAX) {
      Fail(where, std::string("key \"") + key + "\" is out of range");
      return fallback;
    }
    return static_cast<int>(*v);
  }
  std::string error_;
};

}  // namespace net::answer
