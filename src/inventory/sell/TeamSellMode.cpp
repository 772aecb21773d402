/*
 * Runs the multi-sell overlay of the TEAM menu: it lists one tab's sellable entries, holds the
 * choice and sends the sale. Init clears the choice and calls ShowInven, which rebuilds and sorts
 * m_invenList, refreshes the totals and fills the grid. The Select methods change the choice and
 * call Refresh. OnClickSell opens a popup that is given "ProcessSell" as its answer, which sends
 * the command with the TEAM panel as receiver and hides the overlay. Hero rows point into
 * m_heroes, so both lists must be rebuilt together.
 */
#include "inventory/sell/TeamSellMode.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingFilter.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "inventory/items/InvenSortDetail.h"
#include "inventory/sell/HeroSellButtonScript.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"
#include "teams/team/TeamPanel.h"
#include "teams/team/TeamWeaponDetail.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {

namespace {
constexpr const char* kTeamSellModeArea = "sell";
UserInfo& Account() { return CUserData::Instance().userInfoData; }
// Turns the stored number into an order: 1 is ascending, any other number descending.
tavrik::SortingOrderTypes Order(int n) {
  return n == 1 ? tavrik::SortingOrderTypes::ASCENDING : tavrik::SortingOrderTypes::DESCENDING;
}
constexpr int kPerLine = 5;
constexpr float kCellHeight = 130.0f;
constexpr int kPanelDepth = 30;  // above TEAM's inventory panel (4), below the sell grid's (33)
// HEROES and POTENTIAL both count as a hero sale.
TeamPanel::SaleKind SaleKindOf(sell::Tab tab) {
  switch (tab) {
    case sell::Tab::ITEMS: return TeamPanel::SaleKind::ITEMS;
    case sell::Tab::OPTION_CARDS: return TeamPanel::SaleKind::CARDS;
    case sell::Tab::WEAPON: return TeamPanel::SaleKind::WEAPONS;
    default: return TeamPanel::SaleKind::HEROES;
  }
}
}  // namespace

// "ProcessSell" is handed to the popups as text, so a method renamed here needs the same change
// wherever its name is passed.
void TeamSellMode::Bind(engine::ClassBinder<TeamSellMode>& b) {
  b.Method("Init", &TeamSellMode::Init);
  b.Method("ProcessSell", &TeamSellMode::ProcessSell);
  b.Method("RefreshTeamHero", &TeamSellMode::RefreshTeamHero);
  b.Method("ShowAgain", &TeamSellMode::ShowAgain);
}

// Builds the overlay under the TEAM panel and returns it switched off. The stored sort defaults
// are written before it can be opened, so the first listing finds them.
GameObject* TeamSellMode::Make(GameObject& panel) {
  using layerui::MakeButton;
  using layerui::MakeLabel;
  using layerui::MakeSprite;
  GameObject* root = GameObject::Create("TeamSellMode", &panel);
  auto* m = root->AddComponent<TeamSellMode>();
  // Its own panel, drawn (and touched) over TEAM's inventory grid, whose clipping panel would
  // otherwise show through the overlay's background.
  root->AddComponent<engine::ui::Panel>()->SetDepth(kPanelDepth);
  // Wraps a method as a button callback. The overlay is looked up again at each press through the
  // Ref, so a press after it has gone does nothing.
  auto call = [root](void (TeamSellMode::*fn)()) {
    engine::Ref<GameObject> self(root);
    return [self, fn] {
      if (GameObject* o = self.Get())
        if (auto* s = o->GetComponent<TeamSellMode>()) (s->*fn)();
    };
  };
  // Over the inventory half of TEAM, under its tabs, and above its dim overlay.
  auto* bg = MakeSprite("BG", root, {0, -262, 0}, 710, 520, "team_sell_bg", Color{0.1f, 0.11f, 0.15f, 1}, 30);
  bg->SetTouchable(true);
  m->i_labelSelectCount = MakeLabel("Title", root, {-150, -30, 0}, 380, 34, 22, 32);
  m->i_labelTotalPowder = MakeLabel("TotalPowder", root, {150, -30, 0}, 160, 34, 22, 32, Color{0.9f, 0.75f, 1, 1});
  m->i_objHeroEvent = &MakeSprite("HeroEvent", root, {250, -30, 0}, 30, 30, "icon_event", Color{1, 0.6f, 0.2f, 1}, 32)
                           ->gameObject();
  m->i_labelDesc = MakeLabel("Desc", root, {0, -65, 0}, 680, 28, 16, 32, Color{1, 0.85f, 0.4f, 1});
  // The position of the first cell follows from the window: five columns of 140 fill the 700
  // width, so the first centre is at -350 + 70 = -280, and half a cell of 130 below the top edge
  // is 165 - 65 = 100. A new cell size has to change these numbers too.
  m->i_objInvenGrid = UIReuseableGrid::MakeInScrollView(
      *root, "SellScroll", "SellGrid", {{0, -262, 0}, 700, 330, 33, {-280, 165 - 65, 0}, kPerLine, 140, kCellHeight},
      &m->i_scroll);
  m->i_buttonSort = MakeButton("Sort", root, {-250, -465, 0}, 180, 50, "", call(&TeamSellMode::OnClickSortPopup),
                               &m->i_labelSortValue, 34);
  m->objBatchSelect = MakeButton("Batch30", root, {-60, -465, 0}, 170, 50, Localization::Get("SELL_BATCH_30"),
                                 call(&TeamSellMode::OnClickBatch30Select), nullptr, 34);
  MakeButton("SellClose", root, {110, -465, 0}, 140, 50, Localization::Get("BASIC_CLOSE"),
             call(&TeamSellMode::OnClickClose), nullptr, 34);
  MakeButton("SellOK", root, {265, -465, 0}, 160, 50, "", call(&TeamSellMode::OnClickSell), &m->i_labelButtonOK, 34);
  sell::WriteStoredDefaults();
  root->SetActive(false);
  return root;
}

