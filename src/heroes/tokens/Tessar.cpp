/*
 * Builds the small hero token and repaints it for a given hero. Create stacks the sprites with
 * neutral pictures and keeps pointers to them; SetHeroTessar writes through those pointers without
 * checking them, so they must be filled first.
 */
#include "heroes/tokens/Tessar.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UITween.h"
#include "heroes/tokens/TessarLooks.h"

using namespace engine;
using namespace engine::ui;

namespace heroes {

Tessar* Tessar::Create(GameObject& parent, const char* name) {
  GameObject* o = GameObject::Create(name, &parent);
  auto* t = o->AddComponent<Tessar>();
  t->i_spritePropertyBG = layerui::MakeSprite("PropertyBG", o, {0, 0, 0}, 80, 80, "tessar_mini_bg_a_00", Color::White(),
                                              1);
  t->i_spriteIcon = layerui::MakeSprite("Icon", o, {0, 0, 0}, 70, 70, "000", Color::White(), 2);
  t->i_spriteGuideProperty = layerui::MakeSprite("Ring", o, {0, 0, 0}, 84, 84, "tessar_mini_ring_00", Color::White(),
                                                 3);
  t->i_spriteTessar = layerui::MakeSprite("Frame", o, {0, 0, 0}, 88, 88, "tessar_mini_4_a", Color::White(), 4);
  // Seven slots, 12 apart and centred on the token: i = 0 lands at x -36, i = 3 at 0 and i = 6 at
  // 36.
  for (int i = 0; i < 7; ++i)
    t->i_spriteRarity.push_back(layerui::MakeSprite("Star", o, {(i - 3) * 12.0f, -44, 0}, 14, 14,
                                                    "team_thumb_star_clear", Color::White(), 5));
  return t;
}

void Tessar::SetHeroTessar(const HeroInfo& heroInfo) {
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, heroInfo.nDesignId, heroInfo.nType);
  CUtils::SetStar(heroInfo, i_spriteRarity, nullptr);
  const ElementLook element = ElementSprites(heroInfo.nProperty);
  i_spriteGuideProperty->SetSpriteName(element.ring);
  i_spritePropertyBG->SetSpriteName(element.background);
  // A rarity outside 1 to 6 gives no look, so a reused token keeps the frame of the hero before.
  if (const auto look = RaritySprites(heroInfo.nRarity)) {
    i_spriteTessar->SetSpriteName(look->frame);
    i_spriteTessar->MakePixelPerfect();
  }
  // Create adds no tweener, so this runs only where one was put on the token's object. Rewinding
  // first makes a repeated call play from the start.
  if (auto* tween = gameObject().GetComponent<UITweener>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace heroes
