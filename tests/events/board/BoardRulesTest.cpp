// The benefits board's rules without a screen: the offer kinds by their exact keys, the days
// left against the device's UTC clock, the banners' group order with unknown keys dropped and
// unreadable entries skipped; the watch-ad board's slot looks by code; the gem offer's key.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateTime.h"
#include "events/board/AlbaPopupUI.h"
#include "events/board/BonusBenefitPopup.h"
#include "net/commands/EventBoardCommands.h"
#include "net/commands/PromotionCommands.h"
#include "shop/gem/GemShopStandIns.h"

using tavrik::BonusBenefitPopup;
using tavrik::BonusBenefitPopupItem;
using Types = BonusBenefitPopupItem::Types;

namespace {

// The parser neither folds case nor trims: "golden" and "GOLDEN " with its trailing space both
// come out as UNKNOWN. A key also need not resemble its kind, since "NY" gives PACK_LUCKY and
// "MASTER" gives PACK_EXPERT, so renaming an enumerator must not change the key.
TEST(BoardKinds, KeysMatchExactlyAndNoKeyGivesTheChestOrThePresent) {
  struct Case {
    const char* ekey;
    Types type;
  };
  const Case cases[] = {
      {"GOLDEN", Types::PACK_GOLDEN},
      {"golden", Types::UNKNOWN},
      {"GOLDEN ", Types::UNKNOWN},
      {"NY", Types::PACK_LUCKY},
      {"MASTER", Types::PACK_EXPERT},
      {"MASTER_3", Types::PACK_CONQUEROR},
      {"EVENT_CONNECT_TYPE1", Types::NORMAL_DAILY_ATTENDANCE},
      {"EVENT_CALENDER", Types::EVENT_LOGIN_CHECK_REWARD},
      {"SP_CHALLENGE", Types::NORMAL_SPECIAL_CHALLENGE},
      {"", Types::UNKNOWN},
  };
  for (const Case& c : cases) EXPECT_EQ(BonusBenefitPopupItem::ParseType(c.ekey), c.type) << c.ekey;
  // A kind can have no background name at all, so a caller has to handle null before using the
  // result as text.
  EXPECT_EQ(BonusBenefitPopupItem::BackgroundOf(Types::EVENT_XMAS_PRESENT), nullptr);
  EXPECT_STREQ(BonusBenefitPopupItem::BackgroundOf(Types::EVENT_GOLDEN_CHEST), "bg_goldenChest");
}

TEST(BoardKinds, TheInfoTextAndTheLimitedFrameFollowTheKindClasses) {
  EXPECT_STREQ(BonusBenefitPopupItem::GetLocaleInfoText(Types::PACK_BLUE_SKY), "BB_EVENT_LIMIT_INFO");
  EXPECT_STREQ(BonusBenefitPopupItem::GetLocaleInfoText(Types::PACK_DAILY), "BB_SPECIAL_INFO");
  EXPECT_STREQ(BonusBenefitPopupItem::GetLocaleInfoText(Types::PACK_STARTUP), "BB_LV_RESTRICT_INFO");
  // A kind with no info line gives an empty string and not null; EXPECT_STREQ would fail on null
  // here.
  EXPECT_STREQ(BonusBenefitPopupItem::GetLocaleInfoText(Types::NORMAL_HERO_PRESENT), "");
  using X = tavrik::BonusBenefitPopupItemExtension;
  EXPECT_TRUE(X::IsLimitTimePackage(Types::PACK_ANNIVERSARY));
  // Being a package is not enough for the limited class: PACK_LUCKY is one and still stays out.
  EXPECT_FALSE(X::IsLimitTimePackage(Types::PACK_LUCKY));
  EXPECT_TRUE(X::IsEvent(Types::EVENT_LOGIN_CHECK_REWARD));
  EXPECT_TRUE(X::IsNormal(Types::NORMAL_DAILY_ATTENDANCE));
  EXPECT_FALSE(X::IsNormal(Types::EVENT_PAYMENT));
}

// 2026-03-01 15:00 UTC.
constexpr std::int64_t kBoardRulesAfternoon = 1772377200;

TEST(BoardDays, TheEndIsReadAsUtcAgainstTheDeviceClock) {
  // Ties the constant to its calendar time first, because each remaining time below is worked out
  // from 15:00 UTC.
  ASSERT_EQ(engine::DateTime::FromCivil(2026, 3, 1, 15).UnixSeconds(), kBoardRulesAfternoon);
  // An end at hour 00 of the next day leaves 9 hours: no zone shift, no server time gap.
  const auto nine = BonusBenefitPopup::FromServer("OPEN_PICKUP", true, 2026030200, kBoardRulesAfternoon);
  EXPECT_EQ(nine.timeType, BonusBenefitPopupItem::RemainTimeTypes::LEFT_DAYS);
  // The end stamp reads as year, month, day and hour, so 2026030200 is 2 March at 00. From 15:00
  // the day before that is 9 hours, or 9 * 3600 = 32400 seconds.
  EXPECT_EQ(nine.remainSeconds, 32400);
  EXPECT_TRUE(nine.showMark);
  // An end of -1 means no end: it is not read as a date, and it comes back as ALWAYS with -1
  // seconds.
  const auto open = BonusBenefitPopup::FromServer("GOLDEN", false, -1, kBoardRulesAfternoon);
  EXPECT_EQ(open.timeType, BonusBenefitPopupItem::RemainTimeTypes::ALWAYS);
  EXPECT_EQ(open.remainSeconds, -1);
  const auto past = BonusBenefitPopup::FromServer("ADD_PURCHASE_BONUS", false, 2026030110, kBoardRulesAfternoon);
  // An end already passed is not clamped to zero: hour 10 seen from hour 15 gives -18000 seconds.
  EXPECT_EQ(past.remainSeconds, -5 * 3600);
}

TEST(BoardAnswer, GroupsGoInOrderUnknownKeysDropAndBadEntriesAreSkipped) {
  // The groups come out of the text in another order; the board shows 1, 2, 3.
  const std::string text = R"({"result":1,"popuplist":{
      "3":[{"ekey":"SP_CHALLENGE","mark":1,"retime":-1}],
      "1":[{"ekey":"GOLDEN","mark":0,"retime":"2026031000"},{"ekey":"golden","mark":1,"retime":-1},
           {"mark":1,"retime":-1},"junk"],
      "2":[{"ekey":"OPEN_PICKUP","mark":1,"retime":2026030200},{"ekey":"HALLOWEEN_BOX","mark":0,"retime":-1}]}})";
  // The end time may arrive as a number or as quoted digits; group 1 quotes it and group 2 does
  // not, and both must read.
  const auto read = net::board::ReadMain(text);
  ASSERT_TRUE(read) << read.error();
  // Counts only entries the reader can't use: the object without "ekey" and the bare string. The
  // unknown keys "golden" and "HALLOWEEN_BOX" are readable, so they pass here and drop out later
  // in Ordered.
  EXPECT_EQ(read->skipped, 2);
  const auto banners = BonusBenefitPopup::Ordered(read->answer, kBoardRulesAfternoon);
  // Five entries were read and two have unknown keys, which leaves three. The assert stops the
  // test before the indexing below could run past the end.
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_EQ(banners[0].type, Types::PACK_GOLDEN);
  // From 1 March at 00 to 10 March at 00 is 9 days; taking off the 15 hours already gone leaves
  // 723600 seconds.
  EXPECT_EQ(banners[0].remainSeconds, 9 * 86400 - 15 * 3600);
  EXPECT_EQ(banners[1].type, Types::EVENT_GACHA_WHEEL);
  EXPECT_EQ(banners[2].type, Types::NORMAL_SPECIAL_CHALLENGE);
  // Unlike a bad entry, a bad frame fails the whole answer: "popuplist" has to be present and has
  // to be an object, even when "result" is 1.
  for (const char* bad : {"not json", "[]", R"({"result":1})", R"({"popuplist":[]})"})
    EXPECT_FALSE(net::board::ReadMain(bad)) << bad;
  // A missing group is an empty one.
  const auto partial = net::board::ReadMain(R"({"popuplist":{"2":[{"ekey":"HERO_GIFT","mark":0,"retime":-1}]}})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(BonusBenefitPopup::Ordered(partial->answer, kBoardRulesAfternoon).size(), 1u);
}