// The widgets are tested for null because Make adds this component before it creates them.
void TeamSellMode::OnEnable() {
  m_nTotalPowder = 0;
  if (i_labelTotalPowder) i_labelTotalPowder->SetText("0");
  if (objBatchSelect) objBatchSelect->gameObject().SetActive(true);
  // The shared filter starts each opening with the stored hero order; ShowInven sets the option
  // cards' own order when that tab is listed.
  SharedSortFilter::ResetFilter(Order(engine::StoredSettings::Current().GetInt(sell::kSORTING_ORDER_HERO_KEY, 0)));
}

// Null when no TeamPanel stands above the overlay, so callers that use the object directly have to
// test it.
GameObject* TeamSellMode::TeamPanelObject() const {
  auto* t = gameObject().GetComponentInParent<TeamPanel>();
  return t ? &t->gameObject() : nullptr;
}

// Clears the choices of all tabs, not just the new one, so nothing chosen on one tab is carried
// into a sale on another. ShowInven(false, "") is the way to list again with the choice kept.
void TeamSellMode::Init(const std::string& tab) {
  engine::log::Trace(kTeamSellModeArea, "TeamSellMode.Init " + tab);
  m_dicSellHero.clear();
  m_dicSellItem.clear();
  m_listSellOptionCard.clear();
  dicSelectedWeapons.clear();
  m_nSelectedCardCount = 0;
  ShowInven(true, tab);
}

// Gives null for an index outside the list, such as one from an older, longer listing. The pointer
// holds only until the next ShowInven, which clears the rows.
const SellRow* TeamSellMode::RowAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_invenList.size()) ? &m_invenList[index] : nullptr;
}

// A plain search is enough here, as SelectItem lets in 10 entries at most. The vector keeps the
// order of choice, which ItemEntries passes on.
bool TeamSellMode::IsItemChosen(const std::string& key) const {
  return std::any_of(m_dicSellItem.begin(), m_dicSellItem.end(), [&](const auto& e) { return e.first == key; });
}
bool TeamSellMode::IsWeaponChosen(int weaponId) const {
  return std::find(dicSelectedWeapons.begin(), dicSelectedWeapons.end(), weaponId) != dicSelectedWeapons.end();
}
bool TeamSellMode::IsCardChosen(const std::string& row) const {
  return std::find(m_listSellOptionCard.begin(), m_listSellOptionCard.end(), row) != m_listSellOptionCard.end();
}
// Counts chosen rows, not units: the card row "7_3" is one entry here, while the title on the card
// tab shows copies.
int TeamSellMode::chosenCount() const {
  switch (m_tab) {
    case sell::Tab::ITEMS: return static_cast<int>(m_dicSellItem.size());
    case sell::Tab::OPTION_CARDS: return static_cast<int>(m_listSellOptionCard.size());
    case sell::Tab::WEAPON: return static_cast<int>(dicSelectedWeapons.size());
    default: return static_cast<int>(m_dicSellHero.size());
  }
}

