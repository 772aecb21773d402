// The training room commands: the exact texts of every form the training screens send, the
// collect answers' readers, and the rows that meet the sandbox's sample rooms.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/TrainingCommands.h"

namespace training_commands_test {

using namespace net::training;

// Whole strings are compared, so the order of the parameters and the ones sent as zero are checked
// too. The order differs between forms: a tutorial code lands before is_promotion when a run is
// finished, but before inven_id when one is started.
TEST(TrainingCommands, TextsAreTheOnesTheServerReads) {
  // The flag of TutorialUpgradeRoomText picks the currency of its one amount: (1, false, 5000,
  // "T2") gives coins=5000&gems=0, while (1, true, 50, "T6") gives gems=50&coins=0, with the paid
  // currency first. The start forms differ at the end as well: a limit break sends an empty
  // coins=, a buff start sends coins=0 and no prism_cnt.
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {RoomsText(), "training.get.rooms.php?"},
      {BuyRoomText(0), "training.buy.room.php?gems=0"},
      {BuyRoomText(300), "training.buy.room.php?gems=300"},
      {UpgradeRoomText(2, 5000, 0), "training.upgrade.room.php?room_no=2&coins=5000&gems=0"},
      {TutorialUpgradeRoomText(1, false, 5000, "T2"),
       "training.upgrade.room.php?room_no=1&coins=5000&gems=0&tutorial_code=T2"},
      {TutorialUpgradeRoomText(1, true, 50, "T6"),
       "training.upgrade.room.php?room_no=1&gems=50&coins=0&tutorial_code=T6"},
      {FinishRoomText(1, 12, 0, 0),
       "training.modify.room.php?room_no=1&modify_type=success&gems=12&ticket=0&is_promotion=0"},
      {FinishRoomText(1, 0, 1, 0, "T3"),
       "training.modify.room.php?room_no=1&modify_type=success&gems=0&ticket=1&tutorial_code=T3&is_promotion=0"},
      {FinishRoomText(1, 0, 0, 1),
       "training.modify.room.php?room_no=1&modify_type=success&gems=0&ticket=0&is_promotion=1"},
      {CancelRoomText(3), "training.modify.room.php?room_no=3&modify_type=cancel&gems=0&ticket=0&is_promotion=0"},
      {StartText(4, "exp_1", 11007, 1500),
       "training.set.room.php?room_no=4&training_type=exp_1&inven_id=11007&coins=1500&prism_cnt=0"},
      {StartText(2, "enchant", 11004, 800),
       "training.set.room.php?room_no=2&training_type=enchant&inven_id=11004&coins=800&prism_cnt=0"},
      {StartText(2, "skill", 11004, 0),
       "training.set.room.php?room_no=2&training_type=skill&inven_id=11004&coins=0&prism_cnt=0"},
      {TutorialStartText(1, 11001, 1500),
       "training.set.room.php?room_no=1&training_type=exp_1&tutorial_code=T1&inven_id=11001&coins=1500&gems=0"},
      {LimitBreakStartText(100, 11004),
       "training.set.room.php?room_no=100&training_type=limit_break&inven_id=11004&prism_cnt=0&coins="},
      {BuffStartText(100, "max_level", 11004),
       "training.set.room.php?room_no=100&training_type=max_level&inven_id=11004&coins=0"},
      {PrismStartText(2, 11004, 3, 900),
       "training.set.room.php?room_no=2&training_type=prism&inven_id=11004&prism_cnt=3&coins=900"},
      {CollectText("exp", 3), "training.success.exp.php?room_no=3"},
      {CollectText("limit.break", 100), "training.success.limit.break.php?room_no=100"},
      {CollectText("max.enchant", 100), "training.success.max.enchant.php?room_no=100"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(TrainingCommands, AKindNameCannotAddAParameter) {
  // The kind carries its own "&coins=0" while the real price is 1500. Put in raw, it would add a
  // second coins parameter ahead of the real one. The check asks only that this sequence is
  // absent, not how the separator gets escaped.
  EXPECT_EQ(StartText(2, "exp_1&coins=0", 11004, 1500).find("&coins=0"), std::string::npos);
}

// Both readers return either a number or an error text. The good answers come first, with keys
// beside the wanted one that must not disturb the reading; the broken ones follow and fix the
// exact wording.
TEST(TrainingCommands, TheCollectReadersNameWhatIsMissing) {
  const auto bonus = ReadCollectBonus(R"({"result":1,"trainingBonus":2,"user_data":{}})");
  // Stops the test before the value is taken out of a result that holds an error.
  ASSERT_TRUE(bonus) << bonus.error();
  EXPECT_EQ(*bonus, 2);
  const auto evolved = ReadEvolvedHero(R"({"result":1,"trainingBonus":0,"evolution_invenid":11009})");
  ASSERT_TRUE(evolved) << evolved.error();
  EXPECT_EQ(*evolved, 11009);
  // Each answer goes through both readers, and each reader names its own key. The rows cover text
  // that does not parse, an object without the key, and a key of the wrong type: a string for the
  // bonus, an array for the hero.
  const struct {
    const char* answer;
    const char* bonusError;
    const char* evolvedError;
  } kBroken[] = {
      {"not json", "the answer is no JSON object", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"trainingBonus\"", "missing key \"evolution_invenid\""},
      {R"({"trainingBonus":"perfect","evolution_invenid":[1]})", "key \"trainingBonus\" is not a whole number",
       "key \"evolution_invenid\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto b = ReadCollectBonus(c.answer);
    // The error is read only after this has shown that there is one; the answer is printed to tell
    // the rows apart.
    ASSERT_FALSE(b) << c.answer;
    EXPECT_EQ(b.error(), c.bonusError) << c.answer;
    const auto e = ReadEvolvedHero(c.answer);
    ASSERT_FALSE(e) << c.answer;
    EXPECT_EQ(e.error(), c.evolvedError) << c.answer;
  }
}

// The sample account's rooms: 1 runs an exp run (half done), 2 is free, 3 has a finished
// skill run, 100 (the special room) runs a fusion.
COMMAND_MEET_ROWS(Training) {
  using command_meet::Reads;
  // Each row that acts on a room asks for the room list first, and a cancel of room 3 follows
  // where that room has to be free. The skill collect leaves the cancel out, because it needs the
  // finished run in room 3. Designated initializers must keep the order in which the row type
  // declares its members; members left out take their defaults.
  return {
      {.name = "room list", .text = RoomsText()},
      {.name = "room purchase", .text = BuyRoomText(0)},
      {.name = "room upgrade", .text = UpgradeRoomText(2, 0, 0), .before = {RoomsText()}},
      {.name = "tutorial upgrade", .text = TutorialUpgradeRoomText(2, false, 0, "T2"), .before = {RoomsText()}},
      {.name = "finish by ticket", .text = FinishRoomText(1, 0, 1, 0), .before = {RoomsText()}},
      {.name = "finish in the tutorial", .text = FinishRoomText(1, 0, 1, 0, "T3"), .before = {RoomsText()}},
      {.name = "cancel", .text = CancelRoomText(1), .before = {RoomsText()}},
      // Room 3 (level 6) is freed first: the sample heroes are too rare for room 2.
      {.name = "exp start", .text = StartText(3, "exp_1", 11004, 0), .before = {RoomsText(), CancelRoomText(3)}},
      {.name = "tutorial start", .text = TutorialStartText(3, 11004, 0), .before = {RoomsText(), CancelRoomText(3)}},
      // The higher kinds on account 1102 (level 75, with their pieces): room 4 is free, room 3
      // (level 6, for the special kinds) is freed first.
      {.name = "limit break start",
       .text = LimitBreakStartText(3, 11006),
       .before = {RoomsText(), CancelRoomText(3)},
       .account = 1102},
      {.name = "buff start", .text = BuffStartText(4, "leader", 11009), .before = {RoomsText()}, .account = 1102},
      {.name = "prism start", .text = PrismStartText(4, 11009, 2, 0), .before = {RoomsText()}, .account = 1102},
      {.name = "skill collect",
       .text = CollectText("skill", 3),
       .read = Reads(ReadCollectBonus),
       .before = {RoomsText()}},
  };
}

}  // namespace training_commands_test
