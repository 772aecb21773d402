#include "net/commands/ChatCommands.h"

#include <algorithm>

#include "net/commands/AnswerFields.h"

namespace net::chat {

std::string ChattingAddress(const std::string& chatServer) { return chatServer + "get.chatting.php"; }

engine::http::FormFields GuildChattingForm(int world, std::int64_t guildNo) {
  return {
      {"world", std::to_string(world)}, {"chat_type", "guild"}, {"guild_no", std::to_string(guildNo)}, {"index", "-1"}};
}

engine::http::FormFields ChannelChattingForm(int world, const std::string& channel) {
  return {{"world", std::to_string(world)}, {"chat_type", "ch"}, {"ch_no", channel}, {"guild_no", ""}, {"index", "-1"}};
}

engine::Result<int> ReadNewestIndex(const std::string& text) {
  // The parser skips the spaces around the answer.
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  std::string error;
  const nlohmann::json* lines = answer::NeedArray(*a, "messages", error);
  if (!lines) return engine::Error{error};
  if (lines->empty()) return engine::Error{"no lines in \"messages\""};
  if (!lines->back().is_object()) return engine::Error{"messages: the last line is not an object"};
  // An index of another kind reads as 0, as the mark has always taken it.
  const nlohmann::json* index = answer::Field(lines->back(), "index");
  if (!index || !index->is_number_integer()) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(index->get<std::int64_t>(), INT32_MIN, INT32_MAX));
}

}  // namespace net::chat
