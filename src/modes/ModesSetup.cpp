#include "modes/ModesSetup.h"

namespace modes {

void InstallModes() {}

}  // namespace modes
