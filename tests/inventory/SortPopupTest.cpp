// The sort-and-filter page through the common popup's SORT requests: the filter groups' tap
// rule by a finger's taps, the groups a mask builds and where, the key buttons, apply and close
// with the copy taken at opening, the back key and the layout arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/widgets/SimpleOnOff.h"
#include "data/rules/SortFilterButton.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "inventory/items/InvenSortDetail.h"
#include "inventory/items/ItemsSetup.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"

namespace {

using tavrik::SortingOrderTypes;

const std::vector<std::string> kHeroKeys = {"RARITY", "POWER", "ATTACK", "DEFENSE", "HP", "COST", "LEVEL"};
const std::vector<std::string> kCardKeys = {"LEVEL", "RARITY", "SORT_COUNT"};

class SortPopupTest : public ::testing::Test {
 protected:
  SortPopupTest() : client_({.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    inventory::InstallItemPages();
    InvenSortDetail::ResetFilter(SortingOrderTypes::DESCENDING);
    InvenSortDetail::OldFilter().reset();
    InvenSortDetail::LastFilterGroup() = GROUP_NONE;
    receiver_ = engine::GameObject::Create("ListScreen");
  }

  void Frames(int n) { client_.Steps(n, 1.0 / 60.0); }
  InvenSortDetail& Page() {
    engine::GameObject* panel = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::SORT);
    EXPECT_NE(panel, nullptr);
    return *panel->GetComponent<InvenSortDetail>();
  }
  InvenSortDetail& OpenWithFilter(int mask, const std::vector<std::string>& keys = kHeroKeys,
                                  const std::string& key = "RARITY", int order = 0) {
    PopupUI::Instance().ShowSortPopupWithFilter(receiver_, "", key, order, keys, mask, [this] { ++applied_; });
    Frames(20);
    EXPECT_TRUE(PopupUI::IsVisible());
    return Page();
  }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    Frames(2);
    return found;
  }
  bool Tap(const engine::GameObject& object) {
    const bool found = client_.Tap(object);
    Frames(2);
    return found;
  }
  static bool Lit(const tavrik::SortFilterButton* b) {
    return b && b->onOff && static_cast<tavrik::SimpleOnOff*>(b->onOff)->Value();
  }
  // The lit buttons of a group, ALL as "ALL".
  static std::vector<std::string> LitNames(const InvenSortDetail::FilterGroupView& v) {
    std::vector<std::string> out;
    if (Lit(v.all.Get())) out.push_back("ALL");
    for (const auto& b : v.buttons)
      if (Lit(b.Get())) out.push_back(b->gameObject().name());
    return out;
  }
  static const InvenSortDetail::FilterGroupView& Group(InvenSortDetail& page, int group) {
    for (const auto& v : page.filterGroups())
      if (v.group == group) return v;
    static const InvenSortDetail::FilterGroupView none;
    ADD_FAILURE() << "no group " << group;
    return none;
  }

  testsupport::HeadlessClient client_;
  engine::GameObject* receiver_ = nullptr;
  int applied_ = 0;
};

