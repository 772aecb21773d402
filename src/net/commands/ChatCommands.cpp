#include "net/commands/ChatCommands.h"

#include <algorithm>
#include <optional>

#include <simdjson.h>

#include "engine/crypto/Crypto.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::chat {

std::string ChattingAddress(const std::string& chatServer) { return chatServer + "get.chatting.php"; }
std::string PostChattingAddress(const std::string& chatServer) { return chatServer + "set.chatting.php"; }

engine::http::FormFields GuildChattingForm(int world, std::int64_t guildNo) {
  return RoomForm({std::to_string(world), true, "", guildNo}, -1);
}

engine::http::FormFields ChannelChattingForm(int world, const std::string& channel) {
  return RoomForm({std::to_string(world), false, channel, 0}, -1);
}

namespace {
engine::http::FormFields Form(const ChatRoom& room, const std::string* message, std::int64_t index) {
  engine::http::FormFields form;
  form.push_back({"world", room.world});
  form.push_back({"chat_type", room.guild ? "guild" : "ch"});
  if (!room.guild) form.push_back({"ch_no", room.channel});
  form.push_back({"guild_no", room.guild ? std::to_string(room.guildNo) : std::string()});
  if (message) form.push_back({"message", engine::crypto::Base64Encode(*message)});
  form.push_back({"index", std::to_string(index)});
  return form;
}
}  // namespace

engine::http::FormFields RoomForm(const ChatRoom& room, std::int64_t index) { return Form(room, nullptr, index); }

engine::http::FormFields RoomPostForm(const ChatRoom& room, const std::string& message, std::int64_t index) {
  return Form(room, &message, index);
}

void ChatAnswer::Reserve(std::size_t bytes) {
  if (bytes <= room_ - used_) return;
  blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
  used_ = 0;
  room_ = bytes;
}

std::string_view ChatAnswer::Keep(std::string_view text) {
  if (text.empty()) return {};
  Reserve(text.size());
  char* at = blocks_.back().get() + used_;
  std::copy(text.begin(), text.end(), at);
  used_ += text.size();
  return {at, text.size()};
}

namespace {
// The last member of that name (the JSON reader below keeps the last of repeated keys too).
std::optional<simdjson::dom::element> Member(simdjson::dom::object o, std::string_view key) {
  std::optional<simdjson::dom::element> found;
  for (const auto field : o)
    if (field.key == key) found = field.value;
  return found;
}

// The answer read on the fast path (the chat polls every few seconds, 50 lines an answer);
// nothing when the text needs the general reader: not a plain object with a "messages" list,
// or with a number this path does not read exactly as the general reader does (a fraction,
// an index or time past the integer range). Both give the same lines for every answer this
// path takes.
std::optional<ChatAnswer> ReadChatAnswerFast(const std::string& text) {
  thread_local simdjson::dom::parser parser;
  simdjson::dom::object root;
  if (parser.parse(text).get(root) != simdjson::SUCCESS) return std::nullopt;
  const auto messages = Member(root, "messages");
  simdjson::dom::array lines;
  if (!messages || messages->get(lines) != simdjson::SUCCESS) return std::nullopt;
  // A whole number as the general reader gives it; nothing for a fraction. The parser keeps a
  // number unsigned only past the signed range, which the general reader takes as absent.
  auto whole = [](simdjson::dom::element v, std::int64_t& out, bool& fraction) {
    if (v.is_int64()) out = v.get_int64().value_unsafe();
    else if (v.is_double()) fraction = true;
    else return false;
    return !fraction;
  };
  ChatAnswer out;
  out.lines.reserve(lines.size());
  // A JSON text's unescaped strings are no longer than the text: one block holds them all.
  out.Reserve(text.size());
  for (const simdjson::dom::element e : lines) {
    simdjson::dom::object o;
    if (e.get(o) != simdjson::SUCCESS) {
      out.complete = false;
      break;
    }
    // One pass over the element's keys; a repeated key's last value counts.
    std::optional<simdjson::dom::element> index, message, timestamp;
    for (const auto field : o) {
      if (field.key == "index") index = field.value;
      else if (field.key == "message") message = field.value;
      else if (field.key == "timestamp") timestamp = field.value;
    }
    bool fraction = false;
    ChatAnswerLine line;
    if (!index || !whole(*index, line.index, fraction)) {
      if (fraction) return std::nullopt;
      out.complete = false;
      break;
    }
    std::string_view text;
    if (message && message->get(text) == simdjson::SUCCESS) {
      line.hasMessage = true;
      line.message = out.Keep(text);
    }
    if (timestamp && !whole(*timestamp, line.timestamp, fraction) && fraction) return std::nullopt;
    out.lines.push_back(std::move(line));
  }
  return out;
}
}  // namespace

engine::Result<ChatAnswer> ReadChatAnswer(const std::string& text) {
  if (auto fast = ReadChatAnswerFast(text)) return std::move(*fast);
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  std::string error;
  const nlohmann::json* lines = answer::NeedArray(*a, "messages", error);
  if (!lines) return engine::Error{error};
  ChatAnswer out;
  out.lines.reserve(lines->size());
  out.Reserve(text.size());
  for (const nlohmann::json& e : *lines) {
    const nlohmann::json* index = e.is_object() ? answer::Field(e, "index") : nullptr;
    const auto number = index && index->is_number_integer() ? answer::Whole(*index) : std::nullopt;
    if (!number) {
      out.complete = false;
      break;
    }
    ChatAnswerLine line;
    line.index = *number;
    if (const nlohmann::json* m = answer::Field(e, "message"); m && m->is_string()) {
      line.hasMessage = true;
      line.message = out.Keep(m->get_ref<const std::string&>());
    }
    if (const nlohmann::json* t = answer::Field(e, "timestamp"); t && t->is_number_integer())
      line.timestamp = answer::Whole(*t).value_or(0);
    out.lines.push_back(std::move(line));
  }
  return out;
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
  return static_cast<int>(std::clamp<std::int64_t>(answer::Whole(*index).value_or(0), INT32_MIN, INT32_MAX));
}

}  // namespace net::chat
