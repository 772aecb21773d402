#include "events/EventsSetup.h"
#include "events/challenge/SpecialChallengeUI.h"
#include "lobby/LobbyHooks.h"

namespace events {

// The special challenge board with its route: `--open challenge` asks for the list and shows
// the board over the lobby.
void InstallChallenge() {
  LobbyRoutes::Register("challenge", [](engine::GameObject&) { ShowSpecialChallenge(); });
}

void ShowSpecialChallenge() { tavrik::SpecialChallengeUI::Instance().RequestInfoAndShow(); }

}  // namespace events
