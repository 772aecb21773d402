// One set row of the collection book's set page: the set's title, a hero cell per hero slot (two
// rows of five, the ten heroes of a set), and the reward button at the row's right end, gold
// when every hero of the set is obtained, grey otherwise. The
// reward of a complete set is claimed from here; an incomplete one only says so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/CollectionInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace inventory {

class CollectionHeroScript;

// One row of the set page: the set record and the page object.
struct CollectionSetRow {
  const CollectionInfo* info = nullptr;
  engine::Ref<engine::GameObject> page;
};
struct CollectionSetRows {
  std::vector<CollectionSetRow> rows;
};

class CollectionSetItem : public engine::Component {
  ENGINE_COMPONENT(CollectionSetItem, engine::Component)
 public:
  static constexpr int kHeroSlots = 10;
  static constexpr int kRowWidth = 680, kRowHeight = 370;
  static constexpr int kCellDepth = 12;  // added to a hero cell's depths: above the background (11)
  static void Bind(engine::ClassBinder<CollectionSetItem>& b);

  static engine::GameObject* Make(engine::GameObject& parent, std::shared_ptr<const CollectionSetRows> rows = {});

  // The grid's cell method: the row number of the shared list.
  void SetCollectionSetAt(const engine::Value& number);
  void SetCollectionSet(const CollectionSetRow& row);
  void SetBlank();
  void OnClickReward();
  void GetReward(const std::string& answer);
  void ErrorGetData(const std::string& answer);

  // Read by tests and screenshots.
  int setId() const { return m_nId; }
  bool isCollectAll() const { return m_isCollectAll; }
  engine::ui::Sprite* background() const { return i_spriteBG; }
  engine::ui::Button* rewardButton() const { return i_buttonReward; }
  engine::ui::Sprite* rewardIcon() const { return i_spriteReward; }
  engine::ui::Label* rewardLabel() const { return i_labelReward; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  int heroCells() const { return static_cast<int>(i_heroList.size()); }
  CollectionHeroScript* heroCell(int i) const { return i_heroList[static_cast<std::size_t>(i)]; }

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Button* i_buttonReward = nullptr;
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  std::vector<CollectionHeroScript*> i_heroList;
  bool m_isCollectAll = true;  // every hero of the set obtained
  int m_nId = 0;
  engine::Ref<engine::GameObject> m_objReceiver;  // the set page
  std::shared_ptr<const CollectionSetRows> m_rows;
};

}  // namespace inventory
