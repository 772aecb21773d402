// Installs the ladder modes' lobby screens: the arena panel, the versus screens and their routes.
#pragma once

namespace modes {
void InstallModes();
}
