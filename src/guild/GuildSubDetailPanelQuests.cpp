// The guild lobby's quests: the quest list and the quest information popup.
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

void GuildSubDetailPanel::BuildQuestParts() {}

// --- Guild quests ---

void GuildSubDetailPanel::OnClickQuest() { NotBuilt("the guild quest list"); }
void GuildSubDetailPanel::OnClickCloseQuest() { i_objPopups[QuestList]->SetActive(false); }
void GuildSubDetailPanel::OnClickCloseQuestInfo() { i_objPopups[QuestInfo]->SetActive(false); }

}  // namespace guild
