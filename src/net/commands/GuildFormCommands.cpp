/*
 * Builds the requests that create a guild and change its settings, and reads the player's guild id
 * and rank from the answer. Names and titles typed by the player are Base64-encoded before they
 * join the command.
 */
#include "net/commands/GuildFormCommands.h"

#include "engine/crypto/Crypto.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::guild {

using net::answer::Field;
using net::answer::Int;

std::string CreationText(const std::string& name, int symbol, int status, const std::string& title, int gems) {
  return CommandText("guild.creation.php")
      .Add("name", engine::crypto::Base64Encode(name))
      .Add("symbol", symbol)
      .Add("status", status)
      .Add("title", engine::crypto::Base64Encode(title))
      .Add("gems", gems);
}

std::string SetStatusText(int symbol, int status, const std::string& title) {
  // The name, color and free fields are fixed, so this request carries only the symbol, status and
  // title from its caller.
  return CommandText("guild.set.status.php")
      .Add("name", "")
      .Add("color", "")
      .Add("symbol", symbol)
      .Add("status", status)
      .Add("title", engine::crypto::Base64Encode(title))
      .Add("free", 0);
}

engine::Result<GuildFormAnswer> ReadGuildForm(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  GuildFormAnswer out;
  // An answer without a "user_data" object still succeeds, with both numbers 0; only text that is
  // no JSON object fails.
  if (const nlohmann::json* data = Field(*parsed, "user_data"); data && data->is_object()) {
    out.nGuildId = Int(*data, "GUILD_ID").value_or(0);
    out.nRank = net::answer::IntOr(*data, "RANK", 0);
  }
  return out;
}

}  // namespace net::guild
