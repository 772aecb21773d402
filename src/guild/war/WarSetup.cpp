#include "data/player/CUserData.h"
#include "guild/GuildSetup.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarThumb.h"
#include "lobby/CLobbyUIManager.h"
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
  // The panel as a returning player sees it: its first visit's picture tutorial already seen.
  LobbyRoutes::Register("guildwar:room", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    CUserData::Instance().SetTutorialDone(GuildWarInfoPanel::kTutorialStep);
    m->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
  });
}

}  // namespace guild
