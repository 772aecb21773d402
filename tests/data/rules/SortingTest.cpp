// The sorting engine's texts, ties and head/body/tail sections, the other row kinds, and the
// sort filter: its text, its stored round trip and its match tests.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/SortFilterButton.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingFilter.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Engine.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Sprite.h"
#include "support/GlobalState.h"

using tavrik::SortingDivisionType;
using tavrik::SortingOrderTypes;
using tavrik::SortingUtils;
using tavrik::SortText;

namespace {

// A row as a hero list screen hands it over: the hero (none for an empty slot) and a label.
struct Row {
  std::shared_ptr<HeroInfo> hero;
  std::string label;
};

// The hero id and base id are set alike, so tests built on this helper cannot tell which of them a
// key reads. The inventory id is the final tie-break in the default sort text.
HeroInfo Hero(int invenId, int heroId, int attack, Properties p = Properties::F, int rarity = 3, int level = 10) {
  HeroInfo h;
  h.nId = invenId;
  h.nHeroId = h.nBaseHeroId = heroId;
  h.nAttack = attack;
  h.nProperty = p;
  h.nRarity = rarity;
  h.nLevel = level;
  return h;
}

std::vector<std::string> Labels(const std::vector<Row>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.label);
  return out;
}

// Common ground for the sorting tests: a list of rows, and a reset afterwards because tests write
// to the player data, the game tables and the stored settings.
struct SortingTest : ::testing::Test {
  void TearDown() override { testsupport::ResetGlobalState(); }
  std::vector<Row> rows;
  void Add(const HeroInfo& h, std::string label) { rows.push_back({std::make_shared<HeroInfo>(h), std::move(label)}); }
  // Sorts the fixture's own list in place. Without a prefix callback, each row takes the default
  // text and division.
  void Sort(const char* key, SortingOrderTypes order,
            const SortingUtils::HeroSortValuePrefixDelegate<Row>& prefix = nullptr) {
    SortingUtils::SortHeroInfo<Row>(
        rows, key, order, [](const Row& r) { return r.hero.get(); }, prefix);
  }
  engine::Engine engine;
};

TEST_F(SortingTest, HeroSortTexts) {
  const HeroInfo h = Hero(7, 181, 1200, Properties::W, 4, 30);
  SortText text;
  SortingUtils::MakeDefaultHeroInfoSortValue(h, "ATTACK", SortingOrderTypes::DESCENDING, text);
  // Rows are sorted by rising text, so descending order stores the complement: 999999 - 1200 =
  // 998799. The fixed width of six digits makes text order agree with number order.
  EXPECT_EQ(*text, "998799");
  text.reset();
  SortingUtils::MakeDefaultHeroInfoSortValue(h, "ATTACK", SortingOrderTypes::ASCENDING, text);
  EXPECT_EQ(*text, "001200");
  text.reset();
  SortingUtils::MakeDefaultHeroInfoSortValue(h, "ID", SortingOrderTypes::ASCENDING, text);
  // The id key works the other way round: ascending stores the complement, 99999 - 181 = 99818, so
  // lower ids come first in descending order. Line up any change here with the design hero test,
  // which expects the same.
  EXPECT_EQ(*text, "99818");
  text.reset();
  SortingUtils::MakeDefaultHeroInfoSortValue(h, "ATTACK", static_cast<SortingOrderTypes>(5), text);
  EXPECT_FALSE(text.has_value());  // an order other than the two adds nothing
  text = std::string("x");
  SortingUtils::MakeDefaultHeroInfoSuffix(h, text);
  // The suffix is appended to the text already there. Rarity 4, hero id 181 and level 30 are
  // stored as complements of 999999, so higher values come first in a tie; the inventory id is
  // stored plain, so the lower one comes first.
  EXPECT_EQ(*text, "x_W_1_999995_999818_999969_000007");
}

