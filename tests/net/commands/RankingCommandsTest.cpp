// The ranking commands: the exact texts of the lists, past seasons and event rankings, the list
// reader (rows joined with their details, names cleaned with their marks disabled, the token),
// and the event readers; broken answers are errors, not rows.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ColorMarks.h"
#include "net/commands/CommandMeet.h"
#include "net/commands/RankingCommands.h"

namespace ranking_commands_test {

using namespace net::ranking;

// Checks the ranking requests as exact strings and the readers on literal answers. ReadList takes
// its rows from total_ranking and looks up each one's details by id in detail_ranking, while the
// player's own standing comes from user_ranking under different key names. Names pass through
// ShownName, which cleans them and adds the row's colour marks, so the tests strip those marks or
// compare with another ShownName call. The event readers have their own answer shapes, and the
// closing rows join requests and readers for the shared command checks.
TEST(RankingCommandsTest, TextsNameTheirListsAndIndexes) {
  // The index given to OldListText counts only for guilds here: 230 is written for GUILD but
  // becomes 0 for USER. The all parameter appears only in the two DEFENSE texts, which pass the
  // flag.
  const struct {
    std::string text, expected;
  } rows[] = {
      {ListText(ListType::USER), "ranking.list.php?ranking_type=user&index=0"},
      {ListText(ListType::GUILD), "ranking.list.php?ranking_type=guild&index=0"},
      {ListText(ListType::DEFENSE, false), "ranking.list.php?ranking_type=defense&index=0&all=0"},
      {ListText(ListType::DEFENSE, true), "ranking.list.php?ranking_type=defense&index=0&all=1"},
      {ListText(ListType::ANNH), "ranking.list.php?ranking_type=annh&index=0"},
      {OldListText(ListType::USER, 230), "ranking.old.list.php?ranking_type=user&index=0"},
      {OldListText(ListType::GUILD, 230), "ranking.old.list.php?ranking_type=guild&index=230"},
      {OldListText(ListType::ANNH, 0), "ranking.old.list.php?ranking_type=annh&index=0"},
      {HuntInfoText(), "hunt.info.php?"},
      {HuntRankText(), "hunt.rank.php?"},
      {LevelRankText(), "level.rank.php?"},
  };
  for (const auto& r : rows) EXPECT_EQ(r.text, r.expected);
}

TEST(RankingCommandsTest, NamesAreUnescapedOnceAndTheirMarksCannotRestyleARow) {
  // Quotes go, escapes resolve, an unknown escape stays as typed.
  EXPECT_EQ(engine::ui::ColorMarks::Strip(ShownName("\"Vesper \\u2605\"", 0)), "Vesper \u2605");
  // The doubled backslash is C++ escaping, so the name holds a single backslash before the q, and
  // it survives.
  EXPECT_EQ(engine::ui::ColorMarks::Strip(ShownName("a\\qb", 0)), "a\\qb");
  // The escapes a regular-expression unescape knows resolve too (guild and player rankings).
  EXPECT_EQ(engine::ui::ColorMarks::Strip(ShownName("\"A\\x41\\.\"", 0)), "AA.");
  // A name's own "[-]" and colour marks stay text: the row's colour runs to the end.
  const std::string shown = ShownName("[ff0000]Quill[-]", 0);
  const auto runs = engine::ui::ColorMarks::Parse(shown);
  // Had the name's own marks still worked, its "[-]" could have closed the colour early. One
  // single run shows that they are read as plain text.
  ASSERT_EQ(runs.size(), 1u) << shown;
  EXPECT_TRUE(runs[0].marked);
  EXPECT_NE(runs[0].text.find("Quill"), std::string::npos);
  // The code of the typed mark is still in the visible text, so marks are disabled and not
  // deleted.
  EXPECT_NE(runs[0].text.find("ff0000"), std::string::npos);
}

TEST(RankingCommandsTest, TheListJoinsRowsWithTheirDetailsAndKeepsItsToken) {
  // The fixture mixes in awkward input: a bare "x" between the rows, a second row with its id and
  // score as strings, and two details for id 31234.
  const auto a = ReadList(
      R"({"result":1,"total_ranking":[{"ranking":1,"id":31234,"score":900,"world":2,"oldRank":3,)"
      R"("point":{"stagePoint":1,"infinityPoint":2,"battlePoint":3,"missionPoint":4,"bwin":5,"blose":6,"bdraw":7}},)"
      R"("x",{"ranking":2,"id":"555","score":"800"}],)"
      R"("detail_ranking":[{"id":31234,"detail":{"name":"\"Kai\"","color":1,"level":40,"heroData":"429_0_1_0","symbol":4,"dlevel":5}},)"
      R"({"id":31234,"detail":{"name":"Other"}}],)"
      R"("user_ranking":{"myScore":700,"myRank":7,"oldRank":9,"myPoint":{"stagePoint":10},"myData":{"name":"Mine","color":0,"symbol":3,"dlevel":6}},)"
      R"("total_count":51,"end_time":3600,"token":"secret-token"})");
  ASSERT_TRUE(a) << a.error();
  // The "x" is dropped without failing the list, which leaves ranks 1 and 2.
  ASSERT_EQ(a->rows.size(), 2u);
  const Row& r = a->rows[0];
  EXPECT_EQ(r.nRank, 1);
  EXPECT_EQ(r.nId, 31234);
  EXPECT_EQ(r.nScore, 900);
  EXPECT_EQ(r.nWorld, 2);
  EXPECT_EQ(r.nOldRank, 3);
  EXPECT_EQ(r.point.nMissionPoint, 4);
  EXPECT_EQ(r.point.nDraw, 7);
  EXPECT_TRUE(r.hasDetail);
  // With two details for the same id the first one wins: "Kai" is kept and "Other" ignored. Strip
  // takes off the colour marks that ShownName put around the name.
  EXPECT_EQ(engine::ui::ColorMarks::Strip(r.strName), "Kai");
  EXPECT_EQ(r.nLevel, 40);
  EXPECT_EQ(r.strHeroData, "429_0_1_0");
  EXPECT_EQ(r.nSymbol, 4);
  // The grade comes from the detail's dlevel, 5 here, and not from level, which is 40.
  EXPECT_EQ(r.nGrade, 5);
  // A row without its detail keeps its place.
  EXPECT_EQ(a->rows[1].nId, 555);
  EXPECT_FALSE(a->rows[1].hasDetail);
  // The own standing uses myScore, myRank and myPoint, but its old rank is plain oldRank as in the
  // rows.
  EXPECT_EQ(a->own.nScore, 700);
  EXPECT_EQ(a->own.nRank, 7);
  EXPECT_EQ(a->own.nOldRank, 9);
  EXPECT_EQ(a->own.point.nStagePoint, 10);
  // The own points the answer leaves out read 0.
  EXPECT_EQ((std::vector<int>{a->own.point.nInfinityPoint, a->own.point.nBattlePoint, a->own.point.nMissionPoint,
                              a->own.point.nWin, a->own.point.nLose, a->own.point.nDraw}),
            std::vector<int>(6, 0));
  // Each point has a different value in the answer, so two swapped fields would show up here.
  EXPECT_EQ((std::vector<int>{r.point.nStagePoint, r.point.nInfinityPoint, r.point.nBattlePoint, r.point.nWin,
                              r.point.nLose}),
            (std::vector<int>{1, 2, 3, 5, 6}));
  // Symbol and grade of the own entry sit in myData, the counterpart of a row's detail.
  EXPECT_EQ(a->own.nSymbol, 3);
  EXPECT_EQ(a->own.nGrade, 6);
  EXPECT_EQ(a->nTotalCount, 51);
  EXPECT_EQ(a->nEndTime, 3600);
  EXPECT_EQ(a->token, "secret-token");

  // The past season colours a name by the row's own colour.
  const auto old = ReadOldList(
      R"({"total_ranking":[{"ranking":1,"id":1,"score":5,"color":2}],"detail_ranking":[{"id":1,"detail":{"name":"A","color":0}}]})");
  ASSERT_TRUE(old);
  // The row says colour 2 and its detail says 0; the expected name is built with 2, so the row's
  // colour must win.
  EXPECT_EQ(old->rows[0].strName, ShownName("A", 2));

  // A missing total_ranking and one that is an object both fail the whole read, unlike a single
  // bad row, which is just dropped.
  for (const char* broken : {"not json", "[]", R"({"result":1})", R"({"total_ranking":{}})"})
    EXPECT_FALSE(ReadList(broken)) << broken;
}

