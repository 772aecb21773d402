/*
 * Fills the set page with one row per collection set, ready rewards first. Awake builds the scroll
 * grid and a cell template that shares the row list, BuildRows refills that list from the game
 * data, and the grid is handed only row indexes. ShowSets starts the list again from the top,
 * while RefreshCollection swaps the indexes in place after a change.
 */
#include "inventory/collection/CollectionSets.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "inventory/collection/CollectionPanel.h"
#include "lobby/CLobbyUIManager.h"

using engine::GameObject;
using engine::ui::Format;

namespace inventory {
namespace {
constexpr float kListWidth = 690.0f, kListHeight = 740.0f;
constexpr float kRowStep = CollectionSetItem::kRowHeight + 10.0f;
}  // namespace

void CollectionSets::Bind(engine::ClassBinder<CollectionSets>& b) {
  b.Method("ShowSets", &CollectionSets::ShowSets);
  b.Method("RefreshCollection", &CollectionSets::RefreshCollection);
}

// The key is compared as text, so the id is padded: ready set 12 gives "0_012" and comes before
// unready set 7, "9_007". Text order matches number order for ids of up to three digits.
std::string CollectionSets::SortValue(const CollectionInfo& set) {
  return Format("{0:D1}_{1:D3}", set.nStatus == 1 ? 0 : 9, set.nId);
}

void CollectionSets::Awake() {
  GameObject* self = &gameObject();
  engine::ui::Label* empty = layerui::MakeLabel("Empty", self, {0, 0, 0}, 600, 40, 26, 12);
  empty->SetText(engine::ui::Localization::Get("COLLECTION_SET_EMPTY"));
  // The first row's centre lies half a row step below the view's top edge, so its step begins
  // flush with that edge.
  i_objCollectionGrid = UIReuseableGrid::MakeInScrollView(
      *self, "SetScroll", "SetGrid",
      {{0, -70, 0}, kListWidth, kListHeight, 12, {0, kListHeight / 2 - kRowStep / 2, 0}, 1, kListWidth, kRowStep},
      &i_scroll);
  // The template captures the shared row list itself, so cells made later see what BuildRows last
  // wrote. The list must be changed in place; putting a new object in m_setsList would leave the
  // cells on the old one.
  m_objPrefabCollectionCard = [rows = std::shared_ptr<const CollectionSetRows>(m_setsList)](GameObject& parent) {
    return CollectionSetItem::Make(parent, rows);
  };
}

void CollectionSets::BuildRows() {
  std::vector<CollectionSetRow>& rows = m_setsList->rows;
  rows.clear();
  std::vector<std::pair<std::string, const CollectionInfo*>> keyed;
  for (const auto& [id, set] : CGameManager::Instance().GameData().dicCollectionListData)
    if (set) keyed.emplace_back(SortValue(*set), set.get());
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The keyed pointers lead into the game data's own records, so the rows have to be rebuilt when
  // that table is replaced.
  for (const auto& k : keyed) rows.push_back({k.second, &gameObject()});
  if (engine::Transform* empty = gameObject().transform().Find("Empty")) empty->gameObject().SetActive(rows.empty());
}

void CollectionSets::ShowSets() {
  // The grid exists only after Awake; a call before that has nothing to fill.
  if (!i_objCollectionGrid) return;
  i_scroll->ResetPosition();
  BuildRows();
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_setsList->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  // The numbers are positions in the row list, so BuildRows has to run before them.
  i_objCollectionGrid->SetDataList(m_objPrefabCollectionCard, numbers, "SetCollectionSet", true);
}

void CollectionSets::ShowList(bool shown) {
  if (engine::Transform* scroll = gameObject().transform().Find("SetScroll")) scroll->gameObject().SetActive(shown);
  // The empty text needs both conditions, otherwise showing the list again would lay it over
  // filled rows.
  if (engine::Transform* empty = gameObject().transform().Find("Empty"))
    empty->gameObject().SetActive(shown && m_setsList->rows.empty());
}

void CollectionSets::RefreshCollection() {
  // The stat panel and the notice count are updated before the grid check, so they are refreshed
  // even when this page has no list yet.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  if (m_collectionPanel) m_collectionPanel->SetNotiCount();
  if (!i_objCollectionGrid) return;
  BuildRows();
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_setsList->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  i_objCollectionGrid->ChangeListData(numbers);
}

}  // namespace inventory
