#include "lobby/TutorialBackup.h"

#include "data/player/TutorialBackup.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/BackupCommands.h"

namespace lobby {

void SaveTutorialBackup() {
  // In the lobby the manager's save sends the text and redraws the marks.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) {
    m->SaveTutorial();
    return;
  }
  const std::string backup = TutorialBackupText();
  if (!backup.empty()) CWWWConnect::Instance().Connect(net::backup::SaveText(backup), nullptr, "", "");
}

}  // namespace lobby
