#include "stage/lists/ChapterRows.h"

#include <algorithm>

#include "data/game/CGameManager.h"
#include "data/tables/StageInfo.h"
#include "engine/objects/GameObject.h"
#include "stage/lists/StageButton.h"

namespace stage {

std::vector<StageButton*> BuildChapterRows(engine::GameObject& grid, engine::GameObject* parent, int chapterId,
                                           const std::string& dropId) {
  // The old rows leave the grid now (their objects go at the end of the frame), last first.
  std::vector<engine::GameObject*> old = grid.transform().children();
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    (*it)->transform().SetParent(nullptr);
    (*it)->SetActive(false);
    engine::GameObject::Destroy(*it);
  }
  std::vector<StageButton*> rows;
  bool earlierOpen = false;  // an earlier stage of the chapter is not cleared
  for (auto& [id, row] : CGameManager::Instance().GameData().dicStageData) {
    if (!row || row->nChapterId != chapterId) continue;
    const bool pointer = !dropId.empty() && std::find(row->dropInfoList.begin(), row->dropInfoList.end(), dropId) !=
                                                row->dropInfoList.end();
    StageButton* b = StageButton::Make(grid, std::to_string(row->nId));
    b->gameObject().transform().SetLocalPosition({0, -static_cast<float>(StageButton::kRowHeight * rows.size()), 0});
    b->SetButton(row.get(), parent, earlierOpen, pointer);
    earlierOpen = earlierOpen || !row->isClear;
    rows.push_back(b);
  }
  return rows;
}

}  // namespace stage
