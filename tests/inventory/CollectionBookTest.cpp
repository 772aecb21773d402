// The collection book: the hero page's rows, order, class buttons and paging, its cells'
// looks, the tutorial check, the card page's families and paging, the set rows' reward
// button, and the group cells and popup, through the lobby and the tap path.
#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "inventory/collection/CollectionCardScript.h"
#include "inventory/collection/CollectionGroup.h"
#include "inventory/collection/CollectionHeroScript.h"
#include "inventory/collection/CollectionPopup.h"
#include "inventory/collection/CollectionSetItem.h"
#include "inventory/collection/CollectionSetScript.h"
#include "inventory/collection/CollectionTessarScript.h"

using inventory::CollectionCards;
using inventory::CollectionHeroes;
using inventory::CollectionHeroScript;
using inventory::CollectionPanel;

namespace collectiontest {
namespace {

// The page pads its list with blank rows until the last line of five cells is full: 12 heroes need
// three lines, so 15 rows come back and the last three carry id 0. heroCount() leaves the blanks
// out, while rows() includes them and numbers every row by its place.
TEST_F(CollectionTest, TwelveHeroesMakeFifteenRowsWithTheBlanksLast) {
  for (int i = 1; i <= 12; ++i) Hero(100 + i);
  Hero(200).isCollection = false;  // not in the book
  CollectionPanel& book = Book();
  const CollectionHeroes& page = *book.heroes();
  EXPECT_EQ(page.heroCount(), 12);
  const std::vector<int> ids = HeroIds(page);
  // The size is asserted because the next check starts at begin() + 12, which would run past the
  // end of a shorter list.
  ASSERT_EQ(ids.size(), 15u);
  EXPECT_EQ(std::vector<int>(ids.begin() + 12, ids.end()), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 200), 0);
  for (std::size_t i = 0; i < page.rows().size(); ++i) EXPECT_EQ(page.rows()[i].index, static_cast<int>(i));
  EXPECT_EQ(book.titleLabel()->text(), "Book/Heroes");
}

// The last two arguments are the obtain and fusion statuses. 101 has 2 and 2, so nothing is left
// to claim; 102 has 0 and 0, so it is not obtained; only 103, with fusion status 1, has a reward
// waiting. It is neither the lowest id nor the first one added, so plain id order or insertion
// order would fail here.
TEST_F(CollectionTest, HeroesWithARewardToClaimComeFirst) {
  Hero(101, UnitType::A, 2, 2);
  Hero(102, UnitType::A, 0, 0);
  Hero(103, UnitType::A, 2, 1);  // fusion reward ready
  const std::vector<int> ids = HeroIds(*Book().heroes());
  EXPECT_EQ(ids.front(), 103);
}

// Class choices add up: each tap joins one more class to the filter. Once all six are chosen the
// filter filters nothing, so the page drops the choice and goes back to NONE, with only the "All"
// button lit.
TEST_F(CollectionTest, TheClassButtonsFilterAndAllSixReturnToAll) {
  Hero(101, UnitType::A);
  Hero(102, UnitType::C);
  Hero(107, UnitType::P);  // unit type 7 counts as the last class
  CollectionPanel& book = Book();
  const CollectionHeroes& page = *book.heroes();
  // Tap fails when the button cannot be reached, so it is asserted; the checks after it would
  // otherwise judge the unfiltered page.
  ASSERT_TRUE(Tap("Class6"));
  std::vector<int> ids = HeroIds(page);
  EXPECT_EQ(page.heroCount(), 1);
  EXPECT_EQ(ids.front(), 107);
  EXPECT_EQ(page.selectedType(), CollectionHeroes::FIGHTER);
  EXPECT_FLOAT_EQ(page.classButton(6)->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(page.classButton(0)->alpha(), 0.2f);
  // Class6 is still chosen from the step before, so these five taps complete the six. A filter
  // that swapped classes instead of adding them would end on Class5 with no heroes.
  for (const char* b : {"Class1", "Class2", "Class3", "Class4", "Class5"}) ASSERT_TRUE(Tap(b)) << b;
  EXPECT_EQ(page.selectedType(), CollectionHeroes::NONE);
  EXPECT_EQ(page.heroCount(), 3);
  EXPECT_FLOAT_EQ(page.classButton(0)->alpha(), 1.0f);
  for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(page.classButton(k)->alpha(), 0.2f) << k;
  // This tap also proves that the reset really emptied the choice: with the old classes still set,
  // Class3 would be switched off or mixed with others, and hero 102 might not lead the list.
  ASSERT_TRUE(Tap("Class3"));
  EXPECT_EQ(HeroIds(page).front(), 102);
  ASSERT_TRUE(Tap("ClassAll"));
  EXPECT_EQ(page.heroCount(), 3);
  // "All" lights itself and dims the class chosen before.
  EXPECT_FLOAT_EQ(page.classButton(0)->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(page.classButton(3)->alpha(), 0.2f);
}

// Covers the four steps of a hero's progress: not obtained (dimmed to 0.2), obtained with its
// reward waiting, fused with that reward waiting, and everything claimed. The new mark and the
// complete mark are never both on.
TEST_F(CollectionTest, ACellDrawsItsHerosStateAndOpensTheCardWithItsPlace) {
  const struct {
    int get, fusion;
    float alpha;
    bool reward, complete;
  } cases[] = {
      {0, 0, 0.2f, false, false},
      {1, 0, 1.0f, true, false},
      {2, 1, 1.0f, true, false},
      {2, 2, 1.0f, false, true},
  };
  for (const auto& k : cases) {
    // Both statuses are written afresh on each pass, so no case depends on what the one before it
    // left in the row.
    HeroBaseInfo& row = Hero(300);
    row.nGetStatus = k.get;
    row.nFusionStatus = k.fusion;
    engine::GameObject* cell = CollectionHeroScript::Make(*engine::GameObject::Create("Holder"));
    auto* c = cell->GetComponent<CollectionHeroScript>();
    // The third value is the cell's place in the list, counted from 0, so 5 means the sixth cell.
    c->SetCollectionHero({&row, cell, 5});
    EXPECT_FLOAT_EQ(c->bodyAlpha(), k.alpha) << k.get << k.fusion;
    EXPECT_EQ(c->newMark()->activeSelf(), k.reward) << k.get << k.fusion;
    EXPECT_EQ(c->completeMark()->activeSelf(), k.complete) << k.get << k.fusion;
    EXPECT_TRUE(c->background()->enabled());  // the sixth cell opens the second row
  }
}

// The highest evolution sets how many stars are active and the rarity sets how many of those are
// lit. With rarity 2 and a maximum of 4, two stars are lit and two are clear. The design id picks
// the lit colour: 0 gives red, 3001 gives blue.
TEST_F(CollectionTest, StarsShowToTheHighestEvolutionRedOrBlueToTheRarity) {
  HeroBaseInfo& row = Hero(300);
  row.nRarity = 2;
  row.nMaxEvolutionRarirty = 4;
  engine::GameObject* cell = CollectionHeroScript::Make(*engine::GameObject::Create("Holder"));
  auto* c = cell->GetComponent<CollectionHeroScript>();
  // The same cell is filled twice, so the blue pass also checks that a second fill replaces the
  // red sprites of the first.
  for (const auto& [trans, lit] : {std::pair{0, "team_thumb_star_red"}, std::pair{3001, "team_thumb_star_blue"}}) {
    row.nTransDesignId = trans;
    c->SetCollectionHero({&row, cell, 1});
    std::vector<std::string> names;
    for (engine::ui::Sprite* s : c->stars())
      if (s->gameObject().activeSelf()) names.push_back(s->spriteName());
    EXPECT_EQ(names, (std::vector<std::string>{lit, lit, "team_thumb_star_clear", "team_thumb_star_clear"}));
    // Place 1 is still in the first line of cells, where the background stays off; compare place 5
    // in the test above.
    EXPECT_FALSE(c->background()->enabled());
  }
}

// The real hero card: a tapped cell opens it on the collection page, and its arrows page
// through the book's list, wrapping at both ends.
class CollectionCardTest : public CollectionTest {
 protected:
  // The false leaves the world server out, as opposed to the true that CollectionServerTest
  // passes. The callback installs the real card, so these tests read the card itself and not the
  // CardCalls() log.
  CollectionCardTest() : CollectionTest(false, [] { heroes::InstallHeroCard(); }) {}
  // The card is reached through static functions, so its state would outlive the fixture and leak
  // into the next test. A derived destructor runs before its base's, so the reset happens while
  // the fixture's client still exists.
  ~CollectionCardTest() override { heroes::HeroDetailUI::Reset(); }
};

// The page holds 15 rows for 12 heroes, and paging must skip the blanks: left from place 0 lands
// on 11, the last real hero, and not on 14. Right from 11 returns to 0.
TEST_F(CollectionCardTest, AHeroCellOpensTheCardAndPagingWraps) {
  for (int i = 1; i <= 12; ++i) Hero(100 + i);
  CollectionPanel& book = Book();
  CollectionHeroes& page = *book.heroes();
  engine::GameObject* first = page.grid()->ActiveCell(0);
  ASSERT_TRUE(first);
  ASSERT_TRUE(client_.Tap(*first));
  // Gives the card time to open before its state is read; the shorter waits below do the same for
  // a page turn.
  client_.Frames(30);
  heroes::HeroDetailUI& card = heroes::HeroDetailUI::Instance();
  ASSERT_TRUE(heroes::HeroDetailUI::IsVisible());
  EXPECT_TRUE(card.page(2)->activeSelf());
  EXPECT_EQ(card.collectionIndex(), 0);
  card.OnClickLeft();
  client_.Frames(20);
  EXPECT_EQ(card.collectionIndex(), 11);
  // The index alone could be right while the card still draws the old hero, so the hero shown is
  // compared with the row at that index.
  EXPECT_EQ(heroes::HeroDetailUI::HeroOf(&card.gameObject())->nHeroId, page.rows()[11].hero->nHeroId);
  card.OnClickRight();
  client_.Frames(20);
  EXPECT_EQ(card.collectionIndex(), 0);
}

// The expected id is read from the page's first row and not written as 101, so the test holds
// whatever order the page sorts in. The trailing 0 is the place in the list, which lets the card
// page on from there.
TEST_F(CollectionTest, TheTutorialStepFirstAsksForTheFirstHero) {
  Hero(101);
  Hero(102);
  CollectionPanel& book = Book();
  book.OnClickFirstHero();
  ASSERT_FALSE(CardCalls().empty());
  EXPECT_EQ(CardCalls().back(),
            "HeroDetailUI.ShowCollectionHero " + std::to_string(book.heroes()->rows()[0].hero->nHeroId) + " 0");
}

// Three outcomes: an untouched book shows the step and marks it done; another overlay blocks it
// and leaves it unmarked, so it can still come later; a player who has already taken a reward
// doesn't need it, so it is marked done without being shown.
TEST_F(CollectionTest, TheTutorialShowsOnceAndNotOverAnother) {
  const struct {
    const char* what;
    bool overlay;
    int touchedStatus;  // a hero's obtain status
    std::vector<int> shown;
    bool marked;
  } cases[] = {
      {"untouched", false, 1, {CollectionPanel::kTutorialStep}, true},
      {"another overlay", true, 1, {}, false},
      {"a reward taken", false, 2, {}, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // The flags in this string start at tutorial 51, so index 0 belongs to number 51. The flag is
    // set back to '0' because an earlier pass may have marked it, and the step would then not
    // show.
    CUserData::Instance().userInfoData.strTutorialDone2[CollectionPanel::kTutorialDone - 51] = '0';
    tutorial_->shown.clear();
    tutorial_->showing = k.overlay;
    Hero(101, UnitType::A, k.touchedStatus);
    engine::GameObject* p = OpenMenu(LobbyMenu::COLLECTION);
    Seconds(0.5);
    EXPECT_EQ(tutorial_->shown, k.shown);
    EXPECT_EQ(CUtils::IsDoneTutorial(CollectionPanel::kTutorialDone), k.marked);
    // A second opening never shows it again.
    CLobbyUIManager::Find()->ClosePanel();
    Settle();
    // The overlay is cleared before the second opening, so only the done flag can hold the
    // tutorial back.
    tutorial_->showing = false;
    const std::size_t before = tutorial_->shown.size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::COLLECTION);
    Settle();
    // The unmarked case is left out on purpose: with the overlay gone, its second opening is
    // allowed to show the step.
    if (k.marked) {
      EXPECT_EQ(tutorial_->shown.size(), before);
    }
    (void)p;
    // Leaves the lobby, so the next pass opens the book from a different scene and not on top of
    // the panel this pass used.
    client_.engine().scenes().LoadScene("SplashScene");
    client_.Frames(3);
  }
}

// Cards sort by the second argument, highest first, and ties go to the higher third argument:
// 20102 (4, 5) comes before 20101 (4, 1). Seven cards fill up to ten rows, and blanks here carry
// -1, where the hero page uses 0.
TEST_F(CollectionTest, SevenCardsMakeTenRowsAndPagingWraps) {
  Card(10101, 3, 1);
  Card(10102, 5, 23);
  Card(20101, 4, 1);
  Card(20102, 4, 5);
  Card(30101, 2, 1);
  Card(30102, 6, 1);
  Card(40101, 1, 1);
  Card(40102, 1, 1).isCollection = false;
  CollectionPanel& book = Book();
  // The mode change arrives as the name of the mode, and the frames after it let the page fill
  // before it is read.
  book.OnChangeMode("SORT_OPTIONCARD");
  client_.Frames(3);
  const CollectionCards& page = *book.cards();
  EXPECT_EQ(book.titleLabel()->text(), "Book/Option Cards");
  EXPECT_EQ(page.cardCount(), 7);
  EXPECT_EQ(CardIds(page), (std::vector<int>{30102, 10102, 20102, 20101, 10101, 30101, 40101, -1, -1, -1}));
  // The paging handlers take the shown card's id as text. 40101 is the last real card, so next
  // must step over the three blanks and wrap to 30102; prev makes the same jump backwards.
  book.cards()->OnClickNext(engine::Value(std::string("40101")));
  EXPECT_EQ(page.pagedCardId(), 30102);
  book.cards()->OnClickPrev(engine::Value(std::string("30102")));
  EXPECT_EQ(page.pagedCardId(), 40101);
}

// Unlike the class buttons, a family tap replaces the family chosen before, and a second tap on
// the same button clears it. Of the four cards, two belong to family 2 and one to family 3.
TEST_F(CollectionTest, FamilyButtonsShowOneFamilyAtATime) {
  Card(10101);
  Card(20101);
  Card(20102);
  Card(30101);
  CollectionPanel& book = Book();
  book.OnChangeMode("SORT_OPTIONCARD");
  client_.Frames(3);
  const CollectionCards& page = *book.cards();
  ASSERT_TRUE(Tap("Family2"));
  EXPECT_EQ(page.cardCount(), 2);
  ASSERT_TRUE(Tap("Family2"));
  EXPECT_EQ(page.cardCount(), 4);
  EXPECT_EQ(page.selectedType(), CollectionCards::NONE);
  ASSERT_TRUE(Tap("Family2"));
  // Family 2 is still chosen at this point. If choices added up, the page would show three cards;
  // one card proves the swap.
  ASSERT_TRUE(Tap("Family3"));
  EXPECT_EQ(page.selectedType(), CollectionCards::BLUE);
  EXPECT_EQ(CardIds(page).front(), 30101);
  EXPECT_EQ(page.cardCount(), 1);
  EXPECT_FLOAT_EQ(page.familyButton(3)->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(page.familyButton(2)->alpha(), 0.2f);
}

// The first argument is the number of stars, and each level above 20 turns one red from the left:
// level 23 gives three red and two gold. Level 20 is the edge and still gives none.
TEST_F(CollectionTest, CardStarsTurnRedPastLevelTwenty) {
  using inventory::CollectionCardScript;
  EXPECT_EQ(CollectionCardScript::StarNames(5, 23),
            (std::vector<std::string>{"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red",
                                      "team_thumb_star_gold", "team_thumb_star_gold"}));
  EXPECT_EQ(CollectionCardScript::StarNames(2, 20),
            (std::vector<std::string>{"team_thumb_star_gold", "team_thumb_star_gold"}));
}

// One hero not obtained is enough to grey the row and its button. The grey button still takes the
// tap, but answers with a toast telling the player what is needed.
TEST_F(CollectionTest, ASetMissingAHeroGreysItsButtonAndOnlyToasts) {
  Hero(101, UnitType::A, 1);
  Hero(102, UnitType::A, 0);  // not obtained
  // The 0 is an empty slot in the set, not a hero.
  CollectionInfo& set = Set(1, {101, 102, 0});
  // The reward text holds the item and the count: P7_3 is item 7, three times, which gives the
  // icon of item 7 and the label "x3" checked below.
  set.strReward = "P7_3";
  CollectionPanel& book = Book();
  book.OnChangeMode("SORT_SET");
  client_.Frames(5);
  ASSERT_EQ(book.sets()->rows().size(), 1u);
  engine::GameObject* rowObject = book.sets()->grid()->ActiveCell(0);
  ASSERT_TRUE(rowObject);
  auto* row = rowObject->GetComponent<inventory::CollectionSetItem>();
  EXPECT_FALSE(row->isCollectAll());
  EXPECT_EQ(row->background()->spriteName(), "collect_bg2");
  EXPECT_EQ(row->rewardButton()->GetComponent<engine::ui::Sprite>()->spriteName(), "00_button_gold_gray_s");
  EXPECT_EQ(row->rewardLabel()->text(), "x3");
  EXPECT_EQ(row->rewardIcon()->spriteName(), CUtils::GetItemSpriteName(7));
  EXPECT_EQ(row->titleLabel()->text(), "Old Companions");
  ASSERT_TRUE(client_.Tap(row->rewardButton()->gameObject()));
  client_.Frames(5);
  EXPECT_EQ(Toast(), "Collect every hero of the set first.");
}

// A set of the game's ten heroes, in the book as a player sees it: each of the ten is drawn in
// its own cell on the screen, none under the reward button nor reaching out of its row, and the
// reward button still takes its tap.
TEST_F(CollectionTest, ASetOfTenShowsEveryHeroBesideTheRewardButton) {
  std::vector<int> ids;
  // Only the tenth hero has obtain status 0, so one cell's hero alone keeps the set from being
  // complete.
  for (int i = 1; i <= 10; ++i) ids.push_back(Hero(100 + i, UnitType::A, i == 10 ? 0 : 1).nHeroId);
  Set(1, ids);
  CollectionPanel& book = Book();
  ASSERT_TRUE(Tap("Sets"));
  engine::GameObject* rowObject = book.sets()->grid()->ActiveCell(0);
  ASSERT_TRUE(rowObject);
  auto* row = rowObject->GetComponent<inventory::CollectionSetItem>();
  ASSERT_EQ(row->heroCells(), 10);
  // Measured once before the loop, since every cell is compared with the same button rectangle.
  const auto button = engine::ui::FindOnScreen(row->rewardButton()->gameObject());
  ASSERT_TRUE(button);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    // Asserted because the next line reads through the pointer, and a cell with no hero would give
    // null.
    ASSERT_TRUE(row->heroCell(i)->hero());
    EXPECT_EQ(row->heroCell(i)->hero()->nHeroId, ids[static_cast<std::size_t>(i)]);
    const auto cell = engine::ui::FindOnScreen(row->heroCell(i)->gameObject());
    ASSERT_TRUE(cell) << "the cell is not on the screen";
    // At the cell's middle the topmost picture is the cell's own, not the row's background.
    const engine::Vec2 middle = cell->centre();
    const engine::GameObject* top = nullptr;
    // The list is read as topmost first, so the search stops at the first sprite whose visible
    // rectangle holds the point. Widgets that aren't sprites, such as labels, are passed over
    // because they don't hide the cell.
    for (const engine::ui::Sighting& s : engine::ui::VisibleWidgets()) {
      const auto& r = s.visible;
      if (!dynamic_cast<engine::ui::Sprite*>(s.widget) || middle.x < r.x || middle.x > r.x + r.w || middle.y < r.y ||
          middle.y > r.y + r.h)
        continue;
      top = &s.widget->gameObject();
      break;
    }
    ASSERT_TRUE(top);
    bool own = false;
    // The topmost sprite may be a child of the cell, for example a star or the portrait, so the
    // walk climbs the parents until it meets the cell or runs out.
    for (const engine::Transform* t = &top->transform(); t && !own; t = t->parent())
      own = &t->gameObject() == &row->heroCell(i)->gameObject();
    EXPECT_TRUE(own) << "the cell is drawn under " << top->name();
    const auto& a = cell->visible;
    const auto& b = button->visible;
    // Two rectangles are apart when one ends before the other begins on either axis. The
    // comparison uses <=, so edges that just touch are allowed.
    EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y)
        << "the cell lies under the reward button";
    // The cell's touch area lies inside its row.
    const engine::render::Rect area = row->heroCell(i)->gameObject().GetComponent<engine::ui::Widget>()->WorldRect();
    const engine::render::Rect bg = row->background()->WorldRect();
    EXPECT_GE(area.x, bg.x);
    EXPECT_LE(area.right(), bg.right());
  }
  EXPECT_FALSE(row->isCollectAll());  // the tenth hero is not obtained
  ASSERT_TRUE(client_.Tap(row->rewardButton()->gameObject()));
  client_.Frames(5);
  EXPECT_EQ(Toast(), "Collect every hero of the set first.");
}

TEST_F(CollectionTest, ASetRowDrawsOnlyTheSlotsItHolds) {
  std::vector<int> ids;
  // The sum gives the same id back: for hero 112, 112 % 100 is 12, and adding 100 makes 112 again.
  for (int i = 1; i <= 12; ++i) ids.push_back(100 + Hero(100 + i).nHeroId % 100);
  Hero(112, UnitType::A, 0);  // past the row's ten cells: still counts for the button
  CollectionInfo& set = Set(2, ids);
  set.strReward = "G500";  // not an item: no icon or count
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  engine::GameObject* item = inventory::CollectionSetItem::Make(*holder);
  auto* row = item->GetComponent<inventory::CollectionSetItem>();
  row->SetCollectionSet({&set, holder});
  // Twelve ids are in the set and the row draws the first kHeroSlots of them in order. The other
  // two have no cell, yet isCollectAll() still looks at them, as hero 112 shows.
  for (int i = 0; i < inventory::CollectionSetItem::kHeroSlots; ++i)
    EXPECT_EQ(row->heroCell(i)->hero()->nHeroId, ids[static_cast<std::size_t>(i)]);
  EXPECT_FALSE(row->isCollectAll());
  EXPECT_EQ(row->rewardLabel()->text(), "");
  EXPECT_EQ(row->rewardIcon()->spriteName(), "");
}

// Three of seven heroes are obtained: 300 / 7 is 42.86, cut down to 42. That sum counts only at
// status 0; status 1 reads 100% and status 2 reads Complete, although the same three heroes are
// obtained in every case.
TEST_F(CollectionTest, GroupCellsShowProgressAndMarkColours) {
  using inventory::CollectionSetScript;
  std::vector<int> ids;
  for (int i = 1; i <= 7; ++i) ids.push_back(Hero(100 + i, UnitType::A, i <= 3 ? 1 : 0).nHeroId);
  const struct {
    int status;
    const char* text;
  } cases[] = {{0, "[FCD478]42%[-]"}, {1, "[FCD478]100%[-]"}, {2, "[52FEFF]Complete[-]"}};
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  CollectionSetScript* cell = CollectionSetScript::Make(*holder);
  for (const auto& k : cases) {
    CollectionInfo& g = Group(101, ids, k.status);
    cell->SetCollection(g, nullptr);
    EXPECT_EQ(cell->statusLabel()->text(), k.text);
    EXPECT_EQ(cell->newMark()->activeSelf(), k.status == 1);
    int warm = 0, dark = 0;
    for (engine::ui::Sprite* m : cell->marks()) {
      // The cell may hold more marks than the group has heroes, and the spare ones are inactive.
      // Counting them would break the total of seven.
      if (!m->gameObject().activeSelf()) continue;
      const engine::Color c = m->color();
      // A red part above 0.9 tells the bright mark of an obtained hero from the dark one. The
      // counts stay at 3 and 4 in all three cases, so the marks follow the heroes and not the
      // group's status.
      if (c.r > 0.9f) ++warm;
      else ++dark;
    }
    EXPECT_EQ(warm, 3);
    EXPECT_EQ(dark, 4);
  }
  EXPECT_EQ(cell->nameLabel()->text(), "[FFFFFF]Heroes of the Keep[-]");
  EXPECT_EQ(cell->background()->spriteName(), "collection_frame_02");
}

// The hundreds of a group's id choose its page: 300 and up go to page 3, 401 to page 4. Page 3
// gets two groups more than it has cells, and SetGroups must stop at the last cell. Page 4 has one
// group, so its second cell is hidden.
TEST_F(CollectionTest, AGroupPageFillsItsCellsAndCutsALongerList) {
  using inventory::CollectionGroup;
  for (int i = 0; i < CollectionGroup::kCells + 2; ++i) Group(300 + i, {101});
  Group(401, {101});  // another page
  Hero(101);
  CollectionGroup* page = CollectionGroup::Make(*engine::GameObject::Create("Holder"), 3);
  page->SetGroups();
  for (auto* c : page->cells()) EXPECT_TRUE(c->body()->activeSelf());
  CollectionGroup* other = CollectionGroup::Make(*engine::GameObject::Create("Holder2"), 4);
  other->SetGroups();
  EXPECT_TRUE(other->cells()[0]->body()->activeSelf());
  EXPECT_FALSE(other->cells()[1]->body()->activeSelf());
}

// Rewards fill the slots in the order gems, coins, items, and a zero amount takes no slot. With
// 100 gems, no coins and items 7, 10 and 12, the slots read 100, 3 and 2, and item 12 is dropped.
TEST_F(CollectionTest, TheGroupPopupShowsThreeRewardsAndItsTokens) {
  using inventory::CollectionPopup;
  using inventory::CollectionTessarScript;
  HeroBaseInfo& w = Hero(101, UnitType::A, 1);
  w.nProperty = Properties::W;
  w.nRarity = 5;
  Hero(102, UnitType::A, 0);
  // The 0 in the middle hides its token but keeps its place, so hero 102 is on token 2 and not on
  // token 1.
  CollectionInfo& g = Group(101, {101, 0, 102});
  g.nGems = 100;
  g.nCoins = 0;
  g.nItems[6] = 3;   // item 7
  g.nItems[9] = 2;   // item 10
  g.nItems[11] = 1;  // a fourth reward: more than the popup holds
  CollectionPanel& book = Book();
  CollectionPopup* popup = CollectionPopup::Make(book.gameObject());
  popup->SetCollectionPanel(&book);
  popup->SetCollectionPopUp(g);
  EXPECT_EQ(popup->titleLabel()->text(), "Heroes of the Keep");
  for (int i = 0; i < CollectionPopup::kRewardSlots; ++i) EXPECT_TRUE(popup->rewardSlot(i)->activeSelf());
  EXPECT_EQ(popup->rewardLabel(0)->text(), "x 100");
  EXPECT_EQ(popup->rewardLabel(1)->text(), "x 3");
  EXPECT_EQ(popup->rewardLabel(2)->text(), "x 2");
  EXPECT_TRUE(popup->tessar(0)->gameObject().activeSelf());
  EXPECT_FALSE(popup->tessar(1)->gameObject().activeSelf());
  EXPECT_EQ(popup->tessar(0)->frame()->spriteName(), "03_frame_a_01");
  EXPECT_EQ(popup->tessar(0)->ring()->spriteName(), "03_ring_03");
  // Hero 101 has obtain status 1, a reward still waiting, so its token carries the new mark. Hero
  // 102 is not obtained and its token is dimmed instead.
  EXPECT_TRUE(popup->tessar(0)->newMark()->activeSelf());
  EXPECT_FLOAT_EQ(popup->tessar(2)->token()->alpha(), 0.2f);
  EXPECT_EQ(popup->buttonLabel()->text(), "Not Ready");
  // A group that is not ready takes the tap and sends nothing.
  popup->OnClickRewardButton();
  EXPECT_EQ(g.nStatus, 0);
  // The status is changed directly in the group's data, so SetButton has to be called for the
  // label to follow.
  g.nStatus = 1;
  popup->SetButton();
  EXPECT_EQ(popup->buttonLabel()->text(), "Claim");
  // The reply text is handed straight to the handler, with no server involved. Result 1 moves the
  // group to status 2, and the change is seen in g itself because the popup works on that same
  // entry.
  popup->ResultReward("{\"result\":1}");
  EXPECT_EQ(g.nStatus, 2);
  EXPECT_EQ(popup->buttonLabel()->text(), "Claimed");
  // A token opens the card on its hero, outside any list.
  ASSERT_TRUE(client_.Tap(popup->tessar(0)->gameObject()));
  EXPECT_EQ(CardCalls().back(), "HeroDetailUI.ShowCollectionHero 101 -1");
}

// With no sets at all, the set page still replaces the hero page and says so in a line of text.
// VisibleTexts is used so that the line counts only if it is really on the screen.
TEST_F(CollectionTest, WithoutTheTableTheSetPageIsEmpty) {
  CollectionPanel& book = Book();
  book.SetMode("SORT_SET");
  client_.Frames(5);
  EXPECT_TRUE(book.groupObject()->activeSelf());
  EXPECT_FALSE(book.collectionObject()->activeSelf());
  EXPECT_TRUE(book.sets()->rows().empty());
  const auto texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "No collection sets yet."), texts.end());
}

