/*
 * Builds the join and rename requests, each a script name followed by its named fields.
 */
#include "net/commands/AccountCommands.h"

#include "net/commands/CommandText.h"

namespace net::account {

std::string JoinText(const std::string& nickname) { return CommandText("profile.join.php").Add("nickname", nickname); }

// The flag travels as a number: a free change to colour 5 carries color 5 and free 1.
std::string NicknameText(const std::string& nickname, int color, bool free) {
  return CommandText("profile.set.nickname.php")
      .Add("nickname", nickname)
      .Add("color", color)
      .Add("free", free ? 1 : 0);
}

std::string GuildNameText(const std::string& name, int color, bool free) {
  return CommandText("guild.set.name.php").Add("name", name).Add("color", color).Add("free", free ? 1 : 0);
}

}  // namespace net::account
