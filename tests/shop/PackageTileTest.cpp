// The package tiles: the card days and bought states on the price and buy button, the buys
// left of event and defence packages, the level rule of the buy check, the end time of event
// packages (read in UTC+9; "21..." and unreadable texts undated), the mileage table, the
// beginner package's worth from the first gem price, and the descriptions and colours chosen
// by the package's own number.
#include "shop/PackageFixture.h"

#include "data/rules/CTimerManager.h"
#include "shop/packages/LevelPackageItem.h"
#include "support/LogCapture.h"

namespace packagetest {
namespace {

// Each case puts its state into the shared user data, the price map and the bought records first,
// then fills a tile and reads back its labels, button and rows. The fill has two forms: one takes
// a listed entry with event number, limit and end time, the other a page position and a flag that
// also runs the buy check. State has to be in place before the fill, and the loops set or clear it
// again for each case because it outlives a single tile. The last two cases look at the level rows
// below a tile and at their reward tables without any fill.
class PackageTileTest : public PackageTest {
 protected:
  // Fills the tile of a package through the entry form. The number is what a bought record has to
  // match, the limit caps the buys, and an empty end time leaves the package undated. The position
  // defaults to 0, so only the case about page positions passes another.
  shop::ShopPackageItem& Listed(const std::string& pkey, const std::string& ekey, int no, int limit,
                                const std::string& etime = "", int index = 0) {
    net::packages::PackageEntry e;
    e.pkey = pkey;
    e.ekey = ekey;
    e.no = no;
    e.limit = limit;
    e.etime = etime;
    shop::ShopPackageItem& t = Tile(pkey);
    t.SetInfo(parent_, index, e);
    return t;
  }
};

TEST_F(PackageTileTest, CardDaysDecideTheStateTextAndTheBuyButton) {
  struct Case {
    const char* key;
    int weeklyDays, monthlyDays;  // 0: no card
    bool check;                   // the checking form (buy check after the fill)
    int shownDays;                // 0: the price shows
    bool enabled;
  };
  // The weekly card can be bought again on its last day, so 1 day shows the days with the button
  // on, while 2 days turn it off. The monthly card stays closed even with 1 day left. Both forms
  // of the fill have to agree on this.
  const Case cases[] = {
      {"GEM_28", 1, 0, false, 1, true},  {"GEM_28", 2, 0, false, 2, false}, {"GEM_28", 1, 0, true, 1, true},
      {"GEM_28", 2, 0, true, 2, false},  {"GEM_07", 0, 1, false, 1, false}, {"GEM_07", 0, 1, true, 1, false},
      {"GEM_60", 0, 3, false, 3, false}, {"GEM_07", 0, 0, false, 0, true},  {"GEM_28", 0, 0, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " weekly " << c.weeklyDays << " monthly " << c.monthlyDays
                                    << (c.check ? " checked" : ""));
    // A card with n days left ends n - 1 days and some seconds from now.
    const auto end = [](int days) { return days ? kNow + (days - 1) * 86400LL + 10 : 0; };
    // One day gives kNow + 10 and two days kNow + 86410, so the shown number has to round a
    // started day up: 86410 seconds count as 2. No card is stored as 0, not as a time in the past.
    U().nWeeklyCardTime = end(c.weeklyDays);
    U().nMonthlyCardTime = end(c.monthlyDays);
    // Kept at 0 so that only the weekly and the monthly card can decide the result.
    U().nMonthlyPlusCardTime = 0;
    shop::ShopPackageItem& t = Tile(c.key);
    t.SetInfo(parent_, 0, c.check);
    EXPECT_EQ(Price(t), c.shownDays ? Format(L("MONTHRLY_CARD_REMAIN_DAY"), c.shownDays) : prices_[c.key]);
    EXPECT_EQ(Enabled(t), c.enabled);
  }
}

TEST_F(PackageTileTest, CardLinesReadTheirKeysAndTheApplePictureStaysHidden) {
  shop::ShopPackageItem& weekly = Tile("GEM_28");
  weekly.SetInfo(parent_, 0, false);
  // The size is asserted, not just expected, because the next lines index into the labels.
  ASSERT_EQ(weekly.i_labelTemp.size(), 3u);
  EXPECT_EQ(weekly.i_labelTemp[0]->text(), L("SHOP_PACKAGE_28_DESC_1"));
  EXPECT_EQ(weekly.i_labelTemp[2]->text(), L("SHOP_PACKAGE_28_DESC_3"));
  shop::ShopPackageItem& monthly = Tile("GEM_07");
  monthly.SetInfo(parent_, 0, false);
  ASSERT_EQ(monthly.i_labelTemp.size(), 2u);
  // The monthly card's lines start at the second key, unlike the weekly card's, which start at the
  // first. The label index is therefore not the key number less one for both.
  EXPECT_EQ(monthly.i_labelTemp[0]->text(), L("SHOP_PACKAGE_7_DESC_2"));
  EXPECT_EQ(monthly.i_labelTemp[1]->text(), L("SHOP_PACKAGE_7_DESC_3"));
  ASSERT_NE(monthly.i_textureTemp, nullptr);
  EXPECT_FALSE(monthly.i_textureTemp->gameObject().activeSelf()) << "no Apple sign-in";
  // The texture name is set even though the picture is hidden.
  EXPECT_EQ(monthly.i_textureTemp->textureName(), "shop_package_GEM_07_Temp");
}

TEST_F(PackageTileTest, BoughtRecordsCloseTheOneTimePackages) {
  struct Case {
    const char* key;
    const char* record;  // nullptr: none bought
    bool purchased;
  };
  // The last two rows are the counter-cases: a record of another package must not close GEM_22,
  // and GEM_08 stays open without any record.
  const Case cases[] = {{"GEM_08", "BEGINNER", true}, {"GEM_22", "MASTER", true},    {"GEM_33", "MASTER_2", true},
                        {"GEM_96", "MASTER_3", true}, {"GEM_22", "BEGINNER", false}, {"GEM_08", nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + (c.record ? c.record : "-"));
    // Records pile up in the shared user data, so without this the BEGINNER record of the first
    // row would still be there for the last one, which expects none.
    U().eventPurchasedList.clear();
    if (c.record) Bought(c.record, 0, 0);
    shop::ShopPackageItem& t = Tile(c.key);
    t.SetInfo(parent_, 0, false);
    EXPECT_EQ(Price(t), c.purchased ? L("SPECIAL_CHAPTER_PURCHASED") : prices_[c.key]);
    EXPECT_EQ(Enabled(t), !c.purchased);
  }
  U().eventPurchasedList.clear();
  Bought("FIRST_BONUS", 0, 0);
  // The bonus tile shows its own button text where the packages above show the purchased text, but
  // its button is off as well.
  shop::ShopPackageItem& bonus = Tile("GEM_999");
  bonus.SetInfo(parent_, 0, false);
  EXPECT_EQ(Price(bonus), L("SHOP_PACKAGE_999_BUTTON")) << "whatever its buys-left label shows";
  EXPECT_FALSE(Enabled(bonus));
}

TEST_F(PackageTileTest, BuysLeftOfEventAndDefencePackages) {
  // An event package: its bought record's count wins while the entry has a limit.
  Bought("BATTLE", 301, 0);
  // The limit of 5 would leave buys open, but the record for 301 has a count of 0, so the tile
  // shows 0 left and counts as sold.
  shop::ShopPackageItem& sold = Listed("GEM_14", "BATTLE", 301, 5);
  EXPECT_EQ(sold.i_labelRemainCount->text(), Format(L("SHOP_PACKAGE_15_DESC_3"), 0));
  EXPECT_EQ(Price(sold), L("SPECIAL_CHAPTER_PURCHASED"));
  EXPECT_FALSE(Enabled(sold));
  // Same package and key, but event number 302 finds no record, so the whole limit of 5 is left.
  shop::ShopPackageItem& other = Listed("GEM_14", "BATTLE", 302, 5);
  EXPECT_EQ(other.m_nRemainCount, 5) << "a record of another event number does not count";
  EXPECT_EQ(Price(other), prices_["GEM_14"]);
  EXPECT_TRUE(Enabled(other));
  EXPECT_EQ(Listed("GEM_14", "BATTLE", 301, 0).m_nRemainCount, 0) << "limit 0 shows 0 even with a record";

  // The defence package's check: 2 buys without a record, else the record's count.
  U().eventPurchasedList.clear();
  shop::ShopPackageItem& defence = Tile("GEM_46");
  // The defence package takes no entry here, so its count cannot come from a limit. The flag is on
  // because the count is expected from the buy check.
  defence.SetInfo(parent_, 46, true);
  EXPECT_EQ(defence.m_nRemainCount, 2);
  EXPECT_EQ(defence.i_labelRemainCount->text(), Format(L("SHOP_PACKAGE_15_DESC_3"), 2));
  EXPECT_TRUE(Enabled(defence));
  Bought("DEFENCE", 0, 0);
  shop::ShopPackageItem& spent = Tile("GEM_46");
  spent.SetInfo(parent_, 46, true);
  EXPECT_FALSE(Enabled(spent));
}

TEST_F(PackageTileTest, TheBuyCheckHoldsPackagesBelowTheirLevel) {
  struct Case {
    const char* key;
    int level;
    bool enabled;
  };
  // GEM_14 closed at 11 and open at 12 pins its border as inclusive. GEM_80 at level 5 shows that
  // a level close to the refused ones is enough for another package.
  const Case cases[] = {{"GEM_13", 39, false}, {"GEM_12", 11, false}, {"GEM_14", 11, false}, {"GEM_14", 12, true},
                        {"GEM_75", 4, false},  {"GEM_94", 4, false},  {"GEM_80", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " at level " << c.level);
    U().nLevel = c.level;
    // A capture per round keeps the message of one package from satisfying the check of the next.
    testsupport::LogCapture log;
    shop::ShopPackageItem& t = Tile(c.key);
    t.SetInfo(parent_, 0, true);
    EXPECT_EQ(Enabled(t), c.enabled);
    if (!c.enabled) {
      EXPECT_TRUE(log.Has("needs a higher player level")) << log.Text();
    }
  }
}

TEST_F(PackageTileTest, EndTimesAreReadInUtcPlusNineAndOthersAreUndated) {
  // Now is 2024-06-01 21:00 on the event clock; a gap of one hour moves it to 22:00.
  U().nTimeGap = 3600;
  struct Case {
    const char* etime;
    int secondsLeft;  // -1: undated
    bool logged;
  };
  // From 22:00 on June 1 to 12:00 on June 3 is 2 + 24 + 12 = 38 hours, and to 22:30 the same day
  // 1800 seconds. "2024-06-0312" has the right length of 12, so length alone cannot accept a text.
  // Month 13 and the 11-digit text fail too. The "21..." and the empty text are undated on purpose
  // and must not be logged.
  const Case cases[] = {{"202406031200", (24 + 14) * 3600, false},
                        {"202406012230", 1800, false},
                        {"210001010000", -1, false},
                        {"", -1, false},
                        {"2024-06-0312", -1, true},
                        {"202413011200", -1, true},
                        {"20240603120", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.etime);
    testsupport::LogCapture log;
    shop::ShopPackageItem& t = Listed("GEM_14", "BATTLE", 301, 5, c.etime);
    if (c.secondsLeft < 0) {
      // An undated tile shows the description as it stands, with no time filled in, and an empty
      // limit label.
      EXPECT_EQ(t.i_labelDesc->text(), L("SHOP_PACKAGE_14_DESC_2"));
      EXPECT_EQ(t.i_labelLimitTime->text(), "");
    } else {
      const std::string left = CTimerManager::GetVeryShortTimeString(c.secondsLeft);
      // An empty time text would let both comparisons below pass without showing any time.
      ASSERT_FALSE(left.empty());
      EXPECT_EQ(t.i_labelDesc->text(), Format(L("SHOP_PACKAGE_14_DESC_2"), left));
      EXPECT_EQ(t.i_labelLimitTime->text(), Format(L("GACHA_REMAIN_TIME"), left));
    }
    EXPECT_EQ(log.Has("is no yyyyMMddHHmm"), c.logged) << log.Text();
  }
}

TEST_F(PackageTileTest, MileagePointsByPackageNumber) {
  struct Case {
    int package;
    int points;
  };
  // Numbers outside the table give 0 and no error. 107 has its own 10 points, so it must not be
  // read as a variant of 7 with its 50.
  const Case cases[] = {{7, 50},   {107, 10},  {28, 100}, {13, 150}, {50, 200}, {8, 300},
                        {22, 500}, {96, 1000}, {9, 0},    {6, 0},    {111, 0},  {200, 0}};
  for (const Case& c : cases) EXPECT_EQ(shop::ShopPackageItem::MileageOf(c.package), c.points) << c.package;
  shop::ShopPackageItem& monthly = Tile("GEM_07");
  monthly.SetInfo(parent_, 0, false);
  EXPECT_EQ(monthly.i_labelMileage->text(), Format("[{0} {1}]", 50, L("MILEAGE")));
  shop::ShopPackageItem& bonus = Tile("GEM_999");
  bonus.SetInfo(parent_, 0, false);
  EXPECT_EQ(bonus.i_labelMileage->text(), "") << "no mileage shows nothing";
}

TEST_F(PackageTileTest, TheBeginnerPackageIsWorth150FirstGemPacks) {
  struct Case {
    const char* firstPrice;
    const char* worth;  // nullptr: no description
  };
  // The amount is split from its currency text and multiplied: 0.99 * 150 = 148.5 and 2 * 150 =
  // 300, with the prefix kept. "Free" has no digits, so it becomes the prefix with amount 0, and
  // an empty price leaves the description empty.
  const Case cases[] = {{"US$0.99", "US$148.5"}, {"€2", "€300"}, {"Free", "Free0"}, {"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstPrice);
    // Only the first gem pack's price changes between the rounds. The second value in the
    // description stays US$9.99.
    prices_["GEM_01"] = c.firstPrice;
    shop::ShopPackageItem& t = Tile("GEM_08");
    t.SetInfo(parent_, 0, false);
    EXPECT_EQ(t.i_labelDesc->text(), c.worth ? Format(L("SHOP_PACKAGE_16_DESC_1"), c.worth, "US$9.99") : "");
  }
}

TEST_F(PackageTileTest, DescriptionsFollowThePackageNumberNotThePagePosition) {
  struct Case {
    const char* key;
    int index;  // the page position
    const char* desc;
    std::optional<engine::Color> bottom;
  };
  // The positions are picked to collide with other packages' numbers: GEM_14 sits at 50 and GEM_18
  // at 68. A choice by position would give them the text and colour of GEM_50 and GEM_68.
  const Case cases[] = {
      {"GEM_14", 50, "SHOP_PACKAGE_14_DESC_2", std::nullopt},
      {"GEM_18", 68, "SHOP_PACKAGE_18_DESC_2", std::nullopt},
      {"GEM_50", 3, "SHOP_PACKAGE_50_DESC_1", engine::Color::FromBytes(110, 117, 120)},
      {"GEM_68", 0, "SHOP_PACKAGE_68_DESC_1", engine::Color::FromBytes(188, 102, 255)},
      {"GEM_47", 1, "SHOP_PACKAGE_47_DESC_1", engine::Color::FromBytes(198, 89, 0)},
      {"GEM_46", 2, "SHOP_PACKAGE_46_DESC_1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " at " << c.index);
    shop::ShopPackageItem& t = Listed(c.key, "", 0, 0, "", c.index);
    EXPECT_EQ(t.i_labelDesc->text(), L(c.desc));
    EXPECT_EQ(t.descGradientBottom().has_value(), c.bottom.has_value());
    // The line above only expects, so the test runs on after a mismatch, and both sides are
    // checked before they are dereferenced.
    if (c.bottom && t.descGradientBottom()) {
      EXPECT_EQ(*t.descGradientBottom(), *c.bottom);
    }
  }
  shop::ShopPackageItem& master = Tile("GEM_22");
  // Position 47 is the number of GEM_47, so the other form of the fill is held to the same rule.
  master.SetInfo(parent_, 47, false);
  EXPECT_EQ(master.i_labelDesc->text(), Format(L("SHOP_PACKAGE_22_DESC_2"), "US$29.99"));
}

TEST_F(PackageTileTest, LevelRowsMarkReachedStepsOfABoughtPackage) {
  U().nLevel = 20;
  Bought("BEGINNER", 0, 0);
  shop::ShopPackageItem& beginner = Tile("GEM_08");
  const auto rows = beginner.gameObject().GetComponentsInChildren<shop::StartupPackageItem>();
  ASSERT_EQ(rows.size(), 9u);
  for (shop::StartupPackageItem* r : rows) {
    SCOPED_TRACE(r->m_nLevel);
    // The border is inclusive: the row of level 20 is marked for a player of level 20.
    const bool reached = r->m_nLevel <= 20;
    EXPECT_EQ(r->i_spriteComplete->gameObject().activeSelf(), reached);
    EXPECT_FLOAT_EQ(r->i_spriteBG->color().a, reached ? 0.5f : 1.0f);
  }
  // The row paid at once has a text without a level, while the row at index 2 fills in its level,
  // 20.
  EXPECT_EQ(rows[0]->i_labelDesc->text(), L("START_UP_PACKAGE_INFO_2"));
  EXPECT_EQ(rows[0]->i_labelGem->text(), "x300");
  EXPECT_EQ(rows[2]->i_labelDesc->text(), Format(L("START_UP_PACKAGE_INFO_1"), 20));
  EXPECT_EQ(rows[2]->i_labelGem->text(), "x100");

  // Reached but not bought: no mark, full alpha.
  U().eventPurchasedList.clear();
  U().nLevel = 80;
  // Level 80 is past the step at 45 checked below, so only the missing record can keep its mark
  // off.
  shop::ShopPackageItem& master = Tile("GEM_22");
  const auto mrows = master.gameObject().GetComponentsInChildren<shop::MasterPackageItem>();
  ASSERT_EQ(mrows.size(), 9u);
  EXPECT_FALSE(mrows[1]->i_spriteComplete->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(mrows[1]->i_spriteBG->color().a, 1.0f);
  EXPECT_EQ(mrows[1]->m_nLevel, 45);
  EXPECT_EQ(mrows[1]->GetSecondReward(), "P24_30");
  // The first item label takes the amount after the underscore, so P24_30 gives x30. The second
  // shows the row's own reward of 150.
  EXPECT_EQ(mrows[1]->i_labelItem1->text(), "x30");
  EXPECT_EQ(mrows[1]->i_labelItem2->text(), "x150");
  EXPECT_FALSE(mrows[0]->i_spriteItem1->gameObject().transform().parent()->gameObject().activeSelf())
      << "the step paid at once has no second reward";
}

TEST_F(PackageTileTest, LevelRewardTables) {
  struct Case {
    int level;
    int startup, master, master2, master3;
    const char* second;   // the master row's second reward
    const char* second3;  // the master 3 row's
  };
  // Level 0 is the step paid at once and has an amount in all four tables. A level that a table
  // does not list gives 0 and an empty second reward, as 111 does everywhere.
  const Case cases[] = {{0, 300, 500, 1000, 1000, "", ""},  {15, 50, 0, 0, 0, "", ""},
                        {45, 200, 150, 0, 0, "P24_30", ""}, {80, 0, 250, 0, 0, "P13_100", ""},
                        {100, 0, 0, 350, 0, "", ""},        {102, 0, 0, 0, 150, "", "P44_1"},
                        {110, 0, 0, 0, 150, "", "P46_1"},   {111, 0, 0, 0, 0, "", ""}};
  auto* o = engine::GameObject::Create("Rows", parent_);
  auto* s = o->AddComponent<shop::StartupPackageItem>();
  auto* m = o->AddComponent<shop::MasterPackageItem>();
  auto* m2 = o->AddComponent<shop::Master2PackageItem>();
  auto* m3 = o->AddComponent<shop::Master3PackageItem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // All four components sit on one object and read their own level field, so it is set on each
    // before the tables are asked.
    s->m_nLevel = m->m_nLevel = m2->m_nLevel = m3->m_nLevel = c.level;
    EXPECT_EQ(s->GetReward(), c.startup);
    EXPECT_EQ(m->GetReward(), c.master);
    EXPECT_EQ(m2->GetReward(), c.master2);
    EXPECT_EQ(m3->GetReward(), c.master3);
    EXPECT_EQ(m->GetSecondReward(), c.second);
    EXPECT_EQ(m3->GetSecondReward(), c.second3);
  }
}

}  // namespace
}  // namespace packagetest