TEST_F(CollectionTest, TheSetsButtonShowsTheSetsThenTheGroupsAndAGroupOpensItsPopup) {
  Hero(429);
  Hero(664);
  Hero(531, UnitType::A, 0);  // not obtained
  Set(1, {429, 664, 531});
  // Set 2 has the higher id, so finding it in the first cell below shows that being ready outranks
  // id order.
  Set(2, {429, 664});  // every hero obtained: ready, listed first
  CollectionInfo& keep = Group(101, {429, 664});
  keep.nGems = 100;
  Group(102, {429, 531});
  Group(201, {429});  // another group page: not on this one
  CollectionPanel& book = Book();
  EXPECT_EQ(book.setsLabel()->text(), "Sets");
  ASSERT_TRUE(Tap("Sets"));
  ASSERT_EQ(book.mode(), CollectionPanel::CollectMode::SORT_SET);
  // The top row names the shown page once: the switch says Sets, the button beside it the
  // hero page it leads back to.
  EXPECT_EQ(book.switchLabel()->text(), "Sets");
  EXPECT_EQ(book.setsLabel()->text(), "Heroes");
  EXPECT_TRUE(book.groupObject()->activeInHierarchy());
  EXPECT_FALSE(book.collectionObject()->activeInHierarchy());
  // The rows drawn: the ready set first, each with its heroes.
  ASSERT_EQ(book.sets()->rows().size(), 2u);
  auto* first = book.sets()->grid()->ActiveCell(0)->GetComponent<inventory::CollectionSetItem>();
  EXPECT_EQ(first->setId(), 2);
  EXPECT_EQ(first->heroCell(0)->hero()->nHeroId, 429);
  auto texts = engine::ui::VisibleTexts();
  for (const char* title : {"Three Wanderers", "Old Companions", "Book/Sets"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "No collection sets yet."), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Heroes of the Keep"), texts.end());  // groups wait

  ASSERT_TRUE(Tap("Groups"));
  EXPECT_TRUE(book.groupsShown());
  const auto& cells = book.groups()->cells();
  EXPECT_TRUE(cells[0]->body()->activeSelf());
  EXPECT_TRUE(cells[1]->body()->activeSelf());
  // Two groups belong to this page, so the third cell stays hidden; group 201 would have filled it
  // if the page were not checked.
  EXPECT_FALSE(cells[2]->body()->activeSelf());
  EXPECT_EQ(cells[0]->statusLabel()->text(), "[FCD478]100%[-]");  // both heroes obtained: ready
  // Group 102 has hero 429 but not 531: one of two is 50%.
  EXPECT_EQ(cells[1]->statusLabel()->text(), "[FCD478]50%[-]");
  texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Heroes of the Keep"), texts.end());
  // The set titles must be gone too, since the groups take the place of the list and don't lie
  // over it.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Old Companions"), texts.end());

  ASSERT_TRUE(client_.Tap(cells[0]->background()->gameObject()));
  client_.Frames(5);
  // Asserted because every check after it goes through this pointer.
  ASSERT_TRUE(book.groupPopup());
  EXPECT_TRUE(book.groupPopup()->gameObject().activeInHierarchy());
  EXPECT_EQ(book.groupPopup()->titleLabel()->text(), "Heroes of the Keep");
  EXPECT_EQ(book.groupPopup()->rewardLabel(0)->text(), "x 100");
  EXPECT_EQ(book.groupPopup()->buttonLabel()->text(), "Claim");
  ASSERT_TRUE(Tap("X"));
  EXPECT_FALSE(book.groupPopup()->gameObject().activeSelf());
  // Back to the list.
  ASSERT_TRUE(Tap("GroupSwitchButton"));
  EXPECT_FALSE(book.groupsShown());
  EXPECT_TRUE(book.sets()->grid()->ActiveCell(0)->activeInHierarchy());
  // The button beside the switch goes back to the hero page, and names the sets again.
  ASSERT_TRUE(Tap("SetsButton"));
  EXPECT_EQ(book.mode(), CollectionPanel::CollectMode::SORT_HERO);
  EXPECT_TRUE(book.collectionObject()->activeInHierarchy());
  EXPECT_EQ(book.switchLabel()->text(), "Heroes");
  EXPECT_EQ(book.setsLabel()->text(), "Sets");
}

// Only leaving the book is required; which menu comes next is left open.
TEST_F(CollectionTest, TheBackButtonLeavesTheBook) {
  Book();
  ASSERT_TRUE(Tap("Back"));
  Settle();
  EXPECT_NE(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::COLLECTION);
}

}  // namespace
}  // namespace collectiontest

