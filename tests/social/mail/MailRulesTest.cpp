// The mailbox's rules without a screen: placing a list answer into the tabs with the one ad
// slot, the mail order (also for ids past ten digits), the take-all sum, the title formats, the
// icon table, the hero text and its star slots, and the lotto ticket's prize rows and notices.
#include <gtest/gtest.h>

#include "engine/ui/Localization.h"
#include "social/mail/MailRules.h"

namespace {

using namespace social::mail;
using net::mail::MailRow;

// Calls the mailbox rules directly on values built in memory and compares the results, with no
// server or screen involved. In the placing and order tests, rows made by Row pass through
// PlaceMails into one list per tab, and Ids reduces a list to its message ids for comparison. Most
// checks are tables of cases whose failure text names the case, and a failed expectation lets the
// remaining cases run. The title test also depends on the static localization table, which it
// fills first and clears at the end.
MailRow Row(std::int64_t id, const std::string& kind, const std::string& info = "", int status = 0,
            const std::string& value = "1") {
  MailRow r;
  r.messageId = id;
  r.rewardKey = kind;
  r.information = info;
  r.status = status;
  r.rewardValue = value;
  return r;
}
// Comparing ids in list order checks at once which mails were kept, which were dropped and how
// they were sorted.
std::vector<std::int64_t> Ids(const std::vector<MessageInfo>& list) {
  std::vector<std::int64_t> out;
  for (const auto& m : list) out.push_back(m.nMessageId);
  return out;
}

TEST(MailRulesTest, RowsGoToTheirTabsWithOneAdMailFirst) {
  // Rows 2 and 3 both carry an ad marker and compete for the one slot, so row 3 must vanish even
  // when ads are allowed. Row 8 has a higher id than row 1 but status 3, so it must still come
  // after it.
  const std::vector<MailRow> rows = {
      Row(1, "COIN"), Row(2, "GEM", "ZEDIZUZ"), Row(3, "GEM", "ZEDIZUZ_B"), Row(4, "BATTLE", "ZEDIZUZ"),
      Row(5, "FMSG"), Row(6, "FRIEND"),         Row(7, "BATTLE_REWARD"),    Row(8, "COIN", "", 3)};
  const struct {
    const char* name;
    bool ads;
    std::vector<MailRow> rows;
    std::vector<std::int64_t> normal;
    // Expected true only when a ZEDIZUZ2 row is present and ads are allowed.
    bool newZedizuz;
  } cases[] = {
      {"ads not ready or refused: no ad mail", false, rows, {1, 8}, false},
      {"ads allowed: the first ad mail only, placed first", true, rows, {2, 1, 8}, false},
      {"a ZEDIZUZ2 row hides every plain ZEDIZUZ row",
       true,
       {Row(1, "COIN"), Row(2, "GEM", "ZEDIZUZ"), Row(9, "GEM", "ZEDIZUZ2")},
       {9, 1},
       true},
      {"ZEDIZUZ2 without ads marks nothing", false, {Row(9, "GEM", "ZEDIZUZ2")}, {}, false},
  };
  for (const auto& c : cases) {
    const MailLists lists = PlaceMails(c.rows, c.ads);
    EXPECT_EQ(Ids(lists.normal), c.normal) << c.name;
    EXPECT_EQ(lists.isNewZedizuz, c.newZedizuz) << c.name;
  }
  const MailLists lists = PlaceMails(rows, true);
  // A battle row with an ad marker stays in its tab and still sorts as an ad mail.
  EXPECT_EQ(Ids(lists.pvp), (std::vector<std::int64_t>{4, 7}));
  // FMSG and FRIEND rows share this tab, and with equal status the higher id comes first.
  EXPECT_EQ(Ids(lists.friends), (std::vector<std::int64_t>{6, 5}));
}

TEST(MailRulesTest, TheOrderIsAdStatusThenNewestAlsoPastTenDigits) {
  // The input is shuffled so that an unsorted list fails. The two largest ids exceed 9999999999,
  // the number the sort text subtracts ids from, so their difference is negative and comparing
  // texts alone could misplace them.
  const std::vector<MailRow> rows = {Row(10, "COIN", "", 3),
                                     Row(11, "COIN", "", 0),
                                     Row(12, "COIN", "", 2),
                                     Row(9, "COIN", "", 0),
                                     Row(20000000000LL, "COIN", "", 0),
                                     Row(10000000001LL, "COIN", "", 0)};
  EXPECT_EQ(Ids(PlaceMails(rows, false).normal),
            (std::vector<std::int64_t>{20000000000LL, 10000000001LL, 11, 9, 12, 10}));
  MessageInfo m;
  m.nMessageId = 12;
  m.nMessageStatus = 3;
  // The text is ad flag, status, then 9999999999 minus the id: 9999999999 - 12 = 9999999987. A
  // newer mail gets a smaller last part and so sorts earlier.
  EXPECT_EQ(SortValue(m), "1_3_9999999987");
  m.strFromUserHero = "ZEDIZUZ";
  m.nMessageId = 9999999999LL - 7;
  // The ad marker turns the leading 1 into 0, which puts the mail ahead of all statuses. The
  // remainder 7 is padded to five digits.
  EXPECT_EQ(SortValue(m), "0_3_00007");
}

TEST(MailRulesTest, GatherKindsNamesAndTheTakeAllSum) {
  for (const char* k : {"COIN", "GEM", "STAMINA", "POINT", "P13"}) EXPECT_TRUE(IsGatherKind(k)) << k;
  for (const char* k : {"GACHA", "LOTTO", "FRIEND", "J101"}) EXPECT_FALSE(IsGatherKind(k)) << k;
  EXPECT_EQ(KindNameKey("COIN"), "MAIL_COIN");
  EXPECT_EQ(KindNameKey("POINT"), "MAIL_POINT");
  // POINT also begins with P but has its own MAIL_ key; P followed by a number takes the item
  // title key.
  EXPECT_EQ(KindNameKey("P13"), "ITEM_TITLE_P13");
  std::vector<MessageInfo> mails(3);
  mails[0].strValues = "100";
  mails[1].strValues = "200";
  mails[2].strValues = "lots";
  // 100 + 200 = 300: a value that isn't a number adds nothing and doesn't spoil the sum.
  EXPECT_EQ(SumValues(mails), 300);
  // A value can arrive wrapped in quote characters, and FromRow strips them.
  MailRow quoted = Row(1, "COIN", "", 0, "\"7\"");
  EXPECT_EQ(FromRow(quoted).strValues, "7");
}

TEST(MailRulesTest, TitlesFormatTheirArgumentAndKeepUnknownPlaceholders) {
  // The DF3 case needs this entry: the 2 after the underscore in DF3_2 selects AWAR_GRADE_2, which
  // reads Silver. AH04_7 puts its 7 in directly.
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nAWAR_GRADE_2,Silver\n");
  engine::ui::Localization::SetLocale("EN_US");
  const struct {
    std::string title, info, expected;
  } cases[] = {
      {"Reward: {0}", "DF3_2", "Reward: Silver"},
      {"Rank {0}", "AH04_7", "Rank 7"},
      {"Rank {0} of {1}", "AH04_7", "Rank 7 of {1}"},
      {"Plain {0}", "", "Plain {0}"},
      {"Rank {0}", "AH04", "Rank "},
  };
  // Empty information leaves {0} standing, while AH04 without an underscore counts as an empty
  // argument and gives "Rank ".
  for (const auto& c : cases) {
    MessageInfo m;
    m.strTitle = c.title;
    m.strFromUserHero = c.info;
    EXPECT_EQ(MailTitle(m), c.expected) << c.title << " " << c.info;
  }
  // The table is static, so entries left here would still be loaded for tests that run later in
  // the same process.
  engine::ui::Localization::Clear();
}

// JGACHA and J101 share a first letter, as do POINT and P13. Were the prefix tested first, JGACHA
// would be taken for a hero piece. The kind SOMETHING shows the fallback icon.
TEST(MailRulesTest, TheIconTableMatchesExactKindsBeforePrefixes) {
  const struct {
    std::string kind, value;
    MailIcon::Kind icon;
    std::string sprite;
    int id;
    std::string amount;
  } cases[] = {
      {"GEM", "50", MailIcon::Kind::Etc, "00_gem_icon", 0, "x 50"},
      {"POINT", "5", MailIcon::Kind::Etc, "00_heart_icon", 0, "x 5"},
      {"INVEN", "5", MailIcon::Kind::Etc, "item_inven", 0, "+ 5"},
      {"LOTTO", "1", MailIcon::Kind::Etc, "lotto", 0, ""},
      {"EBOX2", "1", MailIcon::Kind::Item, "", 503, ""},
      {"JGACHA", "50", MailIcon::Kind::Etc, "item_piece_50", 0, ""},
      {"RGACHA", "7", MailIcon::Kind::Etc, "item_piece_rare", 0, ""},
      {"WGACHA", "103", MailIcon::Kind::Etc, "weapon04_icon", 0, ""},
      {"GACHA", "130", MailIcon::Kind::Etc, "00_col_gg", 0, ""},
      {"GACHA", "135", MailIcon::Kind::Etc, "00_col_bb", 0, ""},
      {"GACHA", "6", MailIcon::Kind::Item, "", 99, ""},
      {"GACHA", "999", MailIcon::Kind::Etc, "00_hero_icon", 0, ""},
      {"J101", "3", MailIcon::Kind::HeroPiece, "", 101, "x 3"},
      {"JGACHA", "10", MailIcon::Kind::Etc, "item_piece_10", 0, ""},
      {"P13", "2", MailIcon::Kind::Item, "", 13, "x 2"},
      {"OP_1", "13", MailIcon::Kind::Etc, "item_cardpack46", 0, ""},
      {"O42", "", MailIcon::Kind::OptionCard, "", 42, ""},
      {"SOMETHING", "", MailIcon::Kind::Etc, "00_message_icon", 0, ""},
  };
  for (const auto& c : cases) {
    const MailIcon i = IconOf(c.kind, c.value);
    EXPECT_EQ(i.kind, c.icon) << c.kind;
    EXPECT_EQ(i.sprite, c.sprite) << c.kind << " " << c.value;
    EXPECT_EQ(i.id, c.id) << c.kind;
    EXPECT_EQ(i.amount, c.amount) << c.kind;
  }
}

TEST(MailRulesTest, HeroTextsAndStarSlots) {
  // Four fields are the short form: the skin falls back to 1 and the potential to 0. In the
  // six-field text they are the fifth and sixth fields.
  const auto four = ReadHeroText("429_1200_3_0");
  ASSERT_TRUE(four);
  EXPECT_EQ(four->skinId, 1);
  EXPECT_EQ(four->potential, 0);
  const auto six = ReadHeroText("429_1200_3_0_2_4");
  ASSERT_TRUE(six);
  EXPECT_EQ(six->skinId, 2);
  EXPECT_EQ(six->potential, 4);
  // Too few fields or a field that isn't a number gives no result at all, rather than a partly
  // filled one.
  for (const char* bad : {"", "429_1", "429_x_1_0", "a_b_c_d"}) EXPECT_FALSE(ReadHeroText(bad)) << bad;
  // The last argument sets the number of slots, 7. The second argument, 2, turns the first two
  // into limit stars, red fills up to slot 6, and slot 7 lies past the maximum of 6, so it stays
  // empty.
  EXPECT_EQ(StarSlots(6, 2, 4, 6, 7),
            (std::vector<std::string>{"limit_star_blue", "limit_star_blue", "team_thumb_star_red",
                                      "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red", ""}));
  // Two red for the fusion, gold up to the third argument, 4, then a clear star up to the maximum
  // of 5.
  EXPECT_EQ(StarSlots(2, 0, 4, 5, 5),
            (std::vector<std::string>{"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold",
                                      "team_thumb_star_gold", "team_thumb_star_clear"}));
  // A fusion of 7 on a maximum of 6: the first slot blue, the rest red.
  EXPECT_EQ(StarSlots(7, 0, 6, 6, 6)[0], "team_thumb_star_blue");
  EXPECT_EQ(StarSlots(7, 0, 6, 6, 6)[1], "team_thumb_star_red");
}

// The prize row follows from how many digits at the end of the number equal the event digit: four
// give row 1, none gives row 5. In event 7, 7377 holds three sevens but ends in only two, so it
// lands in row 3. Only rows 1 and 2 have a notice, with different types per event; the others give
// 0.
TEST(MailRulesTest, LottoPrizeRowsAndNotices) {
  const struct {
    int number, event, row, notice;
  } cases[] = {
      {1111, 1, 1, 18}, {2111, 1, 2, 19}, {3011, 1, 3, 0}, {4001, 1, 4, 0}, {0, 1, 5, 0},
      {7777, 7, 1, 20}, {3777, 7, 2, 21}, {7377, 7, 3, 0}, {1117, 7, 4, 0}, {1111, 7, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrizeRow(c.number, c.event), c.row) << c.number << " in " << c.event;
    EXPECT_EQ(NoticeType(c.number, c.event), c.notice) << c.number << " in " << c.event;
  }
}

}  // namespace
