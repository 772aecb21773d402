// Saving the account's tutorial marks from a lobby screen: "profile.update.backup.php?" with
// "backup_data=" the battle controller's backup text, no handlers; then the lobby's marks that
// depend on the tutorial redraw. Marks that do not read as binary digits send nothing (logged).
#pragma once

namespace lobby {

void SaveTutorialBackup();

}  // namespace lobby
