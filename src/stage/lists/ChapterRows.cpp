/*
 * Rebuilds a chapter's column of stage rows from the stage table, and scrolls a tapped block into
 * place. The row builder makes one pass over the table, carrying along whether an uncleared stage
 * has been met. The scroll helper works from the block upwards and needs no knowledge of the rows.
 */
#include "stage/lists/ChapterRows.h"

#include <algorithm>

#include "data/game/CGameManager.h"
#include "data/tables/StageInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "stage/lists/StageButton.h"

namespace stage {

std::vector<StageButton*> BuildChapterRows(engine::GameObject& grid, engine::GameObject* parent, int chapterId,
                                           const std::string& dropId) {
  // The old rows leave the grid now (their objects go at the end of the frame), last first.
  std::vector<engine::GameObject*> old = grid.transform().children();
  // The loop runs over a copy of the child list, because SetParent takes rows out of the grid
  // while it runs.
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
    // Updated after SetButton, so the first uncleared stage itself still counts as open: with
    // cleared, uncleared, uncleared the rows receive false, false, true.
    earlierOpen = earlierOpen || !row->isClear;
    rows.push_back(b);
  }
  return rows;
}

bool SpringToBlock(engine::GameObject& block, bool onlyWhenScrollable) {
  using namespace engine::ui;
  ScrollView* view = nullptr;
  // The nearest clipped scroll view wins; ancestors without a clipping panel are passed over.
  for (engine::GameObject* o = block.parent(); o && !view; o = o->parent())
    if (auto* s = o->GetComponent<ScrollView>(); s && s->panel() && s->panel()->clipping() != Clipping::None) view = s;
  if (!view) return false;
  const engine::Vec3 inView = view->transform().InverseTransformPoint(block.transform().position());
  engine::Vec3 target = view->transform().localPosition();
  if (view->movement != Movement::Vertical) target.x = -inView.x;
  // A block at y -300 in the view's space gives a target of 300 and may spring; one at y 120 gives
  // -120 and is turned down below.
  if (view->movement != Movement::Horizontal) target.y = -inView.y;
  if (!(target.y > 0)) return false;
  if (onlyWhenScrollable) {
    engine::render::Rect content;
    if (!view->ContentBounds(content) || !(content.h > view->panel()->WorldClipRect().h)) return false;
  }
  view->SpringTo(target, 6.0f);
  return true;
}

}  // namespace stage
