// The set page of the collection book: one row per collection set, the sets whose reward is
// ready first, then by id. The records are the book's group table; without it the page is
// empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "engine/objects/Component.h"
#include "engine/ui/ScrollView.h"
#include "inventory/collection/CollectionSetItem.h"

namespace inventory {

class CollectionPanel;

class CollectionSets : public engine::Component {
  ENGINE_COMPONENT(CollectionSets, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CollectionSets>& b);

  // A record's order text: "{0:D1}_{1:D3}" of 0 for a ready reward, else 9, and the set id.
  static std::string SortValue(const CollectionInfo& set);

  void ShowSets();
  // Redraws the header and the notices, rebuilds the rows, keeps the scroll place.
  void RefreshCollection();
  void SetCollectionPanel(CollectionPanel* panel) { m_collectionPanel = panel; }
  // Shows or hides the list (and its empty-page text) while the page's group view shows.
  void ShowList(bool shown);

  // Read by tests and screenshots.
  const std::vector<CollectionSetRow>& rows() const { return m_setsList->rows; }
  UIReuseableGrid* grid() const { return i_objCollectionGrid; }

 protected:
  void Awake() override;
  void OnEnable() override { ShowSets(); }

 private:
  void BuildRows();

  UIReuseableGrid* i_objCollectionGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  UIReuseableGrid::CellTemplate m_objPrefabCollectionCard;
  std::shared_ptr<CollectionSetRows> m_setsList = std::make_shared<CollectionSetRows>();
  CollectionPanel* m_collectionPanel = nullptr;
};

}  // namespace inventory