// Rebuilds the list from the account. An empty tab name keeps the current tab, which is how a
// sort, a batch pick or a changed hero lists again. The choice itself is not touched here.
void TeamSellMode::ShowInven(bool isResetPosition, const std::string& tab) {
  if (!tab.empty()) m_strSellType = tab;
  m_tab = sell::TabOf(m_strSellType);
  m_nMaxSellCount = sell::MaxOf(m_tab);
  // The cells of the earlier listing go first: the tabs draw different cells, and a weapon
  // cell's row may name a weapon sold since, which the marks must not read.
  if (i_objInvenGrid) {
    i_objInvenGrid->ClearDataList();
    i_objInvenGrid->PurgeCache();
  }
  // Hero rows hold pointers into m_heroes, so the rows are dropped before the records they point
  // to.
  m_invenList.clear();
  m_heroes.clear();
  // A reference to the shared filter, so the order set further down for option cards shows through
  // it as well.
  const SortingFilter& filter = SharedSortFilter::Filter();
  const bool heroes = m_tab == sell::Tab::HEROES || m_tab == sell::Tab::POTENTIAL;
  if (i_objHeroEvent) i_objHeroEvent->SetActive(heroes);
  if (objBatchSelect) objBatchSelect->gameObject().SetActive(heroes || m_tab == sell::Tab::WEAPON);
  if (i_buttonSort) i_buttonSort->gameObject().SetActive(m_tab != sell::Tab::ITEMS);
  switch (m_tab) {
    case sell::Tab::HEROES:
    case sell::Tab::POTENTIAL:
      // The vector is complete before any pointer is taken from it. Adding to m_heroes later could
      // move its records and leave the rows pointing at freed memory.
      m_heroes = sell::ListHeroes(Account(), filter, m_tab == sell::Tab::POTENTIAL);
      for (const HeroInfo& h : m_heroes) m_invenList.push_back({.kind = 1, .hero = &h});
      i_labelDesc->SetText(Localization::Get("HERO_SELL_OPTIONCARD_WARNING"));
      i_labelButtonOK->SetText(Localization::Get("SELL_MULTI"));
      break;
    case sell::Tab::ITEMS:
      for (const sell::ItemRow& r : sell::ListItems(Account()))
        m_invenList.push_back({.kind = 2, .code = r.code, .count = r.count, .index = r.index});
      i_labelDesc->SetText("");
      i_labelButtonOK->SetText(Localization::Get("SELL_MULTI_ITEM"));
      break;
    case sell::Tab::OPTION_CARDS:
      // Until here the filter carries the order of another tab. Cards have a stored order of their
      // own, ascending by default, and SortRows reads it from the shared filter.
      SharedSortFilter::Filter().orderType = Order(sell::StoredSortOrder(m_tab));
      for (const std::string& r : sell::ListOptionCards(Account(), filter))
        m_invenList.push_back({.kind = 3, .code = r, .count = sell::CardCountOf(r)});
      i_labelDesc->SetText(Localization::Get("SELL_OPTION_CARD_WARNING"));
      i_labelButtonOK->SetText(Localization::Get("SELL_MULTI_ITEM"));
      break;
    case sell::Tab::WEAPON:
      // Weapon rows keep the id and no pointer; the weapon is looked up in the account when it is
      // needed.
      for (int id : sell::ListWeapons(Account(), filter)) m_invenList.push_back({.kind = 4, .weaponId = id});
      i_labelDesc->SetText(Localization::Get("WEAPON_DESC_2"));
      i_labelButtonOK->SetText(Localization::Get("SELL_MULTI_ITEM"));
      break;
    case sell::Tab::NONE: engine::log::Info(kTeamSellModeArea, "no sale list for the tab " + m_strSellType); break;
  }
  if (m_tab != sell::Tab::ITEMS && i_labelSortValue)
    i_labelSortValue->SetText(Localization::Get(sell::StoredSortKey(m_tab)));
  // Sorting comes before FillGrid because the grid's data are row indices: a later sort would put
  // other entries behind the same cells.
  SortRows();
  Refresh();
  FillGrid(isResetPosition);
}

