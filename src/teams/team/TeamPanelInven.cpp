// The team screen's inventory half: the five tab lists, their sorting and the grid, the tab
// buttons, the sort popups, the count labels and the dim overlays.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingFilter.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/weapons/WeaponExtension.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/team/TeamPanel.h"
#include "teams/team/TeamWeaponDetail.h"

using namespace engine;
using namespace engine::ui;
using heroes::CellRow;
using tavrik::SortingDivisionType;
using tavrik::SortingOrderTypes;
using tavrik::SortText;

namespace {
// Builds a row list for each of the five tabs from the account, sorts the one being shown and
// hands it to the grid. ShowInven rebuilds all the lists and ends in the Show method of the
// current tab, which sets m_strInvenSelected and lets RefreshInven sort and fill. The tab buttons
// skip the rebuild and work on the lists already held, so a change in the account needs ShowInven
// to appear. The tabs share one filter object, which is set for a tab before its rows are sorted.
// A choice in the sort popup is read from that filter, stored in the settings and applied by a new
// ShowInven.
UserInfo& TeamPanelInvenAccount() { return CUserData::Instance().userInfoData; }
StoredSettings& Stored() { return StoredSettings::Current(); }
// Only 1 means ascending. Every other number, including the 0 used when nothing is stored, means
// descending.
SortingOrderTypes Order(int n) { return n == 1 ? SortingOrderTypes::ASCENDING : SortingOrderTypes::DESCENDING; }
constexpr int kTutorialHeroId = 201;
constexpr int kPiecePurchaseCell = 49;
const Color kGrey = Color::FromBytes(200, 200, 200);
}  // namespace

// The tutorial fixes the sort to GET, ascending together with GetHeroSortOrder, and leaves the
// player's stored choice untouched.
std::string TeamPanel::GetHeroSortValue() const {
  if (TeamPanelInvenAccount().isTutorial) return "GET";
  return Stored().GetString("inven_sort", "RARITY");
}
int TeamPanel::GetHeroSortOrder() const {
  if (TeamPanelInvenAccount().isTutorial) return 1;
  return Stored().GetInt(kSORTING_ORDER_HERO_KEY, 0);
}
std::string TeamPanel::GetWeaponSortKey() const { return Stored().GetString(kSORTING_WEAPON_KEY, "RARITY"); }
int TeamPanel::GetWeaponSortOrder() const { return Stored().GetInt(kSORTING_WEAPON_ORDER, 0); }
void TeamPanel::LoadHeroSortFilter() { SharedSortFilter::ResetFilter(Order(GetHeroSortOrder())); }

