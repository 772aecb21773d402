// The entry reward popup's reading of reward codes: the rule order (draw tickets before gems
// and pieces), the icons of draws and card packs by their kind field, the fitted widths and the
// counts, and codes it does not draw.
#include <gtest/gtest.h>

#include <string>

#include "guild/services/GuildRewardCode.h"

using guild::GuildRewardLook;
using guild::ReadGuildReward;
using Source = GuildRewardLook::Source;

namespace {

TEST(GuildRewardCode, EachKindHasItsIconWidthAndCount) {
  const struct {
    const char* code;
    Source source;
    const char* icon;
    int id, width;
    const char* count;
  } cases[] = {
      {"C_30000", Source::MISC, "coin", 0, 82, "x30000"},
      {"JGACHA_10", Source::MISC, "item_piece", 0, 82, "x10"},
      {"GACHA_5_2", Source::MISC, "item_thumbnail_96", 0, 82, "x2"},
      {"GACHA_4_1", Source::MISC, "item_thumbnail_99", 0, 82, "x1"},
      {"GACHA_6_3", Source::MISC, "00_hero_icon", 0, 82, "x3"},
      {"OP_15_3", Source::MISC, "item_cardpack15", 0, 70, "x3"},
      {"OP_1_1", Source::MISC, "item_cardpack_p", 0, 70, "x1"},
      {"OP_2_4", Source::MISC, "item_cardpack46", 0, 70, "x4"},
      {"OP_19_1", Source::MISC, "item_cardpack", 0, 70, "x1"},
      {"G_100", Source::MISC, "gem", 0, 100, "x100"},
      {"F_500", Source::MISC, "heart", 0, 100, "x500"},
      // Hero pieces and items draw their thumbnail and no count.
      {"J101_5", Source::HERO, "", 101, 100, ""},
      {"P24_3", Source::ITEM, "", 24, 100, ""},
  };
  for (const auto& c : cases) {
    const GuildRewardLook look = ReadGuildReward(c.code);
    EXPECT_EQ(look.source, c.source) << c.code;
    EXPECT_EQ(look.icon, c.icon) << c.code;
    EXPECT_EQ(look.id, c.id) << c.code;
    EXPECT_EQ(look.width, c.width) << c.code;
    EXPECT_EQ(look.count, c.count) << c.code;
  }
}

TEST(GuildRewardCode, CodesOfNoKnownKindDrawNothing) {
  for (const char* code : {"", "X5", "W101@3_1", "STAMINA_5", "H664_1"})
    EXPECT_EQ(ReadGuildReward(code).source, Source::NONE) << code;
}

}  // namespace