namespace collectiontest {
namespace {

// Runs the same book against the world server, so a claim travels as a real request and the reply
// changes the data. Work here is awaited with RunUntil and a time limit instead of a fixed number
// of frames.
class CollectionServerTest : public CollectionTest {
 protected:
  CollectionServerTest() : CollectionTest(true) {}
  // Returns the query of each request that reached the given path, so a test can check both how
  // many were sent and what they carried.
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  inventory::CollectionPanel& ServerBook() {
    client_.engine().scenes().LoadScene("LobbyScene");
    // The manager may not exist yet just after the scene loads, hence the null check first. The
    // lobby counts as ready once it has a menu, its first panel is done and no panel switch is
    // running. EXPECT is used because ASSERT can't stand in a function that returns a value.
    EXPECT_TRUE(RunUntil(
        [] {
          CLobbyUIManager* m = CLobbyUIManager::Find();
          return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
        },
        10.0));
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::COLLECTION);
    EXPECT_TRUE(RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 10.0));
    // A condition that is never true makes RunUntil a plain wait, here 0.3 seconds; its result
    // says nothing and is dropped.
    RunUntil([] { return false; }, 0.3);
    return *CLobbyUIManager::Find()->Panel(LobbyMenu::COLLECTION)->GetComponent<CollectionPanel>();
  }
};

