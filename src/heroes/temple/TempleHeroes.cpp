/*
 * Lists the heroes that powder can buy and turns a summon request into a confirmation popup.
 * ShowHeroes makes display records from the design rows, sorts them by a text key and fills
 * m_rows, which the cells read by number. m_heroList owns the records and m_rows only points at
 * them, so both are rebuilt together. The summon itself is sent by TemplePanel once the popup is
 * confirmed.
 */
#include "heroes/temple/TempleHeroes.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/temple/TemplePanel.h"
#include "lobby/CLobbyUIManager.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

void TempleHeroes::Bind(engine::ClassBinder<TempleHeroes>& b) {
  b.Method("ShowHeroes", &TempleHeroes::ShowHeroes);
  b.Method("RefreshCollection", &TempleHeroes::RefreshCollection);
  b.Method("OnClickHeroSummon", &TempleHeroes::OnClickHeroSummon);
}

void TempleHeroes::Awake() {
  GameObject* self = &gameObject();
  i_labelSortValue = layerui::MakeLabel("SortValue", self, {200, 420, 0}, 220, 28, 20, 3);
  // The cell offset works out as {-200, 295}: one cell width left of the centre, and half a cell
  // below the top edge, 760 / 2 - 170 / 2.
  i_objCollectionGrid = UIReuseableGrid::MakeInScrollView(*self, "CollectionScroll", "CollectionGrid",
                                                          {{0, 0, 0},
                                                           kListWidth,
                                                           kListHeight,
                                                           2,
                                                           {-kCellWidth, kListHeight / 2 - kCellHeight / 2, 0},
                                                           3,
                                                           kCellWidth,
                                                           kCellHeight},
                                                          &i_scroll);
  // The cells share this one list object. ShowHeroes must therefore refill it in place: a new list
  // in m_rows would leave them reading the old one.
  m_objPrefabCollectionHero = [rows = std::shared_ptr<const CellRowList>(m_rows)](GameObject& parent) {
    return HeroButtonScript::MakeListCell(parent, rows);
  };
}

std::string TempleHeroes::SetSortValue(const HeroInfo* hero, const std::vector<int>& featured) {
  if (!hero) return "999999";
  const auto it = std::find(featured.begin(), featured.end(), hero->nHeroId);
  const int position = it == featured.end() ? 9 : static_cast<int>(it - featured.begin());
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(hero->nHeroId);
  const int collection = row && *row ? (*row)->nCollectionId : 0;
  // A hero at index 1 of the featured list with collection number 57 gives "1_000057", one not
  // featured "9_000057". The zeros make text order follow number order; without them "100" would
  // come before "57".
  return Format("{0}_{1:D6}", position, collection);
}

void TempleHeroes::SortByUser(std::vector<const HeroInfo*>& heroes, const std::vector<int>& featured) {
  // The texts are made once: the comparison never reads the featured row itself.
  std::vector<std::pair<std::string, const HeroInfo*>> keyed;
  keyed.reserve(heroes.size());
  for (const HeroInfo* h : heroes) keyed.emplace_back(SetSortValue(h, featured), h);
  // Stable, so heroes with equal texts keep the order they came in.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) heroes[i] = keyed[i].second;
}

void TempleHeroes::ShowHeroes() {
  if (!i_objCollectionGrid) return;
  i_scroll->ResetPosition();
  // The old records go away: no cell, shown or pooled, keeps pointing at one.
  for (HeroButtonScript* c : i_objCollectionGrid->gameObject().GetComponentsInChildren<HeroButtonScript>(true))
    c->SetBlank();
  // The rows still point at the freed records until they are cleared below, so nothing in between
  // may read m_rows.
  m_heroList.clear();
  for (const auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc) {
    // nMileage is the price that TemplePanel compares with the owned powder; a row priced below 1
    // is not offered.
    if (!row || row->nMileage < 1) continue;
    // Each record has its own allocation, so its address holds while the vector grows. The sort
    // and the rows keep plain pointers to it.
    m_heroList.push_back(std::make_unique<HeroInfo>(
        CGameManager::Instance().GenerateHeroInfoData(row->nHeroId, 1, 0, 0, 0, 1, 1, true, 0, 0, 0, 0, 0, "", 0)));
  }
  std::vector<const HeroInfo*> order;
  for (const auto& h : m_heroList) order.push_back(h.get());
  SortByUser(order, CUtils::GetGachaHeroList(0));
  m_rows->rows.clear();
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < order.size(); ++i) {
    m_rows->rows.emplace_back(order[i], std::string(), &gameObject());
    numbers.emplace_back(static_cast<int>(i));
  }
  m_nHeroCount = static_cast<int>(order.size());
  // The grid gets only the positions 0 to n - 1, and entry i stands for row i of m_rows.
  i_objCollectionGrid->SetDataList(m_objPrefabCollectionHero, numbers, "SetButtonTempleMode", true);
}

std::vector<int> TempleHeroes::listedHeroIds() const {
  std::vector<int> out;
  for (const CellRow& r : m_rows->rows)
    if (const HeroInfo* h = r.Hero(0)) out.push_back(h->nHeroId);
  return out;
}

void TempleHeroes::RefreshCollection() {
  // Hands over the same numbers without new records or a new sort, so the order on screen stays as
  // it was even when the featured list would now read differently.
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_rows->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  i_objCollectionGrid->ChangeListData(numbers);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

void TempleHeroes::OnClickHeroSummon(const engine::Value& heroRow) {
  // The card sends its own object; a list with the design row id works too.
  const HeroInfo* fromCard = HeroDetailUI::HeroOf(heroRow.AsObject());
  const int heroId = fromCard ? fromCard->nHeroId : TempleRowHeroId(heroRow);
  if (heroId == 0) return;
  GameObject* receiver = m_templePanel ? &m_templePanel->gameObject() : nullptr;
  // The OK goes to the panel's object with the bare id, a form TempleRowHeroId reads as well as a
  // list.
  PopupUI::Instance().Show(Localization::Get("ALERT"),
                           Format(Localization::Get("TEMPLE_SUMMON_DESC"),
                                  Localization::Get("HERO_NAME_" + std::to_string(heroId))),
                           2, receiver, "AskHeroSummon", "", engine::Value(heroId));
}

}  // namespace heroes
