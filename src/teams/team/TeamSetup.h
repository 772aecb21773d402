// Installs the TEAM menu in the lobby and registers its `--open` routes.
#pragma once

namespace teams {
void InstallTeam();
}
