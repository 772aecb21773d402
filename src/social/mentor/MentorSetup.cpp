#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "social/SocialSetup.h"
#include "social/mentor/MentoUI.h"
#include "social/mentor/MentorNeighbour.h"

namespace social {

void MentorNeighbour::Init() { MentoUI::Instance(); }
void MentorNeighbour::Show() { MentoUI::Instance().Show(); }

// The mentor overlay with its routes.
void InstallMentor() {
  LobbyHooks& lobby = LobbyHooks::Current();
  lobby.neighbours.mento = std::make_shared<MentorNeighbour>();
  lobby.neighbours.MainScreens().Register(lobby::MainScreen::Mento, [](engine::GameObject*, const std::string&) {
    LobbyHooks::Current().neighbours.MentoUI().Show();
  });
  // `tessar --open mentor`: the overlay over the main screen.
  LobbyRoutes::Register("mentor", [](engine::GameObject& ui) {
    if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>()) m->ShowPanel(LobbyMenu::MAIN);
    LobbyHooks::Current().neighbours.MentoUI().Show();
  });
}

}  // namespace social