void TeamSellMode::SortRows() {
  const std::string key = sell::StoredSortKey(m_tab);
  switch (m_tab) {
    case sell::Tab::HEROES:
    case sell::Tab::POTENTIAL:
      tavrik::SortingUtils::SortHeroInfo<SellRow>(m_invenList, key, SharedSortFilter::Filter().orderType,
                                                  [](const SellRow& r) { return r.hero; });
      break;
    case sell::Tab::ITEMS:
      // This tab hides the sort button, so a fixed ascending order is passed in place of the
      // stored settings.
      tavrik::SortingUtils::SortItems<SellRow>(m_invenList, "", tavrik::SortingOrderTypes::ASCENDING,
                                               [](const SellRow& r) { return r.code; });
      break;
    case sell::Tab::OPTION_CARDS:
      tavrik::SortingUtils::SortOptionCard<SellRow>(m_invenList, key, SharedSortFilter::Filter().orderType,
                                                    [](const SellRow& r) { return tavrik::SortText(r.code); });
      break;
    case sell::Tab::WEAPON: {
      const auto& weapons = Account().weaponList;
      // The weapon order comes straight from the settings, not from the shared filter as for
      // heroes and cards.
      tavrik::SortingUtils::SortWeapon<SellRow>(m_invenList, key, Order(sell::StoredSortOrder(m_tab)),
                                                [&weapons](const SellRow& r) -> const UniqueWeapon& {
                                                  // Dereferenced without a test, which holds because
                                                  // ShowInven has just taken these ids from the same
                                                  // weapon list. Sorting older rows after a sale would
                                                  // break that.
                                                  return *weapons.Find(r.weaponId);
                                                });
      break;
    }
    case sell::Tab::NONE: break;
  }
}

// The grid gets only the numbers 0 to size - 1; the rows stay in m_invenList, where RowAt finds
// them. Weapons go another way, as their cells draw from a model list.
void TeamSellMode::FillGrid(bool isResetPosition) {
  if (!i_objInvenGrid) return;
  if (m_tab == sell::Tab::WEAPON) return FillWeaponGrid(isResetPosition);
  std::vector<engine::Value> data;
  data.reserve(m_invenList.size());
  for (std::size_t k = 0; k < m_invenList.size(); ++k) data.emplace_back(static_cast<int>(k));
  engine::Ref<GameObject> self(&gameObject());
  i_objInvenGrid->SetDataList([self](GameObject& parent) { return HeroSellButtonScript::MakeCell(parent, self.Get()); },
                              data, "SetButtonTeamMode", isResetPosition);
}

// Makes a new model list on each fill instead of changing the old one, so a cell maker that still
// holds the earlier list keeps its rows unchanged.
void TeamSellMode::FillWeaponGrid(bool isResetPosition) {
  invenWeaponList = std::make_shared<InvenWeaponRows>();
  engine::Ref<GameObject> self(&gameObject());
  // Looks the overlay up at call time. The row callbacks share it and do nothing once the overlay
  // is gone.
  auto mode = [self]() -> TeamSellMode* {
    GameObject* o = self.Get();
    return o ? o->GetComponent<TeamSellMode>() : nullptr;
  };
  std::vector<engine::Value> data;
  for (const SellRow& r : m_invenList) {
    UniqueWeapon* w = Account().weaponList.Find(r.weaponId);
    if (!w) continue;
    InvenWeaponItemModel row;
    // A plain pointer into the account's weapon list. It is good only while the weapon is owned,
    // which is why ShowInven purges the cells before listing again.
    row.weapon = w;
    const int id = r.weaponId;
    row.onClick = [mode, id](const InvenWeaponItemModel&) {
      if (TeamSellMode* m = mode()) m->SelectWeapon(id);
    };
    row.onLongClick = [mode, id](const InvenWeaponItemModel&) {
      if (TeamSellMode* m = mode()) m->ShowWeaponDetail(id);
    };
    // Asks the overlay for the current choice at each call, so the row stores no mark that could
    // grow stale.
    row.isChosen = [mode](const UniqueWeapon& weapon) {
      const TeamSellMode* m = mode();
      return m && m->IsWeaponChosen(weapon.nId);
    };
    // The size before push_back is the index the new row gets. Counting the models and not
    // m_invenList leaves no gap when a weapon was skipped above.
    data.emplace_back(static_cast<int>(invenWeaponList->size()));
    invenWeaponList->push_back(std::move(row));
  }
  // The cell maker shares ownership, so the rows live as long as the grid holds it, even after
  // invenWeaponList is replaced.
  std::shared_ptr<const InvenWeaponRows> rows = invenWeaponList;
  i_objInvenGrid->SetDataList(
      [rows](GameObject& parent) { return tavrik::TeamWeaponButton::MakeSellCell(parent, rows); }, data, "SetSellInfo",
      isResetPosition);
}

// Updates the cells on show in place. Filling the grid again would build them anew for a change of
// one mark.
void TeamSellMode::RefreshWeaponMarks() {
  if (!i_objInvenGrid) return;
  for (const auto& [index, cell] : i_objInvenGrid->activeCells()) {
    GameObject* o = cell.Get();
    auto* button = o ? o->GetComponent<tavrik::TeamWeaponButton>() : nullptr;
    if (button && button->Model()) button->RefreshSell(IsWeaponChosen(button->Model()->weapon->nId));
  }
}

