// The commands of the gachas whose state the server keeps: the exact texts of the box, infinity,
// ticket-event and choice-box commands, and the box reader on good and broken answers.
#include <gtest/gtest.h>

#include "net/commands/BoxGachaCommands.h"
#include "net/commands/CommandMeet.h"

namespace box_gacha_commands_test {

using namespace net::boxgacha;

// Box commands pass the number as event_no, as the ticket event does, while the infinity commands
// use no and the choice box uses choice_box. The table holds each built text as a std::string of
// its own, so nothing points into a temporary when the loop compares them.
TEST(BoxGachaCommands, TextsAreTheOnesTheServerReads) {
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {BoxText(600), "item.get.box.php?event_no=600"},
      {BoxBuyText(301), "item.buy.box.php?event_no=301"},
      {BoxResetText(205), "item.reset.box.php?event_no=205"},
      {InfinityRollText(1), "itemshop.get.ngacha.php?no=1"},
      {InfinityTakeText(1), "itemshop.buy.ngacha.php?no=1"},
      {TicketEventText(504), "itemshop.get.egacha.php?event_no=504"},
      {ChoiceBoxText(205), "itemshop.set.cbox.php?choice_box=205"},
  };
  for (const auto& t : kTexts) EXPECT_EQ(t.text, t.expected);
}

// The adjacent raw literals join into one JSON text. The broken cases below are cut from it by
// exact text, so key order and spacing matter here: "TYPE":"J","CNT":2 occurs only in the item
// list, because the stage list writes CNT before TYPE.
constexpr const char* kGoodBox =
    R"({"result":1,"box_udata":{"LAST_STAGE":3,"GSTAGE":1,"GLEVEL":1,"PREMIUM_CNT":0,"NORMAL_CNT":1,"PRICE":300,)"
    R"("TCNT":11,"IS_MAIN":1,"NEXT_CNT":0,"GCNT":0},)"
    R"("box_stagelist":[{"ITEM":201,"MAX_CNT":1,"CNT":0,"TYPE":"H"},{"ITEM":1003,"MAX_CNT":3,"CNT":10,"TYPE":"J"},)"
    R"({"ITEM":0,"MAX_CNT":4,"CNT":0,"TYPE":""}],)"
    R"("box_itemlist":[{"ITEM":1003,"TYPE":"J","CNT":2}],"box_fusionlist":[201]})";

// The drawn list must fit the stage list: prize J 1003 has MAX_CNT 3 and was drawn 2 times, so the
// answer is taken.
TEST(BoxGachaCommands, TheBoxReaderTakesTheStateThePrizesAndTheDrawnCounts) {
  const auto box = ReadBox(kGoodBox);
  ASSERT_TRUE(box) << box.error();
  EXPECT_EQ(box->udata.lastStage, 3);
  EXPECT_EQ(box->udata.price, 300);
  EXPECT_EQ(box->udata.isMain, 1);
  // The third entry, with item 0 and an empty type, still counts as a stage.
  ASSERT_EQ(box->stages.size(), 3u);
  EXPECT_EQ(box->stages[1].type, "J");
  // A stage's own CNT is not held against its MAX_CNT: 10 is read here although MAX_CNT is 3. Only
  // the CNT of the drawn list is limited by it.
  EXPECT_EQ(box->stages[1].cnt, 10);
  ASSERT_EQ(box->drawn.size(), 1u);
  EXPECT_EQ(box->drawn[0].cnt, 2);
  EXPECT_EQ(box->fusion, std::vector<int>{201});
}

