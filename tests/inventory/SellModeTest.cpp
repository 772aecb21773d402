// The TEAM menu's multi-sell mode: its rules over a hand-filled player model (listing, limits,
// totals with the sale events, notable heroes, the batch pick, item entries, stored sort keys),
// and the overlay on the TEAM panel reached by taps: choosing by short touches, the full-choice
// toast, a long press opening the hero card once, a drag choosing nothing, and the command.
#include <gtest/gtest.h>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/rules/SharedSortFilter.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "inventory/sell/HeroSellButtonScript.h"
#include "inventory/sell/SellLists.h"
#include "inventory/sell/SellSetup.h"
#include "inventory/sell/TeamSellMode.h"
#include "net/commands/InventoryCommands.h"
#include "teams/TeamFixture.h"

namespace {

using namespace inventory;

class SellModeTest : public teamtest::TeamTest {
 protected:
  SellModeTest() : TeamTest(false, [] { inventory::InstallSell(); }) { CUserData::Instance().userInfoData.nLevel = 10; }
  static UserInfo& U() { return CUserData::Instance().userInfoData; }
  static EventInfo SaleEvent(const char* factor) {
    EventInfo e;
    e.nSDate = 2000010100;
    e.nEDate = 2099123123;
    e.nDays = 7;
    e.nEventType = GameEventType::SELL_HERO_ADD_ITEM;
    e.strValue1 = "P25";
    e.strValue2 = factor;
    return e;
  }
  // Registers an option card design. The card totals look up the rarity by id, so a test has to
  // call this before it sums codes such as "9001_2".
  static void Card(int id, int rarity) {
    auto row = std::make_shared<OptionInfo>();
    row->nId = id;
    row->nRarity = rarity;
    CGameManager::Instance().GameData().dicOptionData.Set(id, row);
  }
  // Adds a price row. The key is the price id and not the item code: item "P21" is priced by the
  // row "ITEM_PRICE_21".
  static void Price(const std::string& id, const std::string& price) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  // Opens TEAM and enters the sell mode by a real tap. No frame is run here, so callers run
  // Frames(2) before they read the grid's cells.
  TeamSellMode& OpenSell() {
    TeamPanel& p = Open();
    EXPECT_TRUE(client_.Tap("MultiSell"));
    auto* m = p.i_objTeamSellMode->GetComponent<TeamSellMode>();
    EXPECT_NE(m, nullptr);
    EXPECT_TRUE(p.i_objTeamSellMode->activeSelf());
    return *m;
  }
};

// A P item is listed once per owned piece with a count of 1, while a J item is one row holding its
// whole count. So 3 of P21 and 12 of J201 make 3 + 1 = 4 rows.
TEST_F(SellModeTest, ItemRowsAndTheirEntriesOnePerCode) {
  U().itemList.Set("P21", 3);
  U().itemList.Set("J201", 12);
  U().itemList.Set("P7", 4);   // no price row: not sellable
  U().itemList.Set("P13", 0);  // none owned
  Price("ITEM_PRICE_21", "C100");
  const auto rows = sell::ListItems(U());
  ASSERT_EQ(rows.size(), 4u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k].code, "P21");
    EXPECT_EQ(rows[k].count, 1);
  }
  // The key is the code, "&" and the row index, which keeps equal codes on different rows apart
  // while they are being chosen.
  EXPECT_EQ(rows[3].Key(), "J201&3");
  // Rows 0 and 2 are both P21 and fold into one entry of 2. The command therefore carries P21_2,
  // followed by J201 with its count of 12.
  const auto entries = sell::ItemEntries({{rows[0].Key(), 1}, {rows[3].Key(), 12}, {rows[2].Key(), 1}});
  EXPECT_EQ(net::inventory::SellItemMultiText(entries), "inven.sell.item.multi.php?sell_item_ids=P21_2/J201_12");
}