TEST_F(SortingTest, HeroTableWithTiesAndSections) {
  Add(Hero(3, 181, 950), "950");
  Add(Hero(1, 181, 1200), "1200 first");
  Add(Hero(2, 181, 1200), "1200 second");  // ties the row above on every field but the inventory id
  Add(Hero(4, 190, 500), "pinned");
  rows.push_back({nullptr, "empty slot"});

  // Pinned and empty rows are settled by the screen's callback; the others get the default.
  auto prefix = [](const HeroInfo* hero, const Row& row, SortingDivisionType& div, SortText& text) {
    // The callback also runs for a row without a hero, so the null case has to be settled before
    // the hero is read.
    if (!hero) {
      div = SortingDivisionType::TAIL;
      text = "ZZZ";
      // Returning false makes the division and text set here final; returning true hands the row
      // on to the default text.
      return false;
    }
    if (row.label == "pinned") {
      div = SortingDivisionType::HEAD;
      text = "A";
      return false;
    }
    return true;
  };
  Sort("ATTACK", SortingOrderTypes::DESCENDING, prefix);
  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"pinned", "1200 first", "1200 second", "950", "empty slot"}));
  Sort("ATTACK", SortingOrderTypes::ASCENDING, prefix);
  // Only the body is turned round. The pinned and empty rows stay in their divisions, and the two
  // 1200 rows stay in inventory id order because the suffix does not follow the sort order.
  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"pinned", "950", "1200 first", "1200 second", "empty slot"}));

  // Without a callback a row with no hero goes to the tail.
  Sort("ATTACK", SortingOrderTypes::DESCENDING);
  EXPECT_EQ(rows.back().label, "empty slot");

  // "PROPERTY" lists F before L in descending order, the reverse ascending.
  rows.clear();
  // L is added first and has the lower inventory id, so F can only lead in descending order
  // through the property key.
  Add(Hero(1, 100, 0, Properties::L), "L");
  Add(Hero(2, 100, 0, Properties::F), "F");
  Sort("PROPERTY", SortingOrderTypes::DESCENDING);
  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"F", "L"}));
  Sort("PROPERTY", SortingOrderTypes::ASCENDING);
  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"L", "F"}));

  rows.clear();
  Sort("ATTACK", SortingOrderTypes::DESCENDING);
  EXPECT_TRUE(rows.empty());
}

TEST_F(SortingTest, UseKeyFollowsTheStoryTeams) {
  UserInfo& u = CUserData::Instance().userInfoData;
  // Team slots hold inventory ids, and 0 is an empty slot. Hero 5 sits in the first team and hero
  // 6 in the third, while hero 7 is in neither.
  u.nHeroTeamList_1 = {0, 5, 0, 0};
  u.nHeroTeamList_3 = {6, 0, 0, 0};
  Add(Hero(7, 100, 0), "none");
  Add(Hero(6, 100, 0), "team 3 slot 1");
  Add(Hero(5, 100, 0), "team 1 slot 2");
  Sort("USE", SortingOrderTypes::DESCENDING);
  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"team 1 slot 2", "team 3 slot 1", "none"}));
  Sort("USE", SortingOrderTypes::ASCENDING);
  // The expected ids 7, 6, 5 run against the inventory id tie-break, so only the team key can
  // produce this order.
  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"none", "team 3 slot 1", "team 1 slot 2"}));
}

