// The toolbox operations that read the account and the design tables: reward icons and count
// labels by reward key, and the hero look-ups.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/base/CoreHooks.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/CommonExtensionGame.h"
#include "support/GlobalState.h"

using engine::GameObject;
using engine::ui::Atlas;
using tavrik::CommonExtension;
using tavrik::CommonExtensionGame;

namespace {

// Fixture whose icon and label both start out as "before", so a test can tell a widget the call
// left alone from one it set.
class RewardIconTest : public ::testing::Test {
 protected:
  RewardIconTest() {
    Atlas::Clear();
    // Defining sprites inside the hook lets icon look-ups run with no real asset. The sizes matter
    // only in etcThumb, where one sprite is wider than 110 and the other narrower, so resizing is
    // tried both down and up.
    CoreHooks::Current().loadAtlas = [](const std::string& atlas) {
      Atlas::Define(atlas, "placeholder", 4, 4);
      if (atlas == "etcThumb") {
        Atlas::Define(atlas, "00_col_gg", 220, 100);
        Atlas::Define(atlas, "00_col_bb", 50, 200);
      }
      return true;
    };
    icon = GameObject::Create("Icon")->AddComponent<engine::ui::Sprite>();
    icon->SetSpriteName("before");
    label = GameObject::Create("Count")->AddComponent<engine::ui::Label>();
    label->SetText("before");
  }
  // Atlas definitions are static and would outlive the fixture, so they are cleared here as well
  // as in the constructor.
  ~RewardIconTest() override {
    testsupport::ResetGlobalState();
    Atlas::Clear();
  }

