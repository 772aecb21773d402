// Saving the account's tutorial marks from a lobby screen: the lobby manager's SaveTutorial
// (the tutorial marks' save with the shared backup text, no handlers; then the lobby's marks
// that depend on the tutorial redraw). Marks that do not read as binary digits send nothing.
#pragma once

namespace lobby {

void SaveTutorialBackup();

}  // namespace lobby
