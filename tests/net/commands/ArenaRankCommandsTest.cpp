// The arena ranking command: its text per league, the reader of "aranking" and the cleaning of
// the player names the rows carry.
#include <gtest/gtest.h>

#include "net/commands/ArenaRankCommands.h"

namespace arena_rank_commands_test {

using namespace net::arenarank;

TEST(ArenaRankCommandsTest, TextAsksTheLeaguesCommand) {
  EXPECT_EQ(RankText(1), "arena.rank.php?arena_type=1");
  EXPECT_EQ(RankText(4), "arena.rank.php?arena_type=4");
  EXPECT_EQ(RankText(10), "event.arena.rank.php?arena_type=10");
}

TEST(ArenaRankCommandsTest, ReadsRowsInOrderWithCleanColouredNames) {
  const auto rows = ReadRankList(
      R"({"result":1,"aranking":[)"
      R"({"ranking":1,"id":"90000000001","score":2100,"name":"\"Ren\\u00e9e\"","color":"ffcc00","level":55,"team":"101,50,5,1,3,3,0,0,0,0|#120"},)"
      R"(7,)"
      R"({"ranking":"2","id":42,"score":1900,"name":"[ff0000]Kai[-]","color":"00ff00","level":"48","team":""}]})");
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].nRank, 1);
  EXPECT_EQ((*rows)[0].nUserId, 90000000001);
  EXPECT_EQ((*rows)[0].nScore, 2100);
  EXPECT_EQ((*rows)[0].strUserName,
            "[ffcc00]Ren\xC3\xA9"
            "e[-]");
  EXPECT_EQ((*rows)[0].nUserLv, 55);
  EXPECT_EQ((*rows)[0].strTeam, "101,50,5,1,3,3,0,0,0,0|#120");
  // A mark inside the name does not colour it twice or end its colour early.
  EXPECT_EQ((*rows)[1].strUserName, "[00ff00]Kai[-]");
  EXPECT_EQ((*rows)[1].nRank, 2);
  EXPECT_EQ((*rows)[1].nUserLv, 48);
}

TEST(ArenaRankCommandsTest, EmptyListReadsAsNoRows) {
  const auto rows = ReadRankList(R"({"result":1,"aranking":[]})");
  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->empty());
}

TEST(ArenaRankCommandsTest, AnswersWithoutAListAreErrors) {
  for (const char* bad : {"not json", R"({"result":1})", R"({"result":1,"aranking":{}})", "[1,2]"})
    EXPECT_FALSE(ReadRankList(bad)) << bad;
}

TEST(ArenaRankCommandsTest, UnescapeIsBounded) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Ren\\u00e9e",
       "Ren\xC3\xA9"
       "e"},
      {"\\u4e2d", "\xE4\xB8\xAD"},
      {"\\ud83d\\ude00!", "\xF0\x9F\x98\x80!"},
      {"a\\u000ab", "a\\u000ab"},  // below 0x20 stays text
      {"a\\u0000b", "a\\u0000b"},
      {"bad\\u12", "bad\\u12"},          // too short
      {"bad\\u12g4", "bad\\u12g4"},      // not hex
      {"lone\\ud83dx", "lone\\ud83dx"},  // a lone surrogate
      {"low\\ude00", "low\\ude00"},
      {"end\\", "end\\"},
      {"a\\\\b\\/c", "a\\b/c"},
      {"\\n\\t", "\\n\\t"},
      {"A\\x41\\101\\!", "AAA!"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnescapeName(c.in), c.out) << c.in;
}

TEST(ArenaRankCommandsTest, ColourMarksAreStripped) {
  EXPECT_EQ(StripColourMarks("[ff0000]Kai[-] [AABBCCDD]X[-]"), "Kai X");
  // Brackets that are no mark stay.
  EXPECT_EQ(StripColourMarks("[b]Kai[12] [ff00]"), "[b]Kai[12] [ff00]");
  // An escaped mark cannot sneak a colour in after unescaping.
  EXPECT_EQ(ShownName("\\u005bff0000]Evil", "ffffff"), "[ffffff]Evil[-]");
}

}  // namespace arena_rank_commands_test
