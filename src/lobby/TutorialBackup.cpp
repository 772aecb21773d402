#include "lobby/TutorialBackup.h"

#include "data/player/TutorialBackup.h"
#include "engine/objects/GameObject.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"

namespace lobby {

void SaveTutorialBackup() {
  const std::string backup = TutorialBackupText();
  if (!backup.empty())
    CWWWConnect::Instance().Connect("profile.update.backup.php?backup_data=" + CWWWConnect::Escape(backup), nullptr, "",
                                    "");
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->gameObject().BroadcastMessage("RefreshAlert");
}

}  // namespace lobby
