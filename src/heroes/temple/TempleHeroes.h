// The temple's hero list: every design row with a powder price, as hero cells in temple mode
// (a tap opens the hero card in TEMPLE mode with this list as receiver), featured heroes of the
// temple's gacha row first in their featured order, the others by collection number. The
// card's summon button sends "OnClickHeroSummon" here, which asks for confirmation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "heroes/cell/HeroCellRow.h"

namespace heroes {

class TemplePanel;

class TempleHeroes : public engine::Component {
  ENGINE_COMPONENT(TempleHeroes, engine::Component)
 public:
  static constexpr float kCellWidth = 200.0f, kCellHeight = 170.0f;
  static constexpr float kListWidth = 620.0f, kListHeight = 760.0f;
  static void Bind(engine::ClassBinder<TempleHeroes>& b);

  // The sort text of one entry: "999999" without a hero, else "{0}_{1:D6}" of the hero's
  // position in the featured list (9 when not featured) and its collection number.
  static std::string SetSortValue(const HeroInfo* hero, const std::vector<int>& featured);
  // Orders the entries by their sort texts. The featured list is read once by the caller and
  // handed in, so one sort sees one order even when the row reshuffles on each read.
  static void SortByUser(std::vector<const HeroInfo*>& heroes, const std::vector<int>& featured);

  void ShowHeroes();
  void RefreshCollection();
  // From the card: a one-element list with the hero's design row id (or the hero cell's hero).
  void OnClickHeroSummon(const engine::Value& heroRow);
  void SetCollectionPanel(TemplePanel* panel) { m_templePanel = panel; }

  // Read by tests and screenshots: the listed design ids in list order.
  std::vector<int> listedHeroIds() const;
  UIReuseableGrid* grid() const { return i_objCollectionGrid; }
  engine::ui::Label* sortLabel() const { return i_labelSortValue; }

 protected:
  void Awake() override;
  void OnEnable() override { ShowHeroes(); }

 private:
  UIReuseableGrid* i_objCollectionGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  UIReuseableGrid::CellTemplate m_objPrefabCollectionHero;
  std::vector<std::unique_ptr<HeroInfo>> m_heroList;  // the records the cells point at
  std::shared_ptr<CellRowList> m_rows = std::make_shared<CellRowList>();
  TemplePanel* m_templePanel = nullptr;
  int m_nHeroCount = 0;
};

}  // namespace heroes