TEST(AdSlots, EachCodeKindHasItsIconAndLabel) {
  struct Case {
    const char* code;
    const char* icon;
    int item;
    const char* label;
  };
  // The kind decides which trailing fields matter. For C, G and S the fifth field is the count,
  // while P takes its item id there and its count from the sixth, so P_0_0_0_33_2 is item 33 with
  // "x2". GACHA and OP pick their icon by the sixth, and OP falls back to the plain card pack for
  // 9.
  const Case cases[] = {
      {"C_0_0_0_500_0", "coin", 0, "x500"},
      {"G_0_0_0_20_0", "gem", 0, "x20"},
      {"S_0_0_0_30_0", "00_stam_icon", 0, "x30"},
      {"P_0_0_0_33_2", "", 33, "x2"},
      {"GACHA_0_0_0_1_5", "item_thumbnail_96", 0, ""},
      {"GACHA_0_0_0_1_4", "item_thumbnail_99", 0, ""},
      {"GACHA_0_0_0_1_1", "00_hero_icon", 0, ""},
      {"OP_0_0_0_1_15", "item_cardpack15", 0, ""},
      {"OP_0_0_0_1_9", "item_cardpack", 0, ""},
      {"JGACHA_0_0_0_1_1", "item_piece", 0, ""},
      {"EGACHA_0_0_0_1_1", "item_piece_event", 0, ""},
      {"REFRESH_INFINITY_0_0_0_1_1", "reset_infinity", 0, ""},
  };
  for (const Case& c : cases) {
    const auto look = events::AlbaPopupUI::LookOf(c.code);
    EXPECT_TRUE(look.known) << c.code;
    // A zero item in the table marks a slot drawn by sprite name; otherwise the look carries an
    // item id, and the icon name is not compared.
    EXPECT_EQ(look.itemIcon, c.item != 0) << c.code;
    if (c.item) EXPECT_EQ(look.itemId, c.item) << c.code;
    else EXPECT_EQ(look.icon, c.icon) << c.code;
    EXPECT_EQ(look.label, c.label) << c.code;
  }
  EXPECT_FALSE(events::AlbaPopupUI::LookOf("H_0_0_0_1_1").known);
  // A known kind with an unreadable item id is reported as unknown too, instead of becoming item
  // 0.
  EXPECT_FALSE(events::AlbaPopupUI::LookOf("P_0_0_0_x_2").known);
}