// The detail view comes through a function that may not be set; then, or when the weapon is no
// longer owned, the long press ends with a log line.
void TeamSellMode::ShowWeaponDetail(int weaponId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const UniqueWeapon* weapon = Account().weaponList.Find(weaponId);
  const auto& open = teams::TeamWeaponDetail::Open();
  if (!weapon || !open) {
    engine::log::Info(kTeamSellModeArea, "no weapon detail for weapon " + std::to_string(weaponId));
    return;
  }
  engine::Ref<GameObject> self(&gameObject());
  // The callback runs later, when the overlay may be gone, hidden or on another tab; each of these
  // ends it before the list is touched.
  open(*weapon, [self] {
    GameObject* o = self.Get();
    auto* m = o ? o->GetComponent<TeamSellMode>() : nullptr;
    if (!m || !o->activeInHierarchy() || m->m_tab != sell::Tab::WEAPON) return;
    // Weapons that left the account while the detail was open are dropped from the choice.
    // Otherwise they would still count towards the limit of 30 and go into the sale command.
    std::erase_if(m->dicSelectedWeapons, [](int id) { return !Account().weaponList.Find(id); });
    m->ShowInven(false, "");
  });
}

// Brings marks, totals and button states in line with the choice without listing again. Each
// method that changes the choice has to end here, directly or through ShowInven.
void TeamSellMode::Refresh() {
  const std::vector<EventInfo>& events = Account().eventList;
  GameObject& grid = i_objInvenGrid->gameObject();
  switch (m_tab) {
    case sell::Tab::HEROES:
    case sell::Tab::POTENTIAL: {
      grid.BroadcastMessage("RefreshTeamHeroData");
      std::vector<HeroInfo> chosen;
      for (const auto& [id, h] : m_dicSellHero) chosen.push_back(h);
      // Summed over the choice and not over the rows, so the order and length of the list do not
      // matter. The sale event factor is already in the result.
      m_nTotalPowder = sell::HeroMileageTotal(chosen, events);
      i_labelTotalPowder->SetText(std::to_string(m_nTotalPowder));
      i_labelSelectCount->SetText(Format(Localization::Get("SELL_DESC"), chosenCount(), m_nMaxSellCount));
      const int n = chosenCount();
      // Off when the choice is full or as long as the list: with 12 heroes listed, the 12th choice
      // switches it off although 18 places remain.
      objBatchSelect->SetEnabled(n < m_nMaxSellCount && n < static_cast<int>(m_invenList.size()));
      break;
    }
    case sell::Tab::ITEMS:
      grid.BroadcastMessage("RefreshTeamItemData");
      i_labelTotalPowder->SetText("");
      i_labelSelectCount->SetText(Format(Localization::Get("SELL_MULTI_ITEM_TITLE"), chosenCount(), m_nMaxSellCount));
      break;
    case sell::Tab::OPTION_CARDS: {
      grid.BroadcastMessage("RefreshTeamOptionCardData");
      const sell::CardTotals t = sell::OptionCardTotals(m_listSellOptionCard);
      // The rows "7_3" and "9_2" count as 5 copies, which is what the title shows.
      m_nSelectedCardCount = t.copies;
      m_nTotalPowder = t.mileage;
      i_labelTotalPowder->SetText(std::to_string(m_nTotalPowder));
      i_labelSelectCount->SetText(Format(Localization::Get("SELL_MULTI_OPTION_CARD_TITLE"), m_nSelectedCardCount,
                                         m_nMaxSellCount));
      break;
    }
    case sell::Tab::WEAPON:
      RefreshWeaponMarks();
      i_labelTotalPowder->SetText("");
      i_labelSelectCount->SetText(Format(Localization::Get("SELL_MULTI_WEAPON_TITLE"), chosenCount(), m_nMaxSellCount));
      // The same test that refuses a tap in SelectWeapon, so button and taps agree on when the
      // choice is full.
      objBatchSelect->SetEnabled(!IsMaxWeaponSelectNum());
      break;
    case sell::Tab::NONE: i_labelSelectCount->SetText(""); break;
  }
}

void TeamSellMode::ToastFull(const char* key) const { ToastUI::Instance().Show(Localization::Get(key)); }

