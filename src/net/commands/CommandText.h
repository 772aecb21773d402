// The builder of a world command's text, "path?key=value&key=value", that every command
// builder in src/net/commands/ uses: each value goes through the one command-value escaper,
// numbers are written with "." whatever the locale. Builders return the finished text for
// CWWWConnect::Connect.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

class CommandText {
 public:
  // `path` is the command path without "?" ("stage.start.php", "Rts/rts.get.team.php").
  explicit CommandText(std::string_view path);

  // One pair; the value is escaped.
  CommandText& Add(std::string_view key, std::string_view value);
  CommandText& Add(std::string_view key, const std::string& value) { return Add(key, std::string_view(value)); }
  CommandText& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) CommandText& Add(std::string_view key, T value) {
    return Add(key, std::string_view(std::to_string(value)));
  }
  // A float in its shortest text that reads back to the same value ("1", "1.2").
  CommandText& AddFloat(std::string_view key, float value);
  // A value already made of escaped pieces (a list joined by the builder); added as it is.
  CommandText& AddRaw(std::string_view key, std::string_view escaped);

  const std::string& Text() const { return text_; }
  operator const std::string&() const { return text_; }

 private:
  std::string text_;
  bool first_ = true;
};

// The shortest text of a float that reads back to the same value ("1", "0.35"); "1" when it
// cannot be written.
std::string ShortestFloatText(float value);

}  // namespace net
