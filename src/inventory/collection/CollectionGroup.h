// One group page of the collection book: the group records whose id / 100 is the page's
// number, one per cell in the table's order; the cells left over are emptied.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "inventory/collection/CollectionSetScript.h"

namespace inventory {

class CollectionPanel;

class CollectionGroup : public engine::Component {
  ENGINE_COMPONENT(CollectionGroup, engine::Component)
 public:
  static constexpr int kCells = 6;
  static void Bind(engine::ClassBinder<CollectionGroup>& b);

  // A page of that number under parent, with its cells.
  static CollectionGroup* Make(engine::GameObject& parent, int groupId);

  void SetGroups();

  // Read by tests.
  const std::vector<CollectionSetScript*>& cells() const { return i_objCollectionSets; }

 protected:
  void Awake() override;

 private:
  int i_nGroupId = 0;
  std::vector<CollectionSetScript*> i_objCollectionSets;
  CollectionPanel* m_collectionPanel = nullptr;
};

}  // namespace inventory
