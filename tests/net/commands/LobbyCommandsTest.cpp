// The lobby shell's commands: the exact texts the server receives, the alarm, main-info and
// event shop readers on good and broken answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/LobbyCommands.h"

namespace lobby_commands_test {

using namespace net::lobby;

// Checks the lobby's command texts and its three readers. These readers are lenient: an answer
// that is no JSON object is the one failure tested, and a missing or odd part inside an object
// becomes absent, zero or empty instead. Which of these it becomes, and whether a number given as
// a string is accepted, differs from reader to reader, and the tests fix those differences. The
// meet rows send the same builders to the sandbox.
TEST(LobbyCommands, TextsAreTheOnesTheServerReads) {
  // PushText writes its switches as the words True and False, whereas TutorialSuccessText writes 1
  // and 0 and sends is_new=1 in both cases. The two styles cannot share one formatter.
  const struct {
    std::string built;
    const char* sent;
  } kTexts[] = {
      {EventShopListText(1001), "eventshop.get.list.php?event_id=1001"},
      {ClearListText(), "profile.get.stage.php?"},
      {AlarmText(), "profile.check.alarm.php?"},
      {PushText({.guild = true, .event = false, .pvp = true, .friends = false}),
       "profile.set.push.php?guild_push=True&event_push=False&pvp_push=True&friend_push=False"},
      {ServerTimeText(), "profile.get.time.php?"},
      {MainInfoText(7), "profile.main.php?event_version=7"},
      {PointsText(), "profile.set.points.php?"},
      {TutorialSuccessText(true, false), "profile.success.tutorial.php?palmor_connection=1&is_skip=0&is_new=1"},
      {TutorialSuccessText(false, true), "profile.success.tutorial.php?palmor_connection=0&is_skip=1&is_new=1"},
  };
  for (const auto& t : kTexts) EXPECT_EQ(t.built, t.sent);
}

TEST(LobbyCommands, TheAlarmReaderKeepsLeftOutCountsAbsent) {
  const auto full = ReadAlarm(
      R"({"new_message":2,"sub_mission":"3","daily_mission":[2,5],"quest_is_on":7,"main_event":[{"val":4},{"val":"9"},{}]})");
  ASSERT_TRUE(full) << full.error();
  EXPECT_EQ(full->newMessage, 2);
  EXPECT_EQ(full->subMission, 3);
  // The daily mission is a pair taken from a list of two, in the order given.
  EXPECT_EQ(full->dailyMission, (std::pair{2, 5}));
  EXPECT_EQ(full->guildQuest, 7);
  // An event without "val" keeps its place as 0, so the positions still match the answer's
  // entries. The string "9" is accepted as 9.
  EXPECT_EQ(full->mainEvent, (std::vector<int>{4, 9, 0}));
  // Left out: absent; a count of another kind: 0; a short daily pair and an empty event list: absent.
  const auto partial = ReadAlarm(R"({"result":1,"sub_mission":true,"daily_mission":[1],"main_event":[]})");
  ASSERT_TRUE(partial) << partial.error();
  EXPECT_FALSE(partial->newMessage);
  // The key is there but holds true, which is no count, so it reads 0 while a key left out stays
  // absent. Code that shows alarms can tell the two apart.
  EXPECT_EQ(partial->subMission, 0);
  EXPECT_FALSE(partial->dailyMission);
  EXPECT_FALSE(partial->guildQuest);
  EXPECT_FALSE(partial->mainEvent);
  // The error is the same for text that does not parse, for a list at the root and for an empty
  // answer.
  for (const char* broken : {"not json", "[1,2]", ""}) {
    const auto r = ReadAlarm(broken);
    ASSERT_FALSE(r) << broken;
    EXPECT_EQ(r.error(), "the answer is no JSON object");
  }
}

TEST(LobbyCommands, TheMainInfoReaderReadsZeroForMissingKeysAndClampsCounts) {
  // The raw string runs over a line break, which JSON treats as plain white space between its
  // tokens.
  const auto a = ReadMainInfo(
      R"({"gb_reward":4,"nc_reward":1e300,"shop_mark":99999999999,"popup":"OFFER","fp_reward":[1],"mentor_id":77,
          "gem_charge_n":2,"ac_hero":101,"ac_image":3,"ac_name":"Ria","ac_color":2,"sc_name":"Sol"})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->goldBoxEvent, 4);
  // 1e300 is far outside the range of int, and converting it directly would be undefined behaviour
  // in C++, so the limit has to be applied before the conversion. It ends at 2147483647, the
  // largest 32-bit int.
  EXPECT_EQ(a->stampEvent, 2147483647);
  EXPECT_EQ(a->shopMark, 2147483647);
  EXPECT_EQ(a->popup, "OFFER");
  // fp_reward is a flag by its form: the list [1] reads true here and the empty object below reads
  // false.
  EXPECT_TRUE(a->firstGem);
  EXPECT_EQ(a->mentorId, 77);
  EXPECT_EQ(a->gemCharge, 2);
  EXPECT_EQ(a->eventData, 0);
  // The arena champion is named by its hero key, the sanctuary's by its name key.
  EXPECT_TRUE(a->champions[0].shown);
  EXPECT_EQ(a->champions[0].hero, 101);
  EXPECT_EQ(a->champions[0].name, "Ria");
  EXPECT_EQ(a->champions[0].color, 2);
  // A place with no key of its own in the answer is not shown. Here the arena's place 0 and the
  // sanctuary's place 3 are filled, and place 1 stays hidden.
  EXPECT_FALSE(a->champions[1].shown);
  EXPECT_TRUE(a->champions[3].shown);
  EXPECT_EQ(a->champions[3].name, "Sol");
  const auto odd = ReadMainInfo(R"({"gb_reward":"x","fp_reward":{},"popup":5,"mentor_id":"77"})");
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_EQ(odd->goldBoxEvent, 0);
  EXPECT_FALSE(odd->firstGem);
  EXPECT_EQ(odd->popup, "");
  // The string "77" is not taken as a number here, although ReadAlarm accepts "3" for sub_mission.
  // Sharing one number reader between them would break one of the two tests.
  EXPECT_EQ(odd->mentorId, 0);
  EXPECT_FALSE(odd->gemCharge);
  const auto broken = ReadMainInfo("[]");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), "the answer is no JSON object");
}

