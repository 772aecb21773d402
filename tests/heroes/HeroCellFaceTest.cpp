// The cell's faces (option-card stars, buff badge, sort-value line, special cells) and its
// touch model on scaled frame time.
#include <functional>

#include "HeroCellFixture.h"
#include "core/ui/LayerWidgets.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"

using engine::GameObject;
using engine::Ref;
using heroes::CellRow;
using heroes::HeroButtonScript;

namespace herotest {
namespace {

using Mode = HeroButtonScript::ButtonMode;

TEST_F(HeroCellTest, OptionCardStars) {
  struct Case {
    int rarity, level;
    std::vector<std::string> stars;
  };
  const std::string r = "team_thumb_star_red", g = "team_thumb_star_gold";
  const Case cases[] = {
      {6, 25, {r, r, r, r, r, g}},
      {5, 23, {r, r, r, g, g}},
      {4, 20, {g, g, g, g}},
  };
  for (const Case& c : cases) {
    cell_->RefreshOptionRarity(c.rarity, c.level);
    EXPECT_EQ(cell_->optionStars(), c.stars) << c.level;
  }
}

TEST_F(HeroCellTest, SkyArenaBuffBadge) {
  HeroInfo& hero = Hero(1, 100, 10);
  const std::pair<int, std::string> cases[] = {
      {1, "icon_small_buff"},
      {2, "icon_small_debuff"},
      {10, "icon_small_sky"},
      {11, "icon_small_skybuff"},
      {12, "icon_small_skydebuff"},
      {13, ""},
      {3, ""},
      {-1, ""},
  };
  for (const auto& [status, sprite] : cases) {
    CellRow row = Row(&hero);
    row.Add(std::int64_t{status});
    cell_->SetButtonSkyArenaMode(row);
    EXPECT_EQ(cell_->buffShown(), !sprite.empty()) << status;
    if (!sprite.empty()) {
      EXPECT_EQ(cell_->buffSprite(), sprite);
    }
  }
  // A row without the buff field shows no badge.
  cell_->SetButtonSkyArenaMode(Row(&hero));
  EXPECT_FALSE(cell_->buffShown());
}

TEST_F(HeroCellTest, SortValueLine) {
  HeroInfo& hero = Hero(1, 100, 10, 7);
  hero.nFusionCount = 3;
  hero.nAttack = 321;
  hero.nGender = GENDER::FEMALE;
  const std::pair<std::string, std::string> cases[] = {
      {"FUSION", "+3"}, {"ATTACK", "321"}, {"COST", "7"}, {"ID", "100"}, {"GENDER", "GENDER_FEMALE"}, {"GPA", "-"},
  };
  for (const auto& [key, text] : cases) {
    cell_->SetButtonInfinityMode(Row(&hero, key));
    EXPECT_EQ(cell_->descText(), text) << key;
  }
  HeroInfo& helper = Hero(0, 100, 10);
  helper.nFusionCount = 3;
  cell_->SetButtonInfinityMode(Row(&helper, "FUSION"));
  EXPECT_EQ(cell_->descText(), "");
}

TEST_F(HeroCellTest, SpecialCellsAndBlank) {
  struct Case {
    int kind;
    Mode mode;
    std::string sprite;
    std::string opened;
  };
  const Case cases[] = {
      {4, Mode::OPTION_COMBINE, "opcard_johap", "CardCombineUI.Show"},
      {5, Mode::PIECE_PURCHASE, "item_thumbnail_49", "PieceSelectUI.Show"},
      {6, Mode::OPTION_UPGRADER, "opcard_enchant_star", "CardUpgradeUI.Show"},
  };
  for (const Case& c : cases) {
    Screens().clear();
    cell_->SetButtonTeamMode(CellRow{nullptr, std::string(), ownerObj_, std::int64_t{c.kind}});
    EXPECT_EQ(cell_->mode(), c.mode);
    EXPECT_EQ(cell_->specialSprite(), c.sprite);
    EXPECT_FALSE(cell_->bodyShown());
    cell_->ShortTouch();
    cell_->LongTouch();  // no body: a long touch does nothing
    EXPECT_EQ(Screens(), std::vector<std::string>{c.opened});
  }
  // The empty team slot sells inventory room.
  Screens().clear();
  cell_->SetButtonTeamMode(CellRow{static_cast<const HeroInfo*>(nullptr), std::string(), ownerObj_, std::int64_t{1}});
  cell_->ShortTouch();
  EXPECT_EQ(Screens(), std::vector<std::string>{"ShopUI.ShowInventoryShop"});
  // A blank cell ignores short touches until its next setter.
  HeroInfo& hero = Hero(1, 100, 10);
  cell_->SetButtonStageMode(Row(&hero));
  cell_->SetBlank();
  cell_->ShortTouch();
  EXPECT_TRUE(owner_->calls.empty());
  cell_->SetButtonStageMode(Row(&hero));
  cell_->ShortTouch();
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"Join 1"});
}

