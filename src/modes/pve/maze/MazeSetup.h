// Installs the maze run's panel and routes.
#pragma once

namespace modes {
void InstallMaze();
}