TEST_F(SortingTest, ItemsPiecesCardsAndWeapons) {
  // Items are filed by the number after the "P", so "P7" reads entry 7. The "J" id gets its value
  // without an entry being added for it.
  auto& items = CGameManager::Instance().GameData().dicItemInfoData;
  auto a = std::make_shared<ItemInfoData>();
  a->nSortValue = 150;
  items.Set(7, a);
  auto b = std::make_shared<ItemInfoData>();
  b->nSortValue = 50;
  items.Set(8, b);
  EXPECT_EQ(SortingUtils::GetItemSortValue("J101", SortingOrderTypes::ASCENDING), 8898);
  // A table value of 50 is returned as it is, but 150 comes back as 10849. That puts P7 behind
  // J101 at 8898 and gives the order P8, J101, P7 below.
  EXPECT_EQ(SortingUtils::GetItemSortValue("P7", SortingOrderTypes::ASCENDING), 10849);
  EXPECT_EQ(SortingUtils::GetItemSortValue("P8", SortingOrderTypes::ASCENDING), 50);
  // Descending order takes the value away from the largest 32-bit integer, which again lets one
  // rising sort serve both directions.
  EXPECT_EQ(SortingUtils::GetItemSortValue("P8", SortingOrderTypes::DESCENDING), 2147483647LL - 50);
  // An item id with no table entry yields 0 instead of failing.
  EXPECT_EQ(SortingUtils::GetItemSortValue("P999", SortingOrderTypes::ASCENDING), 0);

  std::vector<std::string> ids = {"P7", "J101", "P8"};
  SortingUtils::SortItems<std::string>(ids, "", SortingOrderTypes::ASCENDING, [](const std::string& s) { return s; });
  EXPECT_EQ(ids, (std::vector<std::string>{"P8", "J101", "P7"}));

  std::vector<int> pieces = {3, 10, 7};
  SortingUtils::SortHeroPiece<int>(pieces, SortingOrderTypes::DESCENDING, [](int v) { return v; });
  // Ids are compared as numbers; as plain text, 10 would fall below both 3 and 7.
  EXPECT_EQ(pieces, (std::vector<int>{10, 7, 3}));

  // An option-card row without a cell still gets a text.
  std::vector<SortText> cards = {std::string("30512_2"), std::nullopt, std::string("10101_5")};
  // The row ending in 5 leads the one ending in 2, and the row without a cell ends up last.
  SortingUtils::SortOptionCard<SortText>(cards, "SORT_COUNT", SortingOrderTypes::DESCENDING,
                                         [](const SortText& c) { return c; });
  EXPECT_EQ(cards[0], std::optional<std::string>("10101_5"));
  EXPECT_FALSE(cards[2].has_value());

  std::vector<UniqueWeapon> weapons(3);
  weapons[0].nId = 1;
  weapons[0].nLevel = 2;
  weapons[1].nId = 2;
  weapons[1].nLevel = 7;
  weapons[2].nId = 3;
  weapons[2].nLevel = 4;
  // No rarity is set on these weapons, so their levels decide: 7, 4, 2. The selector's explicit
  // return type hands back a reference; without it the lambda would return a copy.
  SortingUtils::SortWeapon<UniqueWeapon>(weapons, "RARITY", SortingOrderTypes::DESCENDING,
                                         [](const UniqueWeapon& w) -> const UniqueWeapon& { return w; });
  EXPECT_EQ(weapons[0].nId, 2);
  EXPECT_EQ(weapons[2].nId, 1);
}

