// The summon screen's commands: the exact texts of the events ask and of the four draw forms,
// and the events and draw readers on good and broken answers.
#include <gtest/gtest.h>

#include "net/commands/CommandMeet.h"
#include "net/commands/GachaCommands.h"

namespace gacha_commands_test {

using namespace net::gacha;

// Checks the summon commands from both ends: the builders' output is compared with whole literal
// texts, and ReadEvent and ReadDraw are fed literal JSON answers. A reader's result tests true
// when it holds a parsed answer and false when it holds an error text, so the tests assert on it
// before they look inside. The rows at the end join the two halves by pairing a built text with
// the reader for its answer. Parameter order and error wording are compared character by
// character, so a change to either has to be made here too.
TEST(GachaCommands, TextsAreTheOnesTheServerReads) {
  // The last argument of ListDrawText decides whether "&is_free=1" is appended; with false the
  // parameter is left out, not sent as 0. SuperRareDrawText(455) gives event_no=0 and ticket=55,
  // so the number passed in does not appear whole in the text.
  const struct {
    // The row owns the built text; the expected side can be a bare pointer because a string
    // literal lives as long as the program.
    std::string text;
    const char* expected;
  } kTexts[] = {
      {EventText(), "gacha.get.event.php?"},
      {ListDrawText("itemShopPremiumGacha_10", 10, 3000, false),
       "itemshop.buy.gacha.php?gacha_type=itemShopPremiumGacha_10&gacha_count=10&gacha_price=3000"},
      {ListDrawText("itemShopPremiumGacha", 1, 300, true),
       "itemshop.buy.gacha.php?gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300&is_free=1"},
      {ListDrawText("itemShopFriendshipGacha", 10, 10, false),
       "itemshop.buy.gacha.php?gacha_type=itemShopFriendshipGacha&gacha_count=10&gacha_price=10"},
      {EventDrawText("itemShopFriendshipGacha", 116, 1),
       "itemshop.buy.gacha.php?gacha_type=itemShopFriendshipGacha&event_no=116&gacha_count=1"},
      {SuperRareDrawText(455),
       "itemshop.buy.gacha.php?gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=10&ticket=55"},
      {TutorialDrawText(6),
       "itemshop.buy.gacha.php?gacha_type=itemShopTutorialGacha&use_coins=0&use_gems=0&use_point=0&first_time=6&"
       "gacha_count=1&is_new=1"},
      // A code from the table cannot add a parameter.
      {EventDrawText("a&event_no=1", 120, 10),
       "itemshop.buy.gacha.php?gacha_type=a%26event_no%3D1&event_no=120&gacha_count=10"},
  };
  // std::string against const char* compares contents, not addresses. EXPECT rather than ASSERT
  // lets the remaining rows run after a mismatch.
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(GachaCommands, TheEventsReaderTakesFreeDrawsTheInfinityGachaAndTheStandingBlocks) {
  // Three standing blocks go in: one whole, one without "sval", and one whose inner list holds a
  // stray "x". The raw literals are joined by the compiler into one JSON text.
  const auto a = ReadEvent(R"({"result":1,"gfree_cnt":1,"ngacha_info":{"GACHA_TYPE":1,"END_TIME":3600,"STATUS":0},)"
                           R"("standing_list":[{"stype":"O","sval":[[11,12],[13]]},{"stype":"H"},)"
                           R"({"stype":"H","sval":[[1,2,"x"],[3]]}]})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->gfreeCnt, 1);
  // The infinity block is optional in the answer, so its presence is asserted before the reads
  // through it.
  ASSERT_TRUE(a->ngacha);
  EXPECT_EQ(a->ngacha->nGachaType, 1);
  EXPECT_EQ(a->ngacha->nEndTime, 3600);
  // STATUS is 0 and the block still counts as present; a zero is a value here, not a sign of
  // absence.
  EXPECT_EQ(a->ngacha->nStatus, 0);
  ASSERT_EQ(a->standing.size(), 2u);  // the block without "sval" is skipped
  EXPECT_EQ(a->standing[0].stype, "O");
  EXPECT_EQ(a->standing[0].sval, (std::vector<std::vector<int>>{{11, 12}, {13}}));
  // Index 1 is the third block of the answer, since the second was dropped. Inside it only the "x"
  // is lost: [1,2,"x"] reads as {1, 2}, and the list [3] after it is kept.
  EXPECT_EQ(a->standing[1].sval, (std::vector<std::vector<int>>{{1, 2}, {3}}));

  // No infinity gacha when its block is missing, empty or has no number.
  for (const char* text :
       {R"({"gfree_cnt":0})", R"({"gfree_cnt":"0","ngacha_info":{}})", R"({"gfree_cnt":0,"ngacha_info":[]})",
        R"({"gfree_cnt":0,"ngacha_info":{"GACHA_TYPE":""}})"}) {
    // All four answers must read successfully, including the one that gives gfree_cnt as the
    // string "0". A bad infinity block costs the block, not the whole answer.
    const auto r = ReadEvent(text);
    ASSERT_TRUE(r) << text << ": " << r.error();
    EXPECT_FALSE(r->ngacha) << text;
  }
  // gfree_cnt is the strict part: without it, or with text that is no number, the whole read
  // fails.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"<html>", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"gfree_cnt\""},
      {R"({"gfree_cnt":"many"})", "key \"gfree_cnt\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadEvent(c.answer);
    // The error text has a meaning only for a failed read, so success stops the test before
    // error() is called.
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(GachaCommands, TheDrawReaderTakesHeroesPiecesAndTheSpecialHero) {
  const auto a = ReadDraw(R"({"result":1,"gacha_list":[501,502],"item_list":["J12_5"],"is_get":20})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->gachaList, (std::vector<int>{501, 502}));
  EXPECT_EQ(a->itemList, (std::vector<std::string>{"J12_5"}));
  EXPECT_EQ(a->isGet, 20);
  // Only gacha_list is required. A missing item_list reads as an empty list and a missing is_get
  // as 0.
  const auto bare = ReadDraw(R"({"gacha_list":[7]})");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_TRUE(bare->itemList.empty());
  EXPECT_EQ(bare->isGet, 0);
  // One bad entry fails the whole draw, unlike the "x" that ReadEvent drops from a standing block.
  // 99999999999 is a whole number but does not fit a 32-bit int, and it is refused rather than cut
  // down to some other hero.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":1,"item_list":[]})", "missing key \"gacha_list\""},
      {R"({"gacha_list":"501"})", "key \"gacha_list\" is not a list"},
      {R"({"gacha_list":[501,"x"]})", "an entry of \"gacha_list\" is not a whole number"},
      {R"({"gacha_list":[99999999999]})", "an entry of \"gacha_list\" is not a whole number"},
      // Past the signed 64-bit range: no hero, never hero -1.
      {R"({"gacha_list":[18446744073709551615]})", "an entry of \"gacha_list\" is not a whole number"},
      {R"({"gacha_list":[501,9223372036854775808]})", "an entry of \"gacha_list\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadDraw(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

// The summon sample account (1301): gems for one ten-draw, friendship points, the super-rare
// tickets and one free premium draw, with the summons 2, 4, 116, 120, 455 and 504 on offer.
COMMAND_MEET_ROWS(Gacha) {
  using command_meet::Reads;
  // The first and the last draw row send the same text; they differ in the account, so the refusal
  // with result 2 comes from the account's state and not from the command. Rows that expect a
  // refusal name no reader.
  return {
      {.name = "gacha events", .text = EventText(), .read = Reads(ReadEvent), .account = 1301},
      {.name = "premium ten-draw",
       .text = ListDrawText("itemShopPremiumGacha_10", 10, 3000, false),
       .read = Reads(ReadDraw),
       .account = 1301},
      {.name = "free premium draw",
       .text = ListDrawText("itemShopPremiumGacha", 1, 300, true),
       .read = Reads(ReadDraw),
       .account = 1301},
      {.name = "friendship draw",
       .text = ListDrawText("itemShopFriendshipGacha", 10, 10, false),
       .read = Reads(ReadDraw),
       .account = 1301},
      {.name = "event draw",
       .text = EventDrawText("itemShopFriendshipGacha", 116, 1),
       .read = Reads(ReadDraw),
       .account = 1301},
      {.name = "super-rare ticket draw", .text = SuperRareDrawText(455), .read = Reads(ReadDraw), .account = 1301},
      // An account whose events offer no summon is refused.
      {.name = "closed gacha", .text = ListDrawText("itemShopPremiumGacha_10", 10, 3000, false), .result = 2},
  };
}

}  // namespace gacha_commands_test
