// The calendar day's and the stamp slot's readings of reward codes, side by side.
#include <gtest/gtest.h>

#include <string>

#include "events/calendar/RewardCellRules.h"

using events::DayRewardLook;
using events::RewardCellIcon;
using events::RewardCellLook;
using events::RewardCellRule;
using events::StampRewardLook;

namespace {

struct Side {
  RewardCellIcon icon;
  std::string etcOrId;  // the misc icon's name, or the id as text
  const char* count;    // nullptr: the count label is left as it was
};

std::string What(const RewardCellLook& l) { return l.icon == RewardCellIcon::ETC ? l.etcIcon : std::to_string(l.id); }

void Expect(const RewardCellLook& l, const Side& s, const std::string& where) {
  EXPECT_EQ(l.icon, s.icon) << where;
  EXPECT_EQ(What(l), s.etcOrId) << where;
  EXPECT_EQ(l.hasCount, s.count != nullptr) << where;
  if (s.count) {
    EXPECT_EQ(l.count, s.count) << where;
  }
}

}  // namespace

TEST(RewardCellRules, EachCodeReadsByItsFirstRuleOnADayAndOnAStampSlot) {
  using I = RewardCellIcon;
  const struct {
    const char* code;
    RewardCellRule rule;
    Side day, stamp;
  } cases[] = {
      {"C5000", RewardCellRule::COIN, {I::ETC, "00_coin_icon", "x5000"}, {I::ETC, "00_coin_icon", "x5000"}},
      // A gacha is never read as gems: the hero icon with its number on a day, item 96 on a slot.
      {"GACHA_28", RewardCellRule::GACHA, {I::ETC, "00_hero_icon", "x28"}, {I::ITEM, "96", ""}},
      {"GACHA_35", RewardCellRule::GACHA, {I::ETC, "00_hero_icon", "x35"}, {I::ETC, "u2", ""}},
      {"GACHA_130", RewardCellRule::GACHA, {I::ETC, "00_hero_icon", "x130"}, {I::ETC, "00_col_gg", ""}},
      {"GACHA_77", RewardCellRule::GACHA, {I::ETC, "00_hero_icon", "x77"}, {I::ETC, "00_hero_icon", ""}},
      // Gems read the text after the letter as it stands.
      {"GEM_5", RewardCellRule::GEM, {I::ETC, "00_gem_icon", "xEM_5"}, {I::ETC, "00_gem_icon", "xEM_5"}},
      {"S30", RewardCellRule::STAMINA, {I::ETC, "00_stam_icon", "x30"}, {I::ETC, "00_stam_icon", "x30"}},
      {"JGACHA", RewardCellRule::JGACHA, {I::ETC, "item_piece", "x1"}, {I::ETC, "item_piece", "x1"}},
      {"RGACHA_50", RewardCellRule::RGACHA, {I::ETC, "item_piece_rare", "x1"}, {I::ETC, "item_piece_rare", "x1"}},
      {"J130_10", RewardCellRule::PIECE, {I::PIECE, "130", "x10"}, {I::PIECE, "130", "x10"}},
      {"OP", RewardCellRule::OP_EXACT, {I::KEEP, "0", nullptr}, {I::ETC, "item_cardpack", ""}},
      {"OP_103", RewardCellRule::OP_PACK, {I::ETC, "item_cardpack", "x103"}, {I::ETC, "item_cardpack_p56", ""}},
      {"OP_7", RewardCellRule::OP_PACK, {I::ETC, "item_cardpack", "x7"}, {I::ETC, "item_cardpack", ""}},
      {"O10101", RewardCellRule::OPTION, {I::OPTION, "10101", ""}, {I::OPTION, "10101", ""}},
      // An item of count 1 shows no count on a slot only.
      {"P96_1", RewardCellRule::ITEM, {I::ITEM, "96", "x1"}, {I::ITEM, "96", ""}},
      {"P7_3", RewardCellRule::ITEM, {I::ITEM, "7", "x3"}, {I::ITEM, "7", "x3"}},
      {"H25", RewardCellRule::HERO, {I::HERO, "25", "x1"}, {I::HERO, "25", ""}},
      {"W12@3_1", RewardCellRule::OTHER, {I::NONE, "0", nullptr}, {I::NONE, "0", nullptr}},
      {"", RewardCellRule::OTHER, {I::NONE, "0", nullptr}, {I::NONE, "0", nullptr}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayRewardLook(c.code).rule, c.rule) << c.code;
    Expect(DayRewardLook(c.code), c.day, std::string("day ") + c.code);
    Expect(StampRewardLook(c.code), c.stamp, std::string("stamp ") + c.code);
  }
  EXPECT_EQ(DayRewardLook("J130_10").size, 56);
  EXPECT_EQ(DayRewardLook("P96_1").head, "P96");
}
