// One option-card cell of the collection book: the card's cover, picture, stars and level. A
// tap opens the card detail in collection mode, with the card page as receiver for its
// previous and next buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/OptionInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace inventory {

// One row of the card list: the card row (none for a blank cell), the page object, the row's
// position and the card id (-1 for a blank cell).
struct CollectionCardRow {
  const OptionInfo* card = nullptr;
  engine::Ref<engine::GameObject> page;
  int index = 0;
  int cardId = -1;
};
struct CollectionCardRows {
  std::vector<CollectionCardRow> rows;
};

class CollectionCardScript : public engine::Component {
  ENGINE_COMPONENT(CollectionCardScript, engine::Component)
 public:
  static constexpr int kStarSlots = 6;
  static constexpr int kCellWidth = 130, kCellHeight = 150;
  static constexpr int kRowWidth = 696;
  static void Bind(engine::ClassBinder<CollectionCardScript>& b);

  static engine::GameObject* Make(engine::GameObject& parent, std::shared_ptr<const CollectionCardRows> rows = {});

  // The grid's cell method: the row number of the shared list.
  void SetCollectionCardAt(const engine::Value& number);
  void SetCollectionCard(const CollectionCardRow& row);
  void SetBlank();
  void OnClick();
  int GetIndex() const { return m_nIdx; }

  // The star sprite names of a card of that rarity and level.
  static std::vector<std::string> StarNames(int rarity, int level);

  // Read by tests and screenshots.
  const OptionInfo* card() const { return m_optionInfo; }
  engine::GameObject* body() const { return i_objBody; }
  const std::vector<engine::ui::Sprite*>& stars() const { return i_spriteRarity; }
  engine::ui::Label* levelLabel() const { return i_labelLevel; }

 private:
  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteOption = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Label* i_labelLevel = nullptr;
  const OptionInfo* m_optionInfo = nullptr;
  engine::Ref<engine::GameObject> m_objCollectionCards;  // the receiver of the card detail
  int m_nIdx = 0;
  std::shared_ptr<const CollectionCardRows> m_rows;
};

}  // namespace inventory
