// Installs the teams library in the lobby: the training rooms' panels, popups and routes, and
// the TEAM menu with its routes.
#pragma once

namespace teams {
void InstallTeams();
}
