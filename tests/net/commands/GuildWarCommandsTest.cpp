// The guild-war commands: the exact texts of the stair and of the status (fought, and the result
// stand-in's), the status reader on good and broken answers, the information panel's texts and
// the main and record readers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/GuildCommands.h"
#include "net/commands/GuildWarCommands.h"

namespace guild_war_commands_test {

using namespace net::guildwar;

// Tests the guild-war commands as texts, as readers and as rows sent to the sandbox. This sample
// attack is shared by the exact-text test and by the status row, so changing a value here changes
// the expected literal there as well. The readers treat a missing part and a broken part
// differently: most absent parts fall back to a default or stay unset, while a part of the wrong
// kind makes the read fail with a message that names its key. Some rows first run other commands
// through .before, because their outcome depends on what happened earlier in the war or in the
// guild.
const FoughtAttack kFought{
    .heroLog = "1,429,664", .defenderGauge = "3#0|", .log = 1600, .teamData = "429,1|#300", .teamPower = 1231};

TEST(GuildWarCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(StairText(2, 9), "gbattle.set.stair.php?stair=2&battle_id=9");
  // With a fought attack its fields sit on both sides of battle_status: hero_log, def_gauge and
  // log before it, team_data and team_power after it. The commas, "#" and "|" in them go out as
  // they are, unlike the ids given to RecordText.
  EXPECT_EQ(StatusText({.battleId = 9, .crowns = 3, .isVictory = true, .fought = kFought}),
            "gbattle.set.status.php?battle_id=9&crown=3&hero_log=1,429,664&def_gauge=3#0|&log=1600&battle_status=1"
            "&team_data=429,1|#300&team_power=1231");
  // Without .fought all five attack parameters disappear, and none is sent empty. What remains is
  // the battle id, the crowns and the outcome.
  EXPECT_EQ(StatusText({.battleId = 0, .crowns = 3, .isVictory = true}),
            "gbattle.set.status.php?battle_id=0&crown=3&battle_status=1");
}

TEST(GuildWarCommands, TheStatusReaderNeedsTheOutcome) {
  // The outcome and the crowns may come as numbers or as numeric strings. Without reward_data the
  // crowns are 0 and the read still succeeds, as the lost battle in the last row shows.
  const struct {
    const char* answer;
    bool win;
    int crowns;
  } kGood[] = {
      {R"({"battle_status":1,"reward_data":{"REWARD_CROWN":2},"ranking_point":0})", true, 2},
      {R"({"battle_status":"1","reward_data":{"REWARD_CROWN":"3"}})", true, 3},
      {R"({"battle_status":0})", false, 0},
  };
  for (const auto& c : kGood) {
    const auto r = ReadStatus(c.answer);
    ASSERT_TRUE(r) << c.answer << ": " << r.error();
    EXPECT_EQ(r->isWin, c.win) << c.answer;
    EXPECT_EQ(r->nCrown, c.crowns) << c.answer;
  }
  // reward_data may be left out, but when it is there it must be an object. An error inside it
  // carries the "reward_data: " prefix, so the message tells on which level the key was found
  // broken.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"", "the answer is no JSON object"},
      {R"({"reward_data":{"REWARD_CROWN":2}})", "missing key \"battle_status\""},
      {R"({"battle_status":1,"reward_data":"none"})", "key \"reward_data\" is not an object"},
      {R"({"battle_status":1,"reward_data":{"REWARD_CROWN":[]}})",
       "reward_data: key \"REWARD_CROWN\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadStatus(c.answer);
    // A reader that accepts a broken answer stops the test here, before its error text is asked
    // for.
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(GuildWarCommands, ThePanelsTextsEscapeWhatTheServerGave) {
  EXPECT_EQ(MainText(), "gbattle.main.php?");
  EXPECT_EQ(ApplyText(), "gbattle.set.apply.php?");
  // 123456789012 does not fit 32 bits, so the parameter must be of a wider type or the sent power
  // would change.
  EXPECT_EQ(MatchText(123456789012), "gbattle.set.match.php?team_power=123456789012");
  // The guild id is passed as text and escaped, which is why a number would not do for the case at
  // the end of this test.
  EXPECT_EQ(RecordText("230"), "gbattle.glog.php?&guild_id=230");
  EXPECT_EQ(LogText("4099"), "gbattle.ulog.php?bindex=4099");
  // An id from an answer cannot add a parameter of its own.
  EXPECT_EQ(RecordText("1&memberno=7"), "gbattle.glog.php?&guild_id=1%26memberno%3D7");
}

TEST(GuildWarCommands, TheMainReaderKeepsWhatIsThereAndNamesWhatIsBroken) {
  // A full answer with both war objects. REVISION and the opponent's GUILD_ID are strings while
  // the own GUILD_ID is a number, so both spellings pass through one read.
  const auto full = ReadMain(
      R"({"gbattle_status":2,"token":"t0k","match_status":1,"end_time":3600,)"
      R"("gbattle_data":{"REVISION":"7","BTOTAL":3,"BWIN":2,"BLOSE":1,"BDRAW":0,"GUILD_ID":230,"SYMBOL":3,)"
      R"("NAME":"Dawn","COLOR":1,"ACNT":2,"UCNT":3,"RANK":0,"ETIME":90,"WORLD":1,"BINDEX":9876543210},)"
      R"("gmbattle_data":{"GUILD_ID":"412","NAME":"Ember"},"gbattle_apply_list":[{"USER_ID":1}],)"
      R"("gbattle_member_list":[]})");
  ASSERT_TRUE(full) << full.error();
  ASSERT_TRUE(full->own);
  EXPECT_EQ(full->own->revision, 7);
  // Guild ids are kept as text whichever way they arrive: the number 230 becomes "230" and the
  // string "412" stays "412".
  EXPECT_EQ(full->own->guildId, "230");
  // The index is larger than 32 bits can hold, so a narrower field would fail here.
  EXPECT_EQ(full->own->battleIndex, 9876543210);
  EXPECT_EQ(full->own->joined, 2);
  ASSERT_TRUE(full->opponent);
  EXPECT_EQ(full->opponent->guildId, "412");
  // The opponent's object has no REVISION, and the field stays unset instead of reading 0. Code
  // that uses the revision must check for it first.
  EXPECT_FALSE(full->opponent->revision);
  EXPECT_EQ(full->status, 2);
  EXPECT_EQ(full->token, "t0k");
  ASSERT_EQ(full->applied.size(), 1u);
  EXPECT_EQ(full->applied[0].userId, 1);
  EXPECT_TRUE(full->members.empty());
  // The result comes from greward_data, which this answer does not have.
  EXPECT_FALSE(full->result);

  // A result alone: no war objects, no status (nothing to lay out but the result).
  const auto reward = ReadMain(R"({"greward_data":{"BINDEX":4099,"CROWN":6}})");
  ASSERT_TRUE(reward) << reward.error();
  EXPECT_FALSE(reward->own);
  EXPECT_FALSE(reward->opponent);
  // The answer has no gbattle_status, yet status is filled, here with 6. A caller cannot take 0 as
  // the mark of a missing status.
  EXPECT_EQ(reward->status, 6);
  ASSERT_TRUE(reward->result);
  // The result keeps its battle index as text, while the own guild's battleIndex above is a
  // number; the two cannot be compared without a conversion.
  EXPECT_EQ(reward->result->battleIndex, "4099");
  // The key for the gems is missing, and the text field gets "0" rather than an empty string.
  EXPECT_EQ(reward->result->guildGems, "0");
  EXPECT_TRUE(reward->applied.empty());

  // The lists' members: a joined member's teams, a guild member's last push; what is no object
  // is skipped.
  const auto lists = ReadMain(
      R"({"gbattle_apply_list":[7,{"USER_ID":"5","TEAM_1":"t1","TEAM_POWER":900,"ENTER_CNT":1}],)"
      R"("gbattle_member_list":[{"USER_ID":5,"NAME":"A","LEVEL":30,"LAST_PUSH":1},"x",{"USER_ID":6}]})");
  ASSERT_TRUE(lists) << lists.error();
  // The bare 7 before the object is dropped, so the member takes index 0 and not its place in the
  // answer.
  ASSERT_EQ(lists->applied.size(), 1u);
  EXPECT_EQ(lists->applied[0].userId, 5);
  // Teams are numbered from 1 in the keys and from 0 in the array: TEAM_1 is team[0].
  EXPECT_EQ(lists->applied[0].team[0], "t1");
  EXPECT_EQ(lists->applied[0].teamPower, 900);
  EXPECT_EQ(lists->applied[0].enterCount, 1);
  ASSERT_EQ(lists->members.size(), 2u);
  EXPECT_EQ(lists->members[0].row.nLevel, 30);
  EXPECT_EQ(lists->members[0].lastPush, 1);
  // With "x" skipped between them, the member with id 6 moves up to index 1. It has nothing but
  // its id, which is enough for it to be kept.
  EXPECT_EQ(lists->members[1].row.nUserId, 6);
  EXPECT_EQ(lists->members[1].lastPush, 0);

  // A war object or list may be missing, but not of another kind. The wording here is "is no
  // object", while ReadStatus says "is not an object"; both are matched exactly.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"<html>", "the answer is no JSON object"},
      {R"({"gbattle_data":[1]})", "key \"gbattle_data\" is no object"},
      {R"({"gmbattle_data":"none"})", "key \"gmbattle_data\" is no object"},
      {R"({"gbattle_member_list":{"a":1}})", "key \"gbattle_member_list\" is no list"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadMain(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(GuildWarCommands, TheRecordReaderSkipsRowsThatAreNoObject) {
  const auto r = ReadRecord(
      R"({"gbattle_data":{"NAME":"Dawn","COLOR":0,"SYMBOL":3,"BWIN":"7","BLOSE":4,"POINT":1820,"RANK":14,"WORLD":1},)"
      R"("gbattle_glog_list":[{"CROWN":2,"MCROWN":2,"MNAME":"Tide","ETIME":200},7,{"CROWN":1,"ETIME":"100"}]})");
  ASSERT_TRUE(r) << r.error();
  // The record's guild figures are kept as text, so BWIN given as "7" and POINT given as 1820 both
  // end up as strings.
  EXPECT_EQ(r->guild.win, "7");
  EXPECT_EQ(r->guild.point, "1820");
  ASSERT_EQ(r->rows.size(), 2u);
  EXPECT_EQ(r->rows[0].enemyName, "Tide");
  // The rows do the opposite for the time: ETIME arrives as the string "100" and is read as a
  // number. The index is 1 because the 7 between the two rows was skipped.
  EXPECT_EQ(r->rows[1].endTime, 100);
  // gbattle_data is required even when the list is there, and the list must be a list if it is
  // given at all.
  EXPECT_FALSE(ReadRecord(R"({"gbattle_glog_list":[]})"));
  EXPECT_FALSE(ReadRecord(R"({"gbattle_data":{},"gbattle_glog_list":5})"));
  // An empty guild object and no list at all still make a readable record with no rows.
  const auto empty = ReadRecord(R"({"gbattle_data":{}})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->rows.empty());
}

COMMAND_MEET_ROWS(GuildWar) {
  using command_meet::Reads;
  // The two refusals of a plain member first let account 1911 join guild 230, so the result 2 is
  // about its rank and not about having no guild. Designated initializers must follow the order in
  // which the members are declared, so .before stays ahead of .account and .result.
  return {
      {.name = "guild-war stair", .text = StairText(1, 9)},
      // An attack that won stairs 1 and 2 on its way up holds three crowns.
      {.name = "guild-war status",
       .text = StatusText({.battleId = 9, .crowns = 3, .isVictory = true, .fought = kFought}),
       .read = Reads(ReadStatus),
       .before = {StairText(1, 9), StairText(2, 9)}},
      {.name = "guild-war stand-in status",
       .text = StatusText({.battleId = 0, .crowns = 3, .isVictory = true}),
       .read = Reads(ReadStatus)},
      {.name = "guild-war main", .text = MainText(), .read = Reads(ReadMain), .account = 1901},
      {.name = "guild-war main without a guild: refused", .text = MainText(), .account = 1912, .result = 2},
      {.name = "guild-war apply by a plain member: refused",
       .text = ApplyText(),
       .before = {net::guild::RegistText(230)},
       .account = 1911,
       .result = 2},
      {.name = "guild-war match by a plain member: refused",
       .text = MatchText(5000),
       .before = {net::guild::RegistText(230)},
       .account = 1911,
       .result = 2},
      {.name = "guild-war record", .text = RecordText("230"), .read = Reads(ReadRecord), .account = 1901},
      {.name = "guild-war record of no guild: refused", .text = RecordText("999"), .account = 1901, .result = 2},
      {.name = "guild-war log", .text = LogText("4099"), .account = 1904},
  };
}

}  // namespace guild_war_commands_test