// A table of rows with many ties, null and empty texts, texts sharing their first eight
// characters and all three divisions: the rows come out head, body, tail; within a division
// the null text first, then by ordinal text; rows of equal text keep the order they came in.
TEST_F(SortingTest, TiesKeepTheirOrderInEveryDivision) {
  struct Cell {
    SortingDivisionType div;
    SortText text;
  };
  // The last text checks byte order: 0xff must count as 255, which puts it after "abcdefgh2", and
  // not as a negative character. The same text under BODY and NONE forms one tie, because both
  // belong to the middle section.
  const std::vector<Cell> kinds = {
      {SortingDivisionType::BODY, std::string("b")},
      {SortingDivisionType::BODY, std::string("a")},
      {SortingDivisionType::BODY, std::nullopt},
      {SortingDivisionType::TAIL, std::string("a")},
      {SortingDivisionType::BODY, std::string("abcdefgh2")},
      {SortingDivisionType::HEAD, std::string("z")},
      {SortingDivisionType::BODY, std::string("abcdefgh")},
      {SortingDivisionType::BODY, std::string()},
      {SortingDivisionType::BODY, std::string("abcdefgh1")},
      {SortingDivisionType::NONE, std::string("a")},
      {SortingDivisionType::TAIL, std::nullopt},
      {SortingDivisionType::HEAD, std::string("z")},
      {SortingDivisionType::BODY, std::string("abcdefg")},
      {SortingDivisionType::BODY, std::string("a\xff")},
  };
  // Enough rows that the sort leaves its small-list path: 14 kinds, 6 rows of each.
  std::vector<int> rows;
  for (int i = 0; i < 84; ++i) rows.push_back(i);
  const auto cellOf = [&kinds](int row) -> const Cell& {
    // 5 and 14 share no factor, so any 14 rows in a run meet each kind once, in scattered order.
    // Row 1 gives 5, the first HEAD cell, and row 5 gives 25 % 14 = 11, the other one.
    return kinds[static_cast<std::size_t>((row * 5) % static_cast<int>(kinds.size()))];
  };
  SortingUtils::SortHeroPiece<int>(
      rows, SortingOrderTypes::ASCENDING, [](int row) { return row; },
      [&cellOf](int, const int& row, SortingDivisionType& div, SortText& text) {
        div = cellOf(row).div;
        text = cellOf(row).text;
        // Returning false keeps the default text out; its piece numbers would otherwise separate
        // rows that are meant to tie.
        return false;
      });
  ASSERT_EQ(rows.size(), 84u);
  // Every division other than HEAD and TAIL ranks as body.
  const auto rank = [](SortingDivisionType d) {
    return d == SortingDivisionType::HEAD ? 0 : d == SortingDivisionType::TAIL ? 2 : 1;
  };
  std::vector<std::string> sequence;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const Cell& a = cellOf(rows[i - 1]);
    const Cell& b = cellOf(rows[i]);
    // The has-value flag comes before the text because false sorts below true: a null text goes
    // ahead of an empty one, though both read as "" through value_or.
    const auto ka = std::make_tuple(rank(a.div), a.text.has_value(), a.text.value_or(""));
    const auto kb = std::make_tuple(rank(b.div), b.text.has_value(), b.text.value_or(""));
    EXPECT_LE(ka, kb) << "rows " << rows[i - 1] << " and " << rows[i];
    if (ka == kb) {
      // The list started as 0 to 83, so rows with equal keys kept their order exactly when their
      // numbers still rise.
      EXPECT_LT(rows[i - 1], rows[i]) << "tied rows out of their order";
    }
  }
  // The first and last rows: the head's "z" rows in their order, the tail's "a" rows last.
  EXPECT_EQ(rows.front(), 1);
  EXPECT_EQ(cellOf(rows.back()).div, SortingDivisionType::TAIL);
  EXPECT_EQ(cellOf(rows.back()).text, std::optional<std::string>("a"));

  // Sorting a sorted list again changes nothing.
  const std::vector<int> once = rows;
  SortingUtils::SortHeroPiece<int>(
      rows, SortingOrderTypes::ASCENDING, [](int row) { return row; },
      [&cellOf](int, const int& row, SortingDivisionType& div, SortText& text) {
        div = cellOf(row).div;
        text = cellOf(row).text;
        return false;
      });
  EXPECT_EQ(rows, once);
}

