// An animated hero token: the hero's figure in a token frame over its element's background,
// with its star row and element ring. A tap shakes the token, plays a random animation once
// and tells the receiver ("OnClickTessar" by name). Screens place it where they like.
#pragma once

#include <memory>
#include <vector>

#include "data/tables/HeroBaseInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class HeroTessarScript : public engine::Component {
  ENGINE_COMPONENT(HeroTessarScript, engine::Component)
 public:
  static constexpr int kStarSlots = 6;
  static constexpr float kShakeAngle = 2.0f;  // degrees about z
  static constexpr float kShakeSeconds = 0.5f;
  static void Bind(engine::ClassBinder<HeroTessarScript>& b);

  static HeroTessarScript* MakeToken(engine::GameObject& parent);

  // A hero id without a design row leaves the token as it was (logged).
  void SetHeroTessar(int heroId, int fusionCount, int depth, engine::GameObject* receiver);
  void OnClick();

  // Read-only views for tests.
  const HeroBaseInfo* heroInfo() const { return m_heroInfo.get(); }
  engine::figure::Figure* figure() const { return i_hero; }
  engine::ui::Sprite* frame() const { return i_spriteTessar; }
  engine::ui::Sprite* background() const { return i_spritePropertyBG; }
  engine::ui::Sprite* ring() const { return i_spriteGuideProperty; }
  std::vector<std::string> stars() const;

 private:
  engine::figure::Figure* i_hero = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteTessar = nullptr;
  engine::ui::Sprite* i_spritePropertyBG = nullptr;
  engine::ui::Sprite* i_spriteGuideProperty = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::shared_ptr<const HeroBaseInfo> m_heroInfo;  // a design row, kept while the tables reload
};

}  // namespace heroes
