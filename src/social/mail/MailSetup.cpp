#include "social/mail/MailSetup.h"

#include "engine/objects/GameObject.h"
#include "lobby/LobbyHooks.h"
#include "social/mail/MessageListPanel.h"
#include "social/mail/TicketPopupUI.h"

namespace social {

void InstallMail() {
  // The mailbox replaces the placeholder panel of MESSAGE; `--open MESSAGE` reaches it by its
  // menu name.
  LobbyHooks::Current().panels[LobbyMenu::MESSAGE] = [](engine::GameObject& parent) {
    return MessageListPanel::Make(parent);
  };
  // The lotto ticket 3777 of event 7, revealed (its screenshots wait for the reveal).
  LobbyRoutes::Register("ticket:3777",
                        [](engine::GameObject&) { TicketPopupUI::Instance().GetTicketInfo(3777, 7, nullptr, ""); });
}

}  // namespace social