TEST_F(SortingTest, DesignHeroesAndHelpers) {
  auto& table = CGameManager::Instance().GameData().dicHeroDesc;
  std::vector<std::shared_ptr<HeroBaseInfo>> design;
  for (int id : {101, 102, 103}) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = row->nBaseHeroId = id;
    row->nRarity = 3;
    row->nMaxLevel = 60;
    row->nCollectionId = id;
    table.Set(id, row);
    design.push_back(row);
  }
  design[2]->nLevelUpStatus = 1;  // marked new: first in either order
  // The missing row starts at the front, so it has to be moved to reach the tail.
  design.insert(design.begin(), nullptr);
  for (auto order : {SortingOrderTypes::DESCENDING, SortingOrderTypes::ASCENDING}) {
    // Each order starts from a fresh copy; otherwise the second pass would begin with the result
    // of the first.
    auto rows = design;
    SortingUtils::SortHeroBaseInfo<std::shared_ptr<HeroBaseInfo>>(rows, "ID", order,
                                                                  [](const std::shared_ptr<HeroBaseInfo>& r) {
                                                                    return r.get();
                                                                  });
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->nHeroId, 103);
    EXPECT_EQ(rows[3], nullptr);  // a missing row goes to the tail
    // Behind the marked 103, descending order gives 101 before 102, because this key lists lower
    // ids first when descending.
    EXPECT_EQ(rows[1]->nHeroId, order == SortingOrderTypes::DESCENDING ? 101 : 102);
  }

  // Helpers: the marked helper ("!_") first, then by group digit for "SORT_GUILD"; the mentor's
  // mark "@_" sorts after the digits.
  UserInfo& u = CUserData::Instance().userInfoData;
  // A helper counts as the mentor when its user id equals this one, which here is the third
  // helper.
  u.nMentorId = 55;
  u.nMentorType = 2;
  std::vector<HelperHeroInfo> helpers(4);
  // All four share one hero, so the hero's own values tie and the group marks decide the order.
  for (int i = 0; i < 4; ++i) helpers[static_cast<std::size_t>(i)].nHeroId = 101;
  helpers[0].nHelperType = 1;
  helpers[1].nHelperType = 2;
  helpers[2].nHelperUserId = 55;
  helpers[3].nHelperType = 3;
  // In character order "!" comes before the digits and "@" after them, so the marks place helper
  // type 3 first and the mentor last without separate divisions.
  SortingUtils::SortHelper<HelperHeroInfo>(helpers, "SORT_GUILD", SortingOrderTypes::DESCENDING,
                                           [](const HelperHeroInfo& h) -> const HelperHeroInfo& { return h; });
  EXPECT_EQ(helpers[0].nHelperType, 3);
  EXPECT_EQ(helpers[1].nHelperType, 2);
  EXPECT_EQ(helpers[2].nHelperType, 1);
  EXPECT_EQ(helpers[3].nHelperUserId, 55);
}

// A design hero's text as the collection book sorts it, built the long way: the hero record
// the battle would make of the row at level 60 with its full fusion, then the record's text.
SortText RecordText(const HeroBaseInfo* row, std::string_view key, SortingOrderTypes order, SortingDivisionType& div) {
  // A row is put in the body before the null check, so that only a missing row ends in the tail,
  // with a fixed text that ignores key and order.
  div = SortingDivisionType::BODY;
  if (!row) {
    div = SortingDivisionType::TAIL;
    return std::string("999999");
  }
  // Any one status equal to 1 puts the row in the leading "0" group; other values do not count, so
  // design 104 with status 2 gets "1".
  SortText text = std::string(row->nGetStatus == 1 || row->nFusionStatus == 1 || row->nLevelUpStatus == 1 ? "0" : "1");
  // Full fusion equals the rarity, or twice the rarity for a row with a second form: design 103
  // has rarity 6 and gets 12.
  const int fusion = row->nTransDesignId != 0 ? row->nRarity * 2 : row->nRarity;
  // The record is built from the id, so its values come from the table's row even when the row
  // passed in differs.
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(row->nHeroId, 60, fusion, 0, 0, 20, 20, true, 0,
                                                                      0, 0, 0, 0, std::string(), 0);
  SortingUtils::MakeDefaultHeroInfoSortValue(hero, key, order, text);
  // The text already holds its leading digit, so appending is valid even when an unknown order
  // adds no key value. The collection id comes from the row passed in, but the rarity comes from
  // the record.
  text->append(engine::ui::Format("_{0:D6}_{1}", row->nCollectionId, hero.nRarity));
  return text;
}

