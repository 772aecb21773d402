// The multi-sell grid's cells on the TEAM panel: the weapon tab's cells (face, choosing by a
// short touch, the weapon's detail by a long one, a drag neither, the chosen caption after a
// redraw and a batch), and the marks of the hero, piece and option-card cells drawn by the
// rules every hero and card face uses.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ui/UIReuseableGrid.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroPotentialInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Finder.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "heroes/slots/TeamWeaponButton.h"
#include "inventory/sell/HeroSellButtonScript.h"
#include "inventory/sell/SellSetup.h"
#include "inventory/sell/TeamSellMode.h"
#include "teams/TeamFixture.h"
#include "teams/team/TeamWeaponDetail.h"

namespace {

using namespace inventory;

class SellCellTest : public teamtest::TeamTest {
 protected:
  SellCellTest() : TeamTest(false, [] { inventory::InstallSell(); }) {
    CUserData::Instance().userInfoData.nLevel = 10;
    saved_ = teams::TeamWeaponDetail::Open();
    teams::TeamWeaponDetail::Open() = [this](const UniqueWeapon& w, std::function<void()> onClose) {
      details_.push_back(w.nId);
      closeDetail_ = std::move(onClose);
    };
  }
  ~SellCellTest() override { teams::TeamWeaponDetail::Open() = saved_; }
  static UserInfo& U() { return CUserData::Instance().userInfoData; }
  static void Weapon(int id, int hero, int level, int mainType) {
    UniqueWeapon w;
    w.nId = id;
    w.nHeroId = hero;
    w.nLevel = level;
    w.nMainType = mainType;
    w.isView = true;
    U().weaponList.Set(id, w);
  }
  // Opens TEAM on the tab (by its tab button's handler), then the sell mode by a tap.
  TeamSellMode& OpenSell(void (TeamPanel::*tab)()) {
    TeamPanel& p = Open();
    (p.*tab)();
    EXPECT_TRUE(client_.Tap("MultiSell"));
    Frames(2);
    return *p.i_objTeamSellMode->GetComponent<TeamSellMode>();
  }
  template <class Cell>
  static Cell* CellOf(TeamSellMode& m, int index) {
    engine::GameObject* o = m.i_objInvenGrid->ActiveCell(index);
    return o ? o->GetComponent<Cell>() : nullptr;
  }
  static tavrik::TeamWeaponButton* WeaponCell(TeamSellMode& m, int weaponId) {
    for (const auto& [index, ref] : m.i_objInvenGrid->activeCells()) {
      auto* c = ref.Get() ? ref->GetComponent<tavrik::TeamWeaponButton>() : nullptr;
      if (c && c->Model() && c->Model()->weapon->nId == weaponId) return c;
    }
    return nullptr;
  }
  void Hold(engine::GameObject& cell, int frames, float dragBy = 0) {
    const auto at = engine::ui::FindOnScreen(cell);
    ASSERT_TRUE(at.has_value());
    client_.driver().Press(at->centre());
    Frames(2);
    if (dragBy != 0) client_.driver().Move({at->centre().x, at->centre().y + dragBy});
    Frames(frames);
    client_.driver().Release({at->centre().x, at->centre().y + dragBy});
    Frames(2);
  }

