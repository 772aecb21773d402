#include "net/commands/LobbyCommands.h"

#include "net/commands/CommandText.h"

namespace net::lobby {

std::string EventShopListText(int eventId) { return CommandText("eventshop.get.list.php").Add("event_id", eventId); }

}  // namespace net::lobby
