// The stage library's install functions: the stage road in the lobby (the adventure map
// DUNGEON, the normal and special stage lists NORMAL_STAGE and SPECIAL_STAGE, and the `--open`
// route "chapter:<id>"), and the main screen with its mode doors.
#pragma once

namespace stage {
void InstallStageRoad();
// Registers the main screen's builder with its doors in the lobby (the MAIN panel).
void InstallMainScreen();
}  // namespace stage