// Option cards at ALL: the first tap on BLUE lights BLUE alone, the second returns to ALL.
// Weapon grades lit one by one end at ALL with only the ALL mark lit.
TEST_F(SortPopupTest, TappedFlagsSelectAloneAndReturnToAll) {
  InvenSortDetail& page = OpenWithFilter(12, kCardKeys, "LEVEL");
  const auto& cards = Group(page, GROUP_OPTION_CARD);
  ASSERT_TRUE(Tap("BLUE"));
  EXPECT_EQ(InvenSortDetail::Filter().optionCardFlag, BLUE);
  EXPECT_EQ(LitNames(cards), std::vector<std::string>{"BLUE"});
  ASSERT_TRUE(Tap("BLUE"));
  EXPECT_EQ(InvenSortDetail::Filter().optionCardFlag, CARD_ALL);
  EXPECT_EQ(LitNames(cards), std::vector<std::string>{"ALL"});
  ASSERT_TRUE(Tap("RED"));
  ASSERT_TRUE(Tap("YELLOW"));
  EXPECT_EQ(InvenSortDetail::Filter().optionCardFlag, RED | YELLOW);
  ASSERT_TRUE(Tap(cards.all->gameObject()));
  EXPECT_EQ(InvenSortDetail::Filter().optionCardFlag, CARD_ALL);
  // The star ALL stands beside its grid and takes its tap there.
  const auto& stars = Group(page, GROUP_STAR);
  ASSERT_TRUE(Tap("STAR_3"));
  EXPECT_EQ(InvenSortDetail::Filter().starFlag, STAR_3);
  ASSERT_TRUE(Tap(stars.all->gameObject()));
  EXPECT_EQ(InvenSortDetail::Filter().starFlag, STAR_ALL);
  EXPECT_EQ(LitNames(stars), std::vector<std::string>{"ALL"});
  ASSERT_TRUE(Tap("Close"));
  Frames(20);

  InvenSortDetail& weapons = OpenWithFilter(32, {"RARITY", "GET", "POWER"});
  const auto& grades = Group(weapons, GROUP_WEAPON_GRADE);
  const int expected[] = {GRADE_NORMAL, GRADE_NORMAL | GRADE_RARE, GRADE_NORMAL | GRADE_RARE | GRADE_UNIQUE, GRADE_ALL};
  const char* names[] = {"NORMAL", "RARE", "UNIQUE", "LEGENDARY"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Tap(names[i]));
    EXPECT_EQ(InvenSortDetail::Filter().weaponGradeFlag, expected[i]) << names[i];
  }
  EXPECT_EQ(LitNames(grades), std::vector<std::string>{"ALL"});
}