// The client counts both heroes of set 2 as obtained, while the server checks its own records. The
// row must therefore send the claim and then show the server's refusal.
TEST_F(CollectionServerTest, ACompleteSetSendsItsRewardAndShowsTheWorldsRefusal) {
  Hero(429);
  Hero(664);
  CollectionInfo& incomplete = Set(2, {429, 664});
  // Status 0 does not hold the button back: the row finds the set ready from its heroes, as the
  // blue button below shows.
  incomplete.nStatus = 0;
  Hero(777, UnitType::A, 0);
  Set(3, {429, 777});
  CollectionPanel& book = ServerBook();
  book.OnChangeMode("SORT_SET");
  RunUntil([] { return false; }, 0.2);
  // Rows by id: set 2 (every hero obtained) first, then set 3 (one missing).
  auto* complete = book.sets()->grid()->ActiveCell(0)->GetComponent<inventory::CollectionSetItem>();
  auto* missing = book.sets()->grid()->ActiveCell(1)->GetComponent<inventory::CollectionSetItem>();
  ASSERT_EQ(complete->setId(), 2);
  ASSERT_EQ(missing->setId(), 3);
  EXPECT_EQ(complete->rewardButton()->GetComponent<engine::ui::Sprite>()->spriteName(), "00_button_gold_blue_s");
  ASSERT_TRUE(client_.Tap(missing->rewardButton()->gameObject()));
  // Half a second gives a wrongly sent request time to arrive, so the empty list after it means
  // something.
  RunUntil([] { return false; }, 0.5);
  EXPECT_TRUE(Arrivals("collection.set.reward.php").empty());
  // Both toasts have the same text. If the first were still up, the wait for the refusal below
  // would be met by the old toast.
  ASSERT_TRUE(AwaitToastClosed());  // the missing hero's toast
  // The member owns neither hero: the world refuses, and the row says why.
  ASSERT_TRUE(client_.Tap(complete->rewardButton()->gameObject()));
  EXPECT_TRUE(RunUntil([this] { return !Arrivals("collection.set.reward.php").empty() && !Toast().empty(); }));
  const auto sent = Arrivals("collection.set.reward.php");
  ASSERT_EQ(sent.size(), 1u);
  // rfind with position 0 matches only at the start of the query. The & belongs to the match, so
  // set 20 could not pass for set 2.
  EXPECT_EQ(sent[0].rfind("set_number=2&", 0), 0u) << sent[0];
  EXPECT_EQ(Toast(), "Collect every hero of the set first.");
}