TEST_F(SellModeTest, HeroMileageTotalsWithTheSaleEvents) {
  Design(3001, 3001, 10, 3);
  // The design's maximum level is set to 30, the level given to the hero below, so the total is
  // taken for a hero at full level.
  auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(3001);
  (*row)->nMaxLevel = 30;
  HeroInfo h;
  h.nHeroId = 3001;
  h.nType = 1;
  h.nRarity = 3;
  h.nMaxEvolutionRarirty = 5;
  h.nFusionCount = 3;
  h.nLevel = 30;
  // The factors of several events multiply and do not add: 115 becomes 230 with one event of
  // factor 2, and 115 x 2 x 2 = 460 with two.
  const struct {
    std::vector<EventInfo> events;
    int total;
  } cases[] = {{{}, 115}, {{SaleEvent("2")}, 230}, {{SaleEvent("2"), SaleEvent("2")}, 460}};
  for (const auto& c : cases) EXPECT_EQ(sell::HeroMileageTotal({h}, c.events), c.total);
  // These design ids have a fixed mileage, so the other fields can stay at their defaults and no
  // design is registered for them.
  for (int id : {204, 205, 206, 506}) {
    HeroInfo fixed;
    fixed.nHeroId = id;
    EXPECT_EQ(sell::HeroMileage(fixed, {}), id == 506 ? 100 : 10) << id;
  }
}

TEST_F(SellModeTest, CardTotalsAndTheirCommandSendOnlyIds) {
  Card(9001, 4);
  Card(9002, 6);
  // A card code is the id, "_" and the number of copies, so 2 + 1 gives 3 copies. The command
  // below is built from bare ids and carries no counts.
  const auto t = sell::OptionCardTotals({"9001_2", "9002_1"});
  EXPECT_EQ(t.mileage, 10200);
  EXPECT_EQ(t.copies, 3);
  EXPECT_EQ(net::inventory::SellOptionCardMultiText({9001, 9002}), "inven.sell.op.multi.php?sell_item_ids=9001|9002");
  // The same code given three times is counted three times, 3 x 40 = 120 copies, with no merging
  // and no cap.
  EXPECT_EQ(sell::OptionCardTotals({"9001_40", "9001_40", "9001_40"}).copies, 120);
}

TEST_F(SellModeTest, NotableHeroes) {
  // The first row sits on every limit at once: rarity 4, level 1, fusion 1, skin 1. Each true row
  // goes one step past a single limit: skin 2, rarity 5, level 2 or fusion 2. The Z row shows that
  // this property keeps even rarity 6 from being notable.
  const struct {
    int rarity, level, fusion, skin;
    Properties property;
    bool notable;
  } cases[] = {
      {4, 1, 1, 1, Properties::F, false}, {4, 1, 1, 2, Properties::F, true}, {6, 1, 1, 0, Properties::Z, false},
      {5, 1, 1, 0, Properties::W, true},  {3, 2, 1, 0, Properties::T, true}, {3, 1, 2, 0, Properties::K, true},
  };
  for (const auto& c : cases) {
    HeroInfo h;
    h.nRarity = c.rarity;
    h.nLevel = c.level;
    h.nFusionCount = c.fusion;
    h.nSkinCount = c.skin;
    h.nProperty = c.property;
    EXPECT_EQ(sell::IsNotable(h), c.notable) << c.rarity << " " << c.level << " " << c.fusion << " " << c.skin;
  }
}

TEST_F(SellModeTest, BatchPicksFromTheLastRowUp) {
  std::vector<int> listed;
  for (int k = 1; k <= 50; ++k) listed.push_back(k);
  // The pick walks up from the end of the list, so 30 out of 50 rows run from 50 down to 50 - 30 +
  // 1 = 21.
  const auto picked = sell::BatchPick(listed, {}, 30);
  ASSERT_EQ(picked.size(), 30u);
  EXPECT_EQ(picked.front(), 50);
  EXPECT_EQ(picked.back(), 21);
  std::vector<int> twenty(listed.begin(), listed.begin() + 20);
  // Rows already chosen are passed over. Of 20 rows 5 are taken, so 15 are left, fewer than the
  // limit allows.
  EXPECT_EQ(sell::BatchPick(twenty, {1, 2, 3, 4, 5}, 30).size(), 15u);
}

TEST_F(SellModeTest, AStoredSortKeyTheTabDoesNotKnowReadsAsRarity) {
  engine::StoredSettings& s = engine::StoredSettings::Current();
  s.SetString("inven_sell_sort", "BOGUS");
  s.SetString("inven_sell_optioncard_sort", "POWER");  // a hero key, not a card one
  // GET is a key the weapon tab knows. It has to come back unchanged, which shows that the
  // fallback to RARITY applies only to unknown keys.
  s.SetString(sell::kSORTING_WEAPON_KEY, "GET");
  EXPECT_EQ(sell::StoredSortKey(sell::Tab::HEROES), "RARITY");
  EXPECT_EQ(sell::StoredSortKey(sell::Tab::OPTION_CARDS), "RARITY");
  EXPECT_EQ(sell::StoredSortKey(sell::Tab::WEAPON), "GET");
}