// Rebuilds the lists of all tabs, not just the shown one, because a tab button later shows its
// list without coming back here. The filter tests run before RefreshInven resets the shared filter
// for the tab.
void TeamPanel::ShowInven(bool isResetPosition) {
  const SortingFilter& filter = SharedSortFilter::Filter();
  // The cells point at the records about to go: blank them first.
  if (i_objInvenGrid)
    for (auto* c : i_objInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>(true)) c->SetBlank();
  m_listHeroes.clear();
  m_listItems.clear();
  m_listOptionCards.clear();
  m_listWeapons->clear();
  m_listPotentialHeroes.clear();
  // Goes after the row lists, since their rows hold plain pointers into these records.
  m_heroRecords.clear();
  GameObject* self = &gameObject();
  const std::string heroKey = GetHeroSortValue();
  // Each record has its own heap allocation, so the pointer given to a row stays good while the
  // vector grows. Records stored by value would move on a reallocation.
  auto record = [this](HeroInfo h) {
    m_heroRecords.push_back(std::make_unique<HeroInfo>(std::move(h)));
    return m_heroRecords.back().get();
  };
  // 1. The sell tutorial's hero.
  if (m_isSellTutorial) {
    // This hero is not in the account. Its id -1 marks it for SortHeroRows and makes StepHero pass
    // over it.
    MyHeroInfo tutorial(-1, 0, 0, 0, kTutorialHeroId, 0, 1, 1, 0, 0, 0, 0, false);
    const HeroInfo* h = record(CGameManager::Instance().GenerateHeroInfoData(tutorial));
    // A row holds its content, the sort key, this panel, a kind number and an id or count. Readers
    // address them from 0: Hero(0) or Text(0) is the content, Int(3) the kind and Int(4) the last
    // value.
    m_listHeroes.emplace_back(h, heroKey, self, 1, -1);
    // Cleared after one use, so the tutorial hero shows for a single build.
    m_isSellTutorial = false;
  }
  // 2. Owned heroes that pass the filter; 3. the empty cells that fill the last line.
  const UserInfo& u = TeamPanelInvenAccount();
  for (const auto& [id, mine] : u.heroList) {
    // The record is made before the filter test, so heroes that fail it also stay in m_heroRecords
    // until the next rebuild.
    const HeroInfo* h = record(CGameManager::Instance().GenerateHeroInfoData(mine));
    if (SortingExtension::TestMatchSortFilter(&filter, *h)) m_listHeroes.emplace_back(h, heroKey, self, 1, h->nId);
  }
  const int owned = static_cast<int>(u.heroList.size());
  // Counted from all owned heroes, before the filter: 7 owned give 3 empty cells, while 10 or 0
  // give a full line of 5.
  const int empties = owned % 5 == 0 ? 5 : 5 - owned % 5;
  for (int k = 0; k < empties; ++k) m_listHeroes.emplace_back(nullptr, heroKey, self, 1, -1);
  // 4. Option cards: the combine and upgrade cells, then the owned cards that pass.
  const std::string cardKey = Stored().GetString("optioncard_sort", "RARITY");
  // These two cells carry no card. SortSpecialRows knows them by their kinds 4 and 6, so the kinds
  // must match there.
  m_listOptionCards.emplace_back(nullptr, cardKey, self, 4);
  m_listOptionCards.emplace_back(nullptr, cardKey, self, 6);
  for (const auto& [cardId, count] : u.optionList) {
    // An entry can remain in the account with a count of 0, which is not an owned card.
    if (count < 1) continue;
    const auto* card = CGameManager::Instance().GameData().dicOptionData.Find(cardId);
    // A card id the game data does not know is left out, as the filter needs the card's data.
    if (!card || !*card || !SortingExtension::TestMatchSortFilter(&filter, **card)) continue;
    // Id and count travel in one text: card 12 held 3 times becomes "12_3". The id is also given
    // as the last value.
    m_listOptionCards.emplace_back(std::to_string(cardId) + "_" + std::to_string(count), cardKey, self, 3, cardId);
  }
  // 5. Items, unfiltered, after the piece-purchase cell when the world offers it.
  const auto* purchase = CGameManager::Instance().GameData().dicZLSetting.Find("PIECE_PURCHASE");
  if (purchase && *purchase == 1) m_listItems.emplace_back(kPiecePurchaseCell, heroKey, self, 5, 0);
  for (const auto& [key, count] : u.itemList)
    if (count >= 1) m_listItems.emplace_back(key, heroKey, self, 2, count);
  // 6. Weapons that pass the filter's grade flags; a tap opens the weapon's popup.
  Ref<GameObject> selfRef(self);
  for (auto& [id, weapon] : CUserData::Instance().userInfoData.weaponList) {
    const auto grade = tavrik::WeaponExtension::GradeOrNormal(weapon.nLevel, "team weapon tab");
    if (!SortingExtension::TestMatchSortFilter(&filter, grade)) continue;
    // The row points straight at the account's weapon and not at a copy, as hero rows do. It is
    // good only while that entry exists, so a removal from the account has to be followed by
    // ShowInven.
    m_listWeapons->push_back({&weapon, [selfRef](const InvenWeaponItemModel& m) {
                                GameObject* o = selfRef.Get();
                                if (auto* t = o ? o->GetComponent<TeamPanel>() : nullptr)
                                  t->Handle_ClickWeaponButton(m);
                              }});
  }
  // 7. Heroes that can take potential: not rented, with a first potential step.
  for (const auto& [id, mine] : u.heroList) {
    if (mine.nSubStat3 != 0) continue;
    // A hero listed here as well as on the HEROES tab gets a second record of its own.
    const HeroInfo* h = record(CGameManager::Instance().GenerateHeroInfoData(mine));
    if (!SortingExtension::TestMatchSortFilter(&filter, *h)) continue;
    // The key is the base hero's id with "_1" added, so base 35 looks for "35_1". A hero without
    // that entry is left out.
    if (!CGameManager::Instance().GameData().dicHeroPotentialData.Find(std::to_string(h->nBaseHeroId) + "_1")) continue;
    m_listPotentialHeroes.emplace_back(h, heroKey, self, 1, h->nId);
  }
  // 8. The current tab.
  if (m_strInvenSelected == "ITEMS") ShowItems(isResetPosition);
  else if (m_strInvenSelected == "OPTION_CARDS") ShowOptionCards(isResetPosition);
  else if (m_strInvenSelected == "WEAPON") ShowWeapons(isResetPosition);
  else if (m_strInvenSelected == "POTENTIAL") ShowHeroesPotential(isResetPosition);
  else ShowHeroes(isResetPosition);
}

