// Installs the ladder modes' versus screens into the battle's versus-screen hook.
#pragma once

namespace modes {
void InstallVersusScreens();
}