TEST(LobbyCommands, TheDoorsReadWholeNumbersOnlyAndHoldTheirCounts) {
  const auto a = ReadMainInfo(
      R"({"now":1700000000,"b_time":1700000600,"b_max_cnt":5,"b_current_cnt":99999999999,"a_time":30.5,
          "m_status":"1","gbattle_status":2,"gbattle_main":{"REWARD":1,"SYMBOL":3,"MSYMBOL":-4000000000}})");
  ASSERT_TRUE(a) << a.error();
  const MainInfoAnswer::Doors& d = a->doors;
  EXPECT_EQ(d.now, 1700000000);
  EXPECT_EQ(d.pvpTime, 1700000600);
  EXPECT_EQ(d.pvpMax, 5);
  // Door values stop at 1000000000, not at the int limit that shop_mark reaches above: 99999999999
  // becomes 1000000000. The lower bound mirrors it, so -4000000000 becomes -1000000000.
  EXPECT_EQ(d.pvpCount, 1000000000);
  // 30.5 is not rounded or cut to 30; a number with a fraction counts as no number and gives 0.
  // The "1" of m_status is treated the same way because it is a string.
  EXPECT_EQ(d.arenaTime, 0);
  EXPECT_EQ(d.mazeStatus, 0);
  EXPECT_EQ(d.guildWarStatus, 2);
  EXPECT_EQ(d.guildWarReward, 1);
  EXPECT_EQ(d.guildSymbol, 3);
  EXPECT_EQ(d.enemyGuildSymbol, -1000000000);
  // A gbattle_main that is a list leaves the war fields at 0, and the read as a whole still
  // succeeds.
  EXPECT_EQ(ReadMainInfo(R"({"gbattle_main":[1]})")->doors.guildWarReward, 0);
}

TEST(LobbyCommands, TheEventShopReaderReadsItsLimitsAndGoods) {
  // The second limit uses "id" where the reader looks for SHOP_ID, so it is dropped and one limit
  // remains of two.
  const auto a = ReadEventShopList(
      R"({"event_shop_limit":[{"SHOP_ID":1,"CNT":2},{"id":1}],"event_shop_list":[{"PRODUCT_ID":4,"PRODUCT_PRICE":"G1",)"
      R"("PRODUCT_LIMIT":1,"PRODUCT_BUY_MAX":3}]})");
  ASSERT_TRUE(a) << a.error();
  ASSERT_EQ(a->limits.size(), 1u);  // an entry without its id names no product
  EXPECT_EQ(a->limits[0].productId, 1);
  EXPECT_EQ(a->limits[0].count, 2);
  ASSERT_EQ(a->goods.size(), 1u);
  EXPECT_EQ(a->goods[0].row.productId, 4);
  // PRODUCT_LIMIT is a number in the answer and a yes or no here, while the amount itself comes
  // from PRODUCT_BUY_MAX.
  EXPECT_TRUE(a->goods[0].limited);
  EXPECT_EQ(a->goods[0].buyMax, 3);
  // A part that is no list reads empty.
  const auto odd = ReadEventShopList(R"({"event_shop_limit":{},"event_shop_list":7})");
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_TRUE(odd->limits.empty());
  EXPECT_TRUE(odd->goods.empty());
  const auto broken = ReadEventShopList("not json");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), "the answer is no JSON object");
}

COMMAND_MEET_ROWS(Lobby) {
  using command_meet::Reads;
  // The push row names two of the four switches; designated initializers leave the others at their
  // defaults. The rows without a reader check that the command is accepted and nothing about the
  // answer's contents.
  return {
      {.name = "event shop list", .text = EventShopListText(1001), .read = Reads(ReadEventShopList)},
      {.name = "stage clear list", .text = ClearListText()},
      {.name = "alarms", .text = AlarmText(), .read = Reads(ReadAlarm)},
      {.name = "push switches", .text = PushText({.guild = true, .friends = true})},
      {.name = "server clock", .text = ServerTimeText()},
      {.name = "main info", .text = MainInfoText(0), .read = Reads(ReadMainInfo)},
      {.name = "helper points", .text = PointsText()},
      {.name = "tutorial end", .text = TutorialSuccessText(false, true)},
  };
}

}  // namespace lobby_commands_test