// The tab name is set first because RefreshInven and RefreshSortButton both choose by it. The
// other Show methods follow the same order.
void TeamPanel::ShowHeroes(bool isResetPosition) {
  m_strInvenSelected = "HEROES";
  RefreshInven(isResetPosition);
  RefreshSortButton();
  RefreshInvenCount();
  i_labelSell->SetText(Localization::Get("SELL_MULTI"));
}
// No count is written here, since RefreshSortButton hides the counter on this tab.
void TeamPanel::ShowItems(bool isResetPosition) {
  m_strInvenSelected = "ITEMS";
  RefreshInven(isResetPosition);
  RefreshSortButton();
  i_labelSell->SetText(Localization::Get("SELL_MULTI_ITEM"));
}
void TeamPanel::ShowOptionCards(bool isResetPosition) {
  m_strInvenSelected = "OPTION_CARDS";
  RefreshInven(isResetPosition);
  RefreshSortButton();
  i_labelSell->SetText(Localization::Get("SELL_MULTI_ITEM"));
}
// Heroes and weapons share one count label, so the weapon numbers are written each time this tab
// is shown.
void TeamPanel::ShowWeapons(bool isResetPosition) {
  m_strInvenSelected = kWEAPON;
  RefreshInven(isResetPosition);
  RefreshSortButton();
  RefreshWeaponInvenCount();
  i_labelSell->SetText(Localization::Get("SELL_MULTI_ITEM"));
}
void TeamPanel::ShowHeroesPotential(bool isResetPosition) {
  m_strInvenSelected = "POTENTIAL";
  RefreshInven(isResetPosition);
  RefreshSortButton();
  RefreshInvenCount();
  i_labelSell->SetText(Localization::Get("SELL_MULTI"));
}

// Serves the HEROES and POTENTIAL tabs. The callback sets a division and a text for special rows:
// a cell without a hero asks for TAIL and the tutorial hero for HEAD, both returning false.
void TeamPanel::SortHeroRows(std::vector<CellRow>& rows) {
  tavrik::SortingUtils::SortHeroInfo<CellRow>(
      rows, GetHeroSortValue(), Order(GetHeroSortOrder()), [](const CellRow& r) { return r.Hero(0); },
      [](const HeroInfo* h, const CellRow&, SortingDivisionType& div, SortText& text) {
        if (!h) {
          div = SortingDivisionType::TAIL;
          text = "ZZZ";
          return false;
        }
        if (h->nId == -1) {
          div = SortingDivisionType::HEAD;
          text = "!!!";
          return false;
        }
        // A rented hero asks for HEAD too, but the callback still returns true, unlike in the two
        // cases above.
        if (h->nSubStat3 != 0) {
          div = SortingDivisionType::HEAD;
          text = "!!!";
        }
        return true;
      });
}

