#include "guild/GuildSetup.h"

#include "guild/GuildPanel.h"
#include "lobby/LobbyHooks.h"

namespace guild {

void InstallGuild() {
  // The guild menu replaces the placeholder panel of GUILD; `--open GUILD` reaches it by its
  // menu name.
  LobbyHooks::Current().panels[LobbyMenu::GUILD] = [](engine::GameObject& parent) { return GuildPanel::Make(parent); };
  InstallMembers();
  InstallForm();
  InstallServices();
  InstallQuests();
  InstallGuildWar();
  InstallRaid();
}

}  // namespace guild
