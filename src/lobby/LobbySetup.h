// The lobby library's install functions. InstallLobbyLinks puts the lobby in the lower
// libraries' hooks: the tip page's panel links and the alert banner's refreshes (CoreHooks),
// the coupon page's header refresh (NetHooks) and the language page's restart (GameUiHooks)
// reach the lobby manager of the lobby scene; outside the lobby scene they do nothing. Called
// by the program at start and by the lobby test fixture.
#pragma once

namespace lobby {
void InstallLobbyLinks();
// The lobby's own screens: the tutorial overlay (lobby::InstallTutorial), the event
// information page and the main mission content's quest save; and the battle library's
// quick-pass result pages as the neighbours' face (QuickResults()).
void InstallLobbyScreens();
// The main mission content's quest save through the lobby manager (an empty link only).
void InstallMissionSave();
}  // namespace lobby
