// The account naming commands (answered by the sandbox's AccountCommands.cpp): the first name
// of a new member, and the player's or the guild's name change of the name page.
#pragma once

#include <string>

namespace net::account {

// The join: the new member's first name.
std::string JoinText(const std::string& nickname);
// The player's name change: the name, its colour, and whether the client offers it free.
std::string NicknameText(const std::string& nickname, int color, bool free);
// The guild's name change, in the same shape with "name" for the name.
std::string GuildNameText(const std::string& name, int color, bool free);

}  // namespace net::account
