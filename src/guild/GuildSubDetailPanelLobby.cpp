// The guild lobby's figures and turning wall, and the guild edit form it opens.
#include "guild/GuildSubDetailPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "guild/GuildPanel.h"

using engine::GameObject;
using engine::ui::Localization;

namespace guild {

void GuildSubDetailPanel::BuildLobbyParts() {}

void GuildSubDetailPanel::OnClickEdit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  NotBuilt("the guild edit form");
}

void GuildSubDetailPanel::CompleteEdit() { Complete(false); }

// --- Figures and wall ---

void GuildSubDetailPanel::SetLobbyHero() {}
void GuildSubDetailPanel::MoveWall() {}
void GuildSubDetailPanel::SpinGuildMenu(GameObject*) {}

void GuildSubDetailPanel::StopWall() {
  m_bIsWallMoving = false;
  RefreshStatus();
  i_labelTitleCenter->SetText(Localization::Get("GUILD_LOBBY_GUILD_WAR_TITLE"));
  i_labelTitleRight->SetText(Localization::Get("GUILD_LOBBY_RAID_TITLE"));
  i_labelTitleLeft->SetText("");
}

}  // namespace guild