// A second tap takes the hero out again: erase returns 0 only when the hero was not chosen, so it
// serves as the lookup too. With 30 chosen, a tap on one of them still removes it, while another
// hero gets the toast and changes nothing.
void TeamSellMode::SelectHero(const HeroInfo& hero) {
  if (m_dicSellHero.erase(hero.nId) == 0) {
    if (static_cast<int>(m_dicSellHero.size()) >= sell::MaxOf(sell::Tab::HEROES)) {
      ToastFull("SELL_MULTI_MAX_ERROR");
      return;
    }
    // Stores a copy of the record, so the choice outlives the next rebuild of m_heroes.
    m_dicSellHero.emplace(hero.nId, hero);
  }
  Refresh();
}

// The key is "code&index", so two single-unit rows of the same code are separate choices, each
// using one of the 10 places.
void TeamSellMode::SelectItem(const std::string& key, int count) {
  auto it = std::find_if(m_dicSellItem.begin(), m_dicSellItem.end(), [&](const auto& e) { return e.first == key; });
  if (it != m_dicSellItem.end()) {
    m_dicSellItem.erase(it);
  } else {
    if (static_cast<int>(m_dicSellItem.size()) >= sell::MaxOf(sell::Tab::ITEMS)) {
      ToastFull("SELL_MULTI_MAX_ERROR");
      return;
    }
    m_dicSellItem.emplace_back(key, count);
  }
  Refresh();
}

// The limit of 100 is tested against rows, whatever number of copies each one stands for.
void TeamSellMode::SelectOptionCard(const std::string& row) {
  auto it = std::find(m_listSellOptionCard.begin(), m_listSellOptionCard.end(), row);
  if (it != m_listSellOptionCard.end()) {
    m_listSellOptionCard.erase(it);
  } else {
    if (static_cast<int>(m_listSellOptionCard.size()) >= sell::MaxOf(sell::Tab::OPTION_CARDS)) {
      ToastFull("SELL_MULTI_MAX_ERROR");
      return;
    }
    m_listSellOptionCard.push_back(row);
  }
  Refresh();
}

// Full at 30, or earlier when the choice is as long as the list: with 12 weapons listed, 12 is the
// most.
bool TeamSellMode::IsMaxWeaponSelectNum() const {
  const int n = static_cast<int>(dicSelectedWeapons.size());
  return n >= sell::MaxOf(sell::Tab::WEAPON) || n >= static_cast<int>(m_invenList.size());
}

// Removal is tried before the limit, so a full choice can still be reduced.
void TeamSellMode::SelectWeapon(int weaponId) {
  auto it = std::find(dicSelectedWeapons.begin(), dicSelectedWeapons.end(), weaponId);
  if (it != dicSelectedWeapons.end()) {
    dicSelectedWeapons.erase(it);
  } else {
    if (IsMaxWeaponSelectNum()) {
      // The localisation table spells this key so.
      ToastFull("SELL_MULTI_MAX_ERORR");
      return;
    }
    dicSelectedWeapons.push_back(weaponId);
  }
  Refresh();
}

// Fills the choice up to 30 from the end of the list, for heroes and weapons only. It adds to what
// is already chosen: with 10 chosen, up to 20 more are taken.
void TeamSellMode::OnClickBatch30Select() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const bool heroes = m_tab == sell::Tab::HEROES || m_tab == sell::Tab::POTENTIAL;
  if (!heroes && m_tab != sell::Tab::WEAPON) return;
  std::vector<int> listed;
  std::set<int> chosen;
  // Taken in the sorted order on screen, so BatchPick, which walks from the back, starts with the
  // bottom row.
  for (const SellRow& r : m_invenList) listed.push_back(heroes ? r.hero->nId : r.weaponId);
  if (heroes)
    for (const auto& [id, h] : m_dicSellHero) chosen.insert(id);
  else chosen.insert(dicSelectedWeapons.begin(), dicSelectedWeapons.end());
  const std::vector<int> picked = sell::BatchPick(listed, chosen, sell::kBatchCount);
  for (int id : picked) {
    if (!heroes) {
      dicSelectedWeapons.push_back(id);
      continue;
    }
    // BatchPick returns ids alone, so the full record is found again among the rows; the totals
    // and the warning need it.
    for (const SellRow& r : m_invenList)
      if (r.hero->nId == id) m_dicSellHero.emplace(id, *r.hero);
  }
  // Heroes are listed afresh with the scroll position kept; for weapons new marks are enough.
  if (heroes) ShowInven(false, "");
  else Refresh();
  if (!picked.empty() && m_invenList.size() > 34 && i_scroll) {
    // The scroll bar to its end: the list's last line in the window.
    i_scroll->MoveRelative({0, 1.0e6f});
    // The move before it runs far past the end of the list; this brings it back to the last line.
    i_scroll->RestrictWithinBounds(true);
  }
}