// Sorts the ITEMS and OPTION_CARDS rows, whose function cells need a fixed place. A row without a
// kind counts as 0 and is treated as an ordinary one.
void TeamPanel::SortSpecialRows(std::vector<CellRow>& rows, bool options) {
  auto prefix = [](const CellRow& r, SortingDivisionType& div, SortText& text) {
    const auto kind = r.Int(3).value_or(0);
    if (kind == 4 || kind == 5) {
      div = SortingDivisionType::HEAD;
      // The texts differ so that kinds 4 and 6, which share the card tab, keep their order: "!1"
      // comes before "!2".
      text = "!1";
      return false;
    }
    if (kind == 6) {
      div = SortingDivisionType::HEAD;
      text = "!2";
      return false;
    }
    return true;
  };
  if (options) {
    const auto order = Order(Stored().GetInt(kSORTING_OPTIONCARD_ORDER, 0));
    // Only the order is written here. The rest of the shared filter stays as it is, where the hero
    // and weapon tabs call ResetFilter.
    SharedSortFilter::Filter().orderType = order;
    tavrik::SortingUtils::SortOptionCard<CellRow>(
        rows, Stored().GetString("optioncard_sort", "RARITY"), order, [](const CellRow& r) { return r.Text(0); },
        [prefix](const std::string&, int, const CellRow& r, SortingDivisionType& div, SortText& text) {
          return prefix(r, div, text);
        });
  } else {
    // Items are always sorted ascending. No stored order applies to them, and RefreshSortButton
    // turns the sort button off on their tab.
    tavrik::SortingUtils::SortItems<CellRow>(
        rows, "", SortingOrderTypes::ASCENDING, [](const CellRow& r) { return r.Text(0).value_or(""); },
        [prefix](const std::string&, const CellRow& r, SortingDivisionType& div, SortText& text) {
          return prefix(r, div, text);
        });
  }
}