TEST(BoxGachaCommands, ABrokenBoxAnswerIsAnError) {
  // Works on a fresh copy each time, so the cases do not build on each other. The searched text
  // must occur in kGoodBox, since std::string::replace throws when find returns npos; only the
  // first match is changed.
  auto with = [](std::string from, const std::string& to) {
    std::string s = kGoodBox;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // Most rows change a single spot of the good answer, so a row that starts to read points at one
  // check. The stock rows lean on MAX_CNT 3: 2 drawn passes in the good answer, 4 drawn is
  // refused.
  const struct {
    const char* name;
    std::string answer;
  } kCases[] = {
      {"no JSON", "<html>"},
      {"no box state", R"({"result":1,"box_stagelist":[]})"},
      {"a stage that is no number", with(R"("GSTAGE":1)", R"("GSTAGE":"one")")},
      {"a level that is no number", with(R"("GLEVEL":1)", R"("GLEVEL":1.5)")},
      {"a stock that is no number", with(R"("MAX_CNT":3)", R"("MAX_CNT":"x")")},
      {"a negative stock", with(R"("MAX_CNT":3)", R"("MAX_CNT":-3)")},
      {"a drawn count that is no number", with(R"("TYPE":"J","CNT":2)", R"("TYPE":"J","CNT":null)")},
      // The stage list is shorter than the prizes the drawn list names.
      {"a drawn prize the box lacks",
       with(R"({"ITEM":1003,"TYPE":"J","CNT":2})", R"({"ITEM":777,"TYPE":"H","CNT":1})")},
      {"more drawn than the stock", with(R"("TYPE":"J","CNT":2)", R"("TYPE":"J","CNT":4)")},
      {"no stage list", with(R"("box_stagelist")", R"("box_stages")")},
  };
  for (const auto& c : kCases) EXPECT_FALSE(ReadBox(c.answer)) << c.name;
}

TEST(BoxGachaCommands, DrawRollAndTicketReaders) {
  const auto draw = ReadBoxDraw(
      R"({"result":1,"gacha_list":[7,8],"item_list":["J1003_10"],"option_list":["O10101"],"is_get":0})");
  // The assertion ends the test here on an error, before the result is dereferenced below.
  ASSERT_TRUE(draw) << draw.error();
  EXPECT_EQ(draw->gachaList, (std::vector<int>{7, 8}));
  EXPECT_EQ(draw->optionList, std::vector<std::string>{"O10101"});
  EXPECT_FALSE(ReadBoxDraw(R"({"result":1,"gacha_list":["7"]})"));
  // A result of 1 alone is not enough for this reader; an answer without the roll is an error.
  EXPECT_FALSE(ReadInfinityRoll(R"({"result":1})"));
  const auto t = ReadTicketEvent(R"({"result":1,"sum":30,"reward":100,"point":10})");
  ASSERT_TRUE(t);
  // 30 of 100 gives 0.3, compared with float tolerance because 0.3 has no exact binary form.
  EXPECT_FLOAT_EQ(t->Fraction(), 0.3f);
  // A reward of 0 gives an empty gauge, never a division by zero.
  EXPECT_EQ(ReadTicketEvent(R"({"result":1,"sum":30,"reward":0,"point":10})")->Fraction(), 0.0f);
  // The sum must be a number even when the reward is 0 and the gauge would be empty anyway.
  EXPECT_FALSE(ReadTicketEvent(R"({"result":1,"sum":"a","reward":0,"point":10})"));
}

// The macro registers this function during static initialisation; the rows are built when the meet
// test calls it.
COMMAND_MEET_ROWS(BoxGacha) {
  using command_meet::Reads;
  // Rows with result 2 name no reader, so the result and the command being known are all that is
  // checked. Each row gets its own sandbox, so the draw in the second row cannot change what the
  // early change meets. A row without an account uses the default 1101.
  return {
      {.name = "box 600", .text = BoxText(600), .read = Reads(ReadBox), .account = 1301},
      {.name = "box 600 draw", .text = BoxBuyText(600), .read = Reads(ReadBoxDraw), .account = 1301},
      // Slot 0 of box 600 is not drawn yet on the sample account.
      {.name = "box 600 early change", .text = BoxResetText(600), .account = 1301, .result = 2},
      {.name = "box of no account entry", .text = BoxText(205), .result = 2},
      {.name = "infinity roll", .text = InfinityRollText(1), .read = Reads(ReadInfinityRoll), .account = 1301},
      {.name = "infinity take without a roll", .text = InfinityTakeText(1), .account = 1301, .result = 2},
      {.name = "ticket event", .text = TicketEventText(504), .read = Reads(ReadTicketEvent), .account = 1301},
      {.name = "choice box without a key", .text = ChoiceBoxText(205), .account = 1301, .result = 2},
  };
}

}  // namespace box_gacha_commands_test
