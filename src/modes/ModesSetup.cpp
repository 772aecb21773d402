#include "modes/ModesSetup.h"

#include "modes/versus/VersusSetup.h"

namespace modes {

void InstallModes() {
  InstallVersusScreens();
}

}  // namespace modes
