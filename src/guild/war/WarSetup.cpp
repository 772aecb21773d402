#include "guild/GuildSetup.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarThumb.h"
#include "lobby/LobbyHooks.h"

namespace guild {

// The guild war's information panel replaces the placeholder of GUILD_WAR_INFO (`--open
// GUILD_WAR_INFO` reaches it by its menu name), and the guild-war screens draw their hero
// thumbnails with the guild-war cell.
void InstallGuildWar() {
  LobbyHooks::Current().panels[LobbyMenu::GUILD_WAR_INFO] = [](engine::GameObject& parent) {
    return GuildWarInfoPanel::Make(parent);
  };
  InstallGuildWarThumbs();
}

}  // namespace guild
