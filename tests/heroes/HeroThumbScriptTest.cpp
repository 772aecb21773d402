// The hero thumbnail cell: what a fill draws (portrait place and size, potential, level line,
// rental and ace marks), a cell without its optional parts, the one tap wiring and the
// listeners a disabled cell drops, and the result screens' cells made from it.
#include "heroes/card/HeroThumbScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/battle/ResultCellStandIns.h"

namespace herotest {
namespace {

using engine::GameObject;
using heroes::HeroThumbScript;

class HeroThumbScriptTest : public ::testing::Test {
 protected:
  HeroThumbScriptTest() : client_(testsupport::ClientOptions{.frameLength = 0.25, .seed = 11, .silentClips = true}) {
    engine::ui::Localization::SetLocale("EN");
    engine::ui::Localization::LoadCsv("EN", "BASIC_LV,Lv\nBASIC_SMALL_MAX,MAX\n");
    auto row = std::make_shared<HeroBaseInfo>();
    row->nMaxLevel = 60;
    CGameManager::Instance().GameData().dicHeroDesc.Set(1101, row);
    hero_.nHeroId = 1101;
    hero_.nDesignId = 1101;
    hero_.nType = 1;
    hero_.nRarity = 3;
    hero_.nFusionCount = 3;
    hero_.nMaxEvolutionRarirty = 5;
    hero_.nLevel = 12;
    hero_.nProperty = Properties::W;
    hero_.nUnitType = UnitType::B;
    root_ = GameObject::Create("Screen");
  }

