// How the client core reads the lobby's main screen, which the lobby subsystem builds later:
// the lobby installs a finder; until then there is no main screen.
#pragma once

#include <functional>
#include <optional>

namespace MainScreenHooks {

// What the attention markers read of the main screen: its last information answer's
// "ep_mark" (1 when the benefits board has something waiting).
struct MainScreenInfo {
  int epMark = 0;
};

// Returns the main screen's state, or nothing when the scene has no main screen.
using Finder = std::function<std::optional<MainScreenInfo>()>;
void SetFinder(Finder finder);  // an empty finder puts back "no main screen"
std::optional<MainScreenInfo> FindMainScreen();

}  // namespace MainScreenHooks