// Shows a list through m_rows, a copy that the cells share. The method is the name of the cell's
// entry that the grid calls with a row number.
void TeamPanel::FillGrid(const std::vector<CellRow>& rows, const std::string& method, bool isResetPosition) {
  if (!i_objInvenGrid) return;
  // Needed here as well as in ShowInven: a tab button comes here without a rebuild, and the rows
  // behind the old cells are about to be cleared.
  for (auto* c : i_objInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>(true)) c->SetBlank();
  i_objInvenGrid->PurgeCache();
  // Copied row by row: each copy is taken from a const row (the row's value constructor
  // would take a non-const one).
  m_rows->rows.clear();
  // The same shared list object is refilled, so everything that still holds it sees the new rows
  // at once.
  for (const CellRow& r : rows) m_rows->rows.push_back(r);
  std::vector<Value> numbers;
  // The grid's data is just the row numbers, so 3 rows give 0, 1 and 2. A cell looks its row up in
  // the shared list.
  for (std::size_t i = 0; i < rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  // The cell maker holds the list by shared pointer, which keeps it alive for as long as the grid
  // may make cells.
  std::shared_ptr<const heroes::CellRowList> list = m_rows;
  i_objInvenGrid->SetDataList(
      [list](GameObject& parent) { return heroes::HeroButtonScript::MakeListCell(parent, list); }, numbers, method,
      isResetPosition);
}

// Sorts and shows the list of the tab in m_strInvenSelected without reading the account again. A
// tab name outside the five leaves the grid as it is.
void TeamPanel::RefreshInven(bool isResetPosition) {
  // Hidden for every tab first; only the weapon and potential branches show it again, when their
  // list is empty.
  if (noWeaponObject) noWeaponObject->SetActive(false);
  const std::string& tab = m_strInvenSelected;
  if (tab == "HEROES") {
    SharedSortFilter::ResetFilter(Order(GetHeroSortOrder()));
    SortHeroRows(m_listHeroes);
    FillGrid(m_listHeroes, "SetButtonTeamMode", isResetPosition);
  } else if (tab == "ITEMS") {
    SortSpecialRows(m_listItems, false);
    FillGrid(m_listItems, "SetButtonTeamMode", isResetPosition);
  } else if (tab == "OPTION_CARDS") {
    SortSpecialRows(m_listOptionCards, true);
    FillGrid(m_listOptionCards, "SetButtonTeamMode", isResetPosition);
  } else if (tab == kWEAPON) {
    if (m_listWeapons->empty() && noWeaponObject) {
      noWeaponObject->SetActive(true);
      i_labelNoWeapon->SetText(Localization::Get("WEAPON_DESC_1"));
    }
    const auto order = Order(GetWeaponSortOrder());
    SharedSortFilter::ResetFilter(order);
    tavrik::SortingUtils::SortWeapon<InvenWeaponItemModel>(*m_listWeapons, GetWeaponSortKey(), order,
                                                           [](const InvenWeaponItemModel& m) -> const UniqueWeapon& {
                                                             // Relies on each row having a weapon, which holds
                                                             // for the rows ShowInven builds.
                                                             return *m.weapon;
                                                           });
    // Weapons have their own row type and cells, so this branch fills the grid itself instead of
    // through FillGrid.
    if (i_objInvenGrid) {
      i_objInvenGrid->PurgeCache();
      std::vector<Value> numbers;
      for (std::size_t i = 0; i < m_listWeapons->size(); ++i) numbers.emplace_back(static_cast<int>(i));
      std::shared_ptr<const InvenWeaponRows> rows = m_listWeapons;
      i_objInvenGrid->SetDataList(
          [rows](GameObject& parent) { return tavrik::TeamWeaponButton::MakeCell(parent, rows); }, numbers, "SetInfo",
          isResetPosition);
    }
  } else if (tab == "POTENTIAL") {
    if (m_listPotentialHeroes.empty() && noWeaponObject) {
      noWeaponObject->SetActive(true);
      i_labelNoWeapon->SetText(Localization::Get("POTENTIAL_DESC_1"));
    }
    SharedSortFilter::ResetFilter(Order(GetHeroSortOrder()));
    SortHeroRows(m_listPotentialHeroes);
    FillGrid(m_listPotentialHeroes, "SetButtonPotentialMode", isResetPosition);
  }
}

void TeamPanel::RefreshSortButton() {
  // The sprites and the names below are paired by index, so a new tab has to go into both at the
  // same place and into the loop's count.
  Sprite* tabs[] = {i_spriteSortHeroes, i_spriteSortItems, i_spriteSortOptionCards, i_spriteSortWeapons,
                    i_spriteSortPotential};
  const char* names[] = {"HEROES", "ITEMS", "OPTION_CARDS", kWEAPON, "POTENTIAL"};
  for (int k = 0; k < 5; ++k) {
    const bool on = m_strInvenSelected == names[k];
    tabs[k]->SetSpriteName(on ? "00_button_gold_brown_s" : "00_button_silver_gray_s");
    tabs[k]->SetColor(on ? Color::FromBytes(0x8a, 0x62, 0x2a) : Color::FromBytes(0x50, 0x54, 0x5c));
    if (auto* label = tabs[k]->gameObject().GetComponentInChildren<Label>())
      label->SetColor(on ? Color::White() : kGrey);
  }
  const std::string& tab = m_strInvenSelected;
  // The counter shows for the two kinds that have an inventory limit here, heroes and weapons.
  const bool count = tab == "HEROES" || tab == kWEAPON;
  if (i_objInvenCount) i_objInvenCount->SetActive(count);
  i_buttonSort->SetEnabled(tab != "ITEMS");
  if (tab == "HEROES" || tab == "POTENTIAL")
    i_labelSortValue->SetText(Format("{0}", Localization::Get(GetHeroSortValue())));
  else if (tab == "OPTION_CARDS")
    i_labelSortValue->SetText(Format("{0}", Localization::Get(Stored().GetString("optioncard_sort", "RARITY"))));
  else if (tab == kWEAPON) i_labelSortValue->SetText(Localization::Get(GetWeaponSortKey()));
  // Looks at every weapon of the account, whatever the tab and filter, so the mark also appears
  // while another tab is open.
  bool unseen = false;
  for (const auto& [id, w] : TeamPanelInvenAccount().weaponList) unseen |= !w.isView;
  if (i_objWeaponNotify) i_objWeaponNotify->SetActive(unseen);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

void TeamPanel::RefreshInvenCount() {
  const int count = CUtils::GetInvenHeroCount();
  const int most = TeamPanelInvenAccount().nMaxInven;
  // Red is used only above the limit: 100 of 100 stays plain and 101 of 100 turns red. The weapon
  // count keeps the same rule.
  i_labelInvenCount->SetText(Format(count > most ? "{0} : [FF0000]{1}[-]/{2}" : "{0} : {1}/{2}",
                                    Localization::Get("LOBBY_ITEM_COUNT"), count, most));
}

void TeamPanel::RefreshWeaponInvenCount() {
  const int count = static_cast<int>(TeamPanelInvenAccount().weaponList.size());
  const int most = TeamPanelInvenAccount().nMaxWeapon;
  i_labelInvenCount->SetText(Format(count > most ? "{0} : [FF0000]{1}[-]/{2}" : "{0} : {1}/{2}",
                                    Localization::Get("LOBBY_ITEM_COUNT"), count, most));
}

// Stays usable while heroes are being chosen, as does the potential tab; the other three tab
// buttons check m_bIsActiveHeroSelectMode. The stored order set here is replaced in RefreshInven
// by GetHeroSortOrder, which also covers the tutorial.
void TeamPanel::OnClickShowHeroes() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SharedSortFilter::ResetFilter(Order(Stored().GetInt(kSORTING_ORDER_HERO_KEY, 0)));
  ShowHeroes(true);
}
void TeamPanel::OnClickShowItems() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SharedSortFilter::ResetFilter(SortingOrderTypes::DESCENDING);
  // While a hero is being chosen for a team the grid has to keep showing heroes, so the tap gives
  // only its sound and the filter reset.
  if (!m_bIsActiveHeroSelectMode) ShowItems(true);
}
void TeamPanel::OnClickShowOptionCards() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SharedSortFilter::ResetFilter(Order(Stored().GetInt(kSORTING_OPTIONCARD_ORDER, 0)));
  if (!m_bIsActiveHeroSelectMode) ShowOptionCards(true);
}
void TeamPanel::OnClickShowWeapons() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SharedSortFilter::ResetFilter(Order(GetWeaponSortOrder()));
  if (!m_bIsActiveHeroSelectMode) ShowWeapons(true);
}
void TeamPanel::OnClickShowPotential() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SharedSortFilter::ResetFilter(Order(Stored().GetInt(kSORTING_ORDER_HERO_KEY, 0)));
  ShowHeroesPotential(true);
}

