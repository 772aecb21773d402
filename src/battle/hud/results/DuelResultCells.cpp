/*
 * Creates and fills the parts that several result screens have in common. The Make functions build
 * objects under the parent they are given and keep no state of their own. FillHeroCells runs later
 * on cells such as MakeHeroCells returns: it reads the team from CGameManager and the ranks from
 * the popup, so both must be in place before the call.
 */
#include "battle/hud/results/DuelResultCells.h"

#include <algorithm>

#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"

using engine::GameObject;

namespace duel_result {

GameObject* MakeTitle(const char* name, GameObject* parent, engine::Vec3 pos, const char* text, int size,
                      engine::Color c) {
  engine::ui::Label* l = layerui::MakeLabel(name, parent, pos, 600, size + 20, size, 43, c);
  l->SetText(text);
  return &l->gameObject();
}

void MakeBackdrop(GameObject* root, float boardY, float boardHeight) {
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", engine::Color(0, 0, 0, 1.0f), 1);
  if (boardHeight > 0.0f)
    layerui::MakeSprite("Board", root, {0, boardY, 0}, 640, boardHeight, "popup_board",
                        engine::Color::FromBytes(0x1c, 0x22, 0x33), 2);
}

void FillHeroCells(const std::vector<HeroThumbScript*>& cells, const ResultDetailPopupUI* popup) {
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  const std::size_t shown = std::min(team.size(), cells.size());
  // The gap narrows once the team no longer fits at full spacing, and the cells shrink by the same
  // ratio. Five heroes allow 620 / 5 = 124, so the gap stays 110 and the scale 1; six give 620 / 6
  // = 103.3 and a scale of about 0.94.
  const float gap = shown > 0 ? std::min(kHeroCellGap, kHeroRowWidth / static_cast<float>(shown)) : kHeroCellGap;
  const float scale = gap / kHeroCellGap;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    HeroThumbScript* cell = cells[i];
    if (!cell) continue;
    cell->CellObject().SetActive(i < shown);
    if (i >= shown) continue;
    cell->SetHeroThumb(team[i]);
    if (popup && popup->GetRankByIndex(static_cast<int>(i)) == 1) cell->SetAce();
    engine::Transform& t = cell->CellObject().transform();
    // Shifts the row left by half its span: five cells at gap 110 run from -220 to 220. At least
    // one cell is shown here, so the unsigned shown - 1 cannot wrap.
    t.SetLocalPosition({gap * static_cast<float>(i) - gap * static_cast<float>(shown - 1) / 2.0f, 0, 0});
    t.SetLocalScale({scale, scale, 1.0f});
  }
}

std::vector<HeroThumbScript*> MakeHeroCells(GameObject* parent, engine::Vec3 pos) {
  GameObject* row = GameObject::Create("Heroes", parent);
  row->transform().SetLocalPosition(pos);
  std::vector<HeroThumbScript*> cells;
  // No position is set here; FillHeroCells spaces the cells once the team size is known.
  for (int i = 0; i < kHeroCells; ++i) cells.push_back(HeroThumbScript::Create(*row, "Hero"));
  return cells;
}

GameObject* MakeDetailNextPanel(GameObject* root, float y, std::function<void()> onDetail,
                                std::function<void()> onNext) {
  GameObject* panel = GameObject::Create("NextPanel", root);
  panel->transform().SetLocalPosition({0, y, 0});
  layerui::MakeButton("Detail", panel, {-150, 0, 0}, 240, 80, "DETAILS", std::move(onDetail), nullptr, 50);
  layerui::MakeButton("Next", panel, {150, 0, 0}, 240, 80, "NEXT", std::move(onNext), nullptr, 50);
  return panel;
}

ResultDetailPopupUI* MakeStatisticsPopup(GameObject* root) {
  GameObject* o = GameObject::Create("ResultDetailPopup", root);
  return o->AddComponent<ResultDetailPopupUI>();
}

}  // namespace duel_result