// Opens the sort popup with the stored settings of the tab and gives it a callback that saves the
// result and lists again. ITEMS and NONE open nothing.
void TeamSellMode::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::Ref<GameObject> self(&gameObject());
  auto apply = [self] {
    GameObject* o = self.Get();
    auto* m = o ? o->GetComponent<TeamSellMode>() : nullptr;
    if (!m) return;
    const SortingFilter& f = SharedSortFilter::Filter();
    engine::StoredSettings& s = engine::StoredSettings::Current();
    const int order = f.orderType == tavrik::SortingOrderTypes::ASCENDING ? 1 : 0;
    // Without a chosen key RARITY is saved, a key that all three key lists contain.
    const std::string key = f.sortingKey.value_or("RARITY");
    // Each kind of tab saves under its own names, so sorting weapons leaves the hero order alone.
    // These must be the names StoredSortKey and StoredSortOrder read, as ShowInven below takes the
    // new settings from there.
    if (m->m_tab == sell::Tab::OPTION_CARDS) {
      s.SetString("inven_sell_optioncard_sort", key);
      s.SetInt(sell::kSORTING_ORDER_OPTIONCARD_KEY, order);
    } else if (m->m_tab == sell::Tab::WEAPON) {
      s.SetString(sell::kSORTING_WEAPON_KEY, key);
      s.SetInt(sell::kSORTING_WEAPON_ORDER, order);
    } else {
      s.SetString("inven_sell_sort", key);
      s.SetInt(sell::kSORTING_ORDER_HERO_KEY, order);
    }
    const auto& old = InvenSortDetail::OldFilter();
    // A changed filter may hide chosen entries, and the player would sell what is no longer on
    // screen. The choice is therefore dropped; a change of order alone keeps it.
    if (old && f.IsFilterChanged(*old, InvenSortDetail::LastFilterGroup())) {
      m->m_dicSellHero.clear();
      m->m_listSellOptionCard.clear();
      m->dicSelectedWeapons.clear();
    }
    // Starts from the top, since after a new sort the old scroll position shows other entries.
    m->ShowInven(true, "");
  };
  const sell::Tab tab = m_tab;
  if (tab == sell::Tab::OPTION_CARDS)
    PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", sell::StoredSortKey(tab), sell::StoredSortOrder(tab),
                                                sell::OptionCardSortKeys(), 12, apply);
  else if (tab == sell::Tab::WEAPON)
    PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", sell::StoredSortKey(tab), sell::StoredSortOrder(tab),
                                                sell::WeaponSortKeys(), 32, apply);
  else if (tab == sell::Tab::HEROES || tab == sell::Tab::POTENTIAL)
    PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", sell::StoredSortKey(tab), sell::StoredSortOrder(tab),
                                                sell::HeroSortKeys(), 7, apply);
}

// Sends nothing itself. It picks the tab's texts, refuses an empty choice with a toast and opens a
// popup whose answer leads to ProcessSell.
void TeamSellMode::OnClickSell() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const char* empty = nullptr;
  const char* confirm = nullptr;
  switch (m_tab) {
    case sell::Tab::HEROES:
    case sell::Tab::POTENTIAL: empty = "SELL_MULTI_NO_ERROR", confirm = "SEL_MULTI_CONFIRM"; break;
    case sell::Tab::ITEMS: empty = "SELL_MULTI_ITEM_NO_ERROR", confirm = "SELL_MULTI_ITEM_CONFIRM"; break;
    case sell::Tab::OPTION_CARDS:
      empty = "SELL_MULTI_OPTION_CARD_NO_ERROR", confirm = "SELL_MULTI_OPTION_CARD_CONFIRM";
      break;
    case sell::Tab::WEAPON: empty = "SELL_MULTI_WEAPON_NO_ERROR", confirm = "SELL_MULTI_WEAPON_CONFIRM"; break;
    case sell::Tab::NONE: return;
  }
  if (chosenCount() == 0) {
    ToastUI::Instance().Show(Localization::Get(empty));
    return;
  }
  if (m_tab == sell::Tab::HEROES || m_tab == sell::Tab::POTENTIAL) {
    // Rare, levelled, fused or dressed heroes are shown in the warning before they go.
    std::vector<int> notable;
    for (const auto& [id, h] : m_dicSellHero)
      if (sell::IsNotable(h)) notable.push_back(id);
    if (!notable.empty()) {
      // Takes the place of the plain question below; both lead to the same ProcessSell, so the
      // player confirms once.
      PopupUI::Instance().ShowConfirmSellHeroPopup(notable, &gameObject(), "ProcessSell");
      return;
    }
  }
  PopupUI::Instance().Show("", Localization::Get(confirm), 2, &gameObject(), "ProcessSell");
}