// Collects what differs between the tabs (sort keys, current key, setting names, group and the
// method to run on apply), then opens one popup for all of them.
void TeamPanel::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string& tab = m_strInvenSelected;
  std::vector<std::string> keys;
  std::string current, filterKey, orderKey;
  int group = 0;
  void (TeamPanel::*apply)() = nullptr;
  if (tab == "HEROES") {
    keys = {"RARITY",   "POWER", "ATTACK", "DEFENSE", "HP",  "COST",   "LEVEL", "PROPERTY",
            "UNITTYPE", "GET",   "FUSION", "LOCK",    "USE", "GENDER", "GPA"};
    current = GetHeroSortValue();
    filterKey = kSORTING_FILTER_SAVE_HERO;
    orderKey = kSORTING_ORDER_HERO_KEY;
    group = 7;
    apply = &TeamPanel::OnApplySortWithFilter;
  } else if (tab == "OPTION_CARDS") {
    keys = {"LEVEL", "RARITY", "SORT_COUNT"};
    current = Stored().GetString("optioncard_sort", "RARITY");
    // A stored key that the popup does not list falls back to RARITY, so the current choice is
    // always one of the keys offered.
    if (current != "RARITY" && current != "LEVEL" && current != "SORT_COUNT") current = "RARITY";
    filterKey = kSORTING_FILTER_SAVE_OPTIONCARD;
    orderKey = kSORTING_OPTIONCARD_ORDER;
    group = 12;
    apply = &TeamPanel::OnChangeOptionCardSortValue;
  } else if (tab == kWEAPON) {
    keys = {"RARITY", "GET", "POWER"};
    current = GetWeaponSortKey();
    filterKey = kSORTING_FILTER_SAVE_WEAPON;
    orderKey = kSORTING_WEAPON_ORDER;
    group = 32;
    apply = &TeamPanel::OnChangeWeaponSortValue;
  } else {
    return;
  }
  // The tab's stored filter is put into the shared one before the popup opens. A filter that was
  // never stored is passed as no value, which is kept apart from a stored text.
  SharedSortFilter::Filter().SetFilterString(Stored().HasKey(filterKey)
                                                 ? std::optional<std::string>(Stored().GetString(filterKey))
                                                 : std::nullopt);
  const auto order = SortingExtension::GetSortOrderDefaultDescending(orderKey);
  Ref<GameObject> self(&gameObject());
  // The popup's callback carries no result, so the apply method reads the choice from the shared
  // filter. The panel is held by Ref and looked up again, as the popup may close after it is gone.
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", current, static_cast<int>(order), keys, group,
                                              [self, apply] {
                                                GameObject* o = self.Get();
                                                if (auto* t = o ? o->GetComponent<TeamPanel>() : nullptr) (t->*apply)();
                                              });
}