TEST_F(CollectionServerTest, AClaimedSetIsMarkedClaimedAndItsRowOffersNoSecondClaim) {
  Hero(429);
  Hero(664);
  CollectionInfo& set = Set(2, {429, 664});
  // The scripted reply stands in for the server's own check, which refuses this same set in the
  // test above, so the successful path can be followed.
  world_->server().ScriptReply("collection.set.reward.php", {.body = R"({"result":1})", .times = 0});
  CollectionPanel& book = ServerBook();
  book.OnChangeMode("SORT_SET");
  RunUntil([] { return false; }, 0.2);
  auto* row = book.sets()->grid()->ActiveCell(0)->GetComponent<inventory::CollectionSetItem>();
  ASSERT_EQ(row->setId(), 2);
  ASSERT_TRUE(client_.Tap(row->rewardButton()->gameObject()));
  // The claim counts only when the reply arrives, so the test waits for the set's status to turn 2
  // and not for the tap.
  EXPECT_TRUE(RunUntil([&set] { return set.nStatus == 2; }));
  RunUntil([] { return false; }, 0.2);
  // The page was drawn again: the claimed set's row has no reward button left to tap.
  row = book.sets()->grid()->ActiveCell(0)->GetComponent<inventory::CollectionSetItem>();
  EXPECT_FALSE(row->rewardButton()->gameObject().activeSelf());
  EXPECT_EQ(Arrivals("collection.set.reward.php").size(), 1u);
}

