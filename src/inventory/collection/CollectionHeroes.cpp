/*
 * Filters, sorts and pages the hero list of the collection. The class buttons and the sort popup
 * change the filter bits or the stored sort settings and then call ShowHeroes, which rebuilds the
 * shared row list and sends the grid its row numbers; the cells look their rows up by number in
 * that same list. Awake has to build the grid, the label and the cell template first.
 * ShowHeroDetail and OnClickFirstHero pick a row of the current list for the hero card, and
 * RefreshCollection redraws the list without filtering or sorting it again.
 */
#include "inventory/collection/CollectionHeroes.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "inventory/collection/CollectionPanel.h"
#include "inventory/items/InvenSortDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {
namespace {
constexpr const char* kCollectionHeroesArea = "collection";
constexpr float kCollectionHeroesListWidth = 660.0f, kCollectionHeroesListHeight = 690.0f;
engine::StoredSettings& Stored() { return engine::StoredSettings::Current(); }
}  // namespace

void CollectionHeroes::Bind(engine::ClassBinder<CollectionHeroes>& b) {
  b.Method("ShowHeroes", &CollectionHeroes::ShowHeroes);
  b.Method("OnClickTypeSort", &CollectionHeroes::OnClickTypeSort);
  b.Method("OnClickAllType", &CollectionHeroes::OnClickAllType);
  b.Method("OnClickSortPopup", &CollectionHeroes::OnClickSortPopup);
  b.Method("OnChangeSortValue", &CollectionHeroes::OnChangeSortValue);
  b.Method("ShowHeroDetail", &CollectionHeroes::ShowHeroDetail);
  b.Method("OnClickFirstHero", &CollectionHeroes::OnClickFirstHero);
  b.Method("RefreshCollection", &CollectionHeroes::RefreshCollection);
}

// Types outside the range fold onto its ends: type 3 gives 8, while type 7 is taken as 5 and gives
// 32.
int CollectionHeroes::ClassBit(UnitType type) {
  const int t = std::clamp(static_cast<int>(type), 0, 5);
  return 1 << t;
}

void CollectionHeroes::Awake() {
  GameObject* self = &gameObject();
  // Defaults are written only where a key is missing, so a sort chosen earlier survives.
  if (!Stored().HasKey(kSortKey)) Stored().SetString(kSortKey, "DEFAULT");
  if (!Stored().HasKey(kSortOrderKey)) Stored().SetInt(kSortOrderKey, 0);
  // The class buttons: all classes first, then one per class bit.
  for (int k = 0; k < kClassButtons; ++k) {
    const engine::Vec3 at{-300.0f + 72.0f * static_cast<float>(k), 330, 0};
    engine::ui::Label* caption = nullptr;
    engine::ui::Button* b = layerui::MakeButton(k == 0 ? "ClassAll" : ("Class" + std::to_string(k)).c_str(), self, at,
                                                64, 56, k == 0 ? Localization::Get("COLLECTION_CLASS_ALL") : "",
                                                nullptr, &caption, 20);
    // Empties the click list so that the handler added below is the only one.
    b->onClick.clear();
    // The handlers hold a Ref and test it at each click instead of keeping a raw pointer to the
    // page.
    engine::Ref<GameObject> me(self);
    if (k == 0) {
      b->AddOnClick([me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickAllType");
      });
    } else {
      b->AddOnClick([me, k] {
        // Button k sends bit number k - 1 as text: button 3 sends "2", and OnClickTypeSort then
        // toggles 1 << 2 = 4.
        if (GameObject* o = me.Get()) o->SendMessage("OnClickTypeSort", engine::Value(std::to_string(k - 1)));
      });
      caption->SetFontSize(20);
      layerui::MakeSprite("Icon", &b->gameObject(), {0, 0, 0}, 36, 36,
                          CUtils::GetUnitIconName(static_cast<UnitType>(k - 1)).c_str(), Color::White(), 21);
    }
    i_spriteButtons[k] = b->GetComponent<engine::ui::Sprite>();
  }
  engine::ui::Button* sort = layerui::MakeButton("SortButton", self, {260, 330, 0}, 130, 56, "", nullptr,
                                                 &i_labelSortValue);
  sort->onClick.clear();
  engine::Ref<GameObject> me(self);
  sort->AddOnClick([me] {
    if (GameObject* o = me.Get()) o->SendMessage("OnClickSortPopup");
  });
  i_labelSortValue->SetFontSize(22);
  // The cell origin is x = -2 * 130 = -260 and y = 345 - 75 = 270, which centres five columns of
  // 130 on x = 0.
  i_objCollectionGrid = UIReuseableGrid::MakeInScrollView(
      *self, "CollectionScroll", "CollectionGrid",
      {{0, -55, 0},
       kCollectionHeroesListWidth,
       kCollectionHeroesListHeight,
       12,
       {-2.0f * CollectionHeroScript::kCellWidth,
        kCollectionHeroesListHeight / 2 - CollectionHeroScript::kCellHeight / 2.0f, 0},
       5,
       static_cast<float>(CollectionHeroScript::kCellWidth),
       static_cast<float>(CollectionHeroScript::kCellHeight)},
      &i_scroll);
  // The template shares ownership of the list object. ShowHeroes must therefore refill that object
  // and not replace it, or the cells would go on reading the old one.
  m_objPrefabCollectionHero = [rows = std::shared_ptr<const CollectionHeroRows>(m_heroList)](GameObject& parent) {
    return CollectionHeroScript::Make(parent, rows);
  };
}

