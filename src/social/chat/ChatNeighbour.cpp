/*
 * Thin bridge between the lobby and ChatUI: each override passes its call to the single overlay
 * instance, and Install hangs the bridge and its callbacks into the lobby, net and core hooks. The
 * callbacks look the neighbour up again when they run, so they follow whatever is installed at
 * that moment.
 */
#include "social/chat/ChatNeighbour.h"

#include "core/base/CoreHooks.h"
#include "core/ui/BonusBenefitOpenState.h"
#include "data/player/CUserData.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/NetHooks.h"
#include "social/chat/ChatUI.h"

namespace social {

// Asking for the instance is the whole job; the returned reference is dropped.
void ChatNeighbour::Init() { ChatUI::Instance(); }

void ChatNeighbour::Show(int nType, const std::string& strGuildWarNo, const std::string& strGuildName,
                         bool bGuildChatAlert, engine::GameObject* objReceiver, const std::string& strFunc, bool flag) {
  ChatUI::Instance().Show(nType, strGuildWarNo, strGuildName, bGuildChatAlert, objReceiver, strFunc, flag);
}

void ChatNeighbour::Hide() {
  // The check keeps a hide request from going through Instance() when there is no overlay to hide.
  if (ChatUI::HasInstance()) ChatUI::Instance().Hide();
}

void ChatNeighbour::SetGuildMessageDirect(std::int64_t nGuildId, const std::string& msg) {
  ChatUI::Instance().SetGuildMessageDirect(nGuildId, msg);
}

void ChatNeighbour::Install() {
  LobbyHooks& lobby = LobbyHooks::Current();
  lobby.neighbours.chat = std::make_shared<ChatNeighbour>();
  lobby.neighbours.MainScreens().RegisterChat([](int channel, bool guildMark, engine::GameObject* receiver,
                                                 const std::string& method) {
    LobbyHooks::Current().neighbours.ChatUI().Show(channel, "", "", guildMark, receiver, method);
  });
  // The billing manager's announcement notice goes into the player's guild room.
  NetHooks::Current().guildMessageDirect = [](const std::string& text) {
    // The guild id is read when the notice is sent, not at installation, so a later change of
    // guild is respected.
    LobbyHooks::Current().neighbours.ChatUI().SetGuildMessageDirect(CUserData::Instance().userInfoData.nGuildId, text);
  };
  // The benefits board's open state, as the common popup and the overlays read it.
  CoreHooks::Current().benefitBoard.state = [] { return tavrik::BonusBenefitOpenState::StateNumber(); };
  // `tessar --open chat:world` / `chat:guild`: the overlay over the main screen.
  LobbyRoutes::Register("chat:world", [](engine::GameObject& ui) {
    // A missing lobby manager skips only the panel switch; the chat still opens.
    if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>()) m->ShowPanel(LobbyMenu::MAIN);
    LobbyHooks::Current().neighbours.ChatUI().Show(1, "", "", false, nullptr, "");
  });
  LobbyRoutes::Register("chat:guild", [](engine::GameObject& ui) {
    if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>()) m->ShowPanel(LobbyMenu::MAIN);
    // ChatUI::Show takes 2 as the guild room and 3 as guild-war mode; other numbers, such as the 1
    // above, open the world room.
    LobbyHooks::Current().neighbours.ChatUI().Show(2, "", "", false, nullptr, "");
  });
}

}  // namespace social