  std::vector<int> details_;
  std::function<void()> closeDetail_;
  teams::TeamWeaponDetail::Opener saved_;
};

TEST_F(SellCellTest, TheWeaponTabDrawsTheUnequippedWeaponsBelowLegendary) {
  Hero(1);
  LeadAll(1);
  Weapon(1, 429, 1, 0);
  Weapon(2, 664, 2, 1);
  Weapon(3, 531, 5, 2);
  Weapon(4, 429, 6, 0);  // legendary: never in a batch sale
  TeamSellMode& m = OpenSell(&TeamPanel::OnClickShowWeapons);
  EXPECT_EQ(m.sellType(), "WEAPON");
  int drawn = 0;
  for (const auto& [index, ref] : m.i_objInvenGrid->activeCells()) {
    auto* c = ref.Get() ? ref->GetComponent<tavrik::TeamWeaponButton>() : nullptr;
    drawn += c && c->Model() && ref->activeSelf();
  }
  EXPECT_EQ(drawn, 3);
  const struct {
    int id;
    const char* icon;
    const char* frame;
    const char* level;
  } cases[] = {{1, "wp_429_0", "weapon_edge_01", "+1"},
               {2, "wp_664_1", "weapon_edge_02", "+2"},
               {3, "wp_531_2", "weapon_edge_03", "+5"}};
  for (const auto& c : cases) {
    tavrik::TeamWeaponButton* cell = WeaponCell(m, c.id);
    ASSERT_NE(cell, nullptr) << c.id;
    EXPECT_EQ(cell->iconSprite(), c.icon);
    EXPECT_EQ(cell->gradeFrame(), c.frame);
    EXPECT_EQ(cell->levelText(), c.level);
    EXPECT_FALSE(cell->sellShown());
  }
  EXPECT_EQ(WeaponCell(m, 4), nullptr);
}

TEST_F(SellCellTest, AWeaponCellChoosesOnAShortTouchAndOpensTheDetailOnALongOne) {
  Hero(1);
  LeadAll(1);
  Weapon(1, 429, 1, 0);
  Weapon(2, 664, 2, 1);
  TeamSellMode& m = OpenSell(&TeamPanel::OnClickShowWeapons);
  tavrik::TeamWeaponButton* cell = WeaponCell(m, 2);
  ASSERT_NE(cell, nullptr);
  // A tap through the input path chooses and captions; a second gives it back.
  ASSERT_TRUE(client_.Tap(cell->gameObject()));
  EXPECT_TRUE(m.IsWeaponChosen(2));
  EXPECT_TRUE(cell->sellShown());
  EXPECT_EQ(m.SellCommand(), "inven.sell.weapon.php?sell_weapon_ids=2");
  ASSERT_TRUE(client_.Tap(cell->gameObject()));
  EXPECT_FALSE(m.IsWeaponChosen(2));
  EXPECT_FALSE(cell->sellShown());
  // Held 0.9 s: a choice.
  Hold(cell->gameObject(), 52);
  EXPECT_TRUE(m.IsWeaponChosen(2));
  EXPECT_TRUE(details_.empty());
  // Held 1.5 s: the detail once, no change on release.
  Hold(cell->gameObject(), 88);
  EXPECT_EQ(details_, (std::vector<int>{2}));
  EXPECT_EQ(m.chosenCount(), 1);
  // A drag during the press: neither.
  Hold(cell->gameObject(), 80, 40);
  EXPECT_EQ(details_.size(), 1u);
  EXPECT_EQ(m.chosenCount(), 1);
}

TEST_F(SellCellTest, ChosenWeaponsKeepTheirCaptionWhenTheListIsDrawnAgain) {
  Hero(1);
  LeadAll(1);
  for (int id = 1; id <= 4; ++id) Weapon(id, 429, 1 + id % 3, 0);
  TeamSellMode& m = OpenSell(&TeamPanel::OnClickShowWeapons);
  m.SelectWeapon(3);
  // The weapon detail closed (a sale there, or nothing): the list is drawn with new cells.
  Hold(WeaponCell(m, 1)->gameObject(), 88);
  ASSERT_EQ(details_, (std::vector<int>{1}));
  U().weaponList.Remove(1);  // sold in the detail popup
  closeDetail_();
  Frames(2);
  EXPECT_EQ(WeaponCell(m, 1), nullptr);
  for (int id : {2, 3, 4}) {
    ASSERT_NE(WeaponCell(m, id), nullptr) << id;
    EXPECT_EQ(WeaponCell(m, id)->sellShown(), id == 3) << id;
  }
  // The batch takes the rest: every cell captioned, and the sale names the three.
  m.OnClickBatch30Select();
  for (int id : {2, 3, 4}) EXPECT_TRUE(WeaponCell(m, id)->sellShown()) << id;
  EXPECT_EQ(m.chosenCount(), 3);
}

// TEAM's own inventory grid lies under the sell mode: the overlay covers it in the picture and
// for touches, down to its bottom buttons.
TEST_F(SellCellTest, TheSellModeCoversTeamsOwnGrid) {
  for (int id = 1; id <= 14; ++id) Hero(id);
  LeadAll(1);
  TeamPanel& p = Open();
  Frames(2);
  std::vector<engine::Vec2> under;
  for (int index : {5, 10}) {
    engine::GameObject* teamCell = p.i_objInvenGrid->ActiveCell(index);
    ASSERT_NE(teamCell, nullptr) << index;
    const auto at = engine::ui::FindOnScreen(*teamCell);
    ASSERT_TRUE(at.has_value()) << index;
    under.push_back(at->centre());
  }
  ASSERT_TRUE(client_.Tap("MultiSell"));
  Frames(2);
  for (const engine::Vec2& point : under) {
    const auto hit = engine::ui::UICamera::Raycast(point);
    ASSERT_NE(hit.widget, nullptr);
    EXPECT_NE(hit.widget->gameObject().GetComponentInParent<TeamSellMode>(), nullptr)
        << hit.widget->gameObject().name() << " at " << point.x << "," << point.y;
  }
}

TEST_F(SellCellTest, HeroCellsShowTheMarksOfEveryHeroFace) {
  Hero(1);
  LeadAll(1);
  // Hero 2: rarity 3 of 6 stars, fused twice, a unit type, a potential step and collection
  // master; hero 3 plain.
  Hero(2);
  Hero(3);
  auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(1002);
  (*row)->nUnitType = UnitType::B;
  (*row)->nGetStatus = 2;
  (*row)->nFusionStatus = 2;
  (*row)->nProperty = Properties::W;
  U().heroList.Find(2)->nFusionCount = 2;
  U().heroList.Find(2)->nSubStat1 = 2;
  for (int step = 1; step <= 2; ++step) {
    auto p = std::make_shared<HeroPotentialInfo>();
    p->nHeroId = 1002;
    p->nStep = step;
    CGameManager::Instance().GameData().dicHeroPotentialData.Set("1002_" + std::to_string(step), p);
  }
  TeamSellMode& m = OpenSell(&TeamPanel::OnClickShowHeroes);
  ASSERT_EQ(m.rows().size(), 2u);
  HeroSellButtonScript* marked = nullptr;
  HeroSellButtonScript* plain = nullptr;
  for (int k = 0; k < 2; ++k) {
    auto* c = CellOf<HeroSellButtonScript>(m, k);
    ASSERT_NE(c, nullptr);
    (c->hero()->nId == 2 ? marked : plain) = c;
  }
  ASSERT_TRUE(marked && plain);
  EXPECT_EQ(marked->heroStars(),
            (std::vector<std::string>{"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold",
                                      "team_thumb_star_clear", "team_thumb_star_clear", "team_thumb_star_clear"}));
  EXPECT_EQ(marked->unitTypeSprite(), "team_thumb_icon_03");
  EXPECT_EQ(marked->potentialSprite(), "icon_potential_02");
  EXPECT_TRUE(marked->masterShown());
  EXPECT_EQ(plain->heroStars().size(), 6u);
  EXPECT_EQ(plain->heroStars()[0], "team_thumb_star_gold");
  EXPECT_EQ(plain->potentialSprite(), "");
  EXPECT_FALSE(plain->masterShown());
  EXPECT_FALSE(plain->lockShown());
  // Chosen by a tap: the state text, the marks stay.
  ASSERT_TRUE(client_.Tap(marked->gameObject()));
  EXPECT_EQ(marked->stateText(), "SELL_SELECT");
  EXPECT_EQ(marked->unitTypeSprite(), "team_thumb_icon_03");
}

TEST_F(SellCellTest, TheHeroLineFollowsTheStoredSortKey) {
  Hero(1);
  LeadAll(1);
  Hero(2);
  U().heroList.Find(2)->nFusionCount = 3;
  const struct {
    const char* key;
    float gpa;
    const char* line;
  } cases[] = {{"GPA", 0.5f, "-"}, {"GPA", 3.456f, "3.46"}, {"FUSION", 0, "+3"}};
  for (const auto& c : cases) {
    engine::StoredSettings::Current().SetString("inven_sell_sort", c.key);
    CUtils::SetGPA(1002, c.gpa);
    TeamSellMode& m = OpenSell(&TeamPanel::OnClickShowHeroes);
    auto* cell = CellOf<HeroSellButtonScript>(m, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->i_labelDesc->text(), c.line) << c.key << " " << c.gpa;
    m.OnClickClose();
    Frames(2);
  }
}

TEST_F(SellCellTest, CardAndPieceCellsShowTheirOwnFaces) {
  Hero(1);
  LeadAll(1);
  const struct {
    int id, rarity, level;
    std::vector<std::string> stars;
  } cards[] = {
      {9001,
       5,
       23,
       {"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold",
        "team_thumb_star_gold"}},
      {9002, 4, 20, {"team_thumb_star_gold", "team_thumb_star_gold", "team_thumb_star_gold", "team_thumb_star_gold"}},
  };
  for (const auto& c : cards) {
    auto row = std::make_shared<OptionInfo>();
    row->nId = c.id;
    row->nRarity = c.rarity;
    row->nLevel = c.level;
    CGameManager::Instance().GameData().dicOptionData.Set(c.id, row);
    U().optionList.Set(c.id, 2);
  }
  TeamSellMode& m = OpenSell(&TeamPanel::OnClickShowOptionCards);
  ASSERT_EQ(m.rows().size(), 2u);
  for (int k = 0; k < 2; ++k) {
    auto* cell = CellOf<HeroSellButtonScript>(m, k);
    ASSERT_NE(cell, nullptr);
    const int id = sell::CardIdOf(m.rows()[k].code);
    const auto& want = id == 9001 ? cards[0].stars : cards[1].stars;
    EXPECT_EQ(cell->cardStars(), want) << id;
    EXPECT_TRUE(cell->heroStars().empty());
    EXPECT_EQ(cell->unitTypeSprite(), "");
    EXPECT_EQ(cell->i_labelOptionCnt->text(), "x2");
  }
  // A tap chooses the card row.
  auto* first = CellOf<HeroSellButtonScript>(m, 0);
  ASSERT_TRUE(client_.Tap(first->gameObject()));
  EXPECT_EQ(first->stateText(), "SELL_SELECT");
  EXPECT_TRUE(m.IsCardChosen(m.rows()[0].code));
  m.OnClickClose();
  Frames(2);

  // A piece row: its frame and portrait, no hero marks; a tap chooses it.
  U().itemList.Set("J201", 12);
  TeamSellMode& items = OpenSell(&TeamPanel::OnClickShowItems);
  ASSERT_EQ(items.rows().size(), 1u);
  auto* piece = CellOf<HeroSellButtonScript>(items, 0);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->mode(), HeroSellButtonScript::ButtonMode::PIECE_TEAM);
  EXPECT_TRUE(piece->i_spritePiece->enabled());
  EXPECT_FALSE(piece->i_spriteIcon->enabled());
  EXPECT_TRUE(piece->heroStars().empty());
  EXPECT_TRUE(piece->cardStars().empty());
  EXPECT_EQ(piece->i_labelOptionCnt->text(), "x12");
  ASSERT_TRUE(client_.Tap(piece->gameObject()));
  EXPECT_TRUE(items.IsItemChosen("J201&0"));
}

}  // namespace
