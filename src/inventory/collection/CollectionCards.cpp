/*
 * Fills the collection book's card page and answers its family filter and the detail popup's
 * paging. A filter tap changes the selected type, then SetButtons normalises it and ShowCards
 * rebuilds the row list, sorts it and hands the grid row numbers. The cells read the same list
 * through a shared pointer, so it is refilled in place and never replaced. Paging walks that list
 * too, and therefore follows the current filter and order.
 */
#include "inventory/collection/CollectionCards.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "inventory/collection/CollectionPanel.h"
#include "inventory/items/ItemDetailUI.h"
#include "lobby/CLobbyUIManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {
namespace {
constexpr const char* kArea = "collection";
constexpr float kListWidth = 660.0f, kListHeight = 690.0f;

// Reads a card id sent as an integer or as decimal text, and gives -1 for anything else. At most
// nine digits are taken, so std::stoi cannot overflow: 999999999 still fits an int.
int IdOf(const engine::Value& v) {
  if (v.kind() == engine::Value::Kind::Int) return static_cast<int>(v.AsInt());
  if (v.kind() != engine::Value::Kind::Text) return -1;
  const std::string& t = v.AsText();
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(t);
}
}  // namespace

void CollectionCards::Bind(engine::ClassBinder<CollectionCards>& b) {
  b.Method("ShowCards", &CollectionCards::ShowCards);
  b.Method("OnClickTypeSort", &CollectionCards::OnClickTypeSort);
  b.Method("OnClickAllType", &CollectionCards::OnClickAllType);
  b.Method("RefreshCollection", &CollectionCards::RefreshCollection);
  b.Method("OnClickPrev", &CollectionCards::OnClickPrev);
  b.Method("OnClickNext", &CollectionCards::OnClickNext);
}

// The family is the id divided by 10000: card 30012 is family 3 and gives bit 4. An id outside
// families 1 to 4 gives 0, so such a card shows only while no family is selected.
int CollectionCards::FamilyBit(int cardId) {
  const int family = cardId / 10000;
  return family >= 1 && family <= 4 ? 1 << (family - 1) : 0;
}

std::string CollectionCards::SortValue(const CollectionCardRow& row) {
  if (!row.card) return "999999";
  return CUtils::GetOptionCardSortValue(std::to_string(row.card->nId), 0, "RARITY", false,
                                        tavrik::SortingOrderTypes::DESCENDING);
}

void CollectionCards::Awake() {
  GameObject* self = &gameObject();
  for (int k = 0; k < kFamilyButtons; ++k) {
    const engine::Vec3 at{-240.0f + 90.0f * static_cast<float>(k), 330, 0};
    engine::ui::Label* caption = nullptr;
    engine::ui::Button* b = layerui::MakeButton(k == 0 ? "FamilyAll" : ("Family" + std::to_string(k)).c_str(), self, at,
                                                80, 56, k == 0 ? Localization::Get("COLLECTION_CLASS_ALL") : "",
                                                nullptr, &caption, 20);
    // Drops the handlers the button came with, leaving the message below as the one action of a
    // tap.
    b->onClick.clear();
    // The handlers hold a reference they resolve at the tap, and do nothing if the page object is
    // gone.
    engine::Ref<GameObject> me(self);
    if (k == 0) {
      b->AddOnClick([me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickAllType");
      });
    } else {
      b->AddOnClick([me, k] {
        // The text is the bit position, not the family: button 3 sends "2", which OnClickTypeSort
        // turns into 1 << 2 = 4, the bit FamilyBit gives for ids 30000 to 39999.
        if (GameObject* o = me.Get()) o->SendMessage("OnClickTypeSort", engine::Value(std::to_string(k - 1)));
      });
      layerui::MakeSprite("Icon", &b->gameObject(), {0, 0, 0}, 34, 40, CUtils::GetOptionIconCoverBg(k * 10000).c_str(),
                          Color::White(), 21);
    }
    i_spriteButtons[k] = b->GetComponent<engine::ui::Sprite>();
  }
  // The first cell sits at x -260, so five columns 130 wide centre on 0. Its y is 345 - 75 = 270,
  // which puts its upper edge at the top of the list.
  i_objCollectionGrid = UIReuseableGrid::MakeInScrollView(
      *self, "CollectionScroll", "CollectionGrid",
      {{0, -55, 0},
       kListWidth,
       kListHeight,
       12,
       {-2.0f * CollectionCardScript::kCellWidth, kListHeight / 2 - CollectionCardScript::kCellHeight / 2.0f, 0},
       5,
       static_cast<float>(CollectionCardScript::kCellWidth),
       static_cast<float>(CollectionCardScript::kCellHeight)},
      &i_scroll);
  // Captures the shared list rather than the page, so cells made now see the rows of every later
  // ShowCards.
  m_objPrefabCollectionCard = [rows = std::shared_ptr<const CollectionCardRows>(m_cardList)](GameObject& parent) {
    return CollectionCardScript::Make(parent, rows);
  };
}

// Each time the page is enabled the filter starts again with every family.
void CollectionCards::OnEnable() {
  m_nSelectedType = NONE;
  SetButtons();
  ShowCards();
}

