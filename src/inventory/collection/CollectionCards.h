// The option-card page of the collection book: every collectible card of one family (or all),
// five cells a row, by rarity, then level, then id. The card detail pages through this list by
// card id ("OnClickPrev" / "OnClickNext"), wrapping at both ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "engine/objects/Component.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "inventory/collection/CollectionCardScript.h"

namespace inventory {

class CollectionPanel;

class CollectionCards : public engine::Component {
  ENGINE_COMPONENT(CollectionCards, engine::Component)
 public:
  // Card family filter bits: a card's family is its id / 10000, its bit 1 << (family - 1).
  enum OptionType : int { NONE = 0, RED = 1, GOLD = 2, BLUE = 4, PRIZM = 8, ALL = 15 };
  static constexpr int kFamilyButtons = 5;  // all families, then one per family bit
  static void Bind(engine::ClassBinder<CollectionCards>& b);

  // The family bit of a card id (0 for an id of no family).
  static int FamilyBit(int cardId);
  // A row's sort text: "999999" for a blank row, else the card sort text by rarity.
  static std::string SortValue(const CollectionCardRow& row);

  void ShowCards();
  void OnClickTypeSort(const engine::Value& bit);
  void OnClickAllType();
  void RefreshCollection();
  void OnClickPrev(const engine::Value& cardId);
  void OnClickNext(const engine::Value& cardId);
  void SetCollectionPanel(CollectionPanel* panel) { m_collectionPanel = panel; }

  // Read by tests and screenshots.
  const std::vector<CollectionCardRow>& rows() const { return m_cardList->rows; }
  int cardCount() const { return m_nHeroCount; }
  int selectedType() const { return m_nSelectedType; }
  UIReuseableGrid* grid() const { return i_objCollectionGrid; }
  engine::ui::Sprite* familyButton(int k) const { return i_spriteButtons[k]; }
  // The card id the last paging showed (-1 before any).
  int pagedCardId() const { return m_nPagedId; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetButtons();
  void Page(const engine::Value& cardId, int step);

  UIReuseableGrid* i_objCollectionGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::ui::Sprite* i_spriteButtons[kFamilyButtons] = {};
  UIReuseableGrid::CellTemplate m_objPrefabCollectionCard;
  std::shared_ptr<CollectionCardRows> m_cardList = std::make_shared<CollectionCardRows>();
  int m_nHeroCount = 0;     // real cards in the rows, before the blank ones
  int m_nSelectedType = 0;  // family filter bits, 0 = all
  int m_nPagedId = -1;
  CollectionPanel* m_collectionPanel = nullptr;
};

}  // namespace inventory