TEST(RankingCommandsTest, TheEventAnswersReadTheirStepsAndRows) {
  const auto hunt = ReadHuntInfo(
      R"({"score":150,"rank":3,"hreward_list":[{"cnt":100,"reward":"OP_103_2"},{"cnt":"300","reward":"C500"}]})");
  ASSERT_TRUE(hunt);
  EXPECT_EQ(hunt->nScore, 150);
  EXPECT_EQ(hunt->nRank, 3);
  ASSERT_EQ(hunt->steps.size(), 2u);
  // The count came as the string "300", next to a numeric 100 in the first step, and both forms
  // must read.
  EXPECT_EQ(hunt->steps[1].nCount, 300);
  EXPECT_EQ(hunt->steps[1].strReward, "C500");

  const auto rank = ReadHuntRank(
      R"({"aranking":[{"rank":1,"id":9,"score":12345,"level":30,"name":"\"Bo\"","color":0,"hero":"429_20_1_0_2_1"}]})");
  ASSERT_TRUE(rank);
  // The rows are under aranking, and this reader returns the list itself without a wrapping
  // struct.
  ASSERT_EQ(rank->size(), 1u);
  EXPECT_EQ((*rank)[0].nScore, 12345);
  EXPECT_EQ((*rank)[0].nUserLv, 30);
  EXPECT_EQ((*rank)[0].strUserHeroData, "429_20_1_0_2_1");

  const auto level = ReadLevelRank(R"({"rank":"12th","score":40,"lranking":[]})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->strRank, "12th");
  // A rank such as "12th" is kept as text, and the numeric field stays 0 because the text is not a
  // plain number.
  EXPECT_EQ(level->nRank, 0);
  // A numeric rank also fills the text field, so 5 can be shown as "5".
  EXPECT_EQ(ReadLevelRank(R"({"rank":5,"lranking":[]})")->strRank, "5");

  EXPECT_FALSE(ReadHuntInfo("nope"));
  EXPECT_FALSE(ReadHuntRank(R"({"result":1})"));
  EXPECT_FALSE(ReadLevelRank(R"({"lranking":3})"));
}

