/*
 * Draws a mail's hero from one underscore-separated text. Make builds the sprites once under their
 * own root, and Draw can then be called again for each new text. Draw joins two sources: the text
 * gives experience, fusion and skin, while the game data's hero row gives design, rarity and star
 * maximum. The root is the switch for the whole part, so a caller hides the hero by deactivating
 * it.
 */
#include "social/mail/MailHeroPart.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "social/mail/MailRules.h"

using engine::Color;
using engine::GameObject;

namespace social {

MailHeroPart MailHeroPart::Make(GameObject& parent, float x) {
  MailHeroPart p;
  p.root = GameObject::Create("Hero", &parent);
  p.root->transform().SetLocalPosition({x, 0, 0});
  p.i_spriteHeroIcon = layerui::MakeSprite("HeroIcon", p.root, {0, 8, 0}, 90, 90, "00_hero_icon", Color::White(), 32);
  p.i_spriteGuide = layerui::MakeSprite("Guide", p.root, {-38, 44, 0}, 24, 24, "guide", Color::White(), 33);
  p.i_spriteUnitType = layerui::MakeSprite("UnitType", p.root, {38, 44, 0}, 24, 24, "unit", Color::White(), 33);
  p.i_spritePotential = layerui::MakeSprite("Potential", p.root, {38, -20, 0}, 24, 24, "", Color::White(), 33);
  // Seven stars, 13 apart, run from x -39 to 39, which centres the row under the icon.
  for (int i = 0; i < kStars; ++i)
    p.i_spriteRarity[i] = layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), p.root,
                                              {-39.0f + 13.0f * i, -32, 0}, 12, 12, "team_thumb_star_clear",
                                              Color::FromBytes(240, 200, 60), 34);
  p.i_labelDesc = layerui::MakeLabel("Level", p.root, {0, -52, 0}, 100, 22, 16, 34);
  return p;
}

bool MailHeroPart::Draw(const std::string& heroText) {
  const auto hero = mail::ReadHeroText(heroText);
  // Three things can fail here: the text may not parse, the id may have no entry, or the entry may
  // itself be empty. The check below covers them together before the double dereference.
  const auto* found = hero ? CGameManager::Instance().GameData().dicHeroDesc.Find(hero->heroId) : nullptr;
  if (!found || !*found) {
    engine::log::Info("mail", "a mail's hero text \"" + heroText + "\" names no hero; its hero is not drawn");
    root->SetActive(false);
    return false;
  }
  const HeroBaseInfo& design = **found;
  // Switched on again because an earlier bad text, or the owning cell, may have hidden the root.
  root->SetActive(true);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHeroIcon, design.nDesignId, hero->skinId);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(design.nUnitType));
  i_spritePotential->SetSpriteName(CUtils::GetPotential(hero->potential));
  // Potential 0 hides the badge; it is also the value used when the text has no sixth field.
  i_spritePotential->gameObject().SetActive(hero->potential > 0);
  const auto slots = mail::StarSlots(hero->fusion, hero->skinCount, design.nRarity, design.nMaxEvolutionRarirty,
                                     kStars);
  for (int i = 0; i < kStars; ++i) {
    // StarSlots returns exactly kStars names, so the index stays in range. An empty name hides its
    // star and leaves the old sprite name unused.
    i_spriteRarity[i]->gameObject().SetActive(!slots[i].empty());
    if (!slots[i].empty()) i_spriteRarity[i]->SetSpriteName(slots[i]);
  }
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(design.nProperty));
  i_labelDesc->SetText(engine::ui::Format("{0}.{1}", engine::ui::Localization::Get("BASIC_LV"),
                                          CUtils::GetHeroLevelTextByExp(design.nHeroId, static_cast<int>(hero->exp))));
  return true;
}

}  // namespace social
