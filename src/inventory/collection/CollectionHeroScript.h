// One hero cell of the collection book: the hero's picture, class icon, element guide and
// stars, the reward-ready or complete mark, at full alpha when the hero was obtained. The
// hero page fills it from its rows; the set rows use it too, without the row background. A
// tap opens the hero card on its collection page with the cell's row position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/HeroBaseInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"

namespace inventory {

// One row of a collection hero list: the design row (none for a blank cell), the page object
// the hero card answers to, and the row's position.
struct CollectionHeroRow {
  const HeroBaseInfo* hero = nullptr;
  engine::Ref<engine::GameObject> page;
  int index = 0;
};
// The rows of one list, shared by the cells of its grid (the grid hands out row numbers).
struct CollectionHeroRows {
  std::vector<CollectionHeroRow> rows;
};

class CollectionHeroScript : public engine::Component {
  ENGINE_COMPONENT(CollectionHeroScript, engine::Component)
 public:
  static constexpr int kStarSlots = 7;
  static constexpr int kCellWidth = 130, kCellHeight = 150;
  static constexpr int kRowWidth = 696;
  static void Bind(engine::ClassBinder<CollectionHeroScript>& b);

  // A cell under parent; rows, when given, is the list its grid's row numbers point into.
  static engine::GameObject* Make(engine::GameObject& parent, std::shared_ptr<const CollectionHeroRows> rows = {});

  // The grid's cell method: the row number of the shared list.
  void SetCollectionHeroAt(const engine::Value& number);
  void SetCollectionHero(const CollectionHeroRow& row);
  // The same for a set row's slot: the row background stays hidden.
  void SetCollectionSetHero(const CollectionHeroRow& row);
  void SetBlank();
  void OnClick();
  int GetIndex() const { return m_nIdx; }

  // Read by tests and screenshots.
  const HeroBaseInfo* hero() const { return m_heroInfo; }
  engine::GameObject* body() const { return i_objBody; }
  engine::ui::Sprite* background() const { return i_spriteBG; }
  engine::ui::Sprite* icon() const { return i_spriteIcon; }
  engine::ui::Sprite* unitType() const { return i_spriteUnitType; }
  const std::vector<engine::ui::Sprite*>& stars() const { return i_spriteRarity; }
  engine::GameObject* newMark() const { return i_objNew; }
  engine::GameObject* completeMark() const { return i_objComplete; }
  float bodyAlpha() const { return m_fBodyAlpha; }

 private:
  void Draw(const CollectionHeroRow& row, bool showBackground);

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::GameObject* i_objNew = nullptr;
  engine::GameObject* i_objComplete = nullptr;
  std::vector<engine::ui::Widget*> m_bodyWidgets;  // the body's widgets, which take its alpha
  float m_fBodyAlpha = 1.0f;                       // the alpha every widget of the body is drawn at
  const HeroBaseInfo* m_heroInfo = nullptr;
  engine::Ref<engine::GameObject> m_objCollectionHeroes;  // the receiver given to the hero card
  int m_nIdx = 0;
  std::shared_ptr<const CollectionHeroRows> m_rows;
};

// Whether a hero has a collection reward ready to claim, and whether both its obtain and
// fusion rewards are taken.
bool HasCollectionReward(const HeroBaseInfo& row);
bool IsCollectionComplete(const HeroBaseInfo& row);

}  // namespace inventory
