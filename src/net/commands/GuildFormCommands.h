// The guild form's commands (answered by the sandbox's GuildFormCommands.cpp): founding a
// guild, and the master's change of the own guild's ribbon, join type and description. The
// name change has its own command with the name page (AccountCommands: GuildNameText).
#pragma once

#include <cstdint>
#include <string>

#include "engine/crypto/Result.h"

namespace net::guild {

// "guild.creation.php?name=B&symbol=N&status=N&title=B&gems=N": B the Base64 of the UTF-8
// bytes; `gems` is the price the client read (the server charges its own).
std::string CreationText(const std::string& name, int symbol, int status, const std::string& title, int gems);
// "guild.set.status.php?name=&color=&symbol=N&status=N&title=B&free=0": the edit form sends no
// name and no colour, and the fixed "free=0".
std::string SetStatusText(int symbol, int status, const std::string& title);

// The answer of either command: the player's guild and rank after it ("user_data" "GUILD_ID"
// and "RANK", which the request queue has already put into the player model); 0 when the
// answer does not name them.
struct GuildFormAnswer {
  std::int64_t nGuildId = 0;
  int nRank = 0;
};
engine::Result<GuildFormAnswer> ReadGuildForm(const std::string& answer);

}  // namespace net::guild
