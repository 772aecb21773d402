// Icon atlases and sprite names by id, and atlases loaded on first need and again after the
// bundles were unloaded.
#include <gtest/gtest.h>

#include <memory>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/base/CoreHooks.h"
#include "engine/application/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/ui/Sprite.h"
#include "support/GlobalState.h"

using engine::ui::Atlas;
using engine::ui::Sprite;

namespace {

// The fixture swaps atlas loading for a fake that counts its calls and defines small atlases, then
// points CThumbnailManager at a single sprite. One test runs a table of ids through the setters
// and compares the atlas and sprite name; another follows the load count. The last test does
// without the fixture and lets the manager search the bundle store. Atlas definitions are static
// state shared by all of them, so they are cleared before use.
class ThumbnailTest : public ::testing::Test {
 protected:
  ThumbnailTest() : engine_(std::make_unique<engine::Engine>()) {
    Atlas::Clear();
    CoreHooks::Current().loadAtlas = [this](const std::string& atlas) {
      ++loads;
      // A placeholder is enough to make the atlas known, so a later request finds it defined. Only
      // etcThumb also gets a real item name: item 5 is found there, while "nowhere" is not and
      // ends up in etcThumb_2.
      Atlas::Define(atlas, "placeholder", 4, 4);
      if (atlas == "etcThumb") Atlas::Define(atlas, "item_thumbnail_05", 64, 64);
      return true;
    };
    sprite = engine::GameObject::Create("Icon")->AddComponent<Sprite>();
  }
  ~ThumbnailTest() override {
    engine_.reset();
    testsupport::ResetGlobalState();
    Atlas::Clear();
  }
  std::unique_ptr<engine::Engine> engine_;
  Sprite* sprite = nullptr;
  int loads = 0;
};

struct ThumbCase {
  const char* what;
  std::function<void(CThumbnailManager&, Sprite*)> set;
  const char* atlas;
  const char* name;
};

TEST_F(ThumbnailTest, AtlasAndSpriteNameById) {
  // Ids on both sides of a limit pin the atlas ranges: 144 and 145, 613 and 614. Hero ids are
  // padded to three digits, so 7 becomes "007". Skin 1 is treated like 0, while skin 2 moves to
  // HeroThumb_S and adds "_2". Option ids lose their last two digits by whole division: 39999
  // gives 399 and 40050 gives 400.
  const std::vector<ThumbCase> cases = {
      {"hero 144", [](auto& m, auto* s) { m.SetHeroThumb(s, 144, 0); }, "HeroThumb_1", "144"},
      {"hero 145", [](auto& m, auto* s) { m.SetHeroThumb(s, 145, 1); }, "HeroThumb_2", "145"},
      {"hero 613", [](auto& m, auto* s) { m.SetHeroThumb(s, 613, 0); }, "HeroThumb_4", "613"},
      {"hero 614", [](auto& m, auto* s) { m.SetHeroThumb(s, 614, 0); }, "HeroThumb_5", "614"},
      {"hero 7", [](auto& m, auto* s) { m.SetHeroThumb(s, 7, 0); }, "HeroThumb_1", "007"},
      {"skin 2", [](auto& m, auto* s) { m.SetHeroThumb(s, 45, 2); }, "HeroThumb_S", "045_2"},
      {"portrait", [](auto& m, auto* s) { m.SetImageThumb(s, 45, 3); }, "HeroThumb_S", "045_3i"},
      {"tower", [](auto& m, auto* s) { m.SetTowerThumb(s, 901, 4); }, "HeroThumb_4", "901_4"},
      {"option 39999", [](auto& m, auto* s) { m.SetOptionThumb(s, 39999); }, "OptionThumb", "opcard_399"},
      {"option 40050", [](auto& m, auto* s) { m.SetOptionThumb(s, 40050); }, "OptionThumb_2", "opcard_400"},
      {"item 5", [](auto& m, auto* s) { m.SetItemThumb(s, 5); }, "etcThumb", "item_thumbnail_05"},
      {"missing etc", [](auto& m, auto* s) { m.SetEtcThumb(s, "nowhere"); }, "etcThumb_2", "nowhere"},
  };
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  for (const ThumbCase& c : cases) {
    // One sprite serves every row, so each setter must overwrite both the atlas and the name left
    // by the row before.
    c.set(thumbs, sprite);
    EXPECT_EQ(sprite->atlas(), c.atlas) << c.what;
    EXPECT_EQ(sprite->spriteName(), c.name) << c.what;
  }
}

TEST_F(ThumbnailTest, AtlasLoadedOnceAndAgainAfterUnload) {
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // Ids 1 and 2 share HeroThumb_1, so the second call finds it defined and the count stays at 1.
  thumbs.SetHeroThumb(sprite, 1, 0);
  thumbs.SetHeroThumb(sprite, 2, 0);
  EXPECT_EQ(loads, 1);
  Atlas::Clear();  // the bundles were unloaded
  thumbs.SetHeroThumb(sprite, 3, 0);
  EXPECT_EQ(loads, 2);
}

// Without a given loader the atlases come from the store, which defines no atlas table: each
// is looked up once, found or not, and again only after the store's bundles changed (a lookup
// at every icon read the disk for every cell of a list).
TEST(ThumbnailStoreTest, EachAtlasIsLookedUpOncePerSearchPath) {
  engine::Engine engine;
  Atlas::Clear();
  CoreHooks::Current().loadAtlas = nullptr;
  Sprite* icon = engine::GameObject::Create("Icon")->AddComponent<Sprite>();
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // These 49 ids all need OptionThumb, which is never found. The failed lookup is remembered, so
  // together they add one to the count.
  for (int id = 10101; id < 10150; ++id) thumbs.SetOptionThumb(icon, id);
  thumbs.SetHeroThumb(icon, 1, 0);
  thumbs.SetHeroThumb(icon, 2, 0);
  EXPECT_EQ(thumbs.AtlasLoads(), 2);  // OptionThumb and HeroThumb_1
  // The sprite is given its atlas name even though no such atlas could be found.
  EXPECT_EQ(icon->atlas(), "HeroThumb_1");

  engine::assets::BundleWriter w;
  ASSERT_TRUE(w.Add("OptionThumb", engine::assets::AssetKind::Atlas, "atlas").ok());
  // Adding a bundle makes the remembered lookups stale: the first icon raises the count from 2 to
  // 3 and the second adds nothing. Unloading does the same again and gives 4.
  CAssetBundleManager::Instance().AddBundle(std::move(engine::assets::Bundle::Parse(w.Finish())).value());
  thumbs.SetOptionThumb(icon, 10101);
  thumbs.SetOptionThumb(icon, 10102);
  EXPECT_EQ(thumbs.AtlasLoads(), 3);
  CAssetBundleManager::Instance().UnLoadAll();
  thumbs.SetOptionThumb(icon, 10101);
  EXPECT_EQ(thumbs.AtlasLoads(), 4);
  // No fixture cleans up here, so the test resets the global state itself.
  testsupport::ResetGlobalState();
}

}  // namespace