// Checks that GetHeroBaseSortValue gives the same text and division as RecordText for each
// combination of key, order and row. A change to the record's values or to its sort text has to be
// matched in the direct path.
TEST_F(SortingTest, DesignHeroTextsAreTheTextsOfTheirRecords) {
  CGameData& data = CGameManager::Instance().GameData();
  struct Design {
    int id, rarity, maxLevel, trans;
    GENDER gender;
    Properties property;
    UnitType unitType;
    int cost, collection, status;
    bool aoe;
  };
  const Design designs[] = {
      {101, 1, 60, 0, GENDER::MALE, Properties::F, UnitType::A, 5, 1, 0, false},
      {102, 3, 30, 0, GENDER::FEMALE, Properties::W, UnitType::D, 12, 17, 1, true},  // capped under level 60
      {103, 6, 80, 1, GENDER::MALE, Properties::V, UnitType::P, 40, 300, 0, false},  // a second form: fusion 12
      {104, 5, 1, 0, GENDER::NONE, Properties::H, UnitType::BT, 0, 99999, 2, true},  // no level range
      {105, 4, 60, 1, GENDER::FEMALE, Properties::Z, UnitType::J, 1, -5, 0, false},  // a class with no rank
  };
  std::vector<std::shared_ptr<HeroBaseInfo>> rows;
  for (const Design& d : designs) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = d.id;
    // The base id is kept apart from the hero id, so a lookup through the wrong one shows up as a
    // different text.
    row->nBaseHeroId = d.id - 50;
    row->nRarity = d.rarity;
    row->nMaxLevel = d.maxLevel;
    row->nTransDesignId = d.trans;
    row->nGender = d.gender;
    row->nProperty = d.property;
    row->nUnitType = d.unitType;
    row->nCost = d.cost;
    row->nCollectionId = d.collection;
    row->nGetStatus = d.status;
    row->isAOE = d.aoe;
    // Base and maximum differ for attack, HP and defence, so the level scaling matters: design 101
    // runs from 100 to 900 attack.
    row->nBaseAttack = 100 * d.rarity;
    row->nMaxAttack = 900 * d.rarity;
    row->nBaseHP = 400 + d.id;
    row->nMaxHP = 5000 + 7 * d.id;
    row->nBaseDefense = 50;
    row->nMaxDefense = 333 * d.rarity;
    row->nAttackFusionUpFactor = 3;
    row->nHPFusionUpFactor = 11;
    row->nDefenseFusionUpFactor = 2;
    row->fBaseAttackSpeed = 0.5f + 0.1f * static_cast<float>(d.rarity);
    row->fBaseAttackRange = 1.5f;
    row->fBaseAttackDistance = 1.0f + static_cast<float>(d.rarity);
    row->fBaseCriticalFactor = 0.05f;
    row->fBaseAvoidFactor = 0.02f;
    data.dicHeroDesc.Set(d.id, row);
    rows.push_back(row);
  }
  // These values are filed under base ids: 51 belongs to design 101 and 53 to design 103. The
  // other designs have no entry, which covers the lookup that finds nothing.
  data.dicHeroGPA.Set(51, 3.75f);
  data.dicHeroGPA.Set(53, 4.2f);
  // The second form's fusion past seven takes its transcendence buffs and their cost.
  data.dicHeroTransBuffData.Set(103, {"2_0.1", "3_0.05", "24_0.02", "11_0.1", "8_0.03", "1_0.2"});
  data.dicZLSetting.Set("TRANS_COST_6", 4);
  // A row handed over that is not the table's own (the table's row makes the record), a row
  // with no design row at all, and an empty slot.
  auto copy = std::make_shared<HeroBaseInfo>(*rows[1]);
  // Changing the copy leaves the table's row for 102 at rarity 3. The copy's rarity 6 and second
  // form ask for fusion 12, while the record still reports the table's rarity.
  copy->nRarity = 6;
  copy->nTransDesignId = 1;
  copy->nCollectionId = 44;
  copy->nLevelUpStatus = 1;
  rows.push_back(copy);
  auto unknown = std::make_shared<HeroBaseInfo>();
  // No table entry exists for 999, so both paths must also agree on a hero that cannot be looked
  // up. Its fusion status still puts it in the leading "0" group.
  unknown->nHeroId = 999;
  unknown->nRarity = 2;
  unknown->nFusionStatus = 1;
  rows.push_back(unknown);
  rows.push_back(nullptr);

  // The 18 keys, 3 orders and 8 rows make 432 comparisons, including an empty key and an order
  // outside the two named ones.
  for (const char* key : {"DEFAULT", "ID", "", "ATTACK", "HP", "DEFENSE", "COST", "LEVEL", "RARITY", "FUSION", "GET",
                          "POWER", "GPA", "PROPERTY", "UNITTYPE", "GENDER", "LOCK", "USE"}) {
    for (auto order :
         {SortingOrderTypes::DESCENDING, SortingOrderTypes::ASCENDING, static_cast<SortingOrderTypes>(5)}) {
      for (const auto& row : rows) {
        // Names the failing combination, as the checks below are shared by all of them; the
        // missing row is reported as hero 0.
        SCOPED_TRACE(std::string(key) + " order " + std::to_string(static_cast<int>(order)) + " hero " +
                     std::to_string(row ? row->nHeroId : 0));
        // Both divisions start as HEAD, which RecordText does not return, so a path that forgets
        // to set its division fails the comparison.
        SortingDivisionType expectedDiv = SortingDivisionType::HEAD, div = SortingDivisionType::HEAD;
        const SortText expected = RecordText(row.get(), key, order, expectedDiv);
        EXPECT_EQ(SortingUtils::GetHeroBaseSortValue(row.get(), key, order, div), expected);
        EXPECT_EQ(div, expectedDiv);
      }
    }
  }
}

