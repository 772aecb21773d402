/*
 * Builds the request that carries the caller's backup text as one field.
 */
#include "net/commands/BackupCommands.h"

#include "net/commands/CommandText.h"

namespace net::backup {

std::string SaveText(const std::string& backupData) {
  return CommandText("profile.update.backup.php").Add("backup_data", backupData);
}

}  // namespace net::backup