  testsupport::HeadlessClient client_;
  HeroInfo hero_;
  GameObject* root_ = nullptr;
};

TEST_F(HeroThumbScriptTest, FillDrawsTheHeroAndItsMarks) {
  HeroThumbScript* cell = HeroThumbScript::MakeCell(*root_, "Thumb");
  cell->i_spriteIcon->transform().SetLocalPosition({30, 30, 0});
  cell->SetAce();
  cell->SetHeroThumb(hero_);
  EXPECT_TRUE(cell->i_objBody->activeSelf());
  EXPECT_FALSE(cell->i_objAce->activeSelf());
  EXPECT_EQ(cell->i_spriteIcon->transform().localPosition(), engine::Vec3(-5, 0, 0));
  EXPECT_EQ(cell->i_spriteIcon->width(), 100);
  EXPECT_EQ(cell->i_spriteIcon->height(), 100);
  EXPECT_EQ(cell->i_spriteGuide->spriteName(), CUtils::GetPropertyGuideName(Properties::W));
  EXPECT_EQ(cell->i_spriteUnitType->spriteName(), CUtils::GetUnitIconName(UnitType::B));
  EXPECT_EQ(cell->i_labelDesc->text(), "Lv.12");
  EXPECT_FALSE(cell->i_objRent->activeSelf());
  EXPECT_FALSE(cell->i_spritePotential->gameObject().activeSelf());  // step 0: no sprite

  struct Case {
    int potential, level, rentEnd;
    std::string sprite, desc;
    bool rent;
  };
  const Case cases[] = {
      {3, 60, 2026123109, "icon_potential_03", "Lv.MAX", true},
      {12, 59, 0, "icon_potential_12", "Lv.59", false},
      {0, 1, 0, "", "Lv.1", false},
  };
  for (const Case& c : cases) {
    hero_.nSubStat1 = c.potential;
    hero_.nLevel = c.level;
    hero_.nSubStat3 = c.rentEnd;
    cell->SetHeroThumb(hero_);
    EXPECT_EQ(cell->i_spritePotential->gameObject().activeSelf(), !c.sprite.empty()) << c.potential;
    if (!c.sprite.empty()) {
      EXPECT_EQ(cell->i_spritePotential->spriteName(), c.sprite);
    }
    EXPECT_EQ(cell->i_labelDesc->text(), c.desc);
    EXPECT_EQ(cell->i_objRent->activeSelf(), c.rent) << c.rentEnd;
  }

  cell->SetAce();
  EXPECT_TRUE(cell->i_objAce->activeSelf());
  cell->SetBlank();
  EXPECT_FALSE(cell->i_objBody->activeSelf());
  EXPECT_FALSE(cell->i_objAce->activeSelf());
}

// The level line sits below the star row and inside the guide ring: no lit star comes within the
// line's letters (whose drawn glyphs reach past its box at small window sizes), and the ring's
// edge does not cut them, for a short and a long line under a full row of stars.
TEST_F(HeroThumbScriptTest, TheStarsLeaveTheLevelLineUncovered) {
  HeroThumbScript* cell = HeroThumbScript::MakeCell(*root_, "Thumb");
  const struct {
    int stars, level;
    const char* desc;
  } cases[] = {{3, 1, "Lv.1"}, {6, 12, "Lv.12"}, {7, 60, "Lv.MAX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desc);
    hero_.nRarity = hero_.nFusionCount = hero_.nMaxEvolutionRarirty = c.stars;
    hero_.nLevel = c.level;
    cell->SetHeroThumb(hero_);
    ASSERT_EQ(cell->i_labelDesc->text(), c.desc);
    const engine::render::Rect text = cell->i_labelDesc->TextRect();
    ASSERT_GT(text.w, 0.0f);
    // The ring's edge is 4 units wide; the letters keep a unit more inside it.
    constexpr float kRingEdge = 5.0f;
    const engine::render::Rect ring = cell->i_spriteGuide->WorldRect();
    EXPECT_GE(text.x, ring.x + kRingEdge);
    EXPECT_GE(text.y, ring.y + kRingEdge);
    EXPECT_LE(text.right(), ring.right() - kRingEdge);
    int lit = 0;
    for (engine::ui::Sprite* star : cell->i_spriteRarity) {
      if (!star->gameObject().activeInHierarchy()) continue;
      ++lit;
      // Four units of air: the drawn glyphs of a 16-unit line reach about that far above its box.
      constexpr float kAir = 4.0f;
      const engine::render::Rect r = star->WorldRect();
      const engine::render::Rect grown{text.x, text.y, text.w, text.h + kAir};
      const engine::render::Rect over = r.Intersect(grown);
      EXPECT_TRUE(over.w <= 0.0f || over.h <= 0.0f)
          << "a star at (" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ") covers the line at (" << text.x
          << ", " << text.y << ", " << text.w << " x " << text.h << ")";
    }
    EXPECT_EQ(lit, c.stars);
  }
}

TEST_F(HeroThumbScriptTest, ACellWithoutItsOptionalPartsDrawsTheRest) {
  testsupport::LogCapture log;
  HeroThumbScript::Parts parts;
  parts.potential = parts.level = parts.rent = parts.ace = parts.tap = false;
  auto* cell = HeroThumbScript::MakeCell<HeroThumbScript>(*root_, "Bare", parts);
  ASSERT_EQ(cell->i_spritePotential, nullptr);
  ASSERT_EQ(cell->i_labelDesc, nullptr);
  ASSERT_EQ(cell->i_objRent, nullptr);
  ASSERT_EQ(cell->i_objAce, nullptr);
  hero_.nSubStat1 = 2;
  hero_.nSubStat3 = 2026123109;
  cell->SetAce();
  cell->SetHeroThumb(hero_);
  cell->SetBlank();
  cell->SetHeroThumb(hero_);
  cell->Handle_Click();
  EXPECT_TRUE(cell->i_objBody->activeSelf());
  EXPECT_EQ(cell->i_spriteIcon->width(), 100);
  EXPECT_FALSE(cell->i_spriteRarity.front()->spriteName().empty());
  EXPECT_EQ(cell->gameObject().GetComponent<engine::ui::Button>(), nullptr);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(HeroThumbScriptTest, TapsReachTheListenersThroughOneWiring) {
  HeroThumbScript* cell = HeroThumbScript::MakeCell(*root_, "Thumb");
  auto* trigger = cell->gameObject().GetComponent<engine::ui::Button>();
  ASSERT_NE(trigger, nullptr);
  int clicks = 0;
  HeroThumbScript* heard = nullptr;
  auto listen = [&](HeroThumbScript& c) {
    ++clicks;
    heard = &c;
  };
  trigger->Click();  // not yet filled: nothing wired
  cell->AddDidClick(listen);
  trigger->Click();
  EXPECT_EQ(clicks, 0);

  cell->SetHeroThumb(hero_);
  cell->SetHeroThumb(hero_);
  trigger->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, cell);

  // Listeners come and go one at a time.
  const int second = cell->AddDidClick(listen);
  trigger->Click();
  EXPECT_EQ(clicks, 3);
  cell->RemoveDidClick(second);
  trigger->Click();
  EXPECT_EQ(clicks, 4);

  // A disabled cell drops its listeners; after re-enabling it raises nothing until one is added.
  cell->gameObject().SetActive(false);
  cell->gameObject().SetActive(true);
  EXPECT_EQ(cell->DidClickCount(), 0u);
  trigger->Click();
  EXPECT_EQ(clicks, 4);
  cell->AddDidClick(listen);
  trigger->Click();
  EXPECT_EQ(clicks, 5);
}

TEST_F(HeroThumbScriptTest, ResultScreensMakeTheirCellsFromTheThumbnail) {
  ::HeroThumbScript* standIn = ::HeroThumbScript::Create(*root_, "Before");
  EXPECT_NE(dynamic_cast<HeroThumbStandIn*>(standIn), nullptr);

  heroes::InstallResultHeroThumbs();
  MazeHeroThumbScript* cell = MazeHeroThumbScript::Create(*root_, "Maze");
  auto* real = dynamic_cast<heroes::ResultHeroThumb*>(cell);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(cell->CellObject().transform().parent(), &root_->transform());
  EXPECT_EQ(cell->CellObject().name(), "Maze");
  EXPECT_FLOAT_EQ(cell->CellObject().transform().localScale().x, heroes::ResultHeroThumb::kResultScale);
  EXPECT_EQ(cell->CellObject().GetComponent<engine::ui::Button>(), nullptr);  // results take no taps

  cell->SetHeroThumb(hero_);
  cell->SetAce();
  EXPECT_TRUE(real->i_objAce->activeSelf());
  EXPECT_EQ(real->i_labelDesc->text(), "Lv.12");
  cell->SetHP(0.0f);
  auto* body = real->i_objBody->GetComponent<engine::ui::Sprite>();
  EXPECT_FLOAT_EQ(body->alpha(), 0.3f);
  EXPECT_TRUE(real->i_sliderHP->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(real->i_sliderHP->fillAmount(), 0.0f);
  cell->SetHP(0.5f);
  EXPECT_FLOAT_EQ(body->alpha(), 1.0f);
  cell->SetBlank();
  EXPECT_FALSE(real->i_objBody->activeSelf());
  EXPECT_FALSE(real->i_objAce->activeSelf());
}

}  // namespace
}  // namespace herotest
