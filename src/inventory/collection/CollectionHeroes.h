// The hero page of the collection book: every collectible design hero that passes the class
// buttons and the shared sort filter, five cells a row (blank cells fill the last row), heroes
// with a reward to claim first, then the stored sort key. The hero card pages through this
// list ("ShowHeroDetail" wraps at both ends) and redraws it after a claim.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "inventory/collection/CollectionHeroScript.h"

namespace inventory {

class CollectionPanel;

class CollectionHeroes : public engine::Component {
  ENGINE_COMPONENT(CollectionHeroes, engine::Component)
 public:
  // Class filter bits, the bit of a unit type clamped to 0..5.
  enum HeroType : int {
    NONE = 0,
    WARRIOR = 1,
    LANCER = 2,
    ARCHER = 4,
    PRIEST = 8,
    WIZARD = 16,
    FIGHTER = 32,
    ALL = 63
  };
  static constexpr int kClassButtons = 7;  // all classes, then one per class bit
  static constexpr const char* kSortKey = "collection_sort";
  static constexpr const char* kSortOrderKey = "collection_sort_order";
  static void Bind(engine::ClassBinder<CollectionHeroes>& b);

  // The class bit a unit type shows under.
  static int ClassBit(UnitType type);

  void ShowHeroes();
  void OnClickTypeSort(const engine::Value& bit);
  void OnClickAllType();
  void OnClickSortPopup();
  void OnChangeSortValue();
  void ShowHeroDetail(const engine::Value& index);
  void OnClickFirstHero();
  void RefreshCollection();
  void SetCollectionPanel(CollectionPanel* panel) { m_collectionPanel = panel; }

  // Read by tests and screenshots.
  const std::vector<CollectionHeroRow>& rows() const { return m_heroList->rows; }
  int heroCount() const { return m_nHeroCount; }
  int selectedType() const { return m_nSelectedType; }
  UIReuseableGrid* grid() const { return i_objCollectionGrid; }
  engine::ui::Sprite* classButton(int k) const { return i_spriteButtons[k]; }
  engine::ui::Label* sortLabel() const { return i_labelSortValue; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetButtons();
  void ShowHero(int index, bool open);

  UIReuseableGrid* i_objCollectionGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  engine::ui::Sprite* i_spriteButtons[kClassButtons] = {};
  UIReuseableGrid::CellTemplate m_objPrefabCollectionHero;
  std::shared_ptr<CollectionHeroRows> m_heroList = std::make_shared<CollectionHeroRows>();
  int m_nHeroCount = 0;     // real heroes in the rows, before the blank ones
  int m_nSelectedType = 0;  // class filter bits, 0 = all
  CollectionPanel* m_collectionPanel = nullptr;
};

}  // namespace inventory
