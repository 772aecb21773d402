// The arena-family result posts: the exact texts of the league, event and test arena, Sanc and
// sky arena posts (and the stand-ins' outcome-only form of the same commands), the readers of
// their answers on good and broken answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/EventArenaCommands.h"
#include "net/commands/ModeCommands.h"

namespace mode_commands_test {

using namespace net::mode;

// The sample post for the league, event and test arena; tests that need other values change a
// copy. It holds the awkward cases on purpose: a negative damage, an empty field inside
// defenseTeam (the two commas in a row) and a multiplier of zero.
const ArenaPost kPost{.arenaUser = 9001,
                      .status = 1,
                      .defenseTeam = "429,1,1,1,1,20,0,0,0,0,1,0,,0|#300",
                      .defensePower = 1431,
                      .heroLog = "6,429,664",
                      .log = 7272,
                      .damage = -612,
                      .multi = 0.0f,
                      .hits = 30,
                      .criticals = 2};

TEST(ModeCommands, TextsAreTheOnesTheServerReads) {
  // The three arena commands share this tail and differ only in the script name and, for the test
  // arena, the idx in front. A change to the shared part therefore breaks three rows at once.
  const std::string rest =
      "arena_user=9001&arena_status=1&defense_team=429,1,1,1,1,20,0,0,0,0,1,0,,0|#300&defense_power=1431"
      "&hero_log=6,429,664&log=7272&a_damage=-612&a_multi=0&a_hit=30&a_critical=2";
  ArenaPost multi = kPost;
  // 0.0f is written as 0 and 1.5f as 1.5, with no padding zeros. 1.5 is exact in binary, so
  // rounding plays no part in the expected text.
  multi.multi = 1.5f;
  // The row with the changed multiplier compares only the text from &a_multi on, since the part
  // before it is covered by the first row. The Sanc and sky rows show isVictory going out as
  // status 0 or 1.
  const struct {
    std::string text, expected;
  } kTexts[] = {
      {ArenaStatusText(kPost), "arena.set.status.php?" + rest},
      {EventArenaStatusText(kPost), "event.arena.set.status.php?" + rest},
      {TestArenaStatusText(1, kPost), "Rts/rts.set.status.php?idx=1&" + rest},
      {ArenaStatusText(multi).substr(ArenaStatusText(multi).find("&a_multi")), "&a_multi=1.5&a_hit=30&a_critical=2"},
      {TestTeamText(1), "Rts/rts.get.team.php?idx=1"},
      {SancStatusText(SancPost{
           .battleNo = 9001, .isVictory = false, .team = "429,1|#300", .teamPower = 1231, .log = 7832}),
       "sanc.set.status.php?sanc_battle_no=9001&status=0&sanc_data=429,1|#300&team_power=1231&log=7832"},
      {SkyArenaStatusText({.bonus = 0,
                           .isVictory = true,
                           .teams = "429,1|#300",
                           .defensePower = 1922,
                           .heroLog = "0,429",
                           .log = 6250}),
       "sky.arena.set.status.php?bonus=0&status=1&teams=429,1|#300&defense_power=1922&hero_log=0,429&log=6250"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

// A template because the readers return different result types; it needs only a result that tests
// as false on failure and has an error().
template <class Reader>
void ExpectErrors(Reader reader, std::initializer_list<std::pair<const char*, const char*>> broken) {
  for (const auto& [answer, error] : broken) {
    const auto r = reader(answer);
    // ASSERT leaves this helper, not the test that called it: the rest of this list is passed over
    // and the caller carries on after the call.
    ASSERT_FALSE(r) << answer;
    EXPECT_EQ(r.error(), error) << answer;
  }
}

TEST(ModeCommands, TheArenaReaderNeedsTheGradeAndKeepsTheStandInsAnswer) {
  // ARENA_LEVEL is quoted and ARENA_STAR is not; both forms are read as numbers. ARENA_RANK is
  // left out.
  const auto league = ReadArenaStatus(
      R"({"arena_status":1,"get_coin":20,"arena_data":{"ARENA_LEVEL":"4","ARENA_STAR":2,"OLD_ARENA_LEVEL":5,"ARENA_CONTINUE_WIN":2,"ARENA_TYPE":3}})");
  ASSERT_TRUE(league) << league.error();
  EXPECT_EQ(league->status, 1);
  EXPECT_EQ(league->nGetCoin, 20);
  EXPECT_EQ(league->nLevel, 4);
  EXPECT_EQ(league->nOldLevel, 5);
  EXPECT_EQ(league->nContinueWin, 2);
  EXPECT_EQ(league->nRank, -1) << "no rank below the top grade";
  EXPECT_EQ(league->nType, 3);
  // The stand-in's answer has no status of its own.
  const auto standIn = ReadArenaStatus(
      R"({"arena_data":{"ARENA_LEVEL":0,"ARENA_STAR":0,"OLD_ARENA_LEVEL":1,"ARENA_RANK":50}})");
  ASSERT_TRUE(standIn) << standIn.error();
  // The status is empty when the key is absent, so a caller can tell no status from a status of 0.
  EXPECT_FALSE(standIn->status);
  // An absent get_coin reads as -1, which keeps it apart from a real count of 0 coins.
  EXPECT_EQ(standIn->nGetCoin, -1);
  EXPECT_EQ(standIn->nRank, 50);
  // Errors inside arena_data carry its name in front. The row with "won" also has an empty
  // arena_data, yet the error names arena_status, so the status is checked before the grade keys.
  // ARENA_RANK may be absent, but when present it must be a whole number.
  ExpectErrors(ReadArenaStatus,
               {
                   {"nope", "the answer is no JSON object"},
                   {R"({"arena_status":1})", "missing key \"arena_data\""},
                   {R"({"arena_data":{"ARENA_LEVEL":4,"OLD_ARENA_LEVEL":5}})",
                    "arena_data: missing key \"ARENA_STAR\""},
                   {R"({"arena_status":"won","arena_data":{}})", "key \"arena_status\" is not a whole number"},
                   {R"({"arena_data":{"ARENA_LEVEL":4,"ARENA_STAR":1,"OLD_ARENA_LEVEL":5,"ARENA_RANK":[]}})",
                    "arena_data: key \"ARENA_RANK\" is not a whole number"},
               });
}

TEST(ModeCommands, TheTestTeamSanctAndSkyReaders) {
  const auto team = ReadTestTeam(
      R"({"match_data":{"USER_ID":7001,"NAME":"Test 1","COLOR":0,"LEVEL":10,"ARENA_LEVEL":10,"ARENA_STAR":0,"DEFENSE_TEAM":"429,10|#40"}})");
  ASSERT_TRUE(team) << team.error();
  EXPECT_EQ(team->nUserId, 7001);
  EXPECT_EQ(team->strName, "Test 1");
  // The answer names no rank, and -1 stands for that, as in the league reader.
  EXPECT_EQ(team->nArenaRank, -1);
  EXPECT_EQ(team->strTeam, "429,10|#40");
  // An empty list is valid JSON but no object, and it is refused at both levels: as the whole
  // answer and as match_data.
  ExpectErrors(ReadTestTeam, {
                                 {"[]", "the answer is no JSON object"},
                                 {R"({"match_data":[]})", "key \"match_data\" is not an object"},
                                 {R"({"match_data":{"USER_ID":1,"NAME":"a","LEVEL":1,"ARENA_LEVEL":1,"ARENA_STAR":0}})",
                                  "match_data: missing key \"DEFENSE_TEAM\""},
                             });
  const auto sanc = ReadSancStatus(R"({"status":1,"sanc_point":"25"})");
  ASSERT_TRUE(sanc) << sanc.error();
  EXPECT_EQ(sanc->nStatus, 1);
  EXPECT_EQ(sanc->nPoint, 25);
  // A null status counts as a key of the wrong type, not as a missing one, so the two errors
  // differ.
  ExpectErrors(ReadSancStatus, {{R"({"status":1})", "missing key \"sanc_point\""},
                                {R"({"status":null,"sanc_point":1})", "key \"status\" is not a whole number"}});
  // With is_change at 1 the new level must come along; here it is a real 0.
  const auto sky = ReadSkyArenaStatus(
      R"({"status":1,"bonus":2,"bcnt":3,"bitem":"I12","is_change":1,"alevel":0,"acoin":0})");
  ASSERT_TRUE(sky) << sky.error();
  EXPECT_EQ(sky->nBonus, 2);
  EXPECT_EQ(sky->nBonusCount, 3);
  EXPECT_EQ(sky->strBonusItem, "I12");
  EXPECT_EQ(sky->nCoin, 0);
  EXPECT_EQ(sky->nLevel, 0);
  const auto bare = ReadSkyArenaStatus(R"({"status":0})");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(bare->nCoin, -1) << "no coin count: no coin-limit alert";
  EXPECT_EQ(bare->nBonus, 0) << "no bonus key: no bonus";
  // Without is_change the level is not required and reads as 0, the same value the full answer
  // above gives.
  EXPECT_EQ(bare->nLevel, 0);
  // Only status is needed every time. alevel becomes required once is_change is 1, and an optional
  // key such as awin still fails the answer when its type is wrong.
  ExpectErrors(ReadSkyArenaStatus, {{R"({"bonus":2})", "missing key \"status\""},
                                    {R"({"status":1,"is_change":1})", "missing key \"alevel\""},
                                    {R"({"status":1,"awin":"three"})", "key \"awin\" is not a whole number"}});
}

COMMAND_MEET_ROWS(Mode) {
  using command_meet::Reads;
  // kPost is const, so the rows work on copies; the event arena needs a copy of its own because
  // its opponent differs.
  ArenaPost post = kPost;
  post.defenseTeam = "429,1,1,1,1,20,0,0,0,0,1,0,,0|#300";
  ArenaPost eventPost = post;
  eventPost.arenaUser = 9101;  // the sandbox's event opponent
  // No row names an account or a refusal. The event row is the one that needs a command sent
  // before it, and the test arena status row checks no reader.
  return {
      {.name = "league arena status", .text = ArenaStatusText(post), .read = Reads(ReadArenaStatus)},
      // The event arena's post counts for the match its start began, against that opponent.
      {.name = "event arena status",
       .text = EventArenaStatusText(eventPost),
       .read = Reads(ReadArenaStatus),
       .before = {net::eventarena::StartText()}},
      {.name = "test arena status", .text = TestArenaStatusText(1, post)},
      {.name = "test arena team", .text = TestTeamText(1), .read = Reads(ReadTestTeam)},
      {.name = "sanc status",
       .text = SancStatusText(SancPost{
           .battleNo = 9001, .isVictory = true, .team = "429,1|#300", .teamPower = 1, .log = 1}),
       .read = Reads(ReadSancStatus)},
      {.name = "sky arena status",
       .text = SkyArenaStatusText(
           {.bonus = 1, .isVictory = true, .teams = "429,1|#300", .defensePower = 1, .heroLog = "0,429", .log = 1}),
       .read = Reads(ReadSkyArenaStatus)},
  };
}

}  // namespace mode_commands_test