// Which groups a mask builds, in which grid, with which anchors and buttons.
TEST_F(SortPopupTest, AMaskBuildsItsGroupsInTheFixedOrder) {
  struct Case {
    int mask;
    std::vector<int> groups;
    std::vector<std::size_t> buttons;
    InvenSortDetail::GridAnchors first;
  };
  const Case cases[] = {
      {7, {GROUP_CLASS, GROUP_PROP, GROUP_STAR}, {6, 6, 6}, {40, 66}},
      {17, {GROUP_CLASS, GROUP_PROP_NO_NULL}, {6, 5}, {40, 66}},
      {12, {GROUP_OPTION_CARD, GROUP_STAR}, {4, 6}, {-60, 66}},
      {32, {GROUP_WEAPON_GRADE}, {4}, {-60, 66}},
      {6, {GROUP_PROP, GROUP_STAR}, {6, 6}, {40, 66}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    InvenSortDetail& page = OpenWithFilter(c.mask);
    ASSERT_EQ(page.filterGroups().size(), c.groups.size());
    EXPECT_EQ(page.filterLineNum(), static_cast<int>(c.groups.size()));
    for (std::size_t i = 0; i < c.groups.size(); ++i) {
      const auto& v = page.filterGroups()[i];
      EXPECT_EQ(v.group, c.groups[i]);
      EXPECT_EQ(v.grid, page.filterGrids[i]);
      EXPECT_EQ(v.buttons.size(), c.buttons[i]);
      EXPECT_EQ(Lit(v.all.Get()), true);
    }
    EXPECT_EQ(page.filterGroups()[0].anchors.left, c.first.left);
    EXPECT_EQ(page.filterGroups()[0].anchors.right, c.first.right);
    for (std::size_t i = c.groups.size(); i < page.filterGrids.size(); ++i)
      EXPECT_FALSE(page.filterGrids[i]->gameObject().activeSelf());
    page.OnClickClose();
    Frames(20);
  }
  // Mask 12: the card grid first at -60/66 in cells of 97.65 x 100.8, the star grid one card
  // cell below it in cells of 79.8 x 78.75.
  InvenSortDetail& cards = OpenWithFilter(12, kCardKeys, "LEVEL");
  const auto& card = cards.filterGroups()[0];
  const auto& star = cards.filterGroups()[1];
  EXPECT_FLOAT_EQ(card.grid->cellWidth, 97.65f);
  EXPECT_FLOAT_EQ(card.grid->cellHeight, 100.8f);
  EXPECT_FLOAT_EQ(star.grid->cellWidth, 79.8f);
  EXPECT_FLOAT_EQ(star.grid->cellHeight, 78.75f);
  EXPECT_EQ(star.topOffset, -100);
  // The card ALL stands first inside its grid, the star ALL beside its grid.
  EXPECT_EQ(card.all->gameObject().parent(), &card.grid->gameObject());
  EXPECT_EQ(star.all->gameObject().parent(), star.grid->gameObject().parent());
  EXPECT_LT(star.all->transform().localPosition().x, star.grid->transform().localPosition().x);
}

// Mask 17 through the filter-only form: ALL of the five-element property grid is 31, a hero
// list's 63 reads as it, and switching off the last lit element comes back to 31.
TEST_F(SortPopupTest, TheFivePropertyGridKeepsToItsOwnFlags) {
  PopupUI::Instance().ShowSortPopupOnlyFilter(receiver_, "", 1, 17, [this] { ++applied_; });
  Frames(20);
  InvenSortDetail& page = Page();
  EXPECT_FALSE(page.UseSortingOrderFrame());
  EXPECT_TRUE(page.UseApplyButton());
  EXPECT_EQ(page.sortLineNum(), 0);
  EXPECT_FALSE(InvenSortDetail::Filter().sortingKey.has_value());
  EXPECT_EQ(InvenSortDetail::Filter().orderType, SortingOrderTypes::DESCENDING);  // the order is not taken
  const auto& prop = Group(page, GROUP_PROP_NO_NULL);
  EXPECT_EQ(InvenSortDetail::Filter().propFlag, PROP_ALL_WITHOUT_NULL);
  EXPECT_EQ(LitNames(prop), std::vector<std::string>{"ALL"});
  ASSERT_TRUE(Tap("W_WATER"));
  EXPECT_EQ(InvenSortDetail::Filter().propFlag, W_WATER);
  ASSERT_TRUE(Tap("W_WATER"));
  EXPECT_EQ(InvenSortDetail::Filter().propFlag, PROP_ALL_WITHOUT_NULL);
  for (const char* name : {"F_FLAME", "W_WATER", "T_NATURE", "K_DARK"}) ASSERT_TRUE(Tap(name));
  EXPECT_EQ(LitNames(prop), (std::vector<std::string>{"F_FLAME", "W_WATER", "T_NATURE", "K_DARK"}));
  ASSERT_TRUE(Tap("L_LIGHT"));
  EXPECT_EQ(InvenSortDetail::Filter().propFlag, PROP_ALL_WITHOUT_NULL);
  ASSERT_TRUE(Tap("Apply"));
  EXPECT_EQ(applied_, 1);
  EXPECT_FALSE(PopupUI::IsVisible());
}

// Show ascending with the key LEVEL over a filter keyed RARITY: the ascending toggle is lit and
// the filter ascending at once; a close puts back the copy (ascending, RARITY) and calls
// nothing; apply hands the shared filter itself with LEVEL.
TEST_F(SortPopupTest, CloseRestoresTheOpeningsCopyAndApplyHandsTheSharedFilter) {
  InvenSortDetail::Filter().sortingKey = "RARITY";
  PopupUI::Instance().ShowSortPopupWithFilter(receiver_, "", "LEVEL", 1, kHeroKeys, 7, [this] { ++applied_; });
  Frames(20);
  InvenSortDetail& page = Page();
  EXPECT_TRUE(page.toggleAscending->value());
  EXPECT_FALSE(page.toggleDescending->value());
  EXPECT_EQ(InvenSortDetail::Filter().orderType, SortingOrderTypes::ASCENDING);
  EXPECT_EQ(InvenSortDetail::Filter().sortingKey, "LEVEL");
  ASSERT_TRUE(Tap("Descending"));
  ASSERT_TRUE(Tap("B_LANCER"));
  EXPECT_EQ(InvenSortDetail::Filter().orderType, SortingOrderTypes::DESCENDING);
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(applied_, 0);
  EXPECT_EQ(InvenSortDetail::Filter().orderType, SortingOrderTypes::ASCENDING);
  EXPECT_EQ(InvenSortDetail::Filter().sortingKey, "RARITY");
  EXPECT_EQ(InvenSortDetail::Filter().classFlag, CLASS_ALL);
  EXPECT_FALSE(InvenSortDetail::OldFilter().has_value());
  Frames(20);

  const SortingFilter* handed = nullptr;
  std::string key;
  page.Show(receiver_, "", "LEVEL", SortingOrderTypes::ASCENDING, kHeroKeys, 7, [&](SortingFilter& f) {
    handed = &f;
    key = f.sortingKey.value_or("");
  });
  page.OnClickFilterButton(Group(page, GROUP_STAR).buttons[5].Get());
  page.OnClickApplySortButton();
  EXPECT_EQ(handed, &InvenSortDetail::Filter());
  EXPECT_EQ(key, "LEVEL");
  // The copy stays for the list's question whether the filter changed.
  ASSERT_TRUE(InvenSortDetail::OldFilter().has_value());
  EXPECT_EQ(InvenSortDetail::LastFilterGroup(), 7);
  EXPECT_TRUE(InvenSortDetail::Filter().IsFilterChanged(*InvenSortDetail::OldFilter(), 7));
  EXPECT_FALSE(InvenSortDetail::Filter().IsFilterChanged(*InvenSortDetail::OldFilter(), 3));
}

// A key-only opening after an applied one takes no copy, and its close leaves the applied
// filter as it is instead of putting back the earlier opening's copy.
TEST_F(SortPopupTest, AKeyOnlyCloseKeepsTheFilterAppliedBefore) {
  InvenSortDetail& page = OpenWithFilter(7);
  ASSERT_TRUE(Tap("E_MAGE"));
  ASSERT_TRUE(Tap("Apply"));
  EXPECT_EQ(applied_, 1);
  EXPECT_EQ(InvenSortDetail::Filter().classFlag, E_MAGE);
  Frames(20);
  PopupUI::Instance().ShowSortPopupNoFilter(receiver_, "", "POWER", kHeroKeys, [this] { ++applied_; });
  Frames(20);
  EXPECT_FALSE(page.UseFilter());
  EXPECT_FALSE(page.UseApplyButton());
  ASSERT_TRUE(Tap("Close"));
  EXPECT_EQ(InvenSortDetail::Filter().classFlag, E_MAGE);
  EXPECT_EQ(InvenSortDetail::Filter().sortingKey, "POWER");
  EXPECT_EQ(applied_, 1);
}

// A key tap only selects in the filter form; in the key-only form it applies and closes.
TEST_F(SortPopupTest, AKeyTapAppliesAtOnceOnlyWithoutTheApplyButton) {
  InvenSortDetail& page = OpenWithFilter(7);
  ASSERT_TRUE(Tap("COST"));
  EXPECT_EQ(InvenSortDetail::Filter().sortingKey, "COST");
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(applied_, 0);
  const auto lit = [&page](const std::string& key) {
    for (engine::GameObject* c : page.i_gridButton->gameObject().transform().children())
      if (!c->IsDestroying() && c->name() == key) return c->GetComponent<engine::ui::Toggle>()->value();
    return false;
  };
  EXPECT_TRUE(lit("COST"));
  EXPECT_FALSE(lit("RARITY"));
  page.OnClickClose();
  Frames(20);
  PopupUI::Instance().ShowSortPopupNoFilter(receiver_, "", "RARITY", kHeroKeys, [this] { ++applied_; });
  Frames(20);
  EXPECT_TRUE(lit("RARITY"));
  ASSERT_TRUE(Tap("HP"));
  EXPECT_EQ(applied_, 1);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(InvenSortDetail::Filter().sortingKey, "HP");
}

// A stored key the list does not offer reads as the list's default, its first key, and is
// logged; apply without a receiver stays open.
TEST_F(SortPopupTest, AnUnknownKeyReadsAsTheDefaultAndApplyNeedsAReceiver) {
  testsupport::LogCapture log;
  InvenSortDetail& page = OpenWithFilter(7, kHeroKeys, "WEIGHT");
  EXPECT_EQ(InvenSortDetail::Filter().sortingKey, "RARITY");
  EXPECT_TRUE(log.Has("the key 'WEIGHT' is not one of this list's"));
  page.Show(nullptr, "", "RARITY", SortingOrderTypes::DESCENDING, kHeroKeys, 7, [this](SortingFilter&) { ++applied_; });
  page.OnClickApplySortButton();
  EXPECT_EQ(applied_, 0);
  EXPECT_TRUE(PopupUI::IsVisible());
}

// The back key closes the page a tenth of a second later, as the close button does.
TEST_F(SortPopupTest, TheBackKeyClosesAfterATenthOfASecond) {
  OpenWithFilter(7);
  ASSERT_TRUE(Tap("A_WARRIOR"));
  EXPECT_EQ(InvenSortDetail::Filter().classFlag, A_WARRIOR);
  client_.driver().BackKey();
  Frames(3);
  EXPECT_TRUE(PopupUI::IsVisible());
  Frames(10);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(InvenSortDetail::Filter().classFlag, CLASS_ALL);
}

// Rows of keys and the background's height from its parts.
TEST(SortLayout, KeyRowsHeadingStackAndBackground) {
  EXPECT_EQ(InvenSortDetail::FilterHeadingTop(1, 61.6f), -96);
  EXPECT_EQ(InvenSortDetail::FilterHeadingTop(3, 61.6f), -209);
  EXPECT_EQ(InvenSortDetail::FilterHeadingTop(0, 61.6f), -25);
  EXPECT_EQ(InvenSortDetail::GridTopOffsets({100.8f, 78.75f, 78.75f}), (std::vector<int>{0, -100, -78}));
  struct Case {
    InvenSortDetail::BackgroundParts parts;
    int height;
  };
  const Case cases[] = {
      // Seven keys, no filter: three rows and the 60 of a page without groups.
      {{3, 61.6f, false, 80, 0, 0.0f, false, 64}, 3 * 61 + 120 + 60},
      // No keys, two groups and apply.
      {{0, 61.6f, false, 80, 2, 78.75f, true, 64}, 120 + 50 + 157 + 84},
      // Keys, order frame, three groups, apply.
      {{5, 61.6f, true, 80, 3, 78.75f, true, 64}, 5 * 61 + 120 + 80 + 50 + 236 + 84},
  };
  for (const Case& c : cases) EXPECT_EQ(InvenSortDetail::BackgroundHeight(c.parts), c.height);
  EXPECT_EQ(InvenSortDetail::TapFlagSet(CARD_ALL, CARD_ALL, false, BLUE), BLUE);
  EXPECT_EQ(InvenSortDetail::TapFlagSet(BLUE, CARD_ALL, false, BLUE), CARD_ALL);
  EXPECT_EQ(InvenSortDetail::TapFlagSet(RED | BLUE, CARD_ALL, true, 0), CARD_ALL);
}

// Seven keys build three rows and the page grows with them; the ALL buttons beside their
// grids go when the popup hides.
TEST_F(SortPopupTest, SevenKeysMakeThreeRowsAndTheSideAllButtonsGoOnHide) {
  InvenSortDetail& page = OpenWithFilter(GROUP_NONE);
  EXPECT_EQ(page.sortLineNum(), 3);
  EXPECT_EQ(page.i_spriteBG->height(), 3 * 61 + 120 + 60 + 80 + 84);
  page.OnClickClose();
  Frames(20);
  InvenSortDetail& again = OpenWithFilter(7);
  const auto all = Group(again, GROUP_CLASS).all;
  ASSERT_NE(all.Get(), nullptr);
  again.OnClickClose();
  Frames(20);
  EXPECT_EQ(all.Get(), nullptr);
}

}  // namespace
