// Installs the event arena's and the test arena's lobby screens and routes.
#pragma once

namespace modes {
void InstallEventArena();
}
