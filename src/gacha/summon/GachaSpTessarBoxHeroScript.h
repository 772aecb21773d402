// One hero cell of the special token box's help popup: the hero's icon, stars, element and
// unit type; a tap opens its card.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/player/EventInfo.h"
#include "data/rules/PlayerRuleTypes.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

// One hero cell of the help popup.
class GachaSpTessarBoxHeroScript : public engine::Component {
  ENGINE_COMPONENT(GachaSpTessarBoxHeroScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GachaSpTessarBoxHeroScript>& b);
  static GachaSpTessarBoxHeroScript* Create(engine::GameObject& parent, const std::string& name, engine::Vec3 pos);
  void SetHeroIcon(int heroId, bool isFusion);
  void OnClick();

  engine::ui::Sprite* heroIconSprite = nullptr;
  engine::ui::Sprite* frameOverlaySprite = nullptr;
  engine::ui::Sprite* unitTypeSprite = nullptr;
  engine::GameObject* rarityHolderObject = nullptr;
  HeroBaseInfo HeroInfo;
  bool IsFusion = false;
  bool hasHero = false;
};

}  // namespace tavrik