TEST(AdAnswers, TheCountAndTheDealMustRead) {
  // A count sent as quoted digits reads as a number, but a missing one is an error and not zero.
  EXPECT_EQ(net::promotion::ReadInfo(R"({"result":1,"p_current_cnt":"3"})")->p_current_cnt, 3);
  EXPECT_FALSE(net::promotion::ReadInfo(R"({"result":1})"));
  EXPECT_EQ(net::promotion::ReadReset(R"({"slot_data":["C_0_0_0_5_0","G_0_0_0_1_0"]})")->slot_data.size(), 2u);
  // Slots that are not text fail the deal as a whole; they are not skipped as bad banners are.
  EXPECT_FALSE(net::promotion::ReadReset(R"({"slot_data":[1,2]})"));
  EXPECT_FALSE(net::promotion::ReadReset("<html>"));
  EXPECT_EQ(net::promotion::SlotText("2"), "promotion.set.reward.php?slot=2");
  // The quest data is percent-encoded, so its & and = stay inside one value; left raw, "x=1" would
  // become a parameter of its own.
  EXPECT_EQ(net::board::EventQuestText("L10&x=1"), "profile.event.quest.php?quest_data=L10%26x%3D1");
}

TEST(GemOffer, TheTileKeyHasTwoDigitsAtLeast) {
  EXPECT_EQ(shop::GuerrilaEventPopupDetail::PackageKey(7), "GEM_07");
  EXPECT_EQ(shop::GuerrilaEventPopupDetail::PackageKey(60), "GEM_60");
  // Two digits is a minimum width, not a cut: 7 is padded to 07 and 200 keeps all three.
  EXPECT_EQ(shop::GuerrilaEventPopupDetail::PackageKey(200), "GEM_200");
}

}  // namespace
