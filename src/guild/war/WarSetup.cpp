#include <utility>

#include "data/player/CUserData.h"
#include "guild/GuildSetup.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarThumb.h"
#include "guild/war/GuildWarWaitingRoom.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildWarCommands.h"

namespace guild {

// The guild war's information panel replaces the placeholder of GUILD_WAR_INFO (`--open
// GUILD_WAR_INFO` reaches it by its menu name), and the guild-war screens draw their hero
// thumbnails with the guild-war cell.
void InstallGuildWar() {
  LobbyHooks::Current().panels[LobbyMenu::GUILD_WAR_INFO] = [](engine::GameObject& parent) {
    return GuildWarInfoPanel::Make(parent);
  };
  InstallGuildWarThumbs();
  // The panel as a returning player sees it: its first visit's picture tutorial already seen.
  LobbyRoutes::Register("guildwar:room", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    CUserData::Instance().SetTutorialDone(GuildWarInfoPanel::kTutorialStep);
    m->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
  });
  // The recruitment list: the guild recruits first (a refusal outside the recruiting hours
  // leaves the panel as the hour shows it), then the panel opens on its member list.
  LobbyRoutes::Register("war:members", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    CUserData::Instance().SetTutorialDone(GuildWarInfoPanel::kTutorialStep);
    CWWWConnect::Instance().Connect(net::guildwar::ApplyText(), nullptr, "", "");
    m->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
  });
  // The battle phase's enemy camp, and the attack view on its first standing member.
  for (const auto& [route, arrival] : {std::pair{"war:camps", GuildWarWaitingRoom::Arrival::CAMPS},
                                       std::pair{"war:attack", GuildWarWaitingRoom::Arrival::ATTACK}}) {
    const GuildWarWaitingRoom::Arrival at = arrival;
    LobbyRoutes::Register(route, [at](engine::GameObject& ui) {
      CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
      if (!m) return;
      CUserData::Instance().SetTutorialDone(GuildWarInfoPanel::kTutorialStep);
      GuildWarWaitingRoom::NextArrival() = at;
      m->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
    });
  }
}

}  // namespace guild