// Each enabling starts with all classes shown, while the sort key and order come back from the
// stored settings.
void CollectionHeroes::OnEnable() {
  InvenSortDetail::ResetFilter(static_cast<tavrik::SortingOrderTypes>(Stored().GetInt(kSortOrderKey, 0)));
  m_nSelectedType = 0;
  SetButtons();
  ShowHeroes();
}

void CollectionHeroes::SetButtons() {
  // All six bits (63) filter nothing, so they fold to 0: choosing the last missing class dims all
  // six class buttons and lights the "all" button.
  if (m_nSelectedType == ALL) m_nSelectedType = NONE;
  // Button k stands for bit k - 1: a selection of 5 lights buttons 1 and 3 and dims the other
  // class buttons.
  for (int k = 1; k < kClassButtons; ++k)
    if (i_spriteButtons[k]) i_spriteButtons[k]->SetAlpha((m_nSelectedType & (1 << (k - 1))) != 0 ? 1.0f : 0.2f);
  if (i_spriteButtons[0]) i_spriteButtons[0]->SetAlpha(m_nSelectedType == NONE ? 1.0f : 0.2f);
}

void CollectionHeroes::ShowHeroes() {
  if (!i_objCollectionGrid) return;
  const std::string key = Stored().GetString(kSortKey, "DEFAULT");
  i_labelSortValue->SetText(Localization::Get(key));
  const SortingFilter& filter = InvenSortDetail::Filter();
  // The cells read their rows only when the grid tells them, and point at the design table's
  // rows, never into this list: the list may be rebuilt under them.
  std::vector<CollectionHeroRow>& rows = m_heroList->rows;
  rows.clear();
  for (const auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc) {
    if (!row || !row->isCollection) continue;
    if (m_nSelectedType != NONE && (m_nSelectedType & ClassBit(row->nUnitType)) == 0) continue;
    if (!SortingExtension::TestMatchSortFilter(&filter, *row)) continue;
    rows.push_back({row.get(), &gameObject(), 0});
  }
  // Counted before the padding so that paging wraps over real heroes: 12 heroes give a count of 12
  // but 15 rows.
  m_nHeroCount = static_cast<int>(rows.size());
  while (rows.size() % 5 != 0) rows.push_back({nullptr, &gameObject(), 0});
  // The blank rows are sorted too, and the getter returns null for them. ShowHeroDetail counts on
  // them ending up behind the heroes, because it treats the first m_nHeroCount rows as real.
  tavrik::SortingUtils::SortHeroBaseInfo<CollectionHeroRow>(rows, key, filter.orderType,
                                                            [](const CollectionHeroRow& r) { return r.hero; });
  std::vector<engine::Value> numbers;
  numbers.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Positions are given only after the sort, since a cell uses its index both for the row stripe
    // and as the place the hero card pages from.
    rows[i].index = static_cast<int>(i);
    numbers.emplace_back(static_cast<int>(i));
  }
  // "SetCollectionHero" is the name under which the cell binds SetCollectionHeroAt, so each cell
  // receives one of these numbers.
  i_objCollectionGrid->SetDataList(m_objPrefabCollectionHero, numbers, "SetCollectionHero", true);
}