void CollectionCards::SetButtons() {
  // ALL lasts only from OnClickTypeSort to here. ShowCards tests for NONE alone, so SetButtons has
  // to run before it after a change of type.
  if (m_nSelectedType == ALL) m_nSelectedType = NONE;
  for (int k = 1; k < kFamilyButtons; ++k)
    if (i_spriteButtons[k]) i_spriteButtons[k]->SetAlpha((m_nSelectedType & (1 << (k - 1))) != 0 ? 1.0f : 0.2f);
  if (i_spriteButtons[0]) i_spriteButtons[0]->SetAlpha(m_nSelectedType == NONE ? 1.0f : 0.2f);
}

void CollectionCards::ShowCards() {
  if (!i_objCollectionGrid) return;
  // Existing cells, inactive ones included, let go of their cards before the list they were drawn
  // from is rebuilt.
  for (CollectionCardScript* c : i_objCollectionGrid->gameObject().GetComponentsInChildren<CollectionCardScript>(true))
    c->SetBlank();
  std::vector<CollectionCardRow>& rows = m_cardList->rows;
  rows.clear();
  for (const auto& [id, card] : CGameManager::Instance().GameData().dicOptionData) {
    if (!card || !card->isCollection) continue;
    if (m_nSelectedType != NONE && (m_nSelectedType & FamilyBit(card->nId)) == 0) continue;
    // Index 0 is a placeholder; the real position is written after the sort.
    rows.push_back({card.get(), &gameObject(), 0, card->nId});
  }
  // Counted before the padding, so it holds real cards only: 12 cards give a count of 12 and 15
  // rows. With no cards the list stays empty, without blanks.
  m_nHeroCount = static_cast<int>(rows.size());
  while (rows.size() % 5 != 0) rows.push_back({nullptr, &gameObject(), 0, -1});
  // Each sort text is worked out once per row instead of at every comparison. The pairs hold
  // copies, so rows can be overwritten from them below.
  std::vector<std::pair<std::string, CollectionCardRow>> keyed;
  keyed.reserve(rows.size());
  for (const CollectionCardRow& r : rows) keyed.emplace_back(SortValue(r), r);
  // Blank rows go last whatever their text: a rarity-1 card's text ("99_...") compares after
  // the blank's "999999".
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const bool blankA = !a.second.card, blankB = !b.second.card;
    // When exactly one of the two is blank, a goes first if b is the blank one. Real cards thus
    // fill positions 0 to m_nHeroCount - 1, which Page relies on.
    if (blankA != blankB) return blankB;
    return a.first < b.first;
  });
  std::vector<engine::Value> numbers;
  numbers.reserve(rows.size());
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    rows[i] = keyed[i].second;
    rows[i].index = static_cast<int>(i);
    numbers.emplace_back(static_cast<int>(i));
  }
  i_objCollectionGrid->SetDataList(m_objPrefabCollectionCard, numbers, "SetCollectionCard", true);
}

void CollectionCards::OnClickTypeSort(const engine::Value& bit) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  int n = -1;
  // Takes exactly one character from 0 to 3, so the shift below stays within the four family bits.
  if (bit.kind() == engine::Value::Kind::Text && bit.AsText().size() == 1 && bit.AsText()[0] >= '0' &&
      bit.AsText()[0] <= '3')
    n = bit.AsText()[0] - '0';
  if (n < 0) {
    engine::log::Warning(kArea, "a family button without a family bit");
    return;
  }
  const int b = 1 << n;
  // One family at a time: the selected one again gives every family.
  m_nSelectedType = (m_nSelectedType & b) != 0 ? ALL : b;
  SetButtons();
  ShowCards();
}

void CollectionCards::OnClickAllType() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_nSelectedType = NONE;
  SetButtons();
  ShowCards();
}

// Sends the same row numbers again without rebuilding, so order and filter stay while cells can
// redraw from the card records the rows point to. The notice count and the lobby's stat panel are
// brought up to date as well.
void CollectionCards::RefreshCollection() {
  if (!i_objCollectionGrid) return;
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_cardList->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  i_objCollectionGrid->ChangeListData(numbers);
  if (m_collectionPanel) m_collectionPanel->SetNotiCount();
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

void CollectionCards::OnClickPrev(const engine::Value& cardId) { Page(cardId, -1); }
void CollectionCards::OnClickNext(const engine::Value& cardId) { Page(cardId, 1); }

// Finds the card in the list and shows its neighbour, wrapping at both ends: among 12 cards, next
// from position 11 gives 0 and previous from 0 gives 11. A single card leads back to itself.
void CollectionCards::Page(const engine::Value& cardId, int step) {
  if (m_nHeroCount < 1) return;
  const int id = IdOf(cardId);
  const auto& rows = m_cardList->rows;
  int at = -1;
  // Stops before the blank rows. Their cardId is -1, the same value IdOf gives for unreadable
  // input, so searching them could match a blank.
  for (int i = 0; i < m_nHeroCount; ++i)
    if (rows[static_cast<std::size_t>(i)].cardId == id) at = i;
  if (at < 0) {
    engine::log::Info(kArea, "paging from card " + std::to_string(id) + ", which the page does not list");
    return;
  }
  int next = at + step;
  if (next < 0) next = m_nHeroCount - 1;
  else if (next >= m_nHeroCount) next = 0;
  m_nPagedId = rows[static_cast<std::size_t>(next)].cardId;
  // Passes this page as receiver again, so the popup's next press can come back here with the new
  // card's id.
  ItemDetailUI::Instance().RefreshCardInfoCollection(std::to_string(m_nPagedId), &gameObject());
}

}  // namespace inventory