TEST_F(SellModeTest, MultiSaleTexts) {
  EXPECT_EQ(net::inventory::SellHeroMultiText({11, 12, 13}), "inven.sell.multi.php?sell_item_ids=11|12|13");
  EXPECT_EQ(net::inventory::SellWeaponsText({7, 9}), "inven.sell.weapon.php?sell_weapon_ids=7|9");
}

// Eight heroes are owned and five are each held back for a different reason: a normal team, the
// lock, training, the representative hero and the arena team. That leaves 6, 7 and 8.
TEST_F(SellModeTest, TheHeroTabListsOnlySellableHeroesAndChoosesByTaps) {
  for (int id = 1; id <= 8; ++id) Hero(id);
  LeadAll(1);                           // in the normal teams
  U().heroList.Find(2)->isLock = true;  // locked
  U().heroList.Find(3)->isTraining = true;
  U().nRepresentativeHeroId = 4;
  U().nHeroArenaTeamList[0] = 5;
  TeamSellMode& m = OpenSell();
  Frames(2);
  std::vector<int> listed;
  for (const SellRow& r : m.rows()) listed.push_back(r.hero->nId);
  // The rows follow the stored sort and not the ids, so they are sorted here before the
  // comparison.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(m.maxSellCount(), 30);
  // A short tap chooses, a second gives it back.
  engine::GameObject* cell = m.i_objInvenGrid->ActiveCell(0);
  ASSERT_NE(cell, nullptr);
  // Which hero stands in the first cell depends on the sort, so the id is read from the cell and
  // not assumed.
  const int first = cell->GetComponent<HeroSellButtonScript>()->hero()->nId;
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_TRUE(m.IsHeroChosen(first));
  EXPECT_EQ(cell->GetComponent<HeroSellButtonScript>()->stateText(), "SELL_SELECT");
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_FALSE(m.IsHeroChosen(first));
  // The second tap emptied the choice, so a third is needed for the command to have an id to name.
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_EQ(m.SellCommand(), "inven.sell.multi.php?sell_item_ids=" + std::to_string(first));
}

TEST_F(SellModeTest, ANewSaleShowsTheListFromItsTop) {
  for (int id = 1; id <= 40; ++id) Hero(id);
  TeamSellMode& m = OpenSell();
  Frames(2);
  auto* view = m.i_objInvenGrid->gameObject().GetComponentInParent<engine::ui::ScrollView>();
  ASSERT_NE(view, nullptr);
  const float top = view->ScrollPosition();
  view->MoveRelative({0, 400});
  Frames(2);
  // Without this check the test would prove nothing: a list that never moved would also be found
  // at its top at the end.
  ASSERT_NE(view->ScrollPosition(), top) << "the list scrolled down";
  // Init is reached by its method name, with the tab as its argument, while the overlay is already
  // open and scrolled.
  m.gameObject().SendMessage("Init", engine::Value(std::string("HEROES")));
  // The rows are rebuilt within Init itself, before a frame has run. The scroll position is read
  // only after two more frames.
  ASSERT_EQ(m.rows().size(), 40u);
  Frames(2);
  EXPECT_FLOAT_EQ(view->ScrollPosition(), top);
}

// The hero tab follows the stored order: 0 the rarest first, 1 the other way.
TEST_F(SellModeTest, TheHeroTabFollowsTheStoredOrder) {
  // Each hero's rarity equals its id, so the expected lists can be read as rarities. Hero 1 leads
  // the teams and is therefore missing from both orders.
  for (int id = 1; id <= 4; ++id) {
    Hero(id);
    (*CGameManager::Instance().GameData().dicHeroDesc.Find(id + 1000))->nRarity = id;
  }
  LeadAll(1);
  for (const auto& [order, expected] :
       {std::pair(0, std::vector<int>{4, 3, 2}), std::pair(1, std::vector<int>{2, 3, 4})}) {
    // Key and order are stored before the overlay opens, because the list is sorted by them as it
    // is built.
    engine::StoredSettings::Current().SetString("inven_sell_sort", "RARITY");
    engine::StoredSettings::Current().SetInt("inven_sell_sort_order", order);
    TeamSellMode& m = OpenSell();
    Frames(2);
    std::vector<int> listed;
    for (const SellRow& r : m.rows()) listed.push_back(r.hero->nId);
    EXPECT_EQ(listed, expected) << order;
  }
}

