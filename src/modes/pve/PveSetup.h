// Installs the infinity tower panel, the hero quiz, the stage drop information and their routes.
#pragma once

namespace modes {
void InstallPve();
}
