/*
 * Builds the poll and the post of world notices and reads the poll's answer. A missing "notices"
 * list fails the whole read, whereas a broken entry is only counted and the rest stay in order.
 */
#include "net/commands/NoticeCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::notice {

std::string PollText(int index) { return CommandText("notice.get.message.php").Add("index", index); }

std::string PostText(const std::string& message, int type) {
  return CommandText("notice.set.message.php").Add("message", message).Add("type", type);
}

engine::Result<PollAnswer> ReadPoll(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*doc, "notices", error);
  if (!list) return engine::Error{error};
  PollAnswer out;
  for (const nlohmann::json& item : *list) {
    const nlohmann::json* body = answer::Field(item, "text");
    const auto type = answer::Int(item, "type");
    // Type and text are both required, but the index is not: an entry without one is kept below
    // with an empty index.
    if (!type || !body || !body->is_string()) {
      ++out.skipped;
      continue;
    }
    out.notices.push_back({answer::Int(item, "index"), *type, body->get<std::string>()});
  }
  return out;
}

}  // namespace net::notice
