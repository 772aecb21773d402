/*
 * Builds the requests of two stamp boards and reads both answers with one reader, to which the
 * caller gives the list key of the board it asked for.
 */
#include "net/commands/EventStampCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::stamp {

std::string GEventText() { return CommandText("event.gconnect.main.php"); }
std::string NEventText() { return CommandText("event.nconnect.main.php"); }

engine::Result<StampAnswer> ReadStamp(const std::string& text, const char* listKey) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  StampAnswer out;
  out.day = answer::IntOr(*a, "day", 0);
  out.isGet = answer::IntOr(*a, "is_get", 0) == 1;
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*a, listKey, error);
  if (!list) return engine::Error{error};
  for (const nlohmann::json& d : *list) {
    if (!d.is_object()) continue;
    StampDayInfo info;
    // A day without a usable number is kept as day 0, so its rewards and its place in the list are
    // not lost.
    if (const nlohmann::json* day = answer::Field(d, "day"); day && day->is_number_integer())
      info.day = answer::WholeAs<int>(*day).value_or(0);
    if (auto rewards = answer::Texts(d, "reward")) info.rewards = std::move(*rewards);
    out.days.push_back(std::move(info));
  }
  return out;
}

}  // namespace net::stamp
