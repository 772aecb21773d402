// The one reset of the client's process-wide state for tests and benchmarks: the player model,
// the timer manager, the game manager's tables (when one lives), the server choice, the popup
// layers' covers, menus and notice queue, the service stand-ins, the device clock, the
// localisation table, the trace switch and the hook structs of every library. Fixtures call it
// before they build a world and after they tear their engine down.
#pragma once

namespace testsupport {

// Leaves the player model with a default account record (no quests, no tutorial).
void ResetGlobalState();

}  // namespace testsupport
