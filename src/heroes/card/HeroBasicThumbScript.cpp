/*
 * Builds a hero thumbnail from sprites and a label, fills it from a hero and opens the hero card
 * on a tap. MakeThumb sets the widget pointers, which SetHeroInfo uses unchecked, so a thumbnail
 * has to come from MakeThumb before it is filled. The tap reaches OnClick by the name registered
 * in Bind and shows the hero last stored by SetHeroInfo.
 */
#include "heroes/card/HeroBasicThumbScript.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;

namespace heroes {

void HeroBasicThumbScript::Bind(engine::ClassBinder<HeroBasicThumbScript>& b) {
  b.Method("OnClick", &HeroBasicThumbScript::OnClick);
}

HeroBasicThumbScript* HeroBasicThumbScript::MakeThumb(GameObject& parent) {
  GameObject* root = GameObject::Create("HeroBasicThumb", &parent);
  auto* c = root->AddComponent<HeroBasicThumbScript>();
  auto* bg = layerui::MakeSprite("BG", root, {0, 0, 0}, 116, 146, "team_thumb_bg", Color{0.18f, 0.2f, 0.26f, 1}, 1);
  bg->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClick");
  c->i_spriteGuide = layerui::MakeSprite("Guide", root, {0, 10, 0}, 108, 108, "team_thumb_none", Color::White(), 2);
  c->i_spriteIcon = layerui::MakeSprite("Icon", root, {-5, 10, 0}, 100, 100, "", Color::White(), 3);
  c->i_spriteUnitType = layerui::MakeSprite("UnitType", root, {-42, 52, 0}, 24, 24, "", Color::White(), 4);
  // Seven slots, 15 apart, run from x -45 to 45, so the row is centred on the thumbnail.
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(layerui::MakeSprite("Star", root, {-45.0f + 15.0f * static_cast<float>(i), -32, 0}, 14,
                                                    14, "team_thumb_star_gold", Color::White(), 5));
  c->i_labelDesc = layerui::MakeLabel("Desc", root, {0, -60, 0}, 112, 22, 18, 5);
  return c;
}

void HeroBasicThumbScript::SetHeroInfo(int index, const HeroInfo& hero) {
  m_heroInfo = hero;
  gameObject().SetName(std::to_string(index));
  gameObject().SetActive(true);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, hero.nDesignId, hero.nType);
  // Position and size are put back after SetHeroThumb, so a thumbnail that is filled again ends
  // with the same icon frame whatever that call set.
  i_spriteIcon->transform().SetLocalPosition({-5, 10, 0});
  i_spriteIcon->SetSize(100, 100);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(hero.nUnitType));
  // This follows the sprite name, since the size is taken from the current sprite.
  i_spriteUnitType->MakePixelPerfect();
  CUtils::SetStar(hero, i_spriteRarity, nullptr);
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(hero.nProperty));
  i_labelDesc->SetText(engine::ui::Format("{0}.{1}", engine::ui::Localization::Get("BASIC_LV"),
                                          CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel)));
}

void HeroBasicThumbScript::OnClick() {
  // The card gets a pointer to the stored copy, no receiver, and the flag for a hero of the
  // player's own.
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&m_heroInfo, nullptr, true);
}

std::vector<std::string> HeroBasicThumbScript::stars() const {
  std::vector<std::string> out;
  // Inactive slots are left out, so the result holds 0 to 7 sprite names in slot order.
  for (auto* s : i_spriteRarity)
    if (s->gameObject().activeSelf()) out.push_back(s->spriteName());
  return out;
}

}  // namespace heroes
