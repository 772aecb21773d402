/*
 * Draws one hero as a group of sprites and a label under a single root object, so showing or
 * hiding the block is one switch on that root. Text input is parsed by RankHeroText and then takes
 * the same path as a ready RankHero. Build must run before a hero can be drawn; until then Show
 * returns false and Hide does nothing.
 */
#include "gameui/ranking/RankHeroBlock.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/ranking/RankRowRules.h"

using engine::Color;
using engine::GameObject;

void RankHeroBlock::Build(GameObject& parent, engine::Vec3 pos, int depth) {
  root_ = GameObject::Create("HeroBlock", &parent);
  root_->transform().SetLocalPosition(pos);
  // The scale shrinks the whole block, so the 100 x 100 thumbnail covers 80 x 80 in the parent's
  // units.
  root_->transform().SetLocalScale({0.8f, 0.8f, 1});
  icon_ = layerui::MakeSprite("Icon", root_, {-5, 0, 0}, 100, 100, "00_hero_icon", Color::White(), depth);
  unitType_ = layerui::MakeSprite("UnitType", root_, {-38, 38, 0}, 28, 28, "", Color::White(), depth + 1);
  property_ = layerui::MakeSprite("Property", root_, {30, 38, 0}, 28, 28, "", Color::White(), depth + 1);
  potential_ = layerui::MakeSprite("Potential", root_, {30, 8, 0}, 26, 26, "", Color::White(), depth + 1);
  // The slots stand 14 apart, from x = -40 for the first to 30 for the sixth.
  for (int i = 0; i < kStars; ++i)
    stars_.push_back(layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), root_,
                                         {-40.0f + 14.0f * static_cast<float>(i), -40, 0}, 16, 16, "", Color::White(),
                                         depth + 1));
  label_ = layerui::MakeLabel("HeroLevel", root_, {0, -64, 0}, 110, 24, 18, depth + 1);
}

bool RankHeroBlock::Show(const std::string& heroText, bool expIsLevel) {
  const std::optional<RankHero> hero = RankHeroText::Read(heroText);
  if (!hero) {
    Hide();
    return false;
  }
  return Show(*hero, expIsLevel);
}

bool RankHeroBlock::Show(const RankHero& hero, bool expIsLevel) {
  const HeroBaseInfo* row = hero.row;
  // A RankHero filled by hand may carry no design row, and without one there is no type, property
  // or star count to draw.
  if (!row || !root_) {
    Hide();
    return false;
  }
  root_->SetActive(true);
  const std::string potential = CUtils::GetPotential(hero.nPotential);
  potential_->SetSpriteName(potential);
  potential_->gameObject().SetActive(!potential.empty());
  CThumbnailManager::Instance().SetHeroThumb(icon_, row->nDesignId, hero.nSkinId);
  // Position and size are set again after the thumbnail call, so the icon keeps the block's layout
  // whatever that call did to the sprite.
  icon_->gameObject().transform().SetLocalPosition({-5, 0, 0});
  icon_->SetSize(100, 100);
  unitType_->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
  property_->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  // Stars returns exactly kStars names, which keeps the indexing below in range; an empty name
  // hides its slot.
  const std::vector<std::string> names = RankRowRules::Stars(kStars, row->nMaxEvolutionRarirty, row->nRarity,
                                                             hero.nFusion, hero.nSkin);
  for (int i = 0; i < kStars; ++i) {
    engine::ui::Sprite* s = stars_[static_cast<std::size_t>(i)];
    const std::string& name = names[static_cast<std::size_t>(i)];
    s->gameObject().SetActive(!name.empty());
    s->SetSpriteName(name);
  }
  // The same field goes to a different lookup by its meaning: as a level, or as experience from
  // which the level is worked out.
  const std::string level = expIsLevel ? CUtils::GetHeroLevelText(row->nHeroId, hero.nExp)
                                       : CUtils::GetHeroLevelTextByExp(row->nHeroId, hero.nExp);
  label_->SetText(engine::ui::Format("{0}.{1}", engine::ui::Localization::Get("BASIC_LV"), level));
  return true;
}

void RankHeroBlock::Hide() {
  if (root_) root_->SetActive(false);
}

bool RankHeroBlock::shown() const { return root_ && root_->activeSelf(); }
