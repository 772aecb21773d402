// The hero commands: the exact texts the server receives, the forum list's and the temple
// summon's readers on good and broken answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/HeroCommands.h"

namespace hero_commands_test {

using namespace net::hero;

// Checks the hero commands' texts and the two readers that take something out of an answer:
// ReadForumList for the grades and ReadTempleSummon for the id of the summoned hero. Both fail
// with a text that names the key at fault, and nested keys are named together with the path that
// leads to them. The meet rows send most of these commands on the default account, with two that
// the world must refuse.
TEST(HeroCommands, TextsAreTheOnesTheServerReads) {
  // The flags turn into different things: LockText writes 1 or 0, while CollectionRewardText picks
  // the word, newHero for false and fusion for true. The group reward uses the same endpoint with
  // a third word, so collection_type alone tells whether 101 is a collection or a group.
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {LockText(11001, true), "inven.lock.hero.php?inven_id=11001&lock_type=1"},
      {LockText(11001, false), "inven.lock.hero.php?inven_id=11001&lock_type=0"},
      {ForumListText(429), "board.get.list.php?forum_id=429&board_index=0&list_type=0"},
      {CollectionRewardText(671, false), "collection.success.quest.php?collection_id=671&collection_type=newHero"},
      {CollectionRewardText(671, true), "collection.success.quest.php?collection_id=671&collection_type=fusion"},
      {CollectionGroupRewardText(101), "collection.success.quest.php?collection_id=101&collection_type=group"},
      {SetLeaderText(11002), "profile.set.leader.php?inven_id=11002"},
      {PotentialText(11001, 3), "story.potential.php?inven_id=11001&potential=3"},
      {BuySkinText(11001, 2, 450), "inven.buy.image.php?inven_id=11001&image=2&price=450"},
      {ChangeSkinText(11001, 1), "inven.change.image.php?inven_id=11001&image=1"},
      {TempleSummonText(9103, 101), "mileageshop.buy.item.php?product_id=9103&hero_no=101"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(HeroCommands, TheForumReaderKeepsTheOwnGradeApartFromNone) {
  // Three states must stay apart: a grade of 4, no grade at all (nullopt), and an entry that
  // exists without its G_POINT, which reads 0. Folding the last two together would lose the
  // difference between a bare entry and an empty list.
  const struct {
    const char* answer;
    float grade;
    std::optional<int> own;
  } kGood[] = {
      {R"({"grade":3.5,"user_grade":[{"G_POINT":4}]})", 3.5f, 4},
      {R"({"grade":2,"user_grade":[]})", 2.0f, std::nullopt},  // the player graded nothing
      {R"({"grade":1.25,"user_grade":[{}]})", 1.25f, 0},       // an entry without its point
  };
  for (const auto& c : kGood) {
    const auto r = ReadForumList(c.answer);
    ASSERT_TRUE(r) << c.answer << ": " << r.error();
    // Exact comparison of floats works here because 3.5, 2 and 1.25 have exact binary forms. A
    // sample such as 3.1 could differ between the float and a value read as a double.
    EXPECT_EQ(r->grade, c.grade) << c.answer;
    EXPECT_EQ(r->ownGrade, c.own) << c.answer;
  }
  // Unlike an empty user_grade, a missing one is an error, and so is a lone object in place of the
  // list.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"[]", "the answer is no JSON object"},
      {R"({"user_grade":[]})", "missing key \"grade\""},
      {R"({"grade":"high","user_grade":[]})", "key \"grade\" is not a number"},
      {R"({"grade":3.5})", "missing key \"user_grade\""},
      {R"({"grade":3.5,"user_grade":{"G_POINT":4}})", "key \"user_grade\" is not a list"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadForumList(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(HeroCommands, TheTempleReaderNamesTheSummonedHeroOrWhatIsMissing) {
  // The hero's id comes as a string inside the first entry of invenList, two levels down, and is
  // read as a number.
  const auto good = ReadTempleSummon(R"({"result":1,"user_data":{"invenList":[{"INVEN_ID":"11012"}],"itemList":[]}})");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->invenId, 11012);
  // The prefix grows with the depth: "user_data: " for a fault in that object and "user_data:
  // invenList: " for one inside an entry. An empty list is an error as well, since a summon
  // without a hero has no id to return, and 1.5 is refused rather than cut to 1.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"user_data\""},
      {R"({"user_data":{}})", "user_data: missing key \"invenList\""},
      {R"({"user_data":{"invenList":[]}})", "user_data: key \"invenList\" is empty"},
      {R"({"user_data":{"invenList":[{"INVEN_ID":1.5}]}})",
       "user_data: invenList: key \"INVEN_ID\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadTempleSummon(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(Hero) {
  using command_meet::Reads;
  // The rows without .read check the result alone, and .result is written out only where a refusal
  // is expected. The skin row offers 1 as its price on purpose; a matching price would no longer
  // test the refusal.
  return {
      {.name = "hero lock", .text = LockText(11001, true)},
      {.name = "forum list", .text = ForumListText(429), .read = Reads(ReadForumList)},
      {.name = "collection reward", .text = CollectionRewardText(671, false)},
      {.name = "collection group reward", .text = CollectionGroupRewardText(101)},
      {.name = "representative hero", .text = SetLeaderText(11002)},
      // The sample account lacks the step's materials: the world refuses it.
      {.name = "potential step", .text = PotentialText(11001, 1), .result = 2},
      // A price other than the world's is refused.
      {.name = "skin purchase", .text = BuySkinText(11001, 2, 1), .result = 2},
      {.name = "skin change", .text = ChangeSkinText(11001, 1)},
      {.name = "temple summon", .text = TempleSummonText(9103, 101), .read = Reads(ReadTempleSummon)},
  };
}

}  // namespace hero_commands_test