COMMAND_MEET_ROWS(Ranking) {
  using command_meet::Reads;
  // These rows are filled by position, not by field name as in the raid rows, so the order of the
  // row type's fields matters. The empty braces keep the places of fields a row does not use. The
  // last row passes no reader and is the only one with a sixth value.
  return {
      {"world list", ListText(ListType::USER), Reads(ReadList), {}, 1702},
      {"guild list", ListText(ListType::GUILD), Reads(ReadList), {}, 1702},
      {"defence-war grade list", ListText(ListType::DEFENSE, false), Reads(ReadList), {}, 1702},
      {"defence-war total list", ListText(ListType::DEFENSE, true), Reads(ReadList), {}, 1702},
      {"raid list", ListText(ListType::ANNH), Reads(ReadList), {}, 1702},
      {"past world season", OldListText(ListType::USER, 0), Reads(ReadOldList), {}, 1702},
      {"past guild season", OldListText(ListType::GUILD, 230), Reads(ReadOldList), {}, 1901},
      {"hunt information", HuntInfoText(), Reads(ReadHuntInfo), {}, 1702},
      {"hunt ranking", HuntRankText(), Reads(ReadHuntRank), {}, 1702},
      {"level ranking", LevelRankText(), Reads(ReadLevelRank), {}, 1702},
      {"hunt without its event", HuntInfoText(), {}, {}, 1101, 2},
  };
}

}  // namespace ranking_commands_test
