// How heroes look: figure and skin names, tower bands, stars, the potential check.
#include <gtest/gtest.h>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/objects/Layers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/GlobalState.h"

namespace {

struct HeroLooksTest : ::testing::Test {
  // TearDown runs before the fixture's members are destroyed, so the engine still exists while the
  // global state is reset.
  void TearDown() override { testsupport::ResetGlobalState(); }
  engine::Engine engine;
};

TEST_F(HeroLooksTest, FigureAndSkinNames) {
  HeroInfo h;
  h.nDesignId = 45;
  // The flag picks the prefix, and the design id is padded to three digits.
  EXPECT_EQ(CUtils::GetHeroSkeletonId(h, true), "enemy_045");
  EXPECT_EQ(CUtils::GetHeroSkeletonId(h, false), "hero_045");
  EXPECT_EQ(CUtils::GetHeroSkinName(nullptr, true), "normal");

  h.isSkin = true;
  h.nType = 1;  // a skin hero in its base form falls through to the other rules
  EXPECT_EQ(CUtils::GetHeroSkinName(&h, true), "normal");
  h.nType = 2;
  EXPECT_EQ(CUtils::GetHeroSkinName(&h, true), "skin2");
  h.strSubStat2 = "7@1@10@2@1.5";
  // The weapon suffix follows the text's first field: 7 gives "_w4" here, and 2 gives "_w2" for
  // the next hero, whose other fields are the same.
  EXPECT_EQ(CUtils::GetHeroSkinName(&h, true), "skin2_w4");

  HeroInfo t;
  t.nRarity = 5;
  t.nFusionCount = 7;
  t.nTransDesignId = 9001;
  t.strSubStat2 = "2@1@10@2@1.5";
  EXPECT_EQ(CUtils::GetHeroSkinName(&t, true), "normal_w2");  // an enchanted figure with a weapon

  HeroInfo e;
  e.nBaseHeroId = 514;
  // Here false stands for the enemy's side, the reverse of GetHeroSkeletonId above, where true
  // gives the "enemy_" prefix.
  EXPECT_EQ(CUtils::GetHeroSkinName(&e, false), "enemy");
  EXPECT_EQ(CUtils::GetHeroSkinName(&e, true), "normal");
}

TEST_F(HeroLooksTest, TowerBandsAndAttackAnimation) {
  auto& gm = CGameManager::Instance();
  // A tower skin is named by defence band, then attack band. The attacker's 12 and 3 give "3-1",
  // the defender's 0 and 25 give "1-4", so band numbers start at 1 even for no upgrade.
  gm.m_AWarAttackerInfoData.towerUpgradeInfo.nDefense = 12;
  gm.m_AWarAttackerInfoData.towerUpgradeInfo.nAttack = 3;
  gm.m_AWarDefenderInfoData.towerUpgradeInfo.nDefense = 0;
  gm.m_AWarDefenderInfoData.towerUpgradeInfo.nAttack = 25;
  EXPECT_EQ(CUtils::GetTowerSkinName(true), "3-1");
  EXPECT_EQ(CUtils::GetTowerSkinName(false), "1-4");
  HeroInfo tower;
  tower.nUnitType = UnitType::BT;
  // A unit of type BT takes its skin from the tower upgrades instead of the hero rules, and false
  // picks the defender's.
  EXPECT_EQ(CUtils::GetHeroSkinName(&tower, false), "1-4");
  EXPECT_EQ(CUtils::GetHeroDefaultAttackAni(UnitType::G), "attacka");
  EXPECT_EQ(CUtils::GetHeroDefaultAttackAni(UnitType::A), "attack");
}

TEST_F(HeroLooksTest, StarsShowFusionLimitBreakAndEmptySlots) {
  std::vector<engine::ui::Sprite*> stars;
  for (int i = 0; i < 7; ++i) stars.push_back(engine::GameObject::Create("star")->AddComponent<engine::ui::Sprite>());
  auto* label = engine::GameObject::Create("count")->AddComponent<engine::ui::Label>();
  // Filled beforehand, so the empty text checked below proves that SetStar cleared the label.
  label->SetText("3");
  HeroInfo h;
  h.nRarity = 5;
  h.nFusionCount = 7;
  // The highest rarity sets how many slots show: six stay visible and the seventh is switched off.
  h.nMaxEvolutionRarirty = 6;
  h.nSkinCount = 1;
  CUtils::SetStar(h, stars, label);
  EXPECT_EQ(stars[0]->spriteName(), "limit_star_blue");
  EXPECT_EQ(stars[1]->spriteName(), "team_thumb_star_blue");
  for (int i = 2; i < 6; ++i) EXPECT_EQ(stars[static_cast<std::size_t>(i)]->spriteName(), "team_thumb_star_red");
  EXPECT_FALSE(stars[6]->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "");

  // The same hero and sprites are used again, so SetStar must overwrite every name of the first
  // call. With fusion 2 and rarity 3, the first two stars are red, the third gold, and the fourth
  // an empty slot.
  h.nFusionCount = 2;
  h.nSkinCount = 0;
  h.nRarity = 3;
  // The label is optional; null is accepted.
  CUtils::SetStar(h, stars, nullptr);
  EXPECT_EQ(stars[1]->spriteName(), "team_thumb_star_red");
  EXPECT_EQ(stars[2]->spriteName(), "team_thumb_star_gold");
  EXPECT_EQ(stars[3]->spriteName(), "team_thumb_star_clear");
}

TEST_F(HeroLooksTest, PotentialNeedsEveryCostAndAtMostFiveSteps) {
  HeroPotentialInfo row;
  // Each cost is an item key and a count, so "J301_5" asks for five of J301. The empty entry costs
  // nothing and must not block the step.
  row.strPieceList = {"J301_5", "P12_2", ""};
  // The key is the base hero and the step to be reached: with nSubStat1 at 1 the next step is 2,
  // hence "301_2".
  CGameManager::Instance().GameData().dicHeroPotentialData.Add("301_2", std::make_shared<HeroPotentialInfo>(row));
  HeroInfo h;
  h.nBaseHeroId = 301;
  h.nSubStat1 = 1;
  auto& items = CUserData::Instance().userInfoData.itemList;
  items.Set("J301", 5);
  // One P12 short: having all the J301 pieces does not make up for it.
  items.Set("P12", 1);
  EXPECT_FALSE(CUtils::IsPotential(h));
  items.Set("P12", 2);
  EXPECT_TRUE(CUtils::IsPotential(h));
  // Both readings use the same list: items are kept under "P" and the item number, hero pieces
  // under "J" and the hero id.
  EXPECT_EQ(CUtils::GetItemCount(12), 2);
  EXPECT_EQ(CUtils::GetHeroPieceCount(301), 5);
  h.nSubStat1 = 2;  // no row for step 3
  EXPECT_FALSE(CUtils::IsPotential(h));
  // Five steps are the most a hero can take, so there is no sixth to pay for.
  h.nSubStat1 = 5;
  EXPECT_FALSE(CUtils::IsPotential(h));
  EXPECT_EQ(CUtils::GetPotential(0), "");
  EXPECT_EQ(CUtils::GetPotential(3), "icon_potential_03");
}

TEST_F(HeroLooksTest, GenderGpaAndLayers) {
  EXPECT_EQ(CUtils::GetGender(""), GENDER::NONE);
  // "Y" and "1" both read as male, "N" as female; an empty text stays NONE and does not fall to
  // either.
  EXPECT_EQ(CUtils::GetGender("Y"), GENDER::MALE);
  EXPECT_EQ(CUtils::GetGender("1"), GENDER::MALE);
  EXPECT_EQ(CUtils::GetGender("N"), GENDER::FEMALE);
  EXPECT_EQ(CUtils::GetGPAByHeroBaseId(7), 0.0f);
  CUtils::SetGPA(7, 4.5f);
  CUtils::SetGPA(7, 3.5f);
  // The later value replaces the earlier one; an average of the two would be 4.0.
  EXPECT_EQ(CUtils::GetGPAByHeroBaseId(7), 3.5f);
  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child", root);
  // The layer is given by name and resolves to index 1; the child shows that the change goes down
  // the tree.
  CUtils::ChangeLayersRecursively(*root, "TransparentFX");
  EXPECT_EQ(root->layer(), 1);
  EXPECT_EQ(child->layer(), 1);
}

}  // namespace
