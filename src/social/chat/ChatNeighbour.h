// The chat overlay behind lobby::IChatUI, installed as the lobby's chat neighbour: the main
// screen, the guild screens and the start-up preparation reach ChatUI only through it.
#pragma once

#include "lobby/neighbours/LobbyNeighbours.h"

namespace social {

class ChatNeighbour : public lobby::IChatUI {
 public:
  void Init() override;
  void Show(int nType, const std::string& strGuildWarNo, const std::string& strGuildName, bool bGuildChatAlert,
            engine::GameObject* objReceiver, const std::string& strFunc, bool flag = false) override;
  void Hide() override;
  void SetGuildMessageDirect(std::int64_t nGuildId, const std::string& msg) override;

  // Installs the neighbour, the main screen's chat opener, the guild-notice hook and the routes.
  static void Install();
};

}  // namespace social
