// The small hero token (the defence war's ready screen draws a side with them): its seven star
// places show the hero's stars as every hero cell does, with its element's ring and plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "data/game/HeroInfo.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Sprite.h"
#include "heroes/tokens/Tessar.h"
#include "support/HeadlessClient.h"

namespace {

std::vector<std::string> Looks(const std::vector<engine::ui::Sprite*>& stars) {
  std::vector<std::string> out;
  for (const engine::ui::Sprite* s : stars)
    out.push_back(s->gameObject().activeSelf() && s->enabled() ? s->spriteName() : "-");
  return out;
}

TEST(TessarToken, TheTokenShowsTheHerosStarsInItsSevenPlaces) {
  testsupport::HeadlessClient client({.platform = false});
  engine::GameObject* root = engine::GameObject::Create("Root");
  heroes::Tessar* token = heroes::Tessar::Create(*root, "Token");
  HeroInfo hero;
  hero.nHeroId = hero.nDesignId = 101;
  hero.nRarity = 3;
  hero.nFusionCount = 4;
  hero.nMaxEvolutionRarirty = 5;
  hero.nProperty = Properties::W;
  token->SetHeroTessar(hero);
  ASSERT_EQ(token->i_spriteRarity.size(), 7u);
  std::vector<engine::ui::Sprite*> reference;
  for (int i = 0; i < 7; ++i)
    reference.push_back(layerui::MakeSprite("Star", root, {0, 0, 0}, 14, 14, "", engine::Color::White(), 5));
  CUtils::SetStar(hero, reference, nullptr);
  EXPECT_EQ(Looks(token->i_spriteRarity), Looks(reference));
  EXPECT_NE(Looks(token->i_spriteRarity)[0], "-");
}

}  // namespace