  // As a member, the engine exists before the constructor body creates its objects, and it is
  // destroyed only after the destructor body has run.
  engine::Engine engine;
  engine::ui::Sprite* icon = nullptr;
  engine::ui::Label* label = nullptr;
};

TEST_F(RewardIconTest, KeysChooseTheIconAndTheCountFormat) {
  struct Case {
    const char* key;
    long long count;
    const char* sprite;  // null: the icon is disabled and keeps its sprite
    const char* text;    // null: the label is hidden
  };
  // A count of 1 hides the label, as for OP_7, G100 and P7. Zero hides it for STAMINA but shows
  // "x0" for C, and negative counts are shown. INVEN takes a plus sign instead of an x, thousands
  // get a comma, and P7 is padded to 07.
  const Case cases[] = {
      {"GACHA_37", 3, "gacha_bless", "x3"},
      {"GACHA_38", 3, "00_hero_icon", "x3"},
      {"GACHA_5", 2, "item_thumbnail_95", "x2"},
      {"GACHA_x", 2, "00_hero_icon", "x2"},  // a number that does not read is 0
      {"JGACHA_10", 5, "item_piece_10", "x5"},
      {"JGACHA_11", 5, "item_piece", "x5"},
      {"RGACHA_50", 5, "item_piece_rare_50", "x5"},
      {"OP_101", 2, "item_cardpack46", "x2"},
      {"OP_102", 2, "item_cardpack_p", "x2"},
      {"OP_7", 1, "item_cardpack", nullptr},
      {"INVEN", 1000, "item_inven", "+1,000"},
      {"STAMINA", 0, "00_stam_icon", nullptr},
      {"STAMINA", 2500, "00_stam_icon", "x2,500"},
      {"C", 0, "00_coin_icon", "x0"},
      {"G", -3, "00_gem_icon", "x-3"},
      {"G100", 1, "00_gem_icon", nullptr},
      {"P12", 4, "item_thumbnail_12", "x4"},
      {"P7", 1, "item_thumbnail_07", nullptr},
      {"Z9", 9, nullptr, "x9"},
      {"FOO_1", 2, nullptr, "x2"},  // an unknown word falls to the letter form
      {"", 2, nullptr, "x2"},
  };
  for (const Case& c : cases) {
    // All rows share one icon and one label, and a row may disable the first or hide the second,
    // so both are restored before each call.
    icon->SetEnabled(true);
    icon->SetSpriteName("before");
    label->gameObject().SetActive(true);
    label->SetText("before");
    CommonExtensionGame::SetRewardThumbAndNum(c.key, c.count, icon, label);
    if (c.sprite) {
      EXPECT_TRUE(icon->enabled()) << c.key;
      EXPECT_EQ(icon->spriteName(), c.sprite) << c.key;
    } else {
      EXPECT_FALSE(icon->enabled()) << c.key;
      EXPECT_EQ(icon->spriteName(), "before") << c.key;
    }
    if (c.text) {
      EXPECT_TRUE(label->gameObject().activeSelf()) << c.key;
      EXPECT_EQ(label->text(), c.text) << c.key;
    } else {
      EXPECT_FALSE(label->gameObject().activeSelf()) << c.key;
    }
  }
}

// A refused key returns false and changes neither widget, whereas SetRewardThumbAndNum goes on to
// draw P12 and C and disables the icon for FOO_1. One extra or empty part after the underscore is
// enough to be refused.
TEST_F(RewardIconTest, TheTextFormLeavesUnknownKeysAlone) {
  for (const char* key : {"P12", "C", "FOO_1", "GACHA_1_2", "STAMINA_", ""}) {
    EXPECT_FALSE(CommonExtensionGame::TrySetRewardThumbAndNumString(key, 5, icon, label)) << key;
    EXPECT_EQ(icon->spriteName(), "before") << key;
    EXPECT_TRUE(icon->enabled()) << key;
    EXPECT_EQ(label->text(), "before") << key;
  }
  // An accepted key follows the table's rules: 3 has no numbered picture, unlike 50, so the plain
  // one is used, and a count of 1 hides the label.
  EXPECT_TRUE(CommonExtensionGame::TrySetRewardThumbAndNumString("RGACHA_3", 1, icon, label));
  EXPECT_EQ(icon->spriteName(), "item_piece_rare");
  EXPECT_FALSE(label->gameObject().activeSelf());
}

// The height keeps the sprite's proportions: 220x100 becomes 110x50, and 50x200 grows to 110x440.
TEST_F(RewardIconTest, CollectionGachaIconsAreResizedToWidth110) {
  CommonExtensionGame::SetGachaThumb(130, icon);
  EXPECT_EQ(icon->spriteName(), "00_col_gg");
  EXPECT_EQ(icon->width(), 110);
  EXPECT_EQ(icon->height(), 50);
  CommonExtensionGame::SetGachaThumb(137, icon);
  EXPECT_EQ(icon->spriteName(), "00_col_bb");
  EXPECT_EQ(icon->width(), 110);
  EXPECT_EQ(icon->height(), 440);
  // 138 lies just past the last collection number tried and falls back to the general hero icon.
  CommonExtensionGame::SetGachaThumb(138, icon);
  EXPECT_EQ(icon->spriteName(), "00_hero_icon");
  // No icon or label at all is no call and no error.
  CommonExtensionGame::SetRewardThumbAndNum("GACHA_130", 3, nullptr, nullptr);
  // An unknown letter takes the path that disables the icon, so that path has to accept null too.
  CommonExtensionGame::SetRewardThumbAndNum("Q", 1, nullptr, nullptr);
}

class HeroLookupTest : public ::testing::Test {
 protected:
  HeroLookupTest() {
    testsupport::ResetGlobalState();
    auto& heroes = CUserData::Instance().userInfoData.heroList;
    // Heroes 30 and 10 both carry hero id 7, and 30 is added first, so list order and lowest
    // inventory id give different answers.
    heroes.Add(30, MyHeroInfo(30, 0, 0, 0, 7, 1, 1, 1, 0, 0, 0, 0, false));
    heroes.Add(10, MyHeroInfo(10, 0, 2, 0, 7, 1, 1, 1, 0, 0, 0, 0, false));
    heroes.Add(20, MyHeroInfo(20, 0, 0, 0, 8, 1, 1, 1, 0, 0, 0, 0, false));
    HeroBaseInfo row;
    row.nHeroId = 7;
    row.nBaseHeroId = 7;
    // The design id differs from the hero id, so "045" in a sprite or figure name proves which of
    // the two was used.
    row.nDesignId = 45;
    row.nRarity = 3;
    row.nMaxLevel = 30;
    CGameManager::Instance().GameData().dicHeroDesc.Add(7, std::make_shared<HeroBaseInfo>(row));
  }
  ~HeroLookupTest() override {
    testsupport::ResetGlobalState();
    // The bundle manager is a singleton. A bundle left loaded would break the skeleton test, which
    // first expects no asset for hero 7.
    CAssetBundleManager::Instance().UnLoadAll();
  }
  engine::Engine engine;
};

TEST_F(HeroLookupTest, OwnedHeroesAndRowsAreFoundOrReported) {
  // The first in the account's list order, not the lowest inventory id.
  EXPECT_EQ(CommonExtensionGame::GetMyHeroInfo(7).nId, 30);
  EXPECT_EQ(CommonExtensionGame::GetMyHeroInfo(8).nId, 20);
  // A missing hero or row throws instead of giving back an empty record, so callers must know the
  // id exists or catch.
  EXPECT_THROW(CommonExtensionGame::GetMyHeroInfo(9), std::out_of_range);
  EXPECT_EQ(CommonExtensionGame::GetHeroBaseInfo(7).nDesignId, 45);
  EXPECT_THROW(CommonExtensionGame::GetHeroBaseInfo(99), std::out_of_range);

  // A HeroInfo made from an id starts at level 1 with no fusion and an empty weapon text, which
  // the weapon test below reads as no weapon.
  const HeroInfo hero = CommonExtensionGame::GetHeroInfo(7);
  EXPECT_EQ(hero.nHeroId, 7);
  EXPECT_EQ(hero.nLevel, 1);
  EXPECT_EQ(hero.nFusionCount, 0);
  EXPECT_EQ(hero.strSubStat2, "");

  auto* sprite = GameObject::Create("Icon")->AddComponent<engine::ui::Sprite>();
  // This fixture installs no atlas hook, so the test supplies one. It defines no sprites, as only
  // the chosen name is checked: 45 padded to three digits.
  CoreHooks::Current().loadAtlas = [](const std::string&) { return true; };
  CommonExtensionGame::SetHeroIcon(sprite, CommonExtensionGame::GetHeroBaseInfo(7));
  EXPECT_EQ(sprite->spriteName(), "045");
}

// The text holds level, main type, main value, sub type and sub value, split by "@". A field that
// is not a number reads as 0 and the rest still count, but too few fields give no weapon at all.
TEST_F(HeroLookupTest, TheEquippedWeaponReadsFromTheHerosWeaponText) {
  struct Case {
    const char* text;
    bool parsed;
    int level, mainType, mainValue, subType;
    float subValue;
  };
  const Case cases[] = {
      {"3@99@12@4@2.5", true, 3, 99, 12, 4, 2.5f},
      {"3@x@12@4@bad", true, 3, 0, 12, 4, 0.0f},
      {"", false, 0, 0, 0, 0, 0},
      {"3@99@12", false, 0, 0, 0, 0, 0},  // too few fields: no weapon
  };
  // Taken by reference, so each row rewrites the weapon text of the same hero before it is parsed.
  MyHeroInfo& hero = CommonExtensionGame::GetMyHeroInfo(7);
  for (const Case& c : cases) {
    hero.strSubStat2 = c.text;
    const auto weapon = CommonExtensionGame::GetHeroEquippedWeapon(hero);
    ASSERT_EQ(weapon.has_value(), c.parsed) << c.text;
    // An empty optional must not be dereferenced, so rows without a weapon stop here.
    if (!weapon) continue;
    EXPECT_EQ(weapon->level, c.level);
    EXPECT_EQ(weapon->mainType, c.mainType);
    EXPECT_EQ(weapon->mainValue, c.mainValue);
    EXPECT_EQ(weapon->subType, c.subType);
    // Exact comparison is fine because 2.5 and 0 have exact float values.
    EXPECT_EQ(weapon->subValue, c.subValue);
  }
}

// The look-up goes from hero id to design row to the asset "hero_045". A miss at either step gives
// null, unlike GetHeroBaseInfo, which throws for 99.
TEST_F(HeroLookupTest, SkeletonDataComesFromTheBundlesUnderTheHerosFigureName) {
  EXPECT_EQ(CommonExtensionGame::LoadHeroSkeletonData(99), nullptr);  // no such hero
  EXPECT_EQ(CommonExtensionGame::LoadHeroSkeletonData(7), nullptr);   // no asset yet

  engine::assets::BundleWriter writer;
  ASSERT_TRUE(writer
                  .Add("hero_045", engine::assets::AssetKind::Figure,
                       R"({"skins": ["default"], "animations": {"idle": {"duration": 1.0}}})")
                  .ok());
  auto bundle = engine::assets::Bundle::Parse(writer.Finish());
  ASSERT_TRUE(bundle.ok());
  // The manager takes the bundle over by move, so the local result is not used afterwards.
  CAssetBundleManager::Instance().AddBundle(std::move(bundle.value()));
  // The same call returned null above, so an earlier miss must not be remembered once a bundle
  // arrives.
  const auto data = CommonExtensionGame::LoadHeroSkeletonData(7);
  ASSERT_NE(data, nullptr);
  EXPECT_NE(data->FindAnimation("idle"), nullptr);
}

}  // namespace