void CollectionHeroes::OnClickTypeSort(const engine::Value& bit) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  int n = -1;
  // The bit number may arrive as a single digit of text or as an Int. Anything outside 0 to 5
  // leaves n at -1, and the selection stays unchanged.
  if (bit.kind() == engine::Value::Kind::Text) {
    const std::string& t = bit.AsText();
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '5') n = t[0] - '0';
  } else if (bit.kind() == engine::Value::Kind::Int && bit.AsInt() >= 0 && bit.AsInt() <= 5) {
    n = static_cast<int>(bit.AsInt());
  }
  if (n < 0) {
    engine::log::Warning(kCollectionHeroesArea, "a class button without a class bit");
    return;
  }
  // XOR toggles one class and keeps the others: 5 with n = 2 becomes 1, and a second press brings
  // back 5.
  m_nSelectedType ^= 1 << n;
  SetButtons();
  ShowHeroes();
}

void CollectionHeroes::OnClickAllType() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_nSelectedType = NONE;
  SetButtons();
  ShowHeroes();
}

void CollectionHeroes::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::Ref<GameObject> self(&gameObject());
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", Stored().GetString(kSortKey, "DEFAULT"),
                                              Stored().GetInt(kSortOrderKey, 0),
                                              {"DEFAULT", "RARITY", "POWER", "ATTACK", "DEFENSE", "HP", "COST",
                                               "PROPERTY", "GENDER", "GPA"},
                                              GROUP_PROP | GROUP_STAR, [self] {
                                                if (GameObject* o = self.Get()) o->SendMessage("OnChangeSortValue");
                                              });
}

void CollectionHeroes::OnChangeSortValue() {
  const SortingFilter& f = InvenSortDetail::Filter();
  // Stored before ShowHeroes runs, because that method reads the key from the settings and not
  // from the filter. A filter without a key falls back to "DEFAULT".
  Stored().SetString(kSortKey, f.sortingKey.value_or("DEFAULT"));
  Stored().SetInt(kSortOrderKey, static_cast<int>(f.orderType));
  Stored().Save();
  ShowHeroes();
}

void CollectionHeroes::ShowHeroDetail(const engine::Value& index) {
  if (m_nHeroCount < 1) return;
  // An index that is not an Int counts as 0. With 12 heroes, 12 wraps to 0 and -1 wraps to 11, so
  // the blank rows are not paged to.
  int i = index.kind() == engine::Value::Kind::Int ? static_cast<int>(index.AsInt()) : 0;
  if (i >= m_nHeroCount) i = 0;
  else if (i < 0) i = m_nHeroCount - 1;
  ShowHero(i, false);
}

void CollectionHeroes::OnClickFirstHero() { ShowHero(0, true); }

void CollectionHeroes::ShowHero(int index, bool open) {
  const auto& rows = m_heroList->rows;
  // Covers OnClickFirstHero on an empty list as well as blank rows: both are logged and nothing
  // opens.
  if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(index)].hero) {
    engine::log::Info(kCollectionHeroesArea, "no collection hero at " + std::to_string(index));
    return;
  }
  const HeroBaseInfo& row = *rows[static_cast<std::size_t>(index)].hero;
  // Opening takes the same call as a tap on a cell; otherwise the hero card is told to page to
  // this hero.
  if (open) {
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowCollectionHero(&row, &gameObject(), index);
    return;
  }
  LobbyHooks::Current().neighbours.HeroCard().PageCollectionHero(row, &gameObject(), index);
}

// Rows and order stay as they are, so a claim does not shift the positions the hero card pages by.
// A hero whose reward was just taken moves only at the next ShowHeroes.
void CollectionHeroes::RefreshCollection() {
  if (!i_objCollectionGrid) return;
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_heroList->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  i_objCollectionGrid->ChangeListData(numbers);
  if (m_collectionPanel) m_collectionPanel->SetNotiCount();
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

}  // namespace inventory
