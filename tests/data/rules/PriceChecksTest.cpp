// Price and reward codes, the purchase checks that show the shortage and return false, the
// capacity and level checks, and the timer price.
#include "RuleFixture.h"

#include "data/rules/RewardCode.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/OptionInfo.h"

namespace ruletest {
namespace {

// One code with the reading expected of it. The tables that use it leave id at 0 for plain amounts
// such as coins, where only count matters.
struct CodeCase {
  const char* code;
  RewardKind kind;
  const char* prefix;
  std::int64_t id, count;
};

// Several prefixes begin with another one: "GACHA_12" would read as gems under "G", "JGACHA" as a
// hero piece under "J" and "OP" as an option under "O" if the shorter prefix were tried first. A
// hero or option code without a count, such as "H45", stands for one. An unknown code gives NONE
// with an empty prefix.
TEST(RewardCodeTest, LongestPrefixFirst) {
  const std::vector<CodeCase> cases = {
      {"C1500", RewardKind::COIN, "C", 0, 1500},
      {"G30", RewardKind::GEM, "G", 0, 30},
      {"GACHA_12", RewardKind::GACHA, "GACHA_", 12, 1},
      {"F20", RewardKind::FRIENDSHIP, "F", 0, 20},
      {"EXP250", RewardKind::EXP, "EXP", 0, 250},
      {"EBOX", RewardKind::GACHA, "EBOX", 0, 1},
      {"EGACHA", RewardKind::PIECE_GACHA, "EGACHA", 0, 1},
      {"P96_1", RewardKind::ITEM, "P", 96, 1},
      {"J17_25", RewardKind::HERO_PIECE, "J", 17, 25},
      {"JGACHA", RewardKind::PIECE_GACHA, "JGACHA", 0, 1},
      {"RGACHA", RewardKind::PIECE_GACHA, "RGACHA", 0, 1},
      {"H45_1", RewardKind::HERO, "H", 45, 1},
      {"H45", RewardKind::HERO, "H", 45, 1},
      {"O30412", RewardKind::OPTION, "O", 30412, 1},
      {"OP", RewardKind::OPTION_PACK, "OP", 0, 1},
      {"OP_RARE", RewardKind::OPTION_PACK, "OP", 0, 1},
      {"W7@3_2", RewardKind::WEAPON, "W", 7, 2},
      {"WGACHA", RewardKind::GACHA, "WGACHA", 0, 1},
      {"STAMINA_60", RewardKind::STAMINA, "STAMINA_", 0, 60},
      {"Cabc", RewardKind::COIN, "C", 0, 0},  // an unreadable amount counts as 0
      {"X5", RewardKind::NONE, "", 0, 0},
      {"", RewardKind::NONE, "", 0, 0},
  };
  for (const CodeCase& c : cases) {
    const RewardCode r = CUtils::ParseRewardCode(c.code);
    EXPECT_EQ(r.kind, c.kind) << c.code;
    EXPECT_EQ(r.prefix, c.prefix) << c.code;
    EXPECT_EQ(r.id, c.id) << c.code;
    EXPECT_EQ(r.count, c.count) << c.code;
  }
  // The number after "@" is the grade and the one after "_" the count, so "W7@3_2" is id 7, grade
  // 3, two pieces.
  EXPECT_EQ(CUtils::ParseRewardCode("W7@3_2").grade, 3);
  // What follows "OP_" is kept as text in detail, while the prefix stays "OP" and the count 1.
  EXPECT_EQ(CUtils::ParseRewardCode("OP_RARE").detail, "RARE");
}

// A screen's own prefix table: the amount is the first field that is not empty after the prefix,
// so "_" after it is passed over; with every field empty the amount is 0.
TEST(RewardCodeTest, ARuleTablesAmountIsTheFirstFieldAfterThePrefix) {
  constexpr RewardCodeRule kRules[] = {{"C", RewardKind::COIN}, {"G", RewardKind::GEM}};
  const std::vector<CodeCase> cases = {
      {"C1500", RewardKind::COIN, "C", 0, 1500}, {"C_1500", RewardKind::COIN, "C", 0, 1500},
      {"G__30", RewardKind::GEM, "G", 0, 30},    {"C_", RewardKind::COIN, "C", 0, 0},
      {"G__", RewardKind::GEM, "G", 0, 0},       {"G", RewardKind::GEM, "G", 0, 0},
  };
  for (const CodeCase& c : cases) {
    const RewardCode r = RewardCode::Parse(c.code, kRules);
    EXPECT_EQ(r.kind, c.kind) << c.code;
    EXPECT_EQ(r.prefix, c.prefix) << c.code;
    EXPECT_EQ(r.count, c.count) << c.code;
  }
}

// The codes both readings meet: the system's own (RewardCode::Parse, the price and bonus
// screens) and a screen's loose table (the reward cells and thumbnails). An amount reads the
// same in both, with or without a "_" after its prefix; an id kind differs only where the
// loose table takes an empty id field as the next field ("P_5", "J_230").
TEST(RewardCodeTest, BothReadingsAgreeOnTheAmountsTheCodesCarry) {
  constexpr RewardCodeRule kLoose[] = {{"EXP", RewardKind::EXP},
                                       {"C", RewardKind::COIN},
                                       {"G", RewardKind::GEM},
                                       {"P", RewardKind::ITEM},
                                       {"J", RewardKind::HERO_PIECE}};
  // Each reading has its own pair of numbers, while kind is shared because both must agree on it.
  // "P_5" shows the split: the system's reading keeps the empty id as 0 and takes 5 as the count,
  // the loose one takes 5 as the id and falls back to a count of 1. "P5", which has no count at
  // all, gives 0 in the first and 1 in the second.
  const struct {
    const char* code;
    RewardKind kind;
    std::int64_t id, count;            // the system's reading
    std::int64_t looseId, looseCount;  // the screen's
  } cases[] = {
      {"C_1500", RewardKind::COIN, 0, 1500, 0, 1500},
      {"C1500", RewardKind::COIN, 0, 1500, 0, 1500},
      {"G_30", RewardKind::GEM, 0, 30, 0, 30},
      {"EXP_300", RewardKind::EXP, 0, 300, 0, 300},
      {"EXP250", RewardKind::EXP, 0, 250, 0, 250},
      {"P5_2", RewardKind::ITEM, 5, 2, 5, 2},
      {"P_5", RewardKind::ITEM, 0, 5, 5, 1},
      {"P5", RewardKind::ITEM, 5, 0, 5, 1},
      {"J17_25", RewardKind::HERO_PIECE, 17, 25, 17, 25},
      {"J_230", RewardKind::HERO_PIECE, 0, 230, 230, 1},
      {"C_x", RewardKind::COIN, 0, 0, 0, 0},  // an amount that does not read counts as 0
  };
  for (const auto& c : cases) {
    const RewardCode standard = RewardCode::Parse(c.code);
    const RewardCode loose = RewardCode::Parse(c.code, kLoose);
    EXPECT_EQ(standard.kind, c.kind) << c.code;
    EXPECT_EQ(loose.kind, c.kind) << c.code;
    EXPECT_EQ(standard.id, c.id) << c.code;
    EXPECT_EQ(standard.count, c.count) << c.code;
    EXPECT_EQ(loose.id, c.looseId) << c.code;
    EXPECT_EQ(loose.count, c.looseCount) << c.code;
  }
  // A code of no known kind is nothing to either.
  EXPECT_EQ(RewardCode::Parse("Q_5").kind, RewardKind::NONE);
  EXPECT_EQ(RewardCode::Parse("Q_5", kLoose).kind, RewardKind::NONE);
}

TEST(PriceCodeTest, AmountIconAndTimerPrice) {
  // The price is the count of the code, never its id: "P24_2" costs 2, not 24. An unknown code and
  // an item code without a count both give 0, so a result of 0 does not tell the two apart.
  EXPECT_EQ(CUtils::GetPrice("G300"), 300);
  EXPECT_EQ(CUtils::GetPrice("P24_2"), 2);
  EXPECT_EQ(CUtils::GetPrice("J17_25"), 25);
  EXPECT_EQ(CUtils::GetPrice("X5"), 0);
  EXPECT_EQ(CUtils::GetPrice("P24"), 0);
  // The id is padded to two digits in the icon name, so 5 becomes "05". A hero piece has no icon
  // name here and gives an empty string.
  EXPECT_EQ(CUtils::GetPriceIconName("P5_10"), "item_thumbnail_05");
  EXPECT_EQ(CUtils::GetPriceIconName("J17_25"), "");
  EXPECT_EQ(CUtils::GetPriceIconName("F10"), "heart");

  // Remaining time, full time and the gems expected for them.
  struct TimerCase {
    int left, full, gems;
  };
  // The pairs 60/61 and 300/301 sit on either side of the point where finishing stops being free,
  // and that point moves with the full time. The price grows more slowly than the time: a full
  // timer of 86400 costs 65, and one seven times as long costs only twice that, 130.
  for (const TimerCase& c : std::vector<TimerCase>{{60, 3000, 0},
                                                   {61, 3000, 1},
                                                   {300, 3600, 0},
                                                   {301, 3600, 1},
                                                   {1800, 3600, 3},
                                                   {3600, 3600, 5},
                                                   {43200, 86400, 34},
                                                   {86400, 86400, 65},
                                                   {604800, 604800, 130}})
    EXPECT_EQ(CUtils::GetTimerGems(c.left, c.full), c.gems) << c.left << " of " << c.full;
  // The values fit one item for each started five: 7 needs 2, 10 still needs 2, and 11 needs a
  // third.
  EXPECT_EQ(CUtils::GetQuickItem(7), 2);
  EXPECT_EQ(CUtils::GetQuickItem(10), 2);
  EXPECT_EQ(CUtils::GetQuickItem(11), 3);
}

TEST_F(RuleTest, GemAndCoinShortageOpenTheMiniShopOnlyWhenAsked) {
  account().nGems = 299;
  account().nCoins = 5000000000LL;  // 64-bit coins
  // With false the check only answers: neither the shop nor the error popup may appear, although
  // one gem is missing.
  EXPECT_FALSE(CUtils::CheckBeforeBuy("G300", false));
  EXPECT_TRUE(miniShop->calls.empty());
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  EXPECT_FALSE(CUtils::CheckBeforeBuy("G300", true));
  // The shop is given the full price of 300, not the single gem that is short.
  EXPECT_EQ(miniShop->calls, (std::vector<RecordingMiniShop::Call>{{MiniShopMode::GEMS, 300, 0}}));
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_TRUE(ErrorPopupUI::Instance().MiniShopShown());
  // The popup is hidden first, so that the passing checks below start with nothing on screen.
  ErrorPopupUI::Instance().Hide();
  EXPECT_TRUE(CUtils::CheckBeforeBuy("G299", true));
  // 4000000000 is beyond a signed 32-bit int, whose limit is 2147483647, so this passes only if
  // price and balance both stay 64-bit.
  EXPECT_TRUE(CUtils::CheckBeforeBuy("C4000000000", true));
  // A weapon code is no price that can run short, so the check lets it through.
  EXPECT_TRUE(CUtils::CheckBeforeBuy("W12", true));
  EXPECT_EQ(miniShop->calls.size(), 1u);
  // The popup is reached through a static Instance(), so it is ended here and not left over for
  // the next test.
  ErrorPopupUI::Kill();
}

TEST_F(RuleTest, ItemAndPieceShortagesShowTheirToastOrTheStaminaPage) {
  account().itemList.Set("P24", 1);
  account().itemList.Set("P5", 3);
  account().itemList.Set("J17", 10);
  // A shortage of P24 goes to the stamina shop instead of a toast. The second recorded number is
  // the amount required, 2, not the one that is missing.
  EXPECT_FALSE(CUtils::CheckBeforeBuy("P24_2", true));
  EXPECT_EQ(staminaShop->calls, (std::vector<RecordingStaminaShop::Call>{{2, 2}}));
  EXPECT_EQ(ToastText(), "");
  account().itemList.Set("P24", 2);
  EXPECT_TRUE(CUtils::CheckBeforeBuy("P24_2", true));

  // The toast names the gap as well as both totals: 25 needed - 10 owned = 15. For P5 below it is
  // 10 - 3 = 7.
  EXPECT_FALSE(CUtils::CheckBeforeBuy("J17_25", true));
  EXPECT_EQ(ToastText(), "Arthur piece: 15 missing (10 of 25)");
  EXPECT_FALSE(CUtils::CheckBeforeBuy("P5_10", true));
  EXPECT_EQ(ToastText(), "Stamina potion: 7 missing (3 of 10)");
  account().nFriendshipPoint = 4;
  EXPECT_FALSE(CUtils::CheckBeforeBuy("F10", true));
  EXPECT_EQ(ToastText(), "Hearts 4/10");
  // Find can give null, so -1 stands in for a missing entry and the comparison fails cleanly
  // without reading through the pointer.
  EXPECT_EQ(account().itemList.Find("P5") ? *account().itemList.Find("P5") : -1, 3);  // nothing spent
}

// A product code is first looked up in dicItemPriceData, and the strPrice of that row is then read
// as a price code. STAMINA_60 is therefore a key here and not an amount of stamina: its price is
// "G50".
TEST_F(RuleTest, ProductCodesGoThroughThePriceTable) {
  auto row = std::make_shared<ItemPriceInfo>();
  row->strId = "STAMINA_60";
  row->strPrice = "G50";
  tables().dicItemPriceData.Set("STAMINA_60", row);
  auto piece = std::make_shared<ItemPriceInfo>();
  piece->strPrice = "P5_2";
  tables().dicItemPriceData.Set("PIECE_BOX", piece);
  EXPECT_EQ(CUtils::GetPriceBuyCode("STAMINA_60"), 50);
  // The row exists, but a price paid in items reads as 0, the same answer as for an unknown
  // product. A 0 from GetPriceBuyCode therefore does not mean free.
  EXPECT_EQ(CUtils::GetPriceBuyCode("PIECE_BOX"), 0);
  EXPECT_EQ(CUtils::GetPriceBuyCode("NO_SUCH"), 0);
  account().nGems = 10;
  EXPECT_FALSE(CUtils::CheckBeforeBuyCode("STAMINA_60"));
  EXPECT_EQ(miniShop->calls, (std::vector<RecordingMiniShop::Call>{{MiniShopMode::GEMS, 50, 0}}));
  ErrorPopupUI::Instance().Hide();
  // An unknown product is refused quietly. There is no price to be short of, so the shop must not
  // open a second time.
  EXPECT_FALSE(CUtils::CheckBeforeBuyCode("NO_SUCH"));
  EXPECT_EQ(miniShop->calls.size(), 1u);
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  ErrorPopupUI::Kill();
}

TEST_F(RuleTest, CapacityAndLevelChecksReportTheirShortage) {
  account().nLevel = 3;
  account().nMaxInven = 100;
  for (int id = 1; id <= 98; ++id) {
    MyHeroInfo h;
    h.nId = id;
    // The stamp lies in the future, so these rentals are still running. They leave 98 - 3 = 95
    // heroes that count towards the limit of 100.
    h.nSubStat3 = id <= 3 ? 2099123123 : 0;  // three rented heroes do not take room
    account().heroList.Set(id, h);
  }
  // 95 + 50 is far over the limit, so only the level lets this pass. The level is raised to 4 next
  // so that the limit applies.
  EXPECT_TRUE(CUtils::CheckInventory(50));  // level 3 always passes
  account().nLevel = 4;
  // 95 + 5 = 100 fills the inventory exactly and is allowed, while 95 + 6 = 101 is not. The shop
  // call then carries the 95 counted heroes and the 6 wanted.
  EXPECT_TRUE(CUtils::CheckInventory(5));
  EXPECT_TRUE(miniShop->calls.empty());
  EXPECT_FALSE(CUtils::CheckInventory(6));
  EXPECT_EQ(miniShop->calls, (std::vector<RecordingMiniShop::Call>{{MiniShopMode::INVENTORY, 95, 6}}));
  ErrorPopupUI::Instance().Hide();

  account().nCurrentStamina = 5;
  EXPECT_FALSE(CUtils::CheckStamina(6));
  // The first number is 1 here and 2 for a P24 shortage, which tells the two ways into the stamina
  // shop apart. The second is again the amount required.
  EXPECT_EQ(staminaShop->calls, (std::vector<RecordingStaminaShop::Call>{{1, 6}}));
  EXPECT_TRUE(CUtils::CheckStamina(5));

  // The quiet form has to run before the one that shows a toast, or the empty text expected below
  // would prove nothing.
  EXPECT_FALSE(CUtils::CheckUserLevel(10, false));
  EXPECT_EQ(ToastText(), "");
  EXPECT_FALSE(CUtils::CheckUserLevel(10, true));
  EXPECT_EQ(ToastText(), "Level 4/10");
  // The upper bound is inclusive: level 4 passes a limit of 4.
  EXPECT_TRUE(CUtils::CheckUserUnderLevel(4, true));

  account().nCurrentFriendsCount = 30;
  account().nFriendCount = 30;
  // A full list already fails: at 30 of 30 there is no room for one more.
  EXPECT_FALSE(CUtils::CheckFriendCount());
  EXPECT_EQ(ToastText(), "Friends 30/30");
  ErrorPopupUI::Kill();
}

TEST_F(RuleTest, TeamLookupsAndOptionCardSortText) {
  account().nCurrentTeam = 3;
  // Hero 11 is in the first and third slot, so the leader lookup and the position lookup give
  // different places for the same hero.
  account().nHeroTeamList_3 = {11, 12, 11, 0, 0};
  EXPECT_EQ(CUtils::GetCurrentLeaderId(), 11);
  EXPECT_EQ(CUtils::GetCurrentPosition(11), 3);  // the later slot
  EXPECT_EQ(CUtils::GetTeamPosition(12, 3), 2);
  EXPECT_EQ(CUtils::GetTeamPosition(0, 9), 4);  // outside 1 to 5: four zero slots
  account().nCurrentTeam = 0;
  // Team 0 matches no list, so there is no leader and the id is 0.
  EXPECT_EQ(CUtils::GetCurrentLeaderId(), 0);

  auto card = std::make_shared<OptionInfo>();
  card->nId = 30412;
  card->nRarity = 4;
  card->nLevel = 7;
  tables().dicOptionData.Set(30412, card);
  using O = tavrik::SortingOrderTypes;
  // The keys are compared as text, so numbers have a fixed width and a descending sort stores
  // complements. Level 7 is "07" ascending and 100 - 7 = 93 descending; rarity 4 is 4 or 10 - 4 =
  // 6. The card id comes last and separates cards that are otherwise equal.
  EXPECT_EQ(CUtils::GetOptionCardSortValue("30412", 1, "BLUE", false, O::ASCENDING), "94_07_30412");
  EXPECT_EQ(CUtils::GetOptionCardSortValue("30412", 1, "BLUE", false, O::DESCENDING), "06_93_30412");
  // Only the leading digit changes with the sort name: 0 for BLUE, 3 for GOLD.
  EXPECT_EQ(CUtils::GetOptionCardSortValue("30412", 1, "GOLD", false, O::DESCENDING), "36_93_30412");
  // LEVEL puts the level complement in front of the rarity digit, 93 then 6. With the flag set,
  // the next case keeps the plain values, 07 then 4, even in descending order.
  EXPECT_EQ(CUtils::GetOptionCardSortValue("30412", 1, "LEVEL", false, O::DESCENDING), "936_93_30412");
  EXPECT_EQ(CUtils::GetOptionCardSortValue("30412", 1, "LEVEL", true, O::DESCENDING), "074_07_30412");
  // The count of 12 is stored as 9999999 - 12 = 9999987, followed by the rarity digit 6, so larger
  // counts give smaller keys.
  EXPECT_EQ(CUtils::GetOptionCardSortValue("30412", 12, "SORT_COUNT", false, O::DESCENDING), "99999876_93_30412");
}

}  // namespace
}  // namespace ruletest
