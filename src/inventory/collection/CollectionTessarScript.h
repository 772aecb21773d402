// One hero token of the collection group popup: the hero's picture, stars, element ring and
// background, rarity frame and reward mark, dimmed until the hero is obtained. A tap opens
// the hero card on its collection page (no paging).
#pragma once

#include <string>
#include <vector>

#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace inventory {

class CollectionPanel;

class CollectionTessarScript : public engine::Component {
  ENGINE_COMPONENT(CollectionTessarScript, engine::Component)
 public:
  static constexpr int kStarSlots = 6;
  static void Bind(engine::ClassBinder<CollectionTessarScript>& b);

  static CollectionTessarScript* Make(engine::GameObject& parent);
  // The element ring and background sprites of an element.
  static std::pair<std::string, std::string> PropertySprites(Properties element);
  // The token frame of a rarity; empty for a rarity that keeps the frame as it is.
  static std::string FrameSprite(int rarity);

  void SetHeroTessar(int heroId);
  void SetCollectionPanel(CollectionPanel* panel) { m_collectionPanel = panel; }
  void OnClick();
  void RefreshCollection();

  // Read by tests and screenshots.
  int heroId() const { return m_nHeroId; }
  engine::ui::Widget* token() const { return i_widgetTessar; }
  engine::ui::Sprite* frame() const { return i_spriteTessar; }
  engine::ui::Sprite* ring() const { return i_spriteGuideProperty; }
  engine::ui::Sprite* propertyBackground() const { return i_spritePropertyBG; }
  engine::GameObject* newMark() const { return i_objNew; }
  const std::vector<engine::ui::Sprite*>& stars() const { return i_spriteRarity; }

 private:
  engine::ui::Widget* i_widgetTessar = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteTessar = nullptr;
  engine::ui::Sprite* i_spritePropertyBG = nullptr;
  engine::ui::Sprite* i_spriteGuideProperty = nullptr;
  engine::GameObject* i_objNew = nullptr;
  const HeroBaseInfo* m_heroInfo = nullptr;
  int m_nHeroId = 0;
  CollectionPanel* m_collectionPanel = nullptr;
};

}  // namespace inventory
