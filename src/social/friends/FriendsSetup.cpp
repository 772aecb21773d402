#include "social/friends/FriendsSetup.h"

#include "core/ui/PopupUI.h"
#include "lobby/LobbyHooks.h"
#include "social/friends/FriendListPanel.h"
#include "social/friends/FriendMessagePopup.h"
#include "social/friends/FriendRequestDetail.h"

namespace social {

void InstallFriends() {
  // The friends menu replaces the placeholder panel of FRIEND; `--open FRIEND` reaches it by
  // its menu name.
  LobbyHooks::Current().panels[LobbyMenu::FRIEND] = [](engine::GameObject& parent) {
    return FriendListPanel::Make(parent);
  };
  FriendMessagePopup::RegisterPopupMenu();
  FriendRequestDetail::RegisterPopupMenu();
  // The message page over the main screen, addressed to no one yet (a send is refused by the
  // server): the page as the profile popup opens it.
  LobbyRoutes::Register("friend:message", [](engine::GameObject&) { PopupUI::Instance().ShowFriendMessagePopup(0); });
}

}  // namespace social
