// The tutorial marks' save, "profile.update.backup.php" (answered by the sandbox's
// WorldCommands.cpp), sent by the lobby, the tutorial overlay and the battle's tutorials.
#pragma once

#include <string>

namespace net::backup {

std::string SaveText(const std::string& backupData);

}  // namespace net::backup
