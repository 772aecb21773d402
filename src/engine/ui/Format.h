// The one composite formatter of the client: "{0}", "{0:D2}", "{1:00}", "{0:N0}", "{0:F1}",
// "{0:G3}" and friends, as localised texts and screens use them. It never throws: a
// placeholder without an argument, or one it cannot read, stays in the output as written.
// Numbers always use "." and "," whatever the machine's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::ui {

// One argument of Format: an integer, a float, a double or a text.
class FormatArg {
 public:
  FormatArg(int v) : v_(static_cast<std::int64_t>(v)) {}
  FormatArg(long v) : v_(static_cast<std::int64_t>(v)) {}
  FormatArg(long long v) : v_(static_cast<std::int64_t>(v)) {}
  FormatArg(unsigned v) : v_(static_cast<std::int64_t>(v)) {}
  FormatArg(unsigned long v) : v_(static_cast<std::int64_t>(v)) {}
  FormatArg(unsigned long long v) : v_(static_cast<std::int64_t>(v)) {}
  FormatArg(float v) : v_(v) {}
  FormatArg(double v) : v_(v) {}
  FormatArg(const char* v) : v_(std::string(v ? v : "")) {}
  FormatArg(std::string v) : v_(std::move(v)) {}
  FormatArg(std::string_view v) : v_(std::string(v)) {}

  // The argument written with a format specifier (the part after ':'; empty for none).
  std::string Write(std::string_view specifier) const;

 private:
  std::variant<std::int64_t, float, double, std::string> v_;
};

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, Args&&... args) {
  return FormatList(format, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// Shortest text that reads back as the same float ("0.1", "1.5", "100", "1E+20").
std::string ShortestFloat(float v);
std::string ShortestDouble(double v);
// Digits of an integer with "," between groups of three ("1,234,567").
std::string GroupDigits(std::int64_t v);

}  // namespace engine::ui
