/*
 * Builds the guild member request texts and reads their shared answer, where only a text that
 * fails to parse is an error.
 */
#include "net/commands/GuildMemberCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::guild {

std::string SetRankText(RankChange type, std::int64_t userId) {
  return CommandText("guild.set.rank.php").Add("type", static_cast<int>(type)).Add("rankno", userId);
}

std::string BlockText(std::int64_t userId) { return CommandText("guild.set.block.php").Add("block_id", userId); }

engine::Result<MemberActionAnswer> ReadMemberAction(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  MemberActionAnswer out;
  // A missing or unreadable rank leaves nOwnRank empty instead of 0, so a caller can tell no rank
  // from a rank.
  if (const nlohmann::json* user = net::answer::Field(*parsed, "user_data"); user && user->is_object())
    if (const nlohmann::json* rank = net::answer::Field(*user, "RANK"))
      if (const auto r = net::answer::WholeAs<int>(*rank)) out.nOwnRank = *r;
  return out;
}

}  // namespace net::guild