// Builds the command text from the choice as it stands at the call, so it must run before the
// choice is changed or cleared.
std::string TeamSellMode::SellCommand() const {
  switch (m_tab) {
    case sell::Tab::HEROES:
    case sell::Tab::POTENTIAL: {
      std::vector<int> ids;
      for (const auto& [id, h] : m_dicSellHero) ids.push_back(id);
      return net::inventory::SellHeroMultiText(ids);
    }
    // Unit rows are joined first, so two chosen P21 rows go out as one entry with count 2.
    case sell::Tab::ITEMS: return net::inventory::SellItemMultiText(sell::ItemEntries(m_dicSellItem));
    case sell::Tab::OPTION_CARDS: {
      std::vector<int> ids;
      // Only the id before the "_" goes into the command; the count in the row serves the display
      // and the totals.
      for (const std::string& r : m_listSellOptionCard) ids.push_back(sell::CardIdOf(r));
      return net::inventory::SellOptionCardMultiText(ids);
    }
    case sell::Tab::WEAPON: return net::inventory::SellWeaponsText(dicSelectedWeapons);
    case sell::Tab::NONE: break;
  }
  return "";
}

void TeamSellMode::ProcessSell() {
  // Tested again because the choice can shrink while a popup is open, for instance when
  // RefreshTeamHero drops a hero locked meanwhile.
  if (chosenCount() == 0) return;
  // Names of the methods that take the answer on the TEAM panel. They are matched as text, so a
  // renamed handler has to be changed here too.
  const char* success = m_tab == sell::Tab::WEAPON                                      ? "SuccessSellWeapons"
                        : m_tab == sell::Tab::ITEMS || m_tab == sell::Tab::OPTION_CARDS ? "SuccessSellMulti"
                                                                                        : "SuccessSellHeroMulti";
  auto* team = gameObject().GetComponentInParent<TeamPanel>();
  // The panel learns what is being sold before the command goes out, so its notes are in place
  // when the answer comes.
  if (team) {
    team->SetSellModeHeroCount(static_cast<int>(m_dicSellHero.size()));
    team->NoteMultiSale(SaleKindOf(m_tab), ChosenIds());
  }
  // The TEAM panel receives the answer, not the overlay, which is switched off two lines further
  // down. The choice is not cleared, so ShowAgain can list again with it in place; Init starts
  // afresh.
  CWWWConnect::Instance().Connect(SellCommand(), TeamPanelObject(), success, "ErrorSell");
  CSoundManager::Instance().PlayUISound(UISound::HERO_SELL);
  gameObject().SetActive(false);
}

// The ids noted for the sale. Items give an empty list, as they are known by code and not by
// number.
std::vector<int> TeamSellMode::ChosenIds() const {
  std::vector<int> ids;
  switch (m_tab) {
    case sell::Tab::HEROES:
    case sell::Tab::POTENTIAL:
      for (const auto& [id, h] : m_dicSellHero) ids.push_back(id);
      break;
    case sell::Tab::OPTION_CARDS:
      for (const std::string& r : m_listSellOptionCard) ids.push_back(sell::CardIdOf(r));
      break;
    case sell::Tab::WEAPON: ids = dicSelectedWeapons; break;
    case sell::Tab::ITEMS:
    case sell::Tab::NONE: break;
  }
  return ids;
}

void TeamSellMode::ShowAgain() {
  // The choice is kept; chosen entries no longer listed drop out of the totals as they are listed.
  ShowInven(false, "");
}

void TeamSellMode::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
  // TEAM's own list uses the same shared filter, so the order of the sell mode is put back before
  // the panel is told to refresh.
  SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
  if (GameObject* t = TeamPanelObject()) t->SendMessage("RefreshTeamHero");
}

void TeamSellMode::RefreshTeamHero() {
  // A lock set in the hero card drops that hero from the choice and the list.
  for (auto it = m_dicSellHero.begin(); it != m_dicSellHero.end();)
    it = CUtils::IsHeroLock(it->first) ? m_dicSellHero.erase(it) : std::next(it);
  // Lists again even when no hero was dropped, because the lock state also decides in RefusalOf
  // which heroes are shown.
  ShowInven(false, "");
}

}  // namespace inventory
