#include "stage/StageSetup.h"

#include "data/rules/CUtils.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "stage/lists/NormalStageListPanel.h"
#include "stage/lists/SpecialStageListPanel.h"
#include "stage/map/DungeonPanel.h"

namespace stage {

void InstallStageRoad() {
  auto& panels = LobbyHooks::Current().panels;
  panels[LobbyMenu::DUNGEON] = [](engine::GameObject& parent) { return DungeonPanel::Make(parent); };
  panels[LobbyMenu::NORMAL_STAGE] = [](engine::GameObject& parent) { return NormalStageListPanel::Make(parent); };
  panels[LobbyMenu::SPECIAL_STAGE] = [](engine::GameObject& parent) { return SpecialStageListPanel::Make(parent); };
  // The stage list of the sample chapters, for `tessar --open chapter:101`.
  for (const char* chapter : {"101", "102", "103"}) {
    const int id = CUtils::ParseInt(chapter);
    LobbyRoutes::Register(std::string("chapter:") + chapter, [id](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetChapterInfo", engine::Value(id));
    });
  }
}

}  // namespace stage
