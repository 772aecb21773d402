/*
 * Builds a page of six set cells in two columns and fills it from the collection group table. Make
 * sets the page number and the cells, Awake looks for the panel above the page, and SetGroups
 * hands each matching record to a cell together with that panel, so it relies on both having run.
 */
#include "inventory/collection/CollectionGroup.h"

#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "inventory/collection/CollectionPanel.h"

using engine::GameObject;

namespace inventory {

void CollectionGroup::Bind(engine::ClassBinder<CollectionGroup>& b) {
  b.Method("SetGroups", &CollectionGroup::SetGroups);
}

CollectionGroup* CollectionGroup::Make(GameObject& parent, int groupId) {
  GameObject* page = GameObject::Create("CollectionGroupPage", &parent);
  auto* g = page->AddComponent<CollectionGroup>();
  g->i_nGroupId = groupId;
  for (int i = 0; i < kCells; ++i) {
    CollectionSetScript* cell = CollectionSetScript::Make(*page);
    // Cells run left to right, then down: i = 3 gives x = 170 and y = 250 - 170 * 1 = 80.
    cell->transform().SetLocalPosition({i % 2 == 0 ? -170.0f : 170.0f, 250.0f - 170.0f * static_cast<float>(i / 2), 0});
    g->i_objCollectionSets.push_back(cell);
  }
  return g;
}

void CollectionGroup::Awake() {
  for (engine::Transform* t = transform().parent(); t && !m_collectionPanel; t = t->parent())
    m_collectionPanel = t->gameObject().GetComponent<CollectionPanel>();
}

void CollectionGroup::SetGroups() {
  std::size_t next = 0;
  for (const auto& [id, info] : CGameManager::Instance().GameData().dicCollectionGroupData) {
    // Integer division picks the page: id 103 gives 1, id 205 gives 2.
    if (!info || info->nId / 100 != i_nGroupId) continue;
    if (next >= i_objCollectionSets.size()) {
      engine::log::Info("collection", "group page " + std::to_string(i_nGroupId) + " has no cell for group " +
                                          std::to_string(info->nId));
      break;
    }
    i_objCollectionSets[next++]->SetCollection(*info, m_collectionPanel);
  }
  for (; next < i_objCollectionSets.size(); ++next) i_objCollectionSets[next]->SetBlank();
}

}  // namespace inventory
