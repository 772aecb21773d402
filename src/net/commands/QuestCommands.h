// The quest save, "profile.update.quest.php" (answered by the sandbox's LobbyCommands.cpp),
// which the battle, the lobby, the hero card and training send with the account's quest
// progress text; its answer carries only "user_data".
#pragma once

#include <string>

namespace net::quest {

// `completeQuestId` is empty when no quest is completed by this save.
std::string SaveText(const std::string& completeQuestId, const std::string& questData);

}  // namespace net::quest
