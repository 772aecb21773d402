#include "modes/ModesSetup.h"

#include "modes/arena/ArenaTeamEditor.h"

namespace modes {

void InstallModes() {
  // The arena teams' route.
  ArenaTeamEditor::InstallRoute();
}

}  // namespace modes
