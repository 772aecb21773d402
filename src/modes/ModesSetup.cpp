#include "modes/ModesSetup.h"

#include "modes/arena/ArenaTeamEditor.h"
#include "modes/versus/VersusSetup.h"

namespace modes {

void InstallModes() {
  InstallVersusScreens();
  // The arena teams' route.
  ArenaTeamEditor::InstallRoute();
}

}  // namespace modes
