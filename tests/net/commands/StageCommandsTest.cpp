// The story-stage commands: the exact texts the server receives, the start answer's reader
// on good and broken answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/StageCommands.h"

namespace stage_commands_test {

using namespace net::stage;

// The requests are filled by field name, and a field left out goes to the server with its default.
// leaderExp is not set in these calls, for example, yet "leader_exp=1" is sent.
TEST(StageCommands, TextsAreTheOnesTheServerReads) {
  // The float 1.15f has to be written as "1.15", without the extra digits it would show when
  // widened to a double. The colon, commas and bar of the team list go out unescaped.
  EXPECT_EQ(StartText({.stageId = 1011,
                       .stageType = "NORMAL",
                       .stageMode = 0,
                       .stamina = 5,
                       .currentTeam = 2,
                       .leaderCoin = 1.15f,
                       .teams = "1:429,664|2:531"}),
            "stage.start.php?stage_id=1011&stage_type=NORMAL&stage_mode=0&stage_stamina=5&current_team=2"
            "&leader_coin=1.15&leader_exp=1&herolist_id=1:429,664|2:531");
  // The battle's next run: no team change, an empty team list.
  EXPECT_EQ(StartText({.stageId = 1011, .stageType = "NORMAL", .stamina = 5}),
            "stage.start.php?stage_id=1011&stage_type=NORMAL&stage_mode=0&stage_stamina=5&current_team=0"
            "&leader_coin=1&leader_exp=1&herolist_id=");
  // Designated initializers must follow the order in which the fields are declared, so stamina
  // stands before stageType here, unlike in the StartText requests. The item count, coins and gems
  // are left out and sent as 0.
  EXPECT_EQ(
      DirectStartText({.stageId = 1012, .stamina = 3, .stageType = "NORMAL", .bonusReward = "NONE", .stageMode = 0}),
      "stage.start.php?stage_id=1012&stage_stamina=3&item_count=0&use_coins=0&use_gems=0&stage_type=NORMAL"
      "&bonus_reward=NONE&stage_mode=0&current_team=0&leader_coin=1&leader_exp=1");
  EXPECT_EQ(HelperText(1011), "stage.helper.php?stage_id=1011");
}

TEST(StageCommands, AValueCannotAddAParameter) {
  // The true stamina is 5, so "&stage_stamina=0" could appear in the text only if the stage type
  // were passed on unescaped.
  EXPECT_EQ(StartText({.stageId = 1, .stageType = "NORMAL&stage_stamina=0", .stamina = 5}).find("&stage_stamina=0"),
            std::string::npos);
}

// The reader stops at a fault and returns a message with the key's name, so these texts are part
// of its contract and change together with it.
TEST(StageCommands, TheStartReaderNamesWhatIsMissing) {
  // "stage_id" comes as text and is read as the number 1011, while "drop_heroes" stays a list of
  // texts.
  const auto good = ReadStart(
      R"({"result":1,"stage_info":{"stage_id":"1011","stage_coin":120,"stage_exp":30,"luck_point":0,"drop_heroes":["429"]}})");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->nStageId, 1011);
  EXPECT_EQ(good->nCoins, 120);
  EXPECT_EQ(good->drops, std::vector<std::string>{"429"});
  // A fault inside "stage_info" carries that name as a prefix, and a fault at the top level has
  // none. The last three answers have no "result", and the message still names the inner key.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"stage_info\""},
      {R"({"stage_info":{"stage_id":1,"stage_coin":1,"stage_exp":1,"drop_heroes":[]}})",
       "stage_info: missing key \"luck_point\""},
      {R"({"stage_info":{"stage_id":1,"stage_coin":"many","stage_exp":1,"luck_point":0,"drop_heroes":[]}})",
       "stage_info: key \"stage_coin\" is not a whole number"},
      {R"({"stage_info":{"stage_id":1,"stage_coin":1,"stage_exp":1,"luck_point":0}})",
       "stage_info: key \"drop_heroes\" is missing or not a list"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadStart(c.answer);
    // ASSERT ends the test if a broken answer is read after all, before error() is asked of a good
    // result.
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(Stage) {
  using command_meet::Reads;
  // Both kinds of start are answered in one form and share ReadStart. The helper row here checks
  // the command without reading its answer; the StageLists rows send the same text with
  // ReadHelpers.
  return {
      {.name = "stage start",
       .text = StartText({.stageId = 1011, .stageType = "NORMAL", .stamina = 5}),
       .read = Reads(ReadStart)},
      {.name = "tutorial start",
       .text = DirectStartText({.stageId = 1011, .stamina = 5, .stageType = "NORMAL", .bonusReward = "NONE"}),
       .read = Reads(ReadStart)},
      {.name = "helper list", .text = HelperText(1011)},
  };
}

// --- The stage lists, the helper list's answer, the quick pass and the lost and trial areas ---

TEST(StageCommands, ListAndAreaTextsAreTheOnesTheServerReads) {
  // In the second key row the "&" and "=" of the key become %26 and %3D, so 99 stays part of
  // "open_key" and the real count of 2 is the one parameter named "key_cnt".
  const struct {
    std::string built;
    const char* sent;
  } kTexts[] = {
      {QuickPassText(1011, 1, 5), "stage.auto.php?stage_id=1011&ticket=1&stage_stamina=5"},
      {OpenListText(), "stage.get.open.list.php?"},
      {OpenKeyText(6001, "P19", 2), "stage.use.open.key.php?stage_id=6001&open_key=P19&key_cnt=2"},
      {OpenKeyText(6001, "P19&key_cnt=99", 2),
       "stage.use.open.key.php?stage_id=6001&open_key=P19%26key_cnt%3D99&key_cnt=2"},
      {TrialStatusText(), "ordeal.get.status.php?"},
      {LostStatusText(), "forgotten.get.status.php?"},
      {LostTeamText(1011), "forgotten.get.team.php?stage_id=1011"},
  };
  for (const auto& t : kTexts) EXPECT_EQ(t.built, t.sent);
}

// The one helper list reader of the stage panel and the battle: every number and colour form
// the panel read, entries without a lender or hero left out, the lender history by user id.
TEST(StageCommands, TheHelperReaderReadsEveryFormAndNamesABrokenList) {
  // Numbers come plain (501), as text ("502") and with a fraction point (3.0, 1002.0). Of the five
  // entries the third has no lender, the fourth has a hero id that is no number and the fifth is
  // no object, which leaves two.
  const auto a = ReadHelpers(R"({"helper_list":[
      {"FRIEND_USER_ID":501,"FRIEND_NAME":"A","FRIEND_COLOR":0,"TYPE":1,"HERO_ID":1001,"HERO_LEADER_SKILL":3},
      {"FRIEND_USER_ID":"502","FRIEND_NAME":"B","FRIEND_COLOR":"ff0000","TYPE":3.0,"HERO_ID":1002.0,
       "HERO_ETC_1":2,"HERO_ETC_2":"w","HERO_ETC_3":5},
      {"FRIEND_NAME":"no lender","HERO_ID":1003},
      {"FRIEND_USER_ID":504,"HERO_ID":"many"},
      7],
    "point_history":[{"helper":"friend_502","date":1},{"helper":"guild_503_x","date":0},{"helper":"nobody"},3]})");
  ASSERT_TRUE(a) << a.error();
  // ASSERT guards the indexing below: with fewer than two helpers, helpers[1] would read past the
  // end.
  ASSERT_EQ(a->helpers.size(), 2u);
  EXPECT_EQ(a->helpers[0].nHelperUserId, 501);
  EXPECT_EQ(a->helpers[0].nHeroId, 1001);
  EXPECT_EQ(a->helpers[0].nHelperType, 1);
  EXPECT_EQ(a->helpers[0].nLeaderSkillLevel, 3);
  // Nothing in the answer gives helper 501 a point, so the default of 0 stands.
  EXPECT_EQ(a->helpers[0].nPoint, 0);
  EXPECT_EQ(a->helpers[1].nHelperUserId, 502);
  EXPECT_EQ(a->helpers[1].nHeroId, 1002);
  EXPECT_EQ(a->helpers[1].nHelperType, 3);
  EXPECT_EQ(a->helpers[1].nSubStat1, 2);
  EXPECT_EQ(a->helpers[1].strSubStat2, "w");
  EXPECT_NE(a->helpers[0].nHelperUserName.find("A"), std::string::npos);
  // The lender's colour is put into the name itself, which is why both names are searched for a
  // part and not compared whole.
  EXPECT_NE(a->helpers[1].nHelperUserName.find("ff0000"), std::string::npos);
  // The key is the number after the first underscore: "friend_502" gives 502 and "guild_503_x"
  // gives 503. The value is "date", and a date of 0 still makes an entry. "nobody" and the bare 3
  // have no id and are left out.
  EXPECT_EQ(a->pointHistory, (std::map<std::int64_t, int>{{502, 1}, {503, 0}}));
  // No history at all is an empty one.
  const auto bare = ReadHelpers(R"({"helper_list":[]})");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_TRUE(bare->pointHistory.empty());
  // "point_history" may be absent, but once it is there it must be a list; an object in its place
  // fails the whole read.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"helper_list\""},
      {R"({"result":1,"helper_list":7})", "key \"helper_list\" is not a list"},
      {R"({"helper_list":[],"point_history":{}})", "key \"point_history\" is not a list"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadHelpers(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(StageCommands, TheOpenListReaderSkipsEntriesWithoutAChapter) {
  const auto a = ReadOpenList(
      R"({"special_stage_list":[{"CHAPTER_ID":9001,"ETIME":7200},{"CHAPTER_ID":5001},{"CHAPTER_ID":"6001"},{"ETIME":5},3]})");
  ASSERT_TRUE(a) << a.error();
  ASSERT_EQ(a->chapters.size(), 2u);
  EXPECT_EQ(a->chapters[0].chapterId, 9001);
  EXPECT_EQ(a->chapters[0].secondsLeft, 7200);
  // An entry without "ETIME" is kept, with 0 seconds left.
  EXPECT_EQ(a->chapters[1].secondsLeft, 0);
  EXPECT_EQ(a->skipped, 2);
  // A missing list means no open chapters, while the next line shows that a value of the wrong
  // kind is an error. Callers can therefore tell "nothing open" from a broken answer.
  EXPECT_TRUE(ReadOpenList(R"({"result":1})")->chapters.empty());
  EXPECT_EQ(ReadOpenList(R"({"special_stage_list":{}})").error(), "key \"special_stage_list\" is not a list");
  // "[]" is valid JSON, but the top level has to be an object, so it gets the same message as text
  // that is no JSON.
  EXPECT_EQ(ReadOpenList("[]").error(), "the answer is no JSON object");
}

// The trial and the lost area both fill maxCount and usedCount, but the used count has a different
// key in each: "ordeal_cnt" for the trial and "forgotten_cnt" for the lost area.
TEST(StageCommands, TheAreaReadersNeedTheirCounts) {
  const auto trial = ReadTrialStatus(R"({"max_count":3,"ordeal_cnt":"1"})");
  ASSERT_TRUE(trial) << trial.error();
  EXPECT_EQ(trial->maxCount, 3);
  EXPECT_EQ(trial->usedCount, 1);
  const auto lost = ReadLostStatus(R"({"max_count":3,"forgotten_cnt":2})");
  ASSERT_TRUE(lost) << lost.error();
  EXPECT_EQ(lost->usedCount, 2);
  const auto team = ReadLostTeam(R"({"team_id":77,"index1":9,"index2":"10","index3":0,"index4":11})");
  ASSERT_TRUE(team) << team.error();
  EXPECT_EQ(team->teamId, 77);
  // The answer counts its heroes from 1 and the array from 0, so "index2" lands in heroes[1] and
  // "index4" in heroes[3].
  EXPECT_EQ(team->heroes[1], 10);
  EXPECT_EQ(team->heroes[3], 11);
  const struct {
    // The error is kept as a std::string because the result it is taken from is a temporary, gone
    // once the table is built.
    std::string error;
    const char* expected;
  } kBroken[] = {
      {ReadTrialStatus(R"({"max_count":3,"forgotten_cnt":0})").error(), "missing key \"ordeal_cnt\""},
      {ReadLostStatus(R"({"max_count":"x","forgotten_cnt":0})").error(), "key \"max_count\" is not a whole number"},
      {ReadLostStatus("not json").error(), "the answer is no JSON object"},
      {ReadLostTeam(R"({"team_id":1,"index1":1,"index2":2,"index4":4})").error(), "missing key \"index3\""},
      {ReadLostTeam(R"({"team_id":[],"index1":1,"index2":2,"index3":3,"index4":4})").error(),
       "key \"team_id\" is not a whole number"},
  };
  for (const auto& c : kBroken) EXPECT_EQ(c.error, c.expected);
}

COMMAND_MEET_ROWS(StageLists) {
  using command_meet::Reads;
  // Using a key is read with ReadOpenList too. As that reader takes a missing list as empty, the
  // row asks for a JSON object whose list, if present, is well formed; it does not prove that a
  // chapter was opened.
  return {
      {.name = "helper list, read", .text = HelperText(1011), .read = Reads(ReadHelpers)},
      {.name = "quick pass", .text = QuickPassText(1011, 1, 5)},
      {.name = "open list", .text = OpenListText(), .read = Reads(ReadOpenList)},
      {.name = "open key", .text = OpenKeyText(6001, "P19", 2), .read = Reads(ReadOpenList)},
      {.name = "trial status", .text = TrialStatusText(), .read = Reads(ReadTrialStatus)},
      {.name = "lost status", .text = LostStatusText(), .read = Reads(ReadLostStatus)},
      {.name = "lost team", .text = LostTeamText(1011), .read = Reads(ReadLostTeam)},
  };
}

}  // namespace stage_commands_test
