/*
 * Builds the guild quest requests and turns their answers into structs. A reader first parses the
 * text, then insists on the one part it cannot do without, and passes on the error if either step
 * fails. The quest object and the member rows go through the readers shared with the guild answer,
 * so a change there shows up here too.
 */
#include "net/commands/GuildQuestCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::guild {
namespace {

using net::answer::Field;
using net::answer::Int;
using net::answer::IntOr;
using net::answer::TextOr;

// Empty both for a missing key and for a value that is no whole number fitting an int.
std::optional<int> SmallInt(const json& o, const char* key) {
  const json* v = Field(o, key);
  return v ? net::answer::WholeAs<int>(*v) : std::nullopt;
}

// A reward code may come as text or as an integer; null, a float, a list or an object is refused.
bool IsCode(const json* v) { return v && (v->is_string() || v->is_number_integer()); }

}  // namespace

std::string QuestListText() { return CommandText("guild.get.quest.php"); }
std::string QuestUnlockText(int questType) {
  return CommandText("guild.unlock.quest.php").Add("quest_type", questType);
}
std::string QuestOpenText() { return CommandText("guild.open.quest.php"); }

engine::Result<std::vector<QuestOffer>> ReadQuestList(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  const json* list = net::answer::NeedArray(*parsed, "guild_temp_quest", error);
  if (!list) return engine::Error{error};
  std::vector<QuestOffer> out;
  for (const json& q : *list) {
    if (!q.is_object()) continue;
    const auto type = SmallInt(q, "QUEST_TYPE");
    const auto goal = SmallInt(q, "QUEST_GOAL");
    const auto top = SmallInt(q, "QUEST_REWARD_TOP");
    // One bad element drops only itself, so the list can be shorter than the one sent, or empty
    // without an error.
    if (!type || !goal || !top || !IsCode(Field(q, "QUEST_REWARD_NORMAL")) || !IsCode(Field(q, "QUEST_REWARD_PLAY")))
      continue;
    out.push_back({*type, *goal, TextOr(q, "QUEST_REWARD_NORMAL"), TextOr(q, "QUEST_REWARD_PLAY"), *top});
  }
  return out;
}

engine::Result<QuestObject> ReadQuestUnlock(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  const json* q = net::answer::NeedObject(*parsed, "guild_selected_quest", error);
  if (!q) return engine::Error{error};
  return ReadQuestObject(*q);
}

engine::Result<QuestOpenAnswer> ReadQuestOpen(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  json& a = *parsed;
  std::string error;
  if (!net::answer::NeedObject(a, "guild_data", error)) return engine::Error{error};
  // The member rows are read by the guild answer's one reader; this answer's guild object
  // need not name its guild.
  json guild = {{"guild_data", a["guild_data"]}};
  // Fills in 0 on the copy only, leaving the parsed answer as received. The 0 goes no further,
  // since just the members are taken from the result.
  if (!Int(guild["guild_data"], "GUILD_ID")) guild["guild_data"]["GUILD_ID"] = 0;
  auto read = ReadGuildDocument(guild);
  if (!read) return engine::Error{read.error()};
  QuestOpenAnswer out;
  out.members = std::move(read->members);
  // An absent, null or otherwise non-object quest leaves the field empty, and the members are
  // still returned.
  if (const json* q = Field(a, "guild_quest"); q && q->is_object()) out.quest = ReadQuestObject(*q);
  return out;
}

}  // namespace net::guild
