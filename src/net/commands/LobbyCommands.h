// The lobby shell's commands (answered by the sandbox's LobbyCommands.cpp).
#pragma once

#include <string>

namespace net::lobby {

// "eventshop.get.list.php": the goods of an event shop.
std::string EventShopListText(int eventId);

}  // namespace net::lobby