TEST_F(SortingTest, FilterTextRoundTripsThroughStoredSettings) {
  SortingFilter filter;
  // A new filter writes six numbers joined by "&", and the last one is the weapon grade flag.
  EXPECT_EQ(filter.GetFilterSting(), "63&63&63&15&0&15");

  filter.SetFilterString(std::string("1&2&4&8&7"));
  EXPECT_EQ(filter.GetFilterSting(), "1&2&4&8&7&15");  // five fields keep the weapon grade
  filter.weaponGradeFlag = 3;
  auto& settings = engine::StoredSettings::Current();
  settings.SetString("inven_sort_hero_filter", filter.GetFilterSting());
  SortingFilter read;
  read.SetFilterString(settings.GetString("inven_sort_hero_filter"));
  EXPECT_TRUE(read.Equals(&filter));
  // Filters that compare equal must also give the same hash code.
  EXPECT_EQ(read.GetHashCode(), filter.GetHashCode());

  // Text with too few fields is ignored as a whole; the first four numbers are not taken over.
  for (const char* unchanged : {"1&2&4&8", ""}) {
    SortingFilter f = read.Clone();
    f.SetFilterString(std::string(unchanged));
    EXPECT_TRUE(f == read) << unchanged;
  }
  SortingFilter f = read.Clone();
  f.SetFilterString(std::nullopt);
  EXPECT_TRUE(f == read);
  // The grade is read when there are exactly six fields. With seven, the first five are taken and
  // the grade stays at 3.
  f.SetFilterString(std::string("9&9&9&9&9&9&9"));  // seven fields: the grade stays
  EXPECT_EQ(f.GetFilterSting(), "9&9&9&9&9&3");

  SortingFilter g = read.Clone();
  g.propFlag = 1;
  // Only the groups named in the mask are compared, so the changed property flag is seen under its
  // own mask, missed under class and star, and an empty mask reports no change.
  EXPECT_TRUE(g.IsFilterChanged(read, GROUP_PROP_NO_NULL));
  EXPECT_FALSE(g.IsFilterChanged(read, GROUP_CLASS | GROUP_STAR));
  EXPECT_FALSE(g.IsFilterChanged(read, 0));
  g.sortingKey = "RARITY";
  EXPECT_FALSE(g.Equals(&read));
  EXPECT_FALSE(g.Equals(nullptr));

  // Stored sort keys per screen, with their defaults.
  EXPECT_EQ(SortingExtension::GetSortValueDefaultRarity("stage_sort"), "RARITY");
  EXPECT_EQ(SortingExtension::GetSortOrderDefaultDescending("stage_sort_order"), SortingOrderTypes::DESCENDING);
  EXPECT_EQ(SortingExtension::GetSortOrderDefaultAscending("inven_sell_optioncard_sort_order"),
            SortingOrderTypes::ASCENDING);
  EXPECT_EQ(SortingExtension::GetSortValueDefault("collection_sort"), "DEFAULT");
  // The sort key and the order are stored under separate names, and from then on the stored values
  // win over the defaults.
  SortingExtension::StoreSort("stage_sort", "stage_sort_order", "ATTACK", SortingOrderTypes::ASCENDING);
  EXPECT_EQ(SortingExtension::GetSortValueDefaultRarity("stage_sort"), "ATTACK");
  EXPECT_EQ(SortingExtension::GetSortOrderDefaultDescending("stage_sort_order"), SortingOrderTypes::ASCENDING);
}

