// The mailbox's commands: the exact texts of their builders (the status command by kind, the
// take-all's joined ids), the list reader on good and broken answers, the claim and replay
// readers, and their meet rows against the mailbox sample account 1950 (a second claim, a
// claim of another account's mail and a take-all naming a mail of another kind: result 2).
#include <gtest/gtest.h>

#include "net/commands/CommandMeet.h"
#include "net/commands/MailCommands.h"

namespace mail_commands_test {

using namespace net::mail;

// Each row pairs a builder call with the whole command text, so a changed key, key order or
// separator fails here. StatusText picks the script from its first argument: FRIEND, INVITE,
// REGIST and TICKET_ITEM each get their own, while COIN and FMSG both go to
// message.set.status.php.
TEST(MailCommandsTest, BuildersWriteTheExactTexts) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {ListText(), "message.list.php?"},
      {StatusText("COIN", 12, 3), "message.set.status.php?message_id=12&message_status=3"},
      {StatusText("FRIEND", 12, 4), "friend.set.status.php?message_id=12&message_status=4"},
      {StatusText("INVITE", 12, 3), "guild.set.invite.php?message_id=12&message_status=3"},
      {StatusText("REGIST", 12, 3), "guild.set.regist.php?message_id=12&message_status=3"},
      {StatusText("TICKET_ITEM", 12, 3), "ticket.set.item.php?message_id=12&message_status=3"},
      {StatusText("FMSG", 12, 4), "message.set.status.php?message_id=12&message_status=4"},
      // Ids above 32 bits stay whole; the bars are kept.
      {MultiText({1, 20000000000LL, 3}, "COIN", 300, 3),
       "message.set.multi.php?message_id=1|20000000000|3&item_code=COIN&item_cnt=300&message_status=3"},
      {ReplayText(1101, "77|G_30"), "battle.replay.php?battle_user=1101&replay_id=77|G_30"},
      {ReplayText(1101, "a&b"), "battle.replay.php?battle_user=1101&replay_id=a%26b"},
      {RewardText(9), "battle.reward.php?message_id=9"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(MailCommandsTest, TheListReadsRowsAndSkipsBrokenOnes) {
  // Four entries go in: a full row, the number 5, an object without MESSAGE_ID, and a row holding
  // little more than its id. A bad entry costs only itself, so the first and the fourth come out.
  const auto rows = ReadList(
      R"({"result":1,"message_list":[{"MESSAGE_ID":"20000000001","REWARD_KEY":"COIN","REWARD_VALUE":100,"TITLE":"t",)"
      R"("OUTDATE":60,"FRIEND_ID":1201,"FRIEND_NAME":"Oren","INFORMATION":"x","STATUS":2},5,{"REWARD_KEY":"GEM"},)"
      R"({"MESSAGE_ID":7,"REWARD_VALUE":"\"50\""}]})");
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 2u);
  // The id arrives as quoted digits and is above 32 bits, so it must be both converted and kept in
  // 64 bits.
  EXPECT_EQ((*rows)[0].messageId, 20000000001LL);
  // The reward value is kept as text even when the answer sends the number 100, since other rows
  // send text there.
  EXPECT_EQ((*rows)[0].rewardValue, "100");
  EXPECT_EQ((*rows)[0].status, 2);
  EXPECT_EQ((*rows)[0].friendName, "Oren");
  // The quotes here are part of the JSON string's content, and the reader must not strip them.
  // This row also has no TITLE or STATUS, so their absence does not drop a row.
  EXPECT_EQ((*rows)[1].rewardValue, "\"50\"");
  // Trouble outside the rows fails the whole list: an answer that is no object, or a message_list
  // that is absent or is not a list.
  for (const char* bad : {"", "not json", "[1]", R"({"result":1})", R"({"message_list":{}})"})
    EXPECT_FALSE(ReadList(bad)) << bad;
}

TEST(MailCommandsTest, ClaimAndReplayAnswersRead) {
  const auto claim = ReadClaim(
      R"({"box_item":{"REWARD_KEY":"GACHA_5","REWARD_VALUE":2},"gacha_list":[11,"12","x"],"op_gacha_list":["O7"],)"
      R"("j_gacha_list":[{"key":"J101","value":3}],"reward_factor":"no list"})");
  ASSERT_TRUE(claim) << claim.error();
  ASSERT_TRUE(claim->boxItem);
  EXPECT_EQ(claim->boxItem->first, "GACHA_5");
  EXPECT_EQ(claim->boxItem->second, 2);
  // The quoted "12" counts as a number, while "x" is left out, so three entries become two.
  EXPECT_EQ(claim->gachaList, (std::vector<std::int64_t>{11, 12}));
  // A reward_factor of the wrong type reads as absent and does not fail the claim.
  EXPECT_FALSE(claim->rewardFactor);
  ASSERT_EQ(claim->jGachaList.size(), 1u);
  EXPECT_EQ(claim->jGachaList[0].first, "J101");
  // boxDraw reads the same gacha_list but keeps one place for each entry: the unreadable "x"
  // becomes 0 here, where gachaList drops it.
  EXPECT_EQ(net::box::ToString(claim->boxDraw), "heroes 11 12 0");
  EXPECT_FALSE(ReadClaim("oops"));

  const auto replay = ReadReplay(R"({"shield_time":3,"replay_data":"a#b"})");
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->shieldTime, 3);
  EXPECT_EQ(replay->replayData, "a#b");
  // Neither replay key is required: without them the answer is still good and reads as 0 and an
  // empty text.
  const auto none = ReadReplay(R"({"result":1})");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->shieldTime, 0);
  EXPECT_EQ(none->replayData, "");

  EXPECT_EQ(ReadRevengeCheck(R"({"shield_time":0,"battle_info":{"BATTLE_TICKET":2}})").tickets, 2);
  // This reader has no error result; an unreadable answer gives 0 tickets, just as an answer with
  // none left would.
  EXPECT_EQ(ReadRevengeCheck("broken").tickets, 0);
  EXPECT_EQ(ReadReason(R"({"result":2,"reason":"SERVERERROR_X"})"), "SERVERERROR_X");
  EXPECT_FALSE(ReadReason(R"({"result":2})"));
}

COMMAND_MEET_ROWS(Mail) {
  using command_meet::Reads;
  // The second-claim row sends the first claim itself through .before, so it does not lean on the
  // row above it. The row for another account's mail leaves .account out, so it is not sent as
  // 1950, the owner of mail 195004.
  return {
      {.name = "list", .text = ListText(), .read = Reads(ReadList), .account = 1950},
      {.name = "claim", .text = StatusText("GEM", 195004, 3), .read = Reads(ReadClaim), .account = 1950},
      {.name = "second claim: refused",
       .text = StatusText("GEM", 195004, 3),
       .before = {StatusText("GEM", 195004, 3)},
       .account = 1950,
       .result = 2},
      {.name = "another account's mail: refused", .text = StatusText("GEM", 195004, 3), .result = 2},
      {.name = "refuse", .text = StatusText("COIN", 195003, 4), .account = 1950},
      {.name = "friend accept", .text = StatusText("FRIEND", 195019, 3), .account = 1950},
      {.name = "take-all", .text = MultiText({195001, 195002}, "COIN", 1, 3), .account = 1950},
      {.name = "take-all of another kind: refused",
       .text = MultiText({195001, 195004}, "COIN", 300, 3),
       .account = 1950,
       .result = 2},
  };
}

}  // namespace mail_commands_test