TEST_F(CollectionServerTest, AReadyGroupClaimsItsRewardOnce) {
  Hero(429);
  CollectionInfo& g = Group(101, {429}, 1);
  // The popup is built by hand on the book here, which skips the group page and leaves only the
  // claim to test.
  g.nGems = 100;
  world_->server().ScriptReply("collection.success.quest.php", {.body = R"({"result":1})", .times = 0});
  CollectionPanel& book = ServerBook();
  inventory::CollectionPopup* popup = inventory::CollectionPopup::Make(book.gameObject());
  popup->SetCollectionPanel(&book);
  popup->SetCollectionPopUp(g);
  RunUntil([] { return false; }, 0.2);
  ASSERT_TRUE(client_.Tap(popup->rewardButton()->gameObject()));
  EXPECT_TRUE(RunUntil([&g] { return g.nStatus == 2; }));
  EXPECT_EQ(popup->buttonLabel()->text(), "Claimed");
  // The button still takes a tap after the claim, but status 2 must keep it from sending again.
  // The wait then leaves time for a second request to show up before the count is taken.
  ASSERT_TRUE(client_.Tap(popup->rewardButton()->gameObject()));
  RunUntil([] { return false; }, 0.5);
  const auto sent = Arrivals("collection.success.quest.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("collection_id=101&collection_type=group"), std::string::npos) << sent[0];
}

}  // namespace
}  // namespace collectiontest
