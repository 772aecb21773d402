// Installs the stage road in the lobby: the adventure map (DUNGEON), the normal and special
// stage lists (NORMAL_STAGE, SPECIAL_STAGE) and the `--open` route "chapter:<id>".
#pragma once

namespace stage {
void InstallStageRoad();
}
