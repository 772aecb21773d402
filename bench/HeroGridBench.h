// The shared fixture of the hero grid benchmarks: n owned heroes with their design rows, and
// the team inventory's recycling grid in its clipped scroll view (five lines of three cells
// shown) with the hero cells' row list. heroes_cell_grid scrolls it; inventory_collection
// times its fill beside the collection book's hero page of as many design heroes.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "heroes/cell/HeroButtonScript.h"

namespace herogridbench {

class TeamGridOwner : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(TeamGridOwner, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TeamGridOwner>&) {}
  std::vector<int> CurrentTeam() const override { return {1, 2, 3, 4, 5}; }
  bool IsSelectMode() const override { return true; }
  int CurrentCost() const override { return 40; }
};

// Design rows 1001.. and owned heroes 1.. of them; the hero records the cells show.
inline std::vector<std::unique_ptr<HeroInfo>> MakeHeroes(int n) {
  auto& design = CGameManager::Instance().GameData().dicHeroDesc;
  std::vector<std::unique_ptr<HeroInfo>> heroes;
  for (int i = 1; i <= n; ++i) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 1000 + i;
    row->nBaseHeroId = 100 + i % 40;
    row->nDesignId = 1000 + i;
    row->nRarity = 1 + i % 6;
    row->nMaxEvolutionRarirty = 6;
    row->nUnitType = static_cast<UnitType>(i % 8);
    row->nCollectionId = i;
    row->isCollection = true;
    row->nGetStatus = i % 3;
    row->nFusionStatus = i % 5 == 0 ? 1 : 0;
    design.Set(1000 + i, row);
    MyHeroInfo mine;
    mine.nId = i;
    mine.nHeroId = 1000 + i;
    CUserData::Instance().userInfoData.heroList.Set(i, mine);
    auto h = std::make_unique<HeroInfo>();
    h->nId = i;
    h->nHeroId = 1000 + i;
    h->nBaseHeroId = 100 + i % 40;
    h->nCost = i % 50;
    h->nRarity = 1 + i % 7;
    heroes.push_back(std::move(h));
  }
  return heroes;
}

// The team inventory's recycling grid over the heroes' rows.
struct TeamGrid {
  static constexpr int kPerLine = 3, kLinesShown = 5;
  static constexpr float kCellHeight = 155.0f, kWindow = kCellHeight * kLinesShown;

  explicit TeamGrid(const std::vector<std::unique_ptr<HeroInfo>>& heroes) {
    root = engine::GameObject::Create("Inventory");
    owner = root->AddComponent<TeamGridOwner>();
    for (const auto& h : heroes) rows->rows.emplace_back(h.get(), "LEVEL", &owner->gameObject(), 1);
    engine::GameObject* view = engine::GameObject::Create("Scroll", root);
    auto* panel = view->AddComponent<engine::ui::Panel>();
    panel->SetClipping(engine::ui::Clipping::SoftClip);
    panel->SetClipRegion(0, 0, 600, kWindow);
    scroll = view->AddComponent<engine::ui::ScrollView>();
    scroll->restrictWithinPanel = false;
    engine::GameObject* g = engine::GameObject::Create("Grid", view);
    g->transform().SetLocalPosition({-200, kWindow / 2 - kCellHeight / 2, 0});
    grid = g->AddComponent<UIReuseableGrid>();
    grid->maxPerLine = kPerLine;
    grid->cellWidth = 200;
    grid->cellHeight = kCellHeight;
    for (std::size_t i = 0; i < heroes.size(); ++i) numbers.emplace_back(static_cast<int>(i));
    prefab = [list = std::shared_ptr<const heroes::CellRowList>(rows)](engine::GameObject& parent) {
      return heroes::HeroButtonScript::MakeListCell(parent, list);
    };
  }
  // Hands the rows to the grid from its start, as the team screen's list does.
  void Fill() { grid->SetDataList(prefab, numbers, "SetButtonTeamMode", true); }

  engine::GameObject* root = nullptr;
  TeamGridOwner* owner = nullptr;
  std::shared_ptr<heroes::CellRowList> rows = std::make_shared<heroes::CellRowList>();
  engine::ui::ScrollView* scroll = nullptr;
  UIReuseableGrid* grid = nullptr;
  std::vector<engine::Value> numbers;
  UIReuseableGrid::CellTemplate prefab;
};

}  // namespace herogridbench