TEST_F(SellModeTest, ALongPressOpensTheCardOnceAndADragChoosesNothing) {
  for (int id = 1; id <= 3; ++id) Hero(id);
  TeamSellMode& m = OpenSell();
  Frames(2);
  engine::GameObject* cell = m.i_objInvenGrid->ActiveCell(0);
  ASSERT_NE(cell, nullptr);
  const auto at = engine::ui::FindOnScreen(*cell);
  ASSERT_TRUE(at.has_value());
  // Forgets the screens recorded so far, so that the counts below concern the hero card alone.
  Screens().clear();
  // Held 0.9 s: a choice.
  client_.driver().Press(at->centre());
  // Frames run at 60 a second: 54 are 0.9 s and the 90 further down are 1.5 s. The limit for a
  // long press lies between the two.
  Frames(54);
  client_.driver().Release(at->centre());
  Frames(2);
  EXPECT_EQ(m.chosenCount(), 1);
  EXPECT_TRUE(Screens().empty());
  // Held 1.5 s: the hero card once, no change on release.
  client_.driver().Press(at->centre());
  Frames(90);
  client_.driver().Release(at->centre());
  Frames(2);
  // A release that still counted as a tap would have given the hero back and left 0 chosen.
  EXPECT_EQ(m.chosenCount(), 1);
  EXPECT_EQ(Screens().size(), 1u);
  // A drag during the press: neither.
  client_.driver().Press(at->centre());
  Frames(2);
  client_.driver().Move({at->centre().x, at->centre().y + 40});
  Frames(2);
  client_.driver().Release({at->centre().x, at->centre().y + 40});
  // Waits longer than a short touch lasts, so a hero card opened late by the abandoned press would
  // still be caught.
  Frames(80);
  EXPECT_EQ(m.chosenCount(), 1);
  EXPECT_EQ(Screens().size(), 1u);
}

TEST_F(SellModeTest, AFullChoiceToastsAndChangesNothing) {
  // One hero more than the limit of 30, so the last row has no place left.
  for (int id = 1; id <= 31; ++id) Hero(id);
  TeamSellMode& m = OpenSell();
  Frames(2);
  ASSERT_EQ(m.rows().size(), 31u);
  for (int k = 0; k < 30; ++k) m.SelectHero(*m.rows()[k].hero);
  EXPECT_EQ(m.chosenCount(), 30);
  // The 31st choice is refused outright: it neither joins the choice nor pushes out an earlier
  // hero, and the toast is the only effect.
  m.SelectHero(*m.rows()[30].hero);
  EXPECT_EQ(m.chosenCount(), 30);
  EXPECT_FALSE(m.IsHeroChosen(m.rows()[30].hero->nId));
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SELL_MULTI_MAX_ERROR"));
}

}  // namespace

namespace {

// A hero sale's answer leaves the sold heroes in no team, whether or not it lists rewards.
TEST_F(SellModeTest, AHeroSaleAnswerTakesSoldHeroesOutOfEveryTeam) {
  for (const char* answer : {R"({"result":1,"sell_coins":0,"sell_items":[]})",
                             R"({"result":1,"sell_coins":10,"sell_items":[{"itemKey":"P25","itemVal":5}]})"}) {
    // Runs in every turn, because the turn before removed hero 3 from the account.
    for (int id = 1; id <= 3; ++id) Hero(id);
    // Hero 3 stands in the first sky arena slot; 0 marks an empty slot.
    U().nHeroSkyArenaTeamList = {3, 0, 0, 0, 0, 0, 0, 0, 0};
    TeamPanel& p = Open();
    // The order matters: the hero is already gone from the account when the answer's receiver
    // runs, so the team has to be cleared by an id that can no longer be looked up.
    U().heroList.Remove(3);  // what the answer's "deleteList" did
    p.SuccessSellHeroMulti(answer);
    EXPECT_EQ(U().nHeroSkyArenaTeamList[0], 0) << answer;
    // Closes whatever popup the answer left open before the next answer is tried.
    PopupUI::Instance().OnPressCancel();
    Frames(2);
  }
}

}  // namespace
