/*
 * Grows a command's text pair by pair; the shown ways of adding a pair end in AddRaw, which alone
 * places the separators.
 */
#include "net/commands/CommandText.h"

#include <charconv>

#include "net/CWWWConnect.h"

namespace net {

CommandText::CommandText(std::string_view path) : text_(path) { text_ += '?'; }

CommandText& CommandText::Add(std::string_view key, std::string_view value) {
  return AddRaw(key, CWWWConnect::Escape(value));
}

CommandText& CommandText::AddFloat(std::string_view key, float value) { return Add(key, ShortestFloatText(value)); }

CommandText& CommandText::AddRaw(std::string_view key, std::string_view escaped) {
  // The constructor has already written "?", so only later pairs need "&": x=1 then y=2 gives
  // "?x=1&y=2".
  if (!first_) text_ += '&';
  first_ = false;
  text_ += key;
  text_ += '=';
  text_ += escaped;
  return *this;
}

std::string ShortestFloatText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no ending zero, so the text is cut at `end`.
  return ec == std::errc() ? std::string(buffer, end) : std::string("1");
}

}  // namespace net