namespace {
// Writes the shared filter's key, order and filter text under the setting names of one tab. A
// filter without a key is stored as RARITY, the same default the readers use.
void StoreFilter(const char* key, const char* orderKey, const char* filterKey) {
  const SortingFilter& f = SharedSortFilter::Filter();
  Stored().SetString(key, f.sortingKey.value_or("RARITY"));
  Stored().SetInt(orderKey, static_cast<int>(f.orderType));
  Stored().SetString(filterKey, f.GetFilterSting());
}
}  // namespace

// The settings must be written before ShowInven, which reads the sort key and order back from
// them. The card and weapon versions depend on the same order.
void TeamPanel::OnApplySortWithFilter() {
  StoreFilter("inven_sort", kSORTING_ORDER_HERO_KEY, kSORTING_FILTER_SAVE_HERO);
  ShowInven(true);
}
void TeamPanel::OnChangeOptionCardSortValue() {
  StoreFilter("optioncard_sort", kSORTING_OPTIONCARD_ORDER, kSORTING_FILTER_SAVE_OPTIONCARD);
  ShowInven(true);
}
void TeamPanel::OnChangeWeaponSortValue() {
  StoreFilter(kSORTING_WEAPON_KEY, kSORTING_WEAPON_ORDER, kSORTING_FILTER_SAVE_WEAPON);
  ShowInven(true);
}

void TeamPanel::OnClickInventoryPlus() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowInventoryShop(&gameObject());
}

// The larger inventory does not move the grid: false keeps the scroll position while the rows are
// rebuilt.
void TeamPanel::SuccessInventoryPlus() {
  ShowInven(false);
  RefreshInvenCount();
  RefreshCollection();
}

void TeamPanel::RefreshCollection() {
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

// A tap on the dim gives up choosing and comparing without touching the team list. The flags are
// cleared before the refresh, so it runs with no mode active.
void TeamPanel::OnClickDim() {
  m_isVSMode = false;
  m_isSelectMode = false;
  if (i_objTopDim) i_objTopDim->SetActive(false);
  if (i_objBottomDim) i_objBottomDim->SetActive(false);
  m_selectMode = SelectMode::NONE;
  RefreshTeamHero();
}

void TeamPanel::Handle_ClickWeaponButton(const InvenWeaponItemModel& model) {
  if (!model.weapon) return;
  engine::log::Trace("team", "WeaponDetailPopupUI.Show " + std::to_string(model.weapon->nId));
  // The weapon detail popup comes with the inventory library; its close redraws the inventory.
  // Without it, the close follows at once.
  if (const auto& open = teams::TeamWeaponDetail::Open()) {
    // The popup can stay open longer than the panel lives, so its close callback checks the Ref
    // before it rebuilds the lists. The rebuild keeps the scroll position.
    engine::Ref<TeamPanel> self(this);
    open(*model.weapon, [self] {
      if (TeamPanel* s = self.Get()) s->ShowInven(false);
    });
    return;
  }
  ShowInven(false);
}
