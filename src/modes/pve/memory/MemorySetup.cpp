#include "modes/pve/memory/MemorySetup.h"

#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/pve/memory/AreaLobbyPanel.h"
#include "modes/pve/memory/MemoryQuestButton.h"
#include "modes/pve/memory/MemoryStagePanel.h"

namespace modes {

void InstallMemory() {
  // The memory lobby and the trial and lost lobbies in place of their placeholders.
  auto& panels = LobbyHooks::Current().panels;
  panels[LobbyMenu::MEMORY_INFO] = [](engine::GameObject& parent) { return MemoryStagePanel::Make(parent); };
  panels[LobbyMenu::TRIAL_INFO] = [](engine::GameObject& parent) {
    return AreaLobbyPanel::Make(parent, AreaKind::TRIAL);
  };
  panels[LobbyMenu::LOST_STAGE] = [](engine::GameObject& parent) {
    return AreaLobbyPanel::Make(parent, AreaKind::LOST);
  };
  // The memory result's quest cells are the lobby's quest rows.
  ::MemoryQuestButton::SetMaker([](engine::GameObject& parent, const std::string& name) -> ::MemoryQuestButton* {
    return MemoryQuestButton::Make(parent, name);
  });
  // `--open memory:4006`: the memory lobby opened on chapter 4006's stage list.
  LobbyRoutes::Register("memory:4006", [](engine::GameObject&) {
    CGameManager::Instance().m_nMemoryChapter = 4006;
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ShowPanel(LobbyMenu::MEMORY_INFO);
  });
}

}  // namespace modes
