#include "modes/pve/maze/MazeSetup.h"

namespace modes {

void InstallMaze() {}

}  // namespace modes