TEST_F(SortingTest, FilterMatches) {
  SortingFilter f;
  // A flag of 0 switches its group off rather than matching nothing, so the hero's class and six
  // stars are not looked at.
  f.classFlag = 0;
  f.starFlag = 0;
  f.propFlag = W_WATER;
  HeroInfo h = Hero(1, 100, 0, Properties::W, 6);
  h.nUnitType = UnitType::BT;
  EXPECT_TRUE(SortingExtension::TestMatchSortFilter(&f, h));  // only the property is tested
  h.nProperty = Properties::F;
  EXPECT_FALSE(SortingExtension::TestMatchSortFilter(&f, h));
  // Without a filter, every hero matches.
  EXPECT_TRUE(SortingExtension::TestMatchSortFilter(nullptr, h));
  // One class flag can cover more than one unit type: the warrior flag also accepts BT.
  EXPECT_TRUE(SortingExtension::IsMatchHeroUnitType(A_WARRIOR, UnitType::BT));
  // The one-star flag accepts 7 as well, but not 2.
  EXPECT_TRUE(SortingExtension::IsMatchStar(STAR_1, 7));
  EXPECT_FALSE(SortingExtension::IsMatchStar(STAR_1, 2));
  OptionInfo card;
  card.nId = 9999;
  EXPECT_TRUE(SortingExtension::IsMatchOptionCardType(RED, card));
  card.nId = 25000;
  EXPECT_FALSE(SortingExtension::IsMatchOptionCardType(RED, card));
  // Grade 4 is not covered by the default grade flag of 15, yet it passes below once the flag is 0
  // and the grade is no longer tested.
  EXPECT_FALSE(SortingExtension::TestMatchSortFilter(&f, static_cast<tavrik::WeaponGrades>(4)));
  f.weaponGradeFlag = 0;
  EXPECT_TRUE(SortingExtension::TestMatchSortFilter(&f, static_cast<tavrik::WeaponGrades>(4)));
}

}  // namespace

namespace {

TEST_F(SortingTest, FilterButtonSitsLeftOfItsReference) {
  auto* refObject = engine::GameObject::Create("Reference");
  auto* ref = refObject->AddComponent<engine::ui::Sprite>();
  ref->SetWidth(100);
  refObject->transform().SetLocalPosition(engine::Vec3{200.0f, 50.0f, 3.0f});
  auto* object = engine::GameObject::Create("Toggle");
  object->AddComponent<engine::ui::Sprite>()->SetWidth(60);
  auto* button = object->AddComponent<tavrik::SortFilterButton>();
  // The reference has to be set before the update, which reads its position and width. The
  // reference's left edge is at 150; a gap of 18 puts the button's right edge at 132 and its
  // centre at 102.
  button->posReference = ref;
  button->UpdateReferencePosition();
  const engine::Vec3 p = object->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, 102.0f);  // 200 - 100 / 2 - 60 / 2 - 18
  EXPECT_FLOAT_EQ(p.y, 50.0f);
  // Height is taken over from the reference, but depth is not: the reference has 3 and the button
  // stays at 0.
  EXPECT_FLOAT_EQ(p.z, 0.0f);
}

}  // namespace