TEST_F(HeroCellTest, TouchModelOnScaledFrameTime) {
  HeroInfo& hero = Hero(1, 100, 10);
  owner_->team = {1};
  cell_->SetButtonStageMode(Row(&hero));
  // Frames are 0.25 s: four frames make exactly 1.0 s, not yet long.
  cell_->OnTouchPress(true);
  client_.Frames(4);
  EXPECT_TRUE(Screens().empty());
  client_.Frames(1);
  EXPECT_EQ(Screens(), std::vector<std::string>{"HeroDetailUI.ShowMode 1 mine"});
  cell_->OnTouchPress(false);
  EXPECT_TRUE(owner_->calls.empty());

  // A drag ends the touch with neither action.
  cell_->OnTouchPress(true);
  client_.Frames(2);
  cell_->OnTouchDrag({3, 0});
  client_.Frames(8);
  cell_->OnTouchPress(false);
  EXPECT_EQ(Screens().size(), 1u);
  EXPECT_TRUE(owner_->calls.empty());

  // A quick tap of a team hero swaps.
  cell_->OnTouchPress(true);
  cell_->OnTouchPress(false);
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"Swap 1"});
}

TEST_F(HeroCellTest, DimmedPickerTapShowsItsCodeOnce) {
  HeroInfo& leader = Hero(1, 100, 10);
  owner_->team = {1, 0, 0, 0};
  owner_->selectMode = true;
  cell_->SetButtonStageMode(Row(&leader));
  cell_->ShortTouch();
  ASSERT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "HERO_LEADER_RELEASE_ERROR");
  EXPECT_TRUE(owner_->calls.empty());
}

// A dimmed cell says why in its state text: the text is drawn after (over) the dim overlay,
// so "Rental over" or "Not usable" reads at full strength and not faded under the shade.
TEST_F(HeroCellTest, StateTextOfADimmedCellIsDrawnOverTheDim) {
  engine::ui::UICamera* cam = layerui::MakeCamera(root_, 1.0f);
  cellObj_->transform().SetParent(&cam->gameObject().transform(), false);
  owner_->selectMode = true;  // the arena list choosing a hero for a slot
  HeroInfo& rented = Hero(1, 100, 10);
  rented.nSubStat3 = 2020010100;
  rented.isRentTimeover = true;
  HeroInfo& hero = Hero(2, 200, 20);
  CellRow banned = Row(&hero);
  banned.Add(true);
  struct Case {
    std::function<void()> set;
    std::string key;
  };
  const Case cases[] = {
      {[&] { cell_->SetButtonArenaMode(Row(&rented)); }, "HERO_BUTTON_RENT_TIMEOVER"},
      {[&] { cell_->SetButtonArenaMode(banned); }, "NO_USE"},
      // A hero the stage's chapter bars (a daily dungeon's unit-type rule).
      {[&] { cell_->SetButtonStageMode(banned); }, "NO_USE"},
  };
  for (const Case& c : cases) {
    c.set();
    ASSERT_TRUE(cell_->isDim()) << c.key;
    ASSERT_EQ(cell_->useText(), c.key);
    const std::vector<engine::ui::Widget*> drawn = cam->DrawList();
    auto at = [&](const char* name) {
      for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i]->gameObject().name() == name) return static_cast<int>(i);
      return -1;
    };
    ASSERT_GE(at("Dim"), 0) << c.key;
    EXPECT_GT(at("UseLabel"), at("Dim")) << c.key;
  }
}

}  // namespace
}  // namespace herotest
